#pragma once

// The SDK's persisted on/off indicators (music, sounds, vibration, notifications), offered to games. Each keeps two
// flags, enabled and value, stored as one int in the saved-data store. Main thread; handlers may subscribe from any
// thread.

#include <boost/describe.hpp>
#include <map>
#include <memory>
#include <string>

#include "sdk/core/utils/concurrent_event.h"

namespace Kestrune {

enum class IndicatorType { Music = 0, Sounds = 1, Vibration = 2, Notifications = 3 };
BOOST_DESCRIBE_ENUM(IndicatorType, Music, Sounds, Vibration, Notifications)

class IndicatorController {
public:
    enum IndicatorSaveFlags : int { enabled = 1, value = 2 };
    static constexpr int DEFAULT_STATE = enabled | value;
    static constexpr std::string_view INDICATOR_SAVE_PREFIX = "OrvaIndicator_";

    // Reads the saved state, or takes the default. Needs the saved-data store initialised.
    IndicatorController(IndicatorType type, int default_state);

    bool Enabled() const { return (state & enabled) != 0; }
    void SetEnabled(bool on);
    bool Value() const { return (state & value) != 0; }
    void SetValue(bool on);
    // False, with nothing stored, when the flag already has that setting.
    bool SetFlag(IndicatorSaveFlags flag, bool on);

    const std::string saved_data_key;
    int state = DEFAULT_STATE;
    Utils::ConcurrentEvent<bool> OnValueChanged;
    Utils::ConcurrentEvent<bool> OnEnabledChanged;
};

class IndicatorManager {
public:
    // Throws std::out_of_range "Indicator not added to list" for a type without a controller.
    static IndicatorController& GetController(IndicatorType type);
};

}  // namespace Kestrune
