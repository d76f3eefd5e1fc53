/*
 * Wipes progress by clearing the store first, then the loaded state built from it, then settings
 * and photos.
 */
#include "game/core/manager/start_scene_manager.h"

#include "engine/platform/stored_settings.h"
#include "game/core/world_changes/map_data.h"
#include "game/minigames/cars/car_customization.h"
#include "game/world/collection/collection_manager.h"
#include "game/world/photo/album.h"
#include "sdk/core/browser/url_opener.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

void StartSceneManager::ShowPrivacyPolicy() { Kestrune::PrivacyPolicyController::Show(); }

void StartSceneManager::ResetSavedData() {
    Kestrune::SavedData::Clear();
    Kestrune::SavedData::Init(false);
    CollectionManager::itself = nullptr;
    // Else the loaded car record would be saved back over the cleared store.
    CarCustomization::itself.reset();
    // GameManager saves the map data on scene changes and on quit, so changes left in memory would
    // return to the store.
    MapData::Reset();
    engine::StoredSettings::DeleteAll();
    Album::ClearAllPhotos();
}

}  // namespace game
