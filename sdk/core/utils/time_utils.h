#pragma once

// Frame times for SDK timers: the engine's unscaled frame time, never zero and never a stall's worth.

#include <optional>

namespace Kestrune::Utils {

class TimeUtils {
public:
    static constexpr float DEFAULT_UNSCALED_DELTA_TIME_CAP = 5.0f;  // seconds, while no configuration is loaded

    // Seconds, between the smallest positive float and the engine's maximum frame time.
    static float capped_unscaled_delta_time();
    // Seconds, between the smallest positive float and the loaded configuration's cap.
    static float unscaled_delta_time();
    static float GetUnscaledDeltaTime() { return unscaled_delta_time(); }

    // The app configuration hands over AppConfigSettings::unscaled_delta_time_cap (seconds) whenever its settings
    // record changes; nothing goes back to the default cap.
    static void SetConfiguredCap(std::optional<float> unscaled_delta_time_cap);
};

}  // namespace Kestrune::Utils
