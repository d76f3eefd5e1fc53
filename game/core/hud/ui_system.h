#pragma once

// The HUD root and the global modal state. A panel writes its own MENU_STATE when it opens and, on closing, writes
// NONE only while the state still holds its value (three named panels reset unconditionally). Any other value than
// NONE means a modal panel is open. One HUD per game scene but the podium, reached through UISystem::itself.

#include "game/core/engine_names.h"

namespace game {

class BuildingTimer;
class PlayerController;
class SoundEffects;
class UITouchButton;

class UISystem : public Component {
public:
    enum class MENU_STATE {
        NONE = 0,
        BUILDING_MODE = 1,
        PHOTO_MODE = 2,
        COLLECTION_BOOK = 3,
        DIALOG = 4,
        PAUSE = 5,
        FISHING = 6,
        MISSION_COMPLETE = 7,
        DRESS_UP = 8,
        TUTORIAL = 9,
        MINIGAME_MENU = 10,
        HOUSE_DECOR = 11,
        POP_UP = 12,
    };
    BOOST_DESCRIBE_NESTED_ENUM(MENU_STATE, NONE, BUILDING_MODE, PHOTO_MODE, COLLECTION_BOOK, DIALOG, PAUSE, FISHING,
                               MISSION_COMPLETE, DRESS_UP, TUTORIAL, MINIGAME_MENU, HOUSE_DECOR, POP_UP)
    enum class UI_CHEAT_TOGGLE { UI_DISABLED = 0, UI_ENABLED = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(UI_CHEAT_TOGGLE, UI_DISABLED, UI_ENABLED)

    static inline Ref<UISystem> itself;
    static inline MENU_STATE currentMenuState = MENU_STATE::NONE;
    static inline UI_CHEAT_TOGGLE uiToggle = UI_CHEAT_TOGGLE::UI_ENABLED;

    // Trigger "play": the full-screen scene transition.
    Ref<engine::Animator> m_transition_animator;
    Ref<UITouchButton> m_throwButton;
    Ref<engine::Button> m_eatButton;
    Ref<Object> m_controllerInteraction;
    Ref<UITouchButton> m_fishing_button;
    Ref<Object> m_zoomPlaceholder;
    // Its second and third children decide the mini panel.
    Ref<Object> m_leftSideButtonGroup;
    Ref<engine::Button> m_zoomInBtn;
    Ref<engine::Button> m_zoomOutBtn;
    Ref<engine::Image> m_miniPanel;
    Ref<engine::Button> m_uiToggleCheat;
    Ref<Object> m_decorationUI;

    // Resets the menu state and wires the HUD (scene set-up).
    static void Init();
    // The pointer is over a HUD element.
    bool IsOverUI();
    // Shows or hides the throw button and sets up the eat button for the held item.
    void EnableThrowItemButton(bool state);
    // How many hand buttons (throw, and eat for food) the player's held item has, shown now or not: a talk hides them
    // and brings them back as it closes.
    static int HandButtonsForHeldItem();
    void SetZoomPlaceholderActive(bool state);
    // Shows only while the HUD toggle is on; hiding always works.
    void SetLeftSideGroupButtonsActive(bool state);
    // The mini panel shows while the left group's second or third child is active.
    void RefreshMiniPanel();
    void ShowFishingButton(bool state);
    Ref<UITouchButton> ReturnFishingButton() const;
    Ref<UITouchButton> GetFishingButton() const;
    Ref<engine::Button> ReturnZoomInButton() const;
    Ref<engine::Button> ReturnZoomOutButton() const;
    void AddBuildTimer(Ref<BuildingTimer> timer);
    void RemoveBuildTimer(Ref<BuildingTimer> timer);
    void SetBuildingTimersActive(bool state);
    // Flips the hide-HUD state.
    void SetCheatToggle();
    // Brings the transition to the front and fires "play".
    void PlayTransitionToNextScene();

private:
    void OnUpdate() override;

    std::vector<Ref<BuildingTimer>> m_buildingTimersOnScreen;
    float currentDeltaClickRefresh = 0;
    // The remembered HUD hit, which counts for 0.1 s.
    Ref<Object> m_currentClick;
    bool isTouchButtonCallbacks = false;
    Ref<PlayerController> m_player;
    Ref<SoundEffects> sound_effects;
    bool buildingTimersEnabled = true;
};

}  // namespace game
