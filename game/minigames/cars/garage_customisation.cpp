/*
 * Runs the garage screen, where tabs switch between cars, colours and wheels and a clicked item is
 * put on the shown car and stored. Changing tab looks up the shown car, reads its saved choices
 * and replays them as silent clicks, so ticks and looks come about the same way as from a player's
 * click. ItemClicked diverts locked items to the ad button; ChooseItem changes the look and leaves
 * the storing to the item. The item lists are filled on the first update, and until then there is
 * nothing to replay.
 */
#include "game/minigames/cars/garage_customisation.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/core/manager/game_manager.h"
#include "game/core/selection/char_cell.h"
#include "game/core/selection/char_model.h"
#include "game/core/selection/selection_ad_lock.h"
#include "game/core/selection/selection_screen_manager.h"
#include "game/core/sound/sound_effects.h"
#include "game/minigames/cars/car_customization.h"
#include "game/minigames/cars/car_model.h"

namespace game {

namespace {

using Type = CustomizationItem::CUSTOMIZATION_ITEM_TYPE;
using Tab = GarageCustomisation::CUSTOMIZE_TYPE;

void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

void TabSprite(const Ref<engine::Button>& tab, const SpriteRef& selected, const SpriteRef& normal, bool on) {
    if (!tab) return;
    const SpriteRef& sprite = on ? selected : normal;
    if (const Ref<engine::Image> image = tab->object().Get<engine::Image>(); image && sprite) image->SetSprite(*sprite);
}

std::vector<Ref<CustomizationItem>> ItemsUnder(const Ref<Object>& container) {
    if (!container) return {};
    return container->GetAllInChildren<CustomizationItem>(engine::Search::IncludeInactive);
}

}  // namespace

void GarageCustomisation::OnCreate() {
    // Set on creation rather than in OnStart, because item buttons ask this object for their icons
    // when they start.
    itself = this;
    CarCustomization::Init();
}

void GarageCustomisation::OnStart() {
    if (m_wheelsToggle) m_wheelsToggle->on_click.Add(*this, [this] { ToggleGrid(static_cast<int>(Tab::WHEELS)); });
    if (m_colorToggle) m_colorToggle->on_click.Add(*this, [this] { ToggleGrid(static_cast<int>(Tab::COLOR)); });
    if (m_carsToggle) m_carsToggle->on_click.Add(*this, [this] { ToggleGrid(static_cast<int>(Tab::CARS)); });
    interactionQuaternion = Quat{0.96f, 0.138f, -0.21f, 0.03f};
    interactionPosition = {3.24f, 3.1f, -7.64f};
}

void GarageCustomisation::OnUpdate() {
    if (grids_initted) return;
    // On the first frame, once every item has started with all grids active.
    grids_initted = true;
    colors_items = ItemsUnder(colors_cont);
    wheels_items = ItemsUnder(wheels_cont);
    ResetItems();
    // A screen without a car grid opens on the colours.
    ToggleGrid(static_cast<int>(m_carsGrid ? Tab::CARS : Tab::COLOR));
}

void GarageCustomisation::GetCarParts() {
    // Dropped first, so that a selection screen with nothing selected leaves no car rather than
    // the previous one.
    car_model = {};
    // With a selection screen on the same object, the car is the selected cell's model, and the
    // scene is not searched even when nothing is selected: it may hold several cars, and the first
    // found could be the wrong one.
    if (const Ref<SelectionScreenManager> screen = object().Get<SelectionScreenManager>()) {
        if (screen->current_selected && screen->current_selected->char_model) {
            car_model = screen->current_selected->char_model->object().Get<CarModel>();
        }
    } else {
        // The garage's room shows the car driven alone.
        car_model = engine::Scenes::Find<CarModel>();
    }
    if (!car_model) {
        m_car = {};
        // Emptied along with the animator, so that nothing keeps acting on the parts of a car no
        // longer shown.
        m_wheels.clear();
        return;
    }
    m_car = car_model->object().Get<engine::Animator>();
    m_wheels = car_model->m_allWheelMeshFilter;
}

void GarageCustomisation::ResetItems() {
    GetCarParts();
    if (!car_model) return;
    // Held as a copy, so the wheel index used further down does not depend on what storing the
    // colour does to the record.
    const CarInfo info = CarCustomization::GetCarInfo(car_model->car_model);
    for (const Ref<CustomizationItem>& item : colors_items) {
        if (item && item->color == info.current_color) {
            ItemClicked(item, false);
            break;
        }
    }
    if (!wheels_items.empty()) {
        // The list position serves as the wheel index. With 4 items a saved 7 picks item 3; the
        // test for an empty list keeps this bound from being -1.
        const int last = static_cast<int>(wheels_items.size()) - 1;
        ItemClicked(wheels_items[static_cast<std::size_t>(std::clamp(info.current_wheels, 0, last))], false);
    }
}

void GarageCustomisation::ToggleGrid(int tab) {
    // Gathered again on each tab change, hidden buttons included, for RefreshAllButtons to go
    // through.
    m_customizationItems = engine::Scenes::FindAll<CustomizationItem>(engine::Search::IncludeInactive);
    if (GameManager::itself && GameManager::itself->sound_effects) {
        GameManager::itself->sound_effects->PlayOneShot(GameManager::itself->sound_effects->ui_click);
    }
    const auto chosen = static_cast<Tab>(tab);
    TabSprite(m_wheelsToggle, m_wheelsSelectedSprite, m_wheelsDefaultSprite, chosen == Tab::WHEELS);
    TabSprite(m_colorToggle, m_colorSelectedSprite, m_colorDefaultSprite, chosen == Tab::COLOR);
    TabSprite(m_carsToggle, m_carsSelectedSprite, m_carsDefaultSprite, chosen == Tab::CARS);
    Show(m_wheelsGrid, chosen == Tab::WHEELS);
    Show(m_colorGrid, chosen == Tab::COLOR);
    Show(m_carsGrid, chosen == Tab::CARS);
    // One ad button serves both cars and items, so its type has to follow the tab before
    // ResetItems below can pass it a locked item.
    if (ad_lock) {
        ad_lock->type =
            chosen == Tab::CARS ? SelectionAdLock::LOCK_TYPE::CHARACTER : SelectionAdLock::LOCK_TYPE::CAR_CUSTOMIZATION;
    }
    const Ref<Object> grid = chosen == Tab::WHEELS ? m_wheelsGrid : chosen == Tab::COLOR ? m_colorGrid : m_carsGrid;
    // Null when the grid has no scroll view; MoveCurrentItemsScroll then does nothing.
    active_scroll = grid ? grid->GetInChildren<engine::ScrollView>(engine::Search::IncludeInactive) : nullptr;
    currentGrid = tab;
    // Looks up the car again, since another one may have been selected on the cars tab since the
    // last change.
    ResetItems();
}

void GarageCustomisation::ItemClicked(Ref<CustomizationItem> item, bool play_sound) {
    if (!item) return;
    // A locked item changes neither the car nor the record. The ad button is given the item and
    // this manager before Clicked, so that it has both when it acts.
    if (item->locked) {
        if (ad_lock) {
            ad_lock->cus_item = item;
            ad_lock->garage_manager = this;
            ad_lock->Clicked();
        }
        return;
    }
    // The item can be used, so the ad button gives way to the play button, whatever an earlier
    // click on a locked item left on screen.
    if (ad_lock) ad_lock->object().SetActive(false);
    if (play_btn) play_btn->object().SetActive(true);
    ChooseItem(item, play_sound);
}

// Applies an item without looking at its lock; ItemClicked makes that check before calling.
void GarageCustomisation::ChooseItem(Ref<CustomizationItem> item, bool play_sound) {
    if (!item) return;
    const Ref<SoundEffects> sounds = GameManager::itself ? GameManager::itself->sound_effects : nullptr;
    if (item->type == Type::COLOR) {
        if (play_sound && sounds) sounds->PlayOneShot(sounds->car_new_color);
        // The old tick is cleared only when the item differs, so replaying the current choice does
        // not flicker it; SelectAndRefreshItem sets the new tick.
        if (current_color_item && current_color_item != item) current_color_item->SetAsSelected(false);
        // Assigned before SetNewColor, which takes its colour from this field; the wheel branch
        // keeps the same order for ChangeWheelsMesh.
        current_color_item = item;
        SetNewColor();
    } else if (item->type == Type::WHEEL) {
        if (play_sound && sounds) sounds->PlayOneShot(sounds->car_new_wheels);
        if (current_wheel_item && current_wheel_item != item) current_wheel_item->SetAsSelected(false);
        current_wheel_item = item;
        ChangeWheelsMesh();
    }
    // Stores the choice and ticks the item, on silent replays too.
    item->SelectAndRefreshItem();
    if (m_car) m_car->SetTrigger("ChangeColor");
}

void GarageCustomisation::SetNewColor() {
    if (!car_model || !current_color_item) return;
    // A car that has not been dressed yet has no car_info, which the next line writes to;
    // InitParts fills it from the record.
    if (!car_model->car_info) car_model->InitParts();
    car_model->car_info->current_color = current_color_item->color;
    car_model->SetColor();
}

// Takes the index straight from the chosen item and, unlike the colour, does not pass it through
// car_info.
void GarageCustomisation::ChangeWheelsMesh() {
    if (!car_model || !current_wheel_item) return;
    // WheelModel clamps the index, so an item past the car's last wheel shows that last wheel;
    // null means the car has no wheels to choose, and its own stay on.
    const std::shared_ptr<engine::Mesh> mesh = car_model->WheelModel(current_wheel_item->index);
    if (!mesh) return;
    for (const Ref<engine::MeshRenderer>& wheel : m_wheels) {
        if (wheel) wheel->mesh = mesh;
    }
}

void GarageCustomisation::SetWheels(bool /*initial*/) { ChangeWheelsMesh(); }

void GarageCustomisation::SetCurrentItems() { ResetItems(); }

SpriteRef GarageCustomisation::GetItemSprite(CustomizationItem::CUSTOMIZATION_ITEM_TYPE type, int index) {
    if (type == Type::COLOR) return m_color_icon;
    if (type == Type::WHEEL && index >= 0 && index < static_cast<int>(m_wheelIcons.size())) {
        return m_wheelIcons[static_cast<std::size_t>(index)];
    }
    // On null, RefreshGarageButton keeps the icon's present sprite and size.
    return nullptr;
}

void GarageCustomisation::MoveCurrentItemsScroll(int direction) {
    if (!active_scroll || !active_scroll->content) return;
    // At least 1, so that an empty content area does not cause a division by zero below.
    const float height = std::max(1.f, active_scroll->content->SizeDelta().y);
    Vec2 position = active_scroll->NormalizedPosition();
    // A step is 20 divided by the content height: at height 400 a direction of 1 adds 0.05, moving
    // 0.5 to 0.55, and the clamp stops it at either end.
    position.y = std::clamp(position.y + direction * 20 / height, 0.f, 1.f);
    active_scroll->SetNormalizedPosition(position);
}

void GarageCustomisation::RefreshAllButtons() {
    // Uses the list from the last ToggleGrid, so before the first one this does nothing, and
    // buttons added since are not included.
    for (const Ref<CustomizationItem>& item : m_customizationItems) {
        if (item) item->RefreshButton();
    }
}

}  // namespace game
