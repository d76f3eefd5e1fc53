/*
 * Runs an item button: starting derives its index and price from its place among its siblings,
 * refreshing redraws it from the wardrobe's or the car record's data, and a click selects the item
 * or offers an ad. In the garage scenes a click goes to GarageCustomisation, which calls back into
 * SelectAndRefreshItem; in the wardrobe scene the button handles it alone. Both routes store the
 * choice in that method, where the item's type decides whether the character or the car receives
 * it.
 */
#include "game/minigames/cars/customization_item.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/manager/game_manager.h"
#include "game/core/sound/analytics_wrapper.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/wardrobe/dress_up_manager.h"
#include "game/core/wardrobe/player_dress_up.h"
#include "game/minigames/cars/car_customization.h"
#include "game/minigames/cars/car_model.h"
#include "game/minigames/cars/garage_customisation.h"
#include "game/minigames/ui/lives_pop_up.h"
#include "game/world/resources/resource_ui.h"
#include "sdk/ads/scheduler/ad_services.h"
#include "sdk/ads/slots/ad_location.h"

namespace game {

namespace {

using Type = CustomizationItem::CUSTOMIZATION_ITEM_TYPE;
using Scene = SceneList::SCENE_INDEX;

// Depends on the order of the enum: a new garage type placed after COLOR would be treated as
// clothing.
bool IsDressUp(Type type) { return type > Type::COLOR; }

Scene CurrentScene() { return GameManager::itself ? GameManager::itself->scene_type : Scene::MAIN_MAP; }

// The garage screen sits in the car picker and in the garage's room.
bool InGarageScene() {
    const Scene scene = CurrentScene();
    return scene == Scene::CAR_SELECTION || scene == Scene::GARAGE;
}

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class T>
bool Holds(const std::vector<T>& list, T value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

void CustomizationItem::OnStart() {
    default_ad_lock = locked_with_ad;
    const int position = object().SiblingIndex();
    // The price grows with the position: the first item costs 0 and the fourth, at position 3,
    // costs 30. An item behind an ad has no coin price.
    cost = locked_with_ad ? 0 : 10 * position;
    index = position;
    if (GameManager::itself) sound_effects = GameManager::itself->sound_effects;
    if (!m_buttonSelect) m_buttonSelect = object().Get<engine::Button>();
    if (m_buttonSelect) m_buttonSelect->SetInteractable(true);
    if (m_costText) m_costText->SetText(std::to_string(cost));
    if (m_costPlaceholder) m_costPlaceholderImage = m_costPlaceholder->Get<engine::Image>();
    RefreshButton();
}

Ref<PlayerDressUp> CustomizationItem::DressedCharacter() const {
    return DressUpManager::itself ? DressUpManager::itself->GetPlayerDressup() : Ref<PlayerDressUp>();
}

void CustomizationItem::RefreshButton() {
    // An item that RefreshDressUpButton hid for want of a sprite is skipped here until something
    // else activates it.
    if (!object().IsActive()) return;
    // Read again because the order of the siblings may have changed since the start; the cost is
    // not worked out again.
    index = object().SiblingIndex();
    if (IsDressUp(type)) {
        RefreshDressUpButton();
    } else {
        RefreshGarageButton();
    }
    if (m_buttonSelect) m_buttonSelect->on_click.RemoveAll();
}

void CustomizationItem::RefreshDressUpButton() {
    const Ref<PlayerDressUp> dressed = DressedCharacter();
    const SpriteRef sprite = dressed ? dressed->GetItemSprite(type, index) : nullptr;
    // No sprite means that there is no such item or no character to dress. Either way the button
    // hides, and below this point `dressed` is known to be set.
    if (!sprite) {
        object().SetActive(false);
        return;
    }
    if (item_icon) {
        item_icon->SetSprite(*sprite);
        if (Ref<engine::RectTransform> rect = item_icon->object().Get<engine::RectTransform>())
            rect->SetSizeDelta({250, 250});
    }
    DressUpData& data = dressed->GetData();
    const bool owned = data.ChechIfOwned(type, index);
    // Being current is not enough for the tick: an item that the data names as worn but not as
    // owned stays unticked.
    SetAsSelected(owned && data.GetCurrent(dressed->player_skin, type) == index);
    SetButtonStatus(owned);
}

void CustomizationItem::RefreshGarageButton() {
    if (item_icon && InGarageScene() && GarageCustomisation::itself) {
        if (const SpriteRef sprite = GarageCustomisation::itself->GetItemSprite(type, index)) {
            item_icon->SetSprite(*sprite);
            item_icon->SetNativeSize();
            if (const Ref<engine::RectTransform> rect = item_icon->object().Get<engine::RectTransform>())
                rect->SetSizeDelta({150, 150});
        }
        // Colour items all get the same sprite from the garage, so the tint is what tells them
        // apart.
        if (type == Type::COLOR) item_icon->SetColor(icon_color);
    }
    CarCustomization::Init();
    const CarCustomization& record = *CarCustomization::itself;
    // Ownership comes from lists shared by all cars, colours by their value and wheels by
    // position. The tick is not touched here; GarageCustomisation moves it when an item is chosen.
    SetButtonStatus(type == Type::COLOR ? Holds(record.colorsUnlocked, color) : Holds(record.wheelsUnlocked, index));
}

void CustomizationItem::SetAsSelected(bool on) { SetShown(m_equippedTick, on); }

// Settles three cases: an owned item loses its ad lock, an unowned one with an ad lock becomes
// locked, and an unowned one without it stays selectable. The price does not lock a button.
void CustomizationItem::SetButtonStatus(bool owned) {
    if (owned) {
        locked_with_ad = false;
        locked = false;
        SetShown(m_costPlaceholder, false);
        SetShown(m_ads_lock, false);
    } else if (locked_with_ad) {
        locked = true;
        SetShown(m_ads_lock, true);
    } else {
        locked = false;
        SetShown(m_costPlaceholder, false);
        SetShown(m_ads_lock, false);
    }
}

void CustomizationItem::ClickButton() {
    if (InGarageScene()) {
        // The garage checks the lock and plays its own sounds, so nothing more is done here.
        if (GarageCustomisation::itself) GarageCustomisation::itself->ItemClicked(this, true);
        return;
    }
    if (CurrentScene() != Scene::CHARACTER_SELECTION) return;
    if (sound_effects) sound_effects->PlayOneShot(sound_effects->ui_click);
    if (!locked) {
        SelectAndRefreshItem();
        return;
    }
    // Nothing is selected yet: that waits for the callback, which ignores an ad that was not
    // completed.
    Kestrune::AdServices::ShowAd(Kestrune::AdLocation::KEYWORD_DRESS_UP_ITEM,
                                 {*this, &CustomizationItem::RemoveAdLock});
}

// Sets only this button's tick. In the garage, ChooseItem has already cleared the tick of the item
// being replaced.
void CustomizationItem::SelectAndRefreshItem() {
    locked = false;
    if (IsDressUp(type)) {
        if (const Ref<PlayerDressUp> dressed = DressedCharacter()) dressed->SelectItem(type, index, cost);
        // Has to follow SelectItem, because a button being refreshed reads its ownership and tick
        // from the character's data.
        if (DressUpManager::itself) DressUpManager::itself->RefreshButtons(type);
    } else {
        const Ref<CarModel> car = GarageCustomisation::itself ? GarageCustomisation::itself->ReturnCarModel() : nullptr;
        if (car) CarCustomization::AddNewItem(car->car_model, type, color, index, cost);
    }
    SetShown(m_ads_lock, false);
    SetShown(m_equippedTick, true);
}

void CustomizationItem::RemoveAdLock(bool completed) {
    if (!completed) return;
    // Cleared before the selection, so that a redraw set off by it cannot lock the item again
    // through SetButtonStatus.
    locked_with_ad = false;
    SelectAndRefreshItem();
    AnalyticsWrapper::TrackAdShown(AnalyticsWrapper::AD_TYPE::REWARDED, Scene::CHARACTER_SELECTION);
    AnalyticsWrapper::TrackItemAdUnlock(std::string(engine::EnumName(type)));
}

Ref<engine::Button> CustomizationItem::GetButtonReference() const { return m_buttonSelect; }

void CustomizationItem::ShowMoreCoins() {
    LivesPopUp::CreatePopUp({*this, &CustomizationItem::DropLoot}, {}, "Not enough coins.\nGet more?", "Oh no!", true,
                            true, ResourceSystem::RESOURCE_TYPE::COIN, cost);
}

// Passes the item's whole cost, not the part that the player lacks: for a cost of 30 the amount is
// 30 whatever the player holds.
void CustomizationItem::DropLoot() { ResourceUI::DropLootAtPlayer(ResourceSystem::RESOURCE_TYPE::COIN, cost); }

}  // namespace game
