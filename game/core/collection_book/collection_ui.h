#pragma once

// The collection book: a butterfly page and a fish page of the entries caught so far. One per scene, reached
// through CollectionUI::itself.

#include "game/core/engine_names.h"
#include "game/core/player/player_controller.h"
#include "game/world/collection/collection_manager.h"

namespace engine {
class LayoutGroup;
}  // namespace engine

namespace game {

class ScrollingContent;

class CollectionUI : public Component {
public:
    enum class COLLECTION_BOOK_STATE { ENABLED = 0, DISABLED = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(COLLECTION_BOOK_STATE, ENABLED, DISABLED)
    enum class SELECTED_FIELD { BUTTERFLIES = 0, FISHES = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(SELECTED_FIELD, BUTTERFLIES, FISHES)

    static inline Ref<CollectionUI> itself;

    COLLECTION_BOOK_STATE collectionBookState = COLLECTION_BOOK_STATE::ENABLED;
    Ref<engine::Button> m_fishButton, m_butterflyButton;
    // The HUD button that opens the book.
    Ref<engine::Button> m_collectionButton;
    Ref<engine::Button> m_closeButton;
    // Each child is a cell: its child "Icon" shows the entry; its animator has the trigger "Unlock".
    Ref<Object> m_fishGrid, m_butterflyGrid;
    Ref<engine::ScrollView> m_fishRect, m_butterflyRect;
    // By the entry's index.
    std::vector<SpriteRef> m_butterflyIcons, m_fishesIcons;
    SpriteRef m_butterflyToggle, m_butterflyToggleDisabled, m_fishToggle, m_fishToggleDisabled;

    // Opening sets COLLECTION_BOOK and stops the player.
    void ToggleCollectionUI(bool _state);
    void ChangeSelection(SELECTED_FIELD _field);
    // Shows every collected entry; scrolls to a new one.
    void RefreshCollection(const CollectionManager::CollectionObject* _newObject);
    // The HUD button, then the HUD's relayout.
    void SetCollectionToggleState(bool _state);
    // Plays "Unlock" on the newest cell once; an animation event.
    void ObjectEnabled();
    static COLLECTION_BOOK_STATE ReturnCollectionBookState();

private:
    void OnCreate() override;
    void OnStart() override;
    std::vector<Ref<engine::Image>> IconsOf(const Ref<Object>& grid) const;

    Ref<ScrollingContent> m_fishScrollingCont, m_butterflyScrollingCont;
    Ref<engine::Animator> m_collectionUIAnimator;
    std::vector<Ref<engine::Image>> m_butterflyImage, m_fishImage;
    SELECTED_FIELD selectedField = SELECTED_FIELD::BUTTERFLIES;
    // The grids' layouts, fish first: they place the cells once and go at the first close.
    std::vector<Ref<engine::LayoutGroup>> m_layoutGroups;
    PlayerController::PLAYER_STATE initialPlayerState = PlayerController::PLAYER_STATE::IDLE;
    Ref<engine::Animator> latestCollectionObject;
};

}  // namespace game
