/*
 * Asks for a rewarded ad and, when it completes, grants what was locked: a car part through the
 * garage, or the selected entry through the selection screen. For an entry, SelectChar sets
 * current_selected and then calls Clicked, and AdCompleted later works on that same selection.
 */
#include "game/core/selection/selection_ad_lock.h"

#include "game/core/manager/game_manager.h"
#include "game/core/pets/player_pet.h"
#include "game/core/player/skin.h"
#include "game/core/selection/char_cell.h"
#include "game/core/selection/char_model.h"
#include "game/core/selection/selection_screen_manager.h"
#include "game/core/sound/analytics_wrapper.h"
#include "game/minigames/cars/car_model.h"
#include "game/minigames/cars/customization_item.h"
#include "game/minigames/cars/garage_customisation.h"
#include "sdk/ads/scheduler/ad_services.h"
#include "sdk/ads/slots/ad_location.h"

namespace game {

using S = SceneList::SCENE_INDEX;

void SelectionAdLock::Clicked() {
    Kestrune::AdServices::ShowAd(Kestrune::AdLocation::KEYWORD_WATCH_AD_BUTTON, {*this, &SelectionAdLock::AdCompleted});
}

void SelectionAdLock::AdCompleted(bool _val) {
    // An ad that was not completed grants and reports nothing, so the entry stays locked.
    if (!_val) return;
    if (type == LOCK_TYPE::CAR_CUSTOMIZATION) {
        if (GarageCustomisation::itself && cus_item) {
            GarageCustomisation::itself->ChooseItem(cus_item, true);
            AnalyticsWrapper::TrackItemAdUnlock(engine::EnumName(cus_item->type));
        }
    } else if (type == LOCK_TYPE::CHARACTER) {
        // ChooseChar saves the choice and marks the cell unlocked, and TrackAd then reads the same
        // cell for its report.
        if (screen_manager) screen_manager->ChooseChar();
        TrackAd();
    }
    AnalyticsWrapper::TrackAdShown(AnalyticsWrapper::AD_TYPE::REWARDED, scene_type);
}

void SelectionAdLock::TrackAd() {
    if (!GameManager::itself) return;
    // Set before the checks on the cell, so the ad report in AdCompleted carries the current scene
    // even when no model is selected.
    scene_type = GameManager::itself->scene_type;
    const Ref<CharCell> cell = screen_manager ? screen_manager->current_selected : nullptr;
    const Ref<CharModel> model = cell ? cell->char_model : nullptr;
    if (!model) return;
    Object& entry = model->object();
    // The scene tells which component identifies the entry, and an entry without it sends no
    // unlock event.
    switch (scene_type) {
        case S::CHARACTER_SELECTION:
            if (const Ref<Skin> skin = entry.Get<Skin>())
                AnalyticsWrapper::TrackCharacterAdUnlock(engine::EnumName(skin->m_skin));
            break;
        case S::CAR_SELECTION:
            if (const Ref<CarModel> car = entry.Get<CarModel>())
                AnalyticsWrapper::TrackCarAdUnlock(engine::EnumName(car->car_model));
            break;
        case S::PET_SELECTION:
            if (const Ref<PlayerPet> pet = entry.Get<PlayerPet>())
                AnalyticsWrapper::TrackPetAdUnlock(engine::EnumName(pet->petType));
            break;
        default: break;
    }
}

}  // namespace game
