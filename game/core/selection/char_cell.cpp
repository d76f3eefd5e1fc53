#include "game/core/selection/char_cell.h"

#include "engine/ui/image.h"
#include "game/core/manager/game_manager.h"
#include "game/core/selection/char_model.h"
#include "game/core/sound/sound_effects.h"
#include "game/world/home/house_decoration_manager.h"
#include "game/world/missions/event_tracker.h"

namespace game {

namespace {

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

bool InHouse() { return GameManager::itself && GameManager::itself->scene_type == SceneList::SCENE_INDEX::MAIN_HOUSE; }

}  // namespace

void CharCell::Init(Ref<CharModel> _char, Ref<SelectionScreenManager> _manager) {
    if (GameManager::itself) sound_effects = GameManager::itself->sound_effects;
    char_model = _char;
    screen_manager = _manager;
    SetActive(selected_icon, false);
    if (!_char) return;
    if (char_icon && _char->char_icon) {
        char_icon->SetSprite(*_char->char_icon);
        if (!InHouse()) char_icon->SetNativeSize();
    }
    if (_char->locked_with_ad) {
        state = CELL_STATE::LOCKED;
        SetActive(locked_icon, true);
    }
    if (InHouse()) {
        SetActive(selected_icon, _char->isSelected);
        if (!_char->locked_with_ad) {
            state = CELL_STATE::UNLOCKED;
            SetActive(locked_icon, false);
        }
    }
}

void CharCell::Click() {
    if (sound_effects) sound_effects->PlayOneShot(sound_effects->ui_click);
    if (m_decoration_manager) m_decoration_manager->SelectFurnitureFromCategory(this);
    EventTracker::CallEvent({EventTracker::EVENT_TYPE::CLICK, &object()});
}

void CharCell::SelectItem(bool showModel) {
    SetActive(locked_icon, false);
    if (showModel && char_model) char_model->object().SetActive(true);
    SetActive(selected_icon, true);
}

void CharCell::SetHouseDecorationManager(Ref<HouseDecorationManager> manager) { m_decoration_manager = manager; }

Ref<FurnitureItem> CharCell::ReturnFurnitureItem() const { return m_furnitureItem; }

}  // namespace game
