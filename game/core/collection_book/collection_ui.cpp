/*
 * Opens and closes the collection book, switches between its butterfly and fish pages, and puts
 * the icon of each collected entry into the cell with the same index. Opening and closing both go
 * through ToggleCollectionUI, which also moves the player and the HUD menu into and out of their
 * book states. OnStart gathers the cells, closes the book through that same call and then does a
 * first refresh. A refresh for a new entry remembers its cell, and ObjectEnabled later plays the
 * unlock animation on it.
 */
#include "game/core/collection_book/collection_ui.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/core/hud/button_sprite.h"
#include "game/core/hud/scrolling_content.h"
#include "game/core/hud/ui_system.h"
#include "game/core/manager/ads_handler.h"
#include "game/core/manager/game_manager.h"
#include "game/core/sound/sound_effects.h"
#include "game/world/missions/event_tracker.h"
#include "game/world/objects/interactable_object.h"

namespace game {

namespace {

using Menu = UISystem::MENU_STATE;
using Kind = CollectionManager::COLLECTION_OBJECT_TYPE;
using State = PlayerController::PLAYER_STATE;
using Popup = InteractableObject::INTERACTION_POPUP_VISIBILITY;
// A new entry scrolls its page this far down for each index, as a fraction of the page.
constexpr float kButterfliesPerPage = 14;
constexpr float kFishesPerPage = 12;

template <class T>
void Enable(const Ref<T>& component, bool enabled) {
    if (component) component->SetEnabled(enabled);
}

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetTab(const Ref<engine::Button>& tab, const SpriteRef& sprite) { SetButtonSprite(tab, sprite); }

void ShowPage(const Ref<engine::ScrollView>& page, bool shown) {
    // The page object itself stays active: only its scroll view, its content and the raycasts of
    // its backing image are switched.
    Enable(page, shown);
    if (!page) return;
    if (page->content) page->content->object().SetActive(shown);
    // The pages lie one over the other: the hidden one must not take the shown one's drags.
    if (const Ref<engine::Image> backing = page->object().Get<engine::Image>()) backing->SetRaycastTarget(shown);
}

}  // namespace

void CollectionUI::OnCreate() {
    itself = this;
    if (m_collectionButton) {
        m_collectionButton->on_click.Add(*this, [this] {
            SoundEffects::PlayInScene(&SoundEffects::popup_in);
            ToggleCollectionUI(true);
        });
    }
    if (m_closeButton) {
        m_closeButton->on_click.Add(*this, [this] {
            SoundEffects::PlayInScene(&SoundEffects::popup_out);
            ToggleCollectionUI(false);
            // Reported after the toggle, so whoever handles the event finds the book already
            // closed.
            EventTracker::CallEvent({EventTracker::EVENT_TYPE::CLICK, &m_closeButton->object()});
        });
    }
    if (m_butterflyButton)
        m_butterflyButton->on_click.Add(*this, [this] { ChangeSelection(SELECTED_FIELD::BUTTERFLIES); });
    if (m_fishButton) m_fishButton->on_click.Add(*this, [this] { ChangeSelection(SELECTED_FIELD::FISHES); });
}

std::vector<Ref<engine::Image>> CollectionUI::IconsOf(const Ref<Object>& grid) const {
    std::vector<Ref<engine::Image>> icons;
    if (!grid) return icons;
    for (const Ref<Object>& cell : grid->Children()) {
        const Ref<Object> icon = cell->Find("Icon");
        // A cell without an icon still adds an empty entry, because the position in this list has
        // to equal the index of the collection entry.
        icons.push_back(icon ? icon->Get<engine::Image>() : Ref<engine::Image>());
    }
    return icons;
}

void CollectionUI::OnStart() {
    if (m_fishRect) m_fishScrollingCont = m_fishRect->object().Get<ScrollingContent>();
    if (m_butterflyRect) m_butterflyScrollingCont = m_butterflyRect->object().Get<ScrollingContent>();
    m_collectionUIAnimator = object().Get<engine::Animator>();
    m_butterflyImage = IconsOf(m_butterflyGrid);
    m_fishImage = IconsOf(m_fishGrid);
    ChangeSelection(SELECTED_FIELD::BUTTERFLIES);
    // Read before the closing call below, which uses it to choose between going back to FISHING
    // and going to IDLE.
    if (const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence())
        initialPlayerState = player->ReturnPlayerState();
    ToggleCollectionUI(false);
    // Collected after the closing call above, since closing destroys whatever is in
    // m_layoutGroups. The layouts thus last until the next close.
    for (const Ref<Object>& grid : {m_fishGrid, m_butterflyGrid}) {
        if (grid)
            if (Ref<engine::LayoutGroup> layout = grid->Get<engine::LayoutGroup>()) m_layoutGroups.push_back(layout);
    }
    // With no new entry the icons are filled in, but nothing scrolls and no unlock is prepared.
    RefreshCollection(nullptr);
}

void CollectionUI::ToggleCollectionUI(bool _state) {
    if (m_collectionUIAnimator) m_collectionUIAnimator->SetBool("Enabled", _state);
    const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence();
    if (_state) {
        UISystem::currentMenuState = Menu::COLLECTION_BOOK;
        collectionBookState = COLLECTION_BOOK_STATE::ENABLED;
        if (player) {
            // Kept for closing, where FISHING is resumed; other states come back as IDLE.
            initialPlayerState = player->ReturnPlayerState();
            player->ChangeState(State::CANT_WALK, true);
        }
        InteractableObject::SetInteractionButtonVisible(Popup::HIDDEN);
        return;
    }
    if (player) {
        player->DeselectPickedItem();
        const bool tennis =
            GameManager::itself && GameManager::itself->scene_type == SceneList::SCENE_INDEX::TENNIS_MINIGAME;
        // Neither a mounted player nor one in the tennis minigame is interrupted by closing the
        // book.
        if (!player->isMounted && !tennis) player->Interrupt();
    }
    // Saved before the state is overwritten, so that closing an already closed book, as the
    // mission-complete panel may do, shows no interstitial.
    const COLLECTION_BOOK_STATE before = collectionBookState;
    Enable(m_fishScrollingCont, true);
    Enable(m_butterflyScrollingCont, true);
    collectionBookState = COLLECTION_BOOK_STATE::DISABLED;
    // Another menu may have taken over already: the mission-complete panel sets its own state
    // first and then closes the book, and that state must survive.
    if (UISystem::currentMenuState == Menu::COLLECTION_BOOK) UISystem::currentMenuState = Menu::NONE;
    if (player) {
        if (initialPlayerState == State::FISHING) {
            player->ChangeState(State::FISHING, true);
        } else if (!player->isCustomPositionSet) {
            // A player with a custom position set keeps its present state instead of being sent to
            // IDLE.
            player->ChangeState(State::IDLE, true);
        }
    }
    InteractableObject::SetInteractionButtonVisible(Popup::VISIBLE);
    // The cells keep the places these gave them; icons changing later must not lay the grids out again.
    for (const Ref<engine::LayoutGroup>& layout : m_layoutGroups) {
        // Passed as a component, so the layout goes and the grid object with its cells stays.
        if (layout) engine::Destroy(Ref<Component>(layout));
    }
    m_layoutGroups.clear();
    if (before != COLLECTION_BOOK_STATE::DISABLED && AdsHandler::itself) AdsHandler::itself->ShowInterstitial();
}

void CollectionUI::ChangeSelection(SELECTED_FIELD _field) {
    // Anything but the two known pages is refused before selectedField or a widget changes.
    if (_field != SELECTED_FIELD::FISHES && _field != SELECTED_FIELD::BUTTERFLIES) return;
    const bool fishes = _field == SELECTED_FIELD::FISHES;
    selectedField = _field;
    SetShown(m_fishGrid, fishes);
    SetShown(m_butterflyGrid, !fishes);
    SetTab(m_fishButton, fishes ? m_fishToggle : m_fishToggleDisabled);
    SetTab(m_butterflyButton, fishes ? m_butterflyToggleDisabled : m_butterflyToggle);
    ShowPage(m_fishRect, fishes);
    ShowPage(m_butterflyRect, !fishes);
}

void CollectionUI::RefreshCollection(const CollectionManager::CollectionObject* _newObject) {
    // Both stay off until ToggleCollectionUI closes the book and turns them on again.
    Enable(m_fishScrollingCont, false);
    Enable(m_butterflyScrollingCont, false);
    if (!CollectionManager::itself) return;
    for (const CollectionManager::CollectionObject& entry : CollectionManager::itself->m_collectionObjects) {
        const bool butterfly = entry.objectType == Kind::Butterfly;
        if (!butterfly && entry.objectType != Kind::Fish) continue;
        const std::vector<Ref<engine::Image>>& images = butterfly ? m_butterflyImage : m_fishImage;
        const std::vector<SpriteRef>& icons = butterfly ? m_butterflyIcons : m_fishesIcons;
        // The index comes from the saved collection: one without a cell or an icon is skipped.
        const auto index = static_cast<std::size_t>(entry.index);
        if (entry.index < 0 || index >= images.size() || index >= icons.size() || !images[index]) continue;
        if (icons[index]) images[index]->SetSprite(*icons[index]);
        // Matched by address, not by content: the caller has to pass a pointer to the element
        // inside m_collectionObjects. A pointer to a copy would fill the icons but neither scroll
        // nor prepare the unlock.
        if (&entry != _newObject) continue;
        const Ref<ScrollingContent>& page = butterfly ? m_butterflyScrollingCont : m_fishScrollingCont;
        const float per_page = butterfly ? kButterfliesPerPage : kFishesPerPage;
        // The coordinate falls from 1 as the index grows: fish entry 3 gives 1 - 3/12 = 0.75, and
        // butterfly entry 7 gives 1 - 7/14 = 0.5.
        if (page) page->ScrollContentToYCoordinate(1 - static_cast<float>(entry.index) / per_page);
        // The animator with the trigger sits on the cell, which is the parent of the icon.
        const Ref<Object> cell = images[index]->object().Parent();
        latestCollectionObject = cell ? cell->Get<engine::Animator>() : Ref<engine::Animator>();
    }
}

void CollectionUI::SetCollectionToggleState(bool _state) {
    if (m_collectionButton) m_collectionButton->object().SetActive(_state);
    // Comes after the button is switched, so the relayout sees its new state.
    if (UISystem::itself) UISystem::itself->RefreshMiniPanel();
}

void CollectionUI::ObjectEnabled() {
    if (!latestCollectionObject) return;
    latestCollectionObject->SetTrigger("Unlock");
    // Forgotten once played, so the next animation event does not unlock the same cell again.
    latestCollectionObject = nullptr;
}

CollectionUI::COLLECTION_BOOK_STATE CollectionUI::ReturnCollectionBookState() {
    // Without an instance the book counts as closed.
    return itself ? itself->collectionBookState : COLLECTION_BOOK_STATE::DISABLED;
}

}  // namespace game
