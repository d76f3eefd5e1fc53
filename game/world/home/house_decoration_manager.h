/*
 * Holds the scene references and the mode's state for choosing furniture by category.
 * SetDecorationActive switches the mode, SetSelectionGrid picks the category, and
 * SelectFurnitureFromCategory acts on a cell, with UnlockItem finishing a choice that had to be
 * unlocked.
 */
#pragma once

// House decoration: five categories of furniture pieces chosen from a laptop's panel. One per house scene,
// reached through HouseDecorationManager::itself.

#include "engine/core/routine.h"
#include "game/core/engine_names.h"

namespace game {

class CharCell;
class ScrollingContent;
class UITouchButton;

class HouseDecorationManager : public Component {
public:
    // ENABLED is 0, so a zeroed value would mean an open panel; the member below starts as
    // DISABLED explicitly.
    enum class DECORATION_STATE { ENABLED = 0, DISABLED = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(DECORATION_STATE, ENABLED, DISABLED)
    enum class DECORATION_CATEGORY { FIRST = 0, SECOND = 1, THIRD = 2, FOURTH = 3, FIFTH = 4 };
    BOOST_DESCRIBE_NESTED_ENUM(DECORATION_CATEGORY, FIRST, SECOND, THIRD, FOURTH, FIFTH)

    // The selection cells of one category.
    struct FurnitureItemUI {
        DECORATION_CATEGORY categoryType = DECORATION_CATEGORY::FIRST;
        std::vector<Ref<CharCell>> itemCell;
    };

    static constexpr float DELAY_TO_DECORATION_LERP = 0.25f;  // seconds

    // Set in OnCreate; empty until then.
    static inline Ref<HouseDecorationManager> itself;

    // Bool "Enabled" follows the mode.
    Ref<engine::Animator> initialLaptopAnimator;
    // This list and the category lists below run in parallel: entry i of each belongs to category
    // i, and the number of buttons sets how many categories are handled.
    std::vector<Ref<Object>> m_cameraDecorTarget;
    std::vector<SpriteRef> m_categorySpritesSelected, m_categorySpritesNormal;
    std::vector<Ref<engine::Button>> m_categoryButtons;
    std::vector<Ref<Object>> m_categoryGrid;
    std::vector<Ref<Object>> m_categoryModels;
    SpriteRef m_selectedSprite, m_defaultSprite;
    // Its bool "Enabled" shows the panel, and the arrow buttons are looked up beneath its object.
    Ref<engine::Animator> m_UItableAnimator;
    DECORATION_STATE state = DECORATION_STATE::DISABLED;

    void SetDecorationActive(bool state);
    void SetSelectionGrid(int category);
    void SelectFurnitureFromCategory(Ref<CharCell> cell);
    // The rewarded ad's finished callback.
    void UnlockItem(bool completed);
    void DeselectCategoryItemsExcept(Ref<CharCell> cell);
    void ScrollCurrentItemCategory(int direction);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void InitCells();
    void MoveCameraToCategory();
    engine::Routine PanelRoutine();

    std::vector<Ref<engine::Image>> m_categoryIconCont;
    std::vector<FurnitureItemUI> m_furnitureCategories;
    int currentDecorIndex = 0;
    float delayDecorationModeDeltaTime = 0;
    bool isCameraReadyForDecoration = false;
    // The cell waiting for UnlockItem; it must be set before an ad is shown.
    Ref<CharCell> m_currentFurnitureItemBeingUnlocked;
    Ref<ScrollingContent> m_currentItemCategory;
    std::vector<Ref<UITouchButton>> m_arrowsTouchBtns;
};

}  // namespace game
