/*
 * Picks the reward car by the race's track number, shows its icon and records it as won, or goes
 * straight on if it was won before. Both ways out end in Continue, which moves the race manager on
 * and hides the panel.
 */
#include "game/minigames/race/cars_unlock_manager.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "game/core/sound/sound_effects.h"
#include "game/minigames/cars/car_customization.h"
#include "game/minigames/race/new_race_manager.h"

namespace game {

void CarsUnlockManager::OnStart() {
    if (button_ob_with_ad) button_ob_with_ad->SetActive(false);
    if (button_ob_without_ad) button_ob_without_ad->SetActive(true);
    const int track = NewRaceManager::itself ? NewRaceManager::itself->current_track_num : 0;
    const int last = std::max(0, static_cast<int>(cars_templates.size()) - 1);
    // Keeps the index within the templates: track 5 with 4 templates gives 3. With no templates it
    // is 0, and the size check below skips the model lookup, leaving new_car_model as it was.
    current_race_track = std::clamp(track, 0, last);
    if (car_icon_image && current_race_track < static_cast<int>(cars_sprites.size()) &&
        cars_sprites[current_race_track]) {
        car_icon_image->SetSprite(*cars_sprites[current_race_track]);
    }
    if (current_race_track < static_cast<int>(cars_templates.size()) && cars_templates[current_race_track]) {
        if (const auto model =
                cars_templates[current_race_track]->GetInChildren<CarModel>(engine::Search::IncludeInactive))
            new_car_model = model->car_model;
    }
    CarCustomization::Init();
    const auto& won = CarCustomization::itself->cars_level_unlocked;
    if (std::find(won.begin(), won.end(), new_car_model) != won.end()) {
        Continue();
        return;
    }
    // The win is recorded as the panel opens, before any button is pressed, so a later visit takes
    // the branch above; UseCar only adds the selection.
    CarCustomization::AddLevelNewCar(new_car_model);
    SoundEffects::PlayInScene(&SoundEffects::podium_reward);
}

void CarsUnlockManager::UseCar() {
    CarCustomization::SelectCar(new_car_model);
    Continue();
}

void CarsUnlockManager::AdCompleted(bool completed) {
    if (completed) UseCar();
}

void CarsUnlockManager::Continue() {
    if (NewRaceManager::itself) NewRaceManager::itself->NextRace();
    object().SetActive(false);
}

}  // namespace game
