// Weak stand-ins for what the race calls of the car record and the checkpoint tracker. Their own definitions replace
// these at link time wherever they are built; until then the race loads, reads and saves the record plainly.

#include <algorithm>

#include "engine/core/static_reset.h"
#include "engine/platform/json_record.h"
#include "game/minigames/cars/car_customization.h"
#include "game/minigames/checkpoint_race/track_checkpoints.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

namespace {

template <class T>
void AddOnce(std::vector<T>& list, T value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// A relaunch reads the record afresh.
const engine::StaticReset kForgetRecord{[] { CarCustomization::itself.reset(); }};

}  // namespace

[[gnu::weak]] void CarCustomization::Init() {
    if (itself) return;
    itself = std::make_unique<CarCustomization>();
    if (auto stored = Kestrune::SavedData::FindJSON(SAVE_KEY)) {
        if (auto record = engine::FromJsonText<CarCustomization>(*stored)) *itself = std::move(*record);
    }
}

[[gnu::weak]] void CarCustomization::SaveProgress() {
    if (!itself) return;
    Kestrune::SavedData::SetJSON(SAVE_KEY, engine::ToJsonText(*itself));
    Kestrune::SavedData::Save();
}

[[gnu::weak]] void CarCustomization::AddLevelNewCar(CarModel::CAR_MODEL model) {
    Init();
    AddOnce(itself->cars_level_unlocked, model);
    SaveProgress();
}

[[gnu::weak]] void CarCustomization::SelectCar(CarModel::CAR_MODEL model) {
    Init();
    itself->current_car_model = model;
    AddOnce(itself->cars_unlocked, model);
    SaveProgress();
}

[[gnu::weak]] float TrackCheckpoints::GetSteerAngle(Ref<engine::Rigidbody> /*body*/) const { return 0; }

}  // namespace game
