/*
 * Fills one cell of a selection screen from its model entry and passes taps on to whichever
 * manager owns the cell. Init works out the lock state in steps, where a later step can override
 * an earlier one: the ad lock, then the level lock for cars, then the house's own rule. The proof
 * of an unlock depends on the scene: saved data for characters, the car lists for cars and the pet
 * manager for pets.
 */
#include "game/core/selection/char_cell.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "game/core/manager/game_manager.h"
#include "game/core/pets/pet_manager.h"
#include "game/core/pets/player_pet.h"
#include "game/core/player/skin.h"
#include "game/core/selection/char_model.h"
#include "game/core/selection/selection_screen_manager.h"
#include "game/core/sound/sound_effects.h"
#include "game/minigames/cars/car_customization.h"
#include "game/minigames/cars/car_model.h"
#include "game/world/home/house_decoration_manager.h"
#include "game/world/missions/event_tracker.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

namespace {

using S = SceneList::SCENE_INDEX;

// Without a game manager this gives MAIN_MAP, which has no case in Init's switch, so an ad-locked
// entry then stays locked.
S CurrentScene() { return GameManager::itself ? GameManager::itself->scene_type : S::MAIN_MAP; }

void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

template <class T>
bool Holds(const std::vector<T>& list, T value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

void CharCell::Init(Ref<CharModel> _char, Ref<SelectionScreenManager> _manager) {
    if (GameManager::itself) sound_effects = GameManager::itself->sound_effects;
    const S scene = CurrentScene();
    if (char_icon && _char && _char->char_icon) {
        char_icon->SetSprite(*_char->char_icon);
        // In the house the icon keeps the size it already has; elsewhere it takes the size of its
        // sprite.
        if (scene != S::MAIN_HOUSE) char_icon->SetNativeSize();
    }
    char_model = _char;
    screen_manager = _manager;
    Show(selected_icon, false);
    if (!_char) return;

    Object& entry = _char->object();
    const Ref<CarModel> car = entry.Get<CarModel>();
    bool unlocked = false;
    switch (scene) {
        case S::CHARACTER_SELECTION:
            // 1: an ad watched or chosen here; 2: its present opened in the gift picker, which is unlocked too.
            if (const Ref<Skin> skin = entry.Get<Skin>()) {
                // The key is the skin's enum name followed by CHAR_LOCK_KEY. A missing entry reads
                // as 0, which means locked.
                const int stored =
                    Kestrune::SavedData::GetIntOrDefault(engine::EnumName(skin->m_skin) + CHAR_LOCK_KEY, 0);
                unlocked = stored == 1 || stored == 2;
            }
            break;
        case S::CAR_SELECTION:
            // Init has to come before the next line, which reads the lists through itself.
            CarCustomization::Init();
            unlocked = car && Holds(CarCustomization::itself->cars_unlocked, car->car_model);
            break;
        case S::PET_SELECTION:
            if (const Ref<PlayerPet> pet = entry.Get<PlayerPet>())
                unlocked = PetManager::CheckIfPetIsUnlocked(pet->petType);
            break;
        default: break;
    }
    if (_char->locked_with_ad && !unlocked) {
        state = CELL_STATE::LOCKED;
        Show(locked_icon, true);
    }
    // Runs after the ad lock so that the level lock wins: a car held by both ends as LEVEL_LOCKED,
    // with the ad icon hidden again. This check uses cars_level_unlocked, so a car found in
    // cars_unlocked can still be held back here.
    if (_char->locked_with_level && car) {
        CarCustomization::Init();
        if (!Holds(CarCustomization::itself->cars_level_unlocked, car->car_model)) {
            state = CELL_STATE::LEVEL_LOCKED;
            Show(locked_icon, false);
            Show(level_locked_icon, true);
        }
    }
    // The house has no case in the switch above, so an ad-locked entry stays LOCKED here, and one
    // without that flag becomes UNLOCKED.
    if (scene == S::MAIN_HOUSE) {
        Show(selected_icon, _char->isSelected);
        if (!_char->locked_with_ad) {
            state = CELL_STATE::UNLOCKED;
            Show(locked_icon, false);
        }
    }
}

void CharCell::Click() {
    if (sound_effects) sound_effects->PlayOneShot(sound_effects->ui_click);
    // Each manager is optional, so the same cell serves a selection screen or the house decoration
    // list. The click event goes out last, after the managers have handled the tap.
    if (screen_manager) screen_manager->SelectChar(this);
    if (m_decoration_manager) m_decoration_manager->SelectFurnitureFromCategory(this);
    EventTracker::CallEvent({EventTracker::EVENT_TYPE::CLICK, &object()});
}

// Changes only what is shown; state keeps the value that Init gave it.
void CharCell::SelectItem(bool showModel) {
    Show(locked_icon, false);
    if (showModel && char_model) char_model->object().SetActive(true);
    Show(selected_icon, true);
}

void CharCell::SetHouseDecorationManager(Ref<HouseDecorationManager> manager) { m_decoration_manager = manager; }

Ref<FurnitureItem> CharCell::ReturnFurnitureItem() const { return m_furnitureItem; }

}  // namespace game
