#include "game/minigames/cars/car_customization.h"

#include <algorithm>

#include "engine/core/static_reset.h"
#include "engine/platform/json_record.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

namespace {

// The record stands in for a new player's until the store opens; it is read again then, or the first save would
// write the stand-in over the player's choices.
bool standing_in = false;

const engine::StaticReset kReset([] {
    CarCustomization::itself.reset();
    standing_in = false;
});

template <class T>
bool Holds(const std::vector<T>& list, T value) {
    return std::ranges::find(list, value) != list.end();
}

using Type = CustomizationItem::CUSTOMIZATION_ITEM_TYPE;

}  // namespace

void CarCustomization::Init() {
    if (itself && !standing_in) return;
    // Before the store is open (a scene built for a picture, or launched straight into) a new player's record
    // stands in.
    standing_in = !Kestrune::SavedData::initialized();
    if (standing_in) {
        if (!itself) itself = std::make_unique<CarCustomization>();
        return;
    }
    itself = std::make_unique<CarCustomization>();
    // Missing or unreadable text leaves the default record in place.
    if (auto stored = Kestrune::SavedData::FindJSON(SAVE_KEY)) {
        if (auto record = engine::FromJsonText<CarCustomization>(*stored)) *itself = std::move(*record);
    }
}

CarInfo CarCustomization::GetCarInfo(CarModel::CAR_MODEL model) {
    Init();
    for (const CarInfo& info : itself->cars_info) {
        if (info.car_model == model) return info;
    }
    // A car without an entry gets the record's general colour and wheels; the result is a copy,
    // and nothing is added to the list.
    return {.car_model = model, .current_color = itself->currentColor, .current_wheels = itself->currentWheels};
}

void CarCustomization::AddNewItem(CarModel::CAR_MODEL model, CustomizationItem::CUSTOMIZATION_ITEM_TYPE type,
                                  CustomizationItem::COLOR color, int index, int /*cost*/) {
    Init();
    // Unlocking comes first, since SelectCurrent refuses what is not in these lists.
    if (type == Type::COLOR && !Holds(itself->colorsUnlocked, color)) itself->colorsUnlocked.push_back(color);
    if (type == Type::WHEEL && !Holds(itself->wheelsUnlocked, index)) itself->wheelsUnlocked.push_back(index);
    SelectCurrent(model, type, color, index);
}

void CarCustomization::SelectCurrent(CarModel::CAR_MODEL model, CustomizationItem::CUSTOMIZATION_ITEM_TYPE type,
                                     CustomizationItem::COLOR color, int index) {
    Init();
    CarInfo info = GetCarInfo(model);
    if (type == Type::COLOR) {
        // A locked choice returns before anything is stored or saved.
        if (!Holds(itself->colorsUnlocked, color)) return;
        info.current_color = color;
    } else if (type == Type::WHEEL) {
        if (!Holds(itself->wheelsUnlocked, index)) return;
        info.current_wheels = index;
    }
    AddCarInfo(info);
    SaveProgress();
}

// Does not save, so a caller must follow with SaveProgress, as SelectCar does.
void CarCustomization::AddNewCar(CarModel::CAR_MODEL model) {
    Init();
    if (!Holds(itself->cars_unlocked, model)) itself->cars_unlocked.push_back(model);
}

void CarCustomization::AddLevelNewCar(CarModel::CAR_MODEL model) {
    Init();
    if (Holds(itself->cars_level_unlocked, model)) return;
    itself->cars_level_unlocked.push_back(model);
    SaveProgress();
}

void CarCustomization::SelectCar(CarModel::CAR_MODEL model) {
    Init();
    itself->current_car_model = model;
    AddNewCar(model);
    SaveProgress();
}

// Replaces the entry of the same model, so adding a car twice leaves one entry.
void CarCustomization::AddCarInfo(CarInfo info) {
    Init();
    for (CarInfo& entry : itself->cars_info) {
        if (entry.car_model == info.car_model) {
            entry = info;
            return;
        }
    }
    itself->cars_info.push_back(info);
}

void CarCustomization::SaveProgress() {
    Init();
    if (!Kestrune::SavedData::initialized()) return;
    Kestrune::SavedData::SetJSON(SAVE_KEY, engine::ToJsonText(*itself));
    Kestrune::SavedData::Save();
}

Vec2 CarCustomization::ReturnColorXY(CustomizationItem::COLOR color) {
    using C = CustomizationItem::COLOR;
    switch (color) {
        case C::RED: return {0.024f, 0.156f};
        case C::BLUE: return {0.089f, 0.151f};
        case C::CYAN: return {0.097f, 0.212f};
        case C::BLACK: return {0.03f, 0.781f};
        case C::WHITE: return {0.031f, 0.964f};
        case C::GREEN_BRIGHT: return {0.532f, 0.334f};
        case C::GREEN: return {0.089f, 0.47f};
        case C::YELLOW: return {0.463f, 0.278f};
        case C::VIOLET: return {0.909f, 0.28f};
        case C::PINK: return {0.974f, 0.343f};
    }
    // Reached by a value outside the enum; it gives the same point as YELLOW.
    return {0.463f, 0.278f};
}

}  // namespace game
