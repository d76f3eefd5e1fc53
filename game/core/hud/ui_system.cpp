/*
 * Wires the HUD's buttons to the player and the camera, sets up the pause and mini-game panels,
 * and shows or hides the HUD's parts. Init runs at scene set-up and resets the shared menu state
 * and HUD toggle; the throw button is bound later if the player is not there yet. The methods that
 * show the zoom controls and the left group read uiToggle, so SetCheatToggle writes it before
 * calling them. IsOverUI keeps a recent hit, which OnUpdate lets expire.
 */
#include "game/core/hud/ui_system.h"

#include "game/world/building/building_timer.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/static_reset.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_events.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/hud/minigames_ui.h"
#include "game/core/hud/pause_screen.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/minigames/ui/ui_touch_button.h"
#include "game/world/building/building_timer.h"
#include "game/world/missions/mission_manager.h"
#include "game/world/objects/pickable_item.h"
#include "game/world/quest_arrow/quest_arrow.h"
#include "game/world/resources/resource_system.h"

namespace game {

namespace {

using S = SceneList::SCENE_INDEX;

constexpr float kHitMemory = 0.1f;  // seconds a HUD hit keeps counting, so a release frame still sees it

const engine::StaticReset kReset{UISystem::currentMenuState, UISystem::uiToggle};

Ref<ResourceSystem> Resources() {
    return GameManager::itself ? GameManager::itself->m_resourceSystem : Ref<ResourceSystem>();
}

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

template <class T>
void SetActive(const Ref<T>& component, bool active) {
    if (component) component->object().SetActive(active);
}

bool Eatable(const PickableItem& item) { return item.actionType != PickableItem::ACTION_TYPE::THROWABLE; }

}  // namespace

void UISystem::Init() {
    itself = engine::Scenes::Find<UISystem>(engine::Search::IncludeInactive);
    // Cleared before the check, so that a scene without a HUD does not keep the modal state of the
    // last one.
    currentMenuState = MENU_STATE::NONE;
    if (!itself) return;
    UISystem& hud = *itself;
    hud.EnableThrowItemButton(false);
    if (const Ref<PlayerCameraController> rig = PlayerCameraController::itself) {
        if (hud.m_zoomInBtn) hud.m_zoomInBtn->on_click.Add(*rig, &PlayerCameraController::ZoomIn);
        if (hud.m_zoomOutBtn) hud.m_zoomOutBtn->on_click.Add(*rig, &PlayerCameraController::ZoomOut);
    }
    hud.buildingTimersEnabled = true;
    hud.ShowFishingButton(false);
    uiToggle = UI_CHEAT_TOGGLE::UI_ENABLED;
    if (hud.m_uiToggleCheat) hud.m_uiToggleCheat->on_click.Add(hud, &UISystem::SetCheatToggle);
    PauseScreen::Init();
    // The chooser is instantiated under this HUD's object, so itself has to be set by now.
    MinigamesUI::Init();
    if (GameManager::itself) hud.sound_effects = GameManager::itself->sound_effects;
}

// A hit on the HUD is remembered, a miss is not. While one is remembered the answer is true
// without a new test, even if the pointer has moved off: a press at 0 s still counts for a release
// at 0.06 s. Once 0.1 s have passed OnUpdate forgets it, and the next call tests afresh.
bool UISystem::IsOverUI() {
    if (m_currentClick) return true;
    const Ref<Object> hit = engine::UiEvents::HitTest(engine::Input::PointerPosition());
    if (!hit || !hit->IsWithin(object())) return false;
    m_currentClick = hit;
    currentDeltaClickRefresh = 0;
    return true;
}

void UISystem::OnUpdate() {
    // Unscaled, so that a hit also expires while the time scale is 0.
    currentDeltaClickRefresh += engine::Time::UnscaledDelta();
    if (m_currentClick && currentDeltaClickRefresh >= kHitMemory) m_currentClick = {};
    if (!m_player) m_player = GameManager::ReturnPlayerRefrence();
}

void UISystem::EnableThrowItemButton(bool state) {
    if (!m_player) m_player = GameManager::ReturnPlayerRefrence();
    if (!m_player || !m_throwButton) return;
    // Bound once for this HUD, on the first call that finds both player and button. RemoveAll
    // clears listeners added earlier; later calls leave the bindings alone.
    if (!isTouchButtonCallbacks) {
        m_throwButton->OnTouchDown.RemoveAll();
        m_throwButton->OnTouchUp.RemoveAll();
        m_throwButton->OnTouchDown.Add(*m_player, &PlayerController::StartAiming);
        m_throwButton->OnTouchUp.Add(*m_player, &PlayerController::Throw);
        isTouchButtonCallbacks = true;
    }
    SetActive(m_throwButton, state);
    const Ref<PickableItem> item = m_player->m_item;
    if (!state || !item) {
        SetActive(m_eatButton, false);
        return;
    }
    if (!Eatable(*item) || !m_eatButton) return;
    SetActive(m_eatButton, true);
    // The button serves one item after another; without RemoveAll a tap would call Eat on the
    // earlier ones as well.
    m_eatButton->on_click.RemoveAll();
    m_eatButton->on_click.Add(*item, &PickableItem::Eat);
}

// An action type other than THROWABLE counts as edible and gives 2, a throwable item 1, and an
// empty hand or a missing player 0.
int UISystem::HandButtonsForHeldItem() {
    const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence();
    if (!player || !player->m_item) return 0;
    return Eatable(*player->m_item) ? 2 : 1;
}

void UISystem::SetZoomPlaceholderActive(bool state) {
    if (!m_zoomPlaceholder) return;
    const S scene = GameManager::itself ? GameManager::itself->scene_type : S::MAIN_MAP;
    // Zoom is offered on the map and in the tutorial; without a GameManager the scene counts as
    // the map.
    const bool map = scene == S::MAIN_MAP || scene == S::TUTORIAL;
    m_zoomPlaceholder->SetActive(map && state && uiToggle == UI_CHEAT_TOGGLE::UI_ENABLED);
}

void UISystem::SetLeftSideGroupButtonsActive(bool state) {
    if (!m_leftSideButtonGroup) return;
    if (!state) {
        m_leftSideButtonGroup->SetActive(false);
    } else if (uiToggle == UI_CHEAT_TOGGLE::UI_ENABLED) {
        m_leftSideButtonGroup->SetActive(true);
    }
}

void UISystem::RefreshMiniPanel() {
    if (!m_miniPanel || !m_leftSideButtonGroup) return;
    const Object& group = *m_leftSideButtonGroup;
    // Child indices start at 0, so 1 and 2 are the second and third. The count is tested first: a
    // group of two children has no child 2 and is judged by child 1 alone.
    const auto shown = [&](int child) { return group.ChildCount() > child && group.Child(child).IsActive(); };
    m_miniPanel->SetEnabled(shown(1) || shown(2));
}

void UISystem::ShowFishingButton(bool state) { SetActive(m_fishing_button, state); }

Ref<UITouchButton> UISystem::ReturnFishingButton() const { return m_fishing_button; }
Ref<UITouchButton> UISystem::GetFishingButton() const { return m_fishing_button; }
Ref<engine::Button> UISystem::ReturnZoomInButton() const { return m_zoomInBtn; }
Ref<engine::Button> UISystem::ReturnZoomOutButton() const { return m_zoomOutBtn; }

void UISystem::AddBuildTimer(Ref<BuildingTimer> timer) { m_buildingTimersOnScreen.push_back(timer); }

// Removes each equal entry, so a timer that was added twice is gone after one call.
void UISystem::RemoveBuildTimer(Ref<BuildingTimer> timer) { std::erase(m_buildingTimersOnScreen, timer); }

void UISystem::SetBuildingTimersActive(bool state) {
    for (const Ref<BuildingTimer>& timer : m_buildingTimersOnScreen) {
        if (timer) timer->SetActive(state);
    }
    buildingTimersEnabled = state;
}

void UISystem::SetCheatToggle() {
    if (uiToggle == UI_CHEAT_TOGGLE::UI_ENABLED) {
        SetActive(m_decorationUI, false);
        uiToggle = UI_CHEAT_TOGGLE::UI_DISABLED;
        if (QuestArrow::itself) QuestArrow::itself->SetQuestArrowEnabled(false);
        SetZoomPlaceholderActive(false);
        if (MissionManager::itself) MissionManager::itself->SetMissionUIActive(false);
        if (const Ref<ResourceSystem> resources = Resources()) resources->SetResourceUIActive(false);
        SetLeftSideGroupButtonsActive(false);
    } else {
        SetActive(m_decorationUI, true);
        // Has to come before the two calls below, which show nothing while the toggle still says
        // disabled.
        uiToggle = UI_CHEAT_TOGGLE::UI_ENABLED;
        SetZoomPlaceholderActive(true);
        SetLeftSideGroupButtonsActive(true);
        if (MissionManager::itself) {
            MissionManager::itself->missionsState = MissionManager::MISSIONS_STATE::ENABLED;
            MissionManager::itself->SetMissionUIActive(true);
        }
        if (const Ref<ResourceSystem> resources = Resources()) resources->SetResourceUIActive(true);
        if (QuestArrow::itself) QuestArrow::itself->SetQuestArrowEnabled(true);
    }
}

void UISystem::PlayTransitionToNextScene() {
    if (!m_transition_animator) {
        engine::Log::Warning("You need to assign transition animator!");
        return;
    }
    m_transition_animator->object().SetAsLastSibling();
    m_transition_animator->SetTrigger("play");
}

}  // namespace game
