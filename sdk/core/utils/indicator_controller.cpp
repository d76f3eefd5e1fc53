#include "sdk/core/utils/indicator_controller.h"

#include <stdexcept>

#include "engine/core/enum_names.h"
#include "engine/core/static_reset.h"
#include "sdk/core/saved_data/saved_data.h"

namespace Kestrune {
namespace {

// Built on first use, reading the store at that moment.
std::unique_ptr<std::map<IndicatorType, std::unique_ptr<IndicatorController>>> indicators;
const engine::StaticReset kReset{[] { indicators.reset(); }};

}  // namespace

IndicatorController::IndicatorController(IndicatorType type, int default_state)
    : saved_data_key(std::string(INDICATOR_SAVE_PREFIX) + engine::EnumName(type)),
      state(SavedData::HasKey(saved_data_key) ? SavedData::GetIntOrDefault(saved_data_key, default_state)
                                              : default_state) {}

void IndicatorController::SetEnabled(bool on) {
    if (SetFlag(enabled, on)) OnEnabledChanged.Invoke(on);
}

void IndicatorController::SetValue(bool on) {
    if (SetFlag(value, on)) OnValueChanged.Invoke(on);
}

bool IndicatorController::SetFlag(IndicatorSaveFlags flag, bool on) {
    if (((state & flag) != 0) == on) return false;
    state = on ? (state | flag) : (state & ~flag);
    SavedData::SetInt(saved_data_key, state);
    return true;
}

IndicatorController& IndicatorManager::GetController(IndicatorType type) {
    if (!indicators) {
        indicators = std::make_unique<std::map<IndicatorType, std::unique_ptr<IndicatorController>>>();
        for (auto [kind, initial] : {std::pair{IndicatorType::Music, IndicatorController::DEFAULT_STATE},
                                     {IndicatorType::Sounds, IndicatorController::DEFAULT_STATE},
                                     {IndicatorType::Vibration, int{IndicatorController::value}},
                                     {IndicatorType::Notifications, IndicatorController::DEFAULT_STATE}}) {
            indicators->emplace(kind, std::make_unique<IndicatorController>(kind, initial));
        }
    }
    const auto found = indicators->find(type);
    if (found == indicators->end()) throw std::out_of_range("Indicator not added to list");
    return *found->second;
}

}  // namespace Kestrune
