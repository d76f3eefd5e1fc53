#pragma once

// Building mode: the build table, placement of a copy on the grid with its tinted preview, confirm and decline.
// One per HUD, reached through BuildingUI::itself.

#include "engine/core/color.h"
#include "game/core/engine_names.h"

namespace game {

class BuildButton;
class Building;
class BuildingUITutorialAnimation;

class BuildingUI : public Component {
public:
    enum class BUILDING_STATE { DISABLED = 0, SELECTION = 1, BUILDING_MODE = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(BUILDING_STATE, DISABLED, SELECTION, BUILDING_MODE)

    static inline Ref<BuildingUI> itself;

    Ref<engine::Button> m_closeUIbutton, m_openUIbutton;
    Ref<Object> m_buildingUItable;
    Ref<Object> m_togglePanelCont;
    Ref<Object> m_logPlaceholder, m_stonePlaceholder, m_coinPlaceholder;
    Ref<engine::Button> m_confirmButton, m_declineButton;
    Ref<Object> m_transparentCanvas;
    Ref<Object> m_transparentCamera;
    // "_Color" carries the tint.
    SharedMaterial m_AvailabilityMaterial;
    engine::Color availableBuildingTint, nonAvailableBuildingTint;
    engine::LayerMask walkableMask;
    Ref<engine::ScrollView> m_scrollContent;
    // The placement hint, shown only while the switch is on.
    Ref<BuildingUITutorialAnimation> m_tutorialAnimation;
    bool tutorialAnimationEnabled = false;
    BUILDING_STATE state = BUILDING_STATE::DISABLED;

    void SetBuildingTableUIActive(bool state);
    // Enters placement with a copy, or leaves it.
    void SetBuildingModeActive(bool state, Ref<Building> buildable);
    // Leaves everything.
    void SetBuildingUIOff(bool playerCanWalk, bool change_player_state);
    // Shown only on the main map and the tutorial map, never while the HUD toggle is off.
    void SetBuildingToggleActive(bool state);
    void SetBuildingAvailabilityColor();
    void SetBuildingPos();
    void Build();
    void RefreshResourcesCount();
    void SetResourcesActive(bool state);
    void SetDeclineButtonActive(bool state);
    bool IsBuildUIActive() const;
    void UnlockNewBuilding(Ref<BuildButton> buildButton);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OpenTable();
    void CloseTable();
    void Decline();
    // The copy being placed draws with the availability material; its own come back when it is confirmed.
    void TintPreview(Building& buildable);
    void UntintPreview();
    Ref<BuildingUITutorialAnimation> Hint() const;

    // Bool "Enabled": the table is open; switched off until the table first opens.
    Ref<engine::Animator> m_animator;
    engine::Color currentAvailabilityTint;
    bool hasAvailabilityTint = false;
    Ref<Building> m_currentBuildable;
    Vec3 lastHitPosition;
    Vec2 lastMousePosition;
    Ref<engine::Camera> m_camera;
    std::vector<Ref<BuildButton>> m_buttons;
    Ref<engine::Text> m_logCount, m_stoneCount, m_coinCount;
    bool isMobile = false;
    std::vector<std::pair<Ref<engine::MeshRenderer>, std::vector<SharedMaterial>>> previewMaterials_;
};

// One entry of the build table.
class BuildButton : public Component {
public:
    // A cost entry: animator trigger "NotEnough"; child 1 the icon, child 2 the missing mark.
    Prefab m_resourcePlaceholderBase;
    Ref<Building> m_buildingToBuild;
    Ref<Object> m_maskLocked;
    bool buildingUnlocked = false;

    void BuildingMode();
    void InitButtonData();
    void RefreshInfo();
    void SetButtonNotAvailable(bool state);
    void SetBuildingButtonUnlocked();
    void ShowMissingIngredientAnimation();

private:
    Ref<BuildingUI> m_buildingUI;
    Ref<engine::Button> m_button;
    std::vector<Ref<engine::RectTransform>> m_resourcePlaceholderClones;
    std::vector<Ref<engine::Text>> m_resourceCountText;
    std::vector<Ref<engine::Animator>> m_animatorsNotEnough;
};

}  // namespace game
