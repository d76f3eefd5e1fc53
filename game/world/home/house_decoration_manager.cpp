/*
 * Runs the decoration panel: it pairs selection cells with furniture models, switches between
 * category tabs, and applies a choice to the scene and to the saved record. OnCreate loads
 * FurnitureData and builds the cells, and SetDecorationActive opens or closes the mode together
 * with the player state, the menu state and the camera. A tapped cell goes to
 * SelectFurnitureFromCategory, which either selects its piece at once or goes through UnlockItem,
 * directly or after an ad. Button, grid, model, sprite and camera lists share one category index.
 */
#include "game/world/home/house_decoration_manager.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/hud/scrolling_content.h"
#include "game/core/hud/ui_system.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/core/selection/char_cell.h"
#include "game/core/selection/char_model.h"
#include "game/core/sound/sound_effects.h"
#include "game/minigames/ui/ui_touch_button.h"
#include "game/world/home/furniture_data.h"
#include "game/world/home/furniture_item.h"
#include "game/world/resources/resource_system.h"
#include "sdk/ads/scheduler/ad_services.h"
#include "sdk/ads/slots/ad_location.h"

namespace game {

namespace {

using State = PlayerController::PLAYER_STATE;

constexpr float kPanelSettle = 0.3f;  // seconds of the panel's pop-up before its buttons are measured

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetResourceCounters(bool shown) {
    if (GameManager::itself && GameManager::itself->m_resourceSystem)
        GameManager::itself->m_resourceSystem->SetResourceUIActive(shown);
}

void SetLeftButtons(bool shown) {
    if (UISystem::itself) UISystem::itself->SetLeftSideGroupButtonsActive(shown);
}

// Bounds-checked access for lists that may be shorter than the button list: index 5 in a list of
// five, or -1, gives null. The pointer refers into the list, so it must not be kept across a
// change to it.
template <class T>
const T* At(const std::vector<T>& items, int index) {
    return index >= 0 && index < static_cast<int>(items.size()) ? &items[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

// The order matters: the per-category lists get their size before InitCells and SetSelectionGrid
// index them, and FurnitureData::Init sets the models' flags before the cells are given those
// models.
void HouseDecorationManager::OnCreate() {
    itself = this;
    state = DECORATION_STATE::DISABLED;
    for (std::size_t i = 0; i < m_categoryButtons.size(); ++i) {
        if (!m_categoryButtons[i]) continue;
        // Captured by value, because the click comes long after the loop has ended.
        const int category = static_cast<int>(i);
        m_categoryButtons[i]->on_click.Bind({*this, [this, category] { SetSelectionGrid(category); }});
    }
    m_furnitureCategories.assign(m_categoryButtons.size(), {});
    m_categoryIconCont.assign(m_categoryButtons.size(), {});
    FurnitureData::Init();
    InitCells();
    SetSelectionGrid(static_cast<int>(DECORATION_CATEGORY::FIRST));
    if (m_UItableAnimator)
        m_arrowsTouchBtns =
            m_UItableAnimator->object().GetAllInChildren<UITouchButton>(engine::Search::IncludeInactive);
}

void HouseDecorationManager::InitCells() {
    for (std::size_t i = 0; i < m_furnitureCategories.size(); ++i) {
        FurnitureItemUI& entry = m_furnitureCategories[i];
        entry.categoryType = static_cast<DECORATION_CATEGORY>(i);
        const Ref<Object>* models_root = At(m_categoryModels, static_cast<int>(i));
        const Ref<Object>* grid = At(m_categoryGrid, static_cast<int>(i));
        // A category without a model root or a grid keeps an empty cell list but still has its
        // place in the index.
        if (!models_root || !*models_root || !grid || !*grid) continue;
        const std::vector<Ref<CharModel>> models = (*models_root)->GetAllInChildren<CharModel>();
        const std::vector<Ref<CharCell>> cells = (*grid)->GetAllInChildren<CharCell>(engine::Search::IncludeInactive);
        // Model j goes with cell j, in child order, so reordering either side changes which cell
        // shows which piece. Surplus ones are left out: six models and four cells leave the last
        // two models without a cell.
        for (std::size_t j = 0; j < models.size() && j < cells.size(); ++j) {
            CharCell& cell = *cells[j];
            cell.Init(models[j], {});
            // The back reference and category let a cell report its tap here and let
            // DeselectCategoryItemsExcept find its neighbours.
            cell.m_decoration_manager = this;
            cell.category = entry.categoryType;
            entry.itemCell.push_back(cells[j]);
        }
    }
}

// Shows one tab and hides the rest in a single pass over the buttons. The click sound plays on
// each call, including those from OnCreate and from opening the panel. A type that matches no
// button hides all the grids and leaves currentDecorIndex as it was.
void HouseDecorationManager::SetSelectionGrid(int type) {
    if (GameManager::itself && GameManager::itself->sound_effects)
        GameManager::itself->sound_effects->PlayOneShot(GameManager::itself->sound_effects->ui_click);
    for (std::size_t i = 0; i < m_categoryButtons.size(); ++i) {
        const Ref<engine::Button>& button = m_categoryButtons[i];
        if (!button) continue;
        // The icon is taken from the button's first child once and then kept; a button without
        // children simply has no icon to change.
        if (!m_categoryIconCont[i] && button->object().ChildCount() > 0)
            m_categoryIconCont[i] = button->object().Child(0).Get<engine::Image>();
        const Ref<engine::Image> background = button->object().Get<engine::Image>();
        const Ref<engine::Image>& icon = m_categoryIconCont[i];
        const Ref<Object>* grid = At(m_categoryGrid, static_cast<int>(i));
        const bool shown = static_cast<int>(i) == type;
        const SpriteRef* icon_sprite =
            At(shown ? m_categorySpritesSelected : m_categorySpritesNormal, static_cast<int>(i));
        const SpriteRef& back_sprite = shown ? m_selectedSprite : m_defaultSprite;
        if (background && back_sprite) background->SetSprite(*back_sprite);
        if (icon && icon_sprite && *icon_sprite) icon->SetSprite(**icon_sprite);
        if (grid) SetActive(*grid, shown);
        if (!shown) continue;
        // Cleared when the category has no grid, so that the arrows do not go on scrolling the
        // previous one.
        m_currentItemCategory = grid && *grid ? (*grid)->Get<ScrollingContent>() : Ref<ScrollingContent>();
        currentDecorIndex = type;
        // While the panel is closed, as in OnCreate, only the tab changes and the camera stays
        // with the player.
        if (state == DECORATION_STATE::ENABLED) MoveCameraToCategory();
    }
}

// Without a pose for the category the camera stays where it is.
void HouseDecorationManager::MoveCameraToCategory() {
    const Ref<Object>* pose = At(m_cameraDecorTarget, currentDecorIndex);
    if (!pose || !*pose || !PlayerCameraController::itself) return;
    PlayerCameraController::itself->SetToCinematicCamera((*pose)->Position(), (*pose)->Rotation(), {}, true, 0.5f);
}

// The arrows' touch bounds are taken after the pop-up has had time to play; measured at once, they
// would describe the panel partway through its animation.
engine::Routine HouseDecorationManager::PanelRoutine() {
    co_await engine::Seconds(kPanelSettle);
    for (const Ref<UITouchButton>& button : m_arrowsTouchBtns) {
        if (button) button->CalBounds();
    }
}

// Both branches mirror each other: what opening sets on the player, the counters, the left buttons
// and the menu state, closing puts back. A new side effect needs its counterpart in the other
// branch.
void HouseDecorationManager::SetDecorationActive(bool open) {
    if (initialLaptopAnimator) initialLaptopAnimator->SetBool("Enabled", open);
    const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence();
    if (open) {
        StartRoutine(PanelRoutine());
        if (m_UItableAnimator) m_UItableAnimator->SetBool("Enabled", true);
        SetResourceCounters(false);
        // Must come before SetSelectionGrid below, which moves the camera only in this state.
        state = DECORATION_STATE::ENABLED;
        if (player) player->ChangeState(State::CANT_WALK, false);
        UISystem::currentMenuState = UISystem::MENU_STATE::HOUSE_DECOR;
        SetLeftButtons(false);
        // The index outlives a close, so the panel reopens on the category that was last shown.
        SetSelectionGrid(currentDecorIndex);
        // Restarts the wait in OnUpdate, which sends the camera to the category once more when it
        // runs out.
        delayDecorationModeDeltaTime = 0;
        isCameraReadyForDecoration = false;
        return;
    }
    if (m_UItableAnimator) m_UItableAnimator->SetBool("Enabled", false);
    SetResourceCounters(true);
    state = DECORATION_STATE::DISABLED;
    if (player) player->ChangeState(State::IDLE, false);
    UISystem::currentMenuState = UISystem::MENU_STATE::NONE;
    SetLeftButtons(true);
    if (PlayerCameraController::itself) PlayerCameraController::itself->ReturnToStartingPositionRotation();
}

// Fires once per opening. With frames of 0.1 s the timer reads 0.1, 0.2, 0.3, so the third frame
// passes the 0.25 s delay and sets the flag that ends the counting.
void HouseDecorationManager::OnUpdate() {
    if (state != DECORATION_STATE::ENABLED || isCameraReadyForDecoration) return;
    delayDecorationModeDeltaTime += engine::Time::Delta();
    if (delayDecorationModeDeltaTime < DELAY_TO_DECORATION_LERP) return;
    isCameraReadyForDecoration = true;
    MoveCameraToCategory();
}

// Three ways lead on from a tap: a piece already in the unlocked list is selected at once, one
// whose cell is UNLOCKED is added to the list without an ad, and any other needs an ad first.
void HouseDecorationManager::SelectFurnitureFromCategory(Ref<CharCell> cell) {
    FurnitureData* data = FurnitureData::instance.get();
    if (!cell || !data) return;
    const Ref<FurnitureItem> piece = cell->m_furnitureItem;
    if (!piece) {
        data->SaveFurniture();
        return;
    }
    if (data->IsUnlocked(*piece)) {
        data->SetUnlocked(*piece);
        data->SetSelected(*piece);
        DeselectCategoryItemsExcept(cell);
        cell->SelectItem(true);
        // FurnitureItem::OnStart switched this animator off for pieces already shown; enabling it
        // lets the appear animation run for the new choice.
        if (piece->m_animator) piece->m_animator->SetEnabled(true);
        data->SaveFurniture();
        return;
    }
    // Stored before either path, because UnlockItem gets only a bool and takes the cell from here.
    m_currentFurnitureItemBeingUnlocked = cell;
    if (cell->state == CharCell::CELL_STATE::UNLOCKED) {
        UnlockItem(true);
        return;
    }
    Kestrune::AdServices::ShowAd(Kestrune::AdLocation::KEYWORD_WATCH_AD_BUTTON,
                                 {*this, &HouseDecorationManager::UnlockItem});
}

// Also called directly with true for a cell that needs no ad. An ad that was not completed changes
// no list, but the record is still saved.
void HouseDecorationManager::UnlockItem(bool completed) {
    FurnitureData* data = FurnitureData::instance.get();
    if (!data) return;
    const Ref<CharCell> cell = m_currentFurnitureItemBeingUnlocked;
    if (completed && cell && cell->m_furnitureItem) {
        data->SetUnlocked(*cell->m_furnitureItem);
        data->SetSelected(*cell->m_furnitureItem);
        cell->SelectItem(true);
        DeselectCategoryItemsExcept(cell);
    }
    data->SaveFurniture();
}

// Keeps one choice per category: the other cells of the same category lose their saved selection,
// their icon and their visible model. Their unlocked entries stay, so they can be chosen again
// without an ad.
void HouseDecorationManager::DeselectCategoryItemsExcept(Ref<CharCell> cell) {
    if (!cell) return;
    const auto* entry = At(m_furnitureCategories, static_cast<int>(cell->category));
    if (!entry) return;
    for (const Ref<CharCell>& other : entry->itemCell) {
        if (!other || other == cell) continue;
        if (other->m_furnitureItem && FurnitureData::instance)
            FurnitureData::instance->DeselectItem(*other->m_furnitureItem);
        SetActive(other->selected_icon, false);
        if (other->char_model) other->char_model->object().SetActive(false);
    }
}

void HouseDecorationManager::ScrollCurrentItemCategory(int direction) {
    if (m_currentItemCategory) m_currentItemCategory->MoveScroll(direction);
}

}  // namespace game
