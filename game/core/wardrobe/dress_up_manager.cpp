/*
 * Runs the wardrobe screen, which has a tab button and a grid for the characters and for each of
 * the five item categories. OnStart collects the items, wires the tabs and opens the first grid;
 * each tab press goes through ToggleGrid, which swaps grids, then has RefreshButtons update the
 * items and ResizeCont fit the height of their container. active_grid, active_button and
 * active_scroll carry the open tab from call to call.
 */
#include "game/core/wardrobe/dress_up_manager.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/core/hud/button_sprite.h"
#include "game/core/manager/game_manager.h"
#include "game/core/selection/char_cell.h"
#include "game/core/selection/char_model.h"
#include "game/core/selection/selection_screen_manager.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/wardrobe/player_dress_up.h"
#include "game/minigames/cars/customization_item.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

namespace {

using Type = DressUpData::ItemType;
using Scene = SceneList::SCENE_INDEX;

std::vector<Ref<CustomizationItem>> ItemsUnder(const Ref<Object>& container) {
    if (!container) return {};
    return container->GetAllInChildren<CustomizationItem>(engine::Search::IncludeInactive);
}

}  // namespace

void DressUpManager::OnStart() {
    itself = this;
    if (GameManager::itself) sound_effects = GameManager::itself->sound_effects;
    char_manager = object().Get<SelectionScreenManager>();
    hat_items = ItemsUnder(hat_cont);
    glasses_items = ItemsUnder(glasses_cont);
    top_items = ItemsUnder(tops_cont);
    pants_items = ItemsUnder(pants_cont);
    shoes_items = ItemsUnder(shoes_cont);
    all_grids = {chars_grid, hat_grid, glasses_grid, tops_grid, pants_grid, shoes_grid};
    const std::pair<Ref<engine::Button>, Type> tabs[] = {
        {chars_toggle, Type::CHAR}, {hat_toggle, Type::HATS},    {glasses_toggle, Type::GLASSES},
        {tops_toggle, Type::TOPS},  {pants_toggle, Type::PANTS}, {shoes_toggle, Type::SHOES},
    };
    for (const auto& [tab, type] : tabs) {
        // type is copied into the handler, which runs after the loop's own variable is gone.
        if (tab) tab->on_click.Add(*this, [this, type = type] { ToggleGrid(type); });
    }
    // ToggleGrid hides only the grid noted in active_grid, so all of them have to start hidden.
    for (const Ref<Object>& grid : all_grids) {
        if (grid) grid->SetActive(false);
    }
    const int last = Kestrune::SavedData::GetIntOrDefault(SceneList::LAST_SCENE_KEY, static_cast<int>(Scene::MAIN_MAP));
    // Coming from the mall opens the hats; any other last scene, or none saved, opens the
    // characters.
    ToggleGrid(last == static_cast<int>(Scene::MALL) ? Type::HATS : Type::CHAR);
}

void DressUpManager::ToggleGrid(DressUpData::ItemType _type) {
    // The old tab is closed before the switch overwrites active_grid and active_button. An
    // unlisted type keeps both, so the same grid is opened again below.
    if (active_grid) active_grid->SetActive(false);
    SetButtonSprite(active_button, disabled_button_sprite);
    switch (_type) {
        case Type::CHAR: active_grid = chars_grid, active_button = chars_toggle; break;
        case Type::HATS: active_grid = hat_grid, active_button = hat_toggle; break;
        case Type::GLASSES: active_grid = glasses_grid, active_button = glasses_toggle; break;
        case Type::TOPS: active_grid = tops_grid, active_button = tops_toggle; break;
        case Type::PANTS: active_grid = pants_grid, active_button = pants_toggle; break;
        case Type::SHOES: active_grid = shoes_grid, active_button = shoes_toggle; break;
        default: break;
    }
    if (sound_effects) sound_effects->PlayOneShot(sound_effects->ui_click);
    SetButtonSprite(active_button, active_button_sprite);
    if (active_grid) {
        active_grid->SetActive(true);
        active_scroll = active_grid->Get<engine::ScrollView>();
    }
    RefreshButtons(_type);
}

void DressUpManager::RefreshButtons(DressUpData::ItemType _type) {
    // Types without a case below, HATS and CHAR among them, refresh the hats.
    std::vector<Ref<CustomizationItem>>* items = &hat_items;
    Ref<Object> container = hat_cont;
    switch (_type) {
        case Type::GLASSES: items = &glasses_items, container = glasses_cont; break;
        case Type::TOPS: items = &top_items, container = tops_cont; break;
        case Type::PANTS: items = &pants_items, container = pants_cont; break;
        case Type::SHOES: items = &shoes_items, container = shoes_cont; break;
        default: break;
    }
    for (const Ref<CustomizationItem>& item : *items) {
        if (!item) continue;
        // Switched on before ResizeCont, which counts active children to find the height.
        item->object().SetActive(true);
        item->RefreshButton();
    }
    ResizeCont(container);
}

void DressUpManager::ResizeCont(Ref<Object> _cont) {
    if (!_cont) return;
    const Ref<engine::RectTransform> rect = _cont->Get<engine::RectTransform>();
    const Ref<engine::GridLayout> grid = _cont->Get<engine::GridLayout>();
    if (!rect || !grid) return;
    int active = 0;
    // Looks at each child's own switch, so the count does not depend on whether the grid around it
    // is shown.
    for (const Ref<Object>& child : _cont->Children()) active += child->IsActiveSelf() ? 1 : 0;
    const float spacing = grid->Options().spacing.y;
    const float cell = grid->Options().cell_size.y;
    // One row per active child plus four extra spacings, and never less than one row. With spacing
    // 10 and cells 100 high, three children give 40 + 110 * 3 = 370, and none gives 150.
    rect->SetSize(1, 4 * spacing + (spacing + cell) * static_cast<float>(std::max(active, 1)));
}

void DressUpManager::MoveCurrentItemsScroll(int _dir) {
    if (!active_scroll || !active_scroll->content) return;
    const float height = active_scroll->content->Size().y;
    if (height <= 0) return;
    Vec2 position = active_scroll->NormalizedPosition();
    // The step is divided by the content's height, so a list twice as tall moves by half the
    // share; a height of 0 has already been turned away. The clamp stops at the ends: 0.95 plus
    // 0.1 gives 1.
    position.y = std::clamp(position.y + static_cast<float>(_dir) * SCROLL_MOVE_SPEED / height, 0.f, 1.f);
    active_scroll->SetNormalizedPosition(position);
}

Ref<PlayerDressUp> DressUpManager::GetPlayerDressup() {
    // With nothing selected, or a cell without a model, the result is an empty reference, so
    // callers must check it.
    if (!char_manager || !char_manager->current_selected || !char_manager->current_selected->char_model) return {};
    return char_manager->current_selected->char_model->object().Get<PlayerDressUp>();
}

}  // namespace game
