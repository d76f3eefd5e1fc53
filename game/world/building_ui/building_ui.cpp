/*
 * Runs the build table and the placement of a house. The toggle opens the table, a BuildButton
 * whose costs are covered makes a copy of its building, and SetBuildingModeActive takes that copy
 * over as the preview. From then on OnUpdate turns a held pointer into a ground position, and the
 * availability check tints the preview and enables or disables the confirm button. Build lets go
 * of the copy and keeps it in the world, while Decline leaves the mode with the copy still held,
 * which destroys it. Both classes meet through BuildingUI::itself, so the buttons do nothing
 * useful until that is set.
 */
#include "game/world/building_ui/building_ui.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/camera/transparent_fx_camera.h"
#include "game/core/collection_book/collection_ui.h"
#include "game/core/hud/ui_system.h"
#include "game/core/input/joystick_manager.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/core/player/walk_cursor.h"
#include "game/core/sound/analytics_wrapper.h"
#include "game/core/sound/sound_effects.h"
#include "game/world/building/building.h"
#include "game/world/building/building_data.h"
#include "game/world/building_ui/building_ui_tutorial_animation.h"
#include "game/world/missions/event_tracker.h"
#include "game/world/photo/photo_mode.h"
#include "game/world/resources/inventory.h"
#include "game/world/resources/resource_system.h"

namespace game {

namespace {

using S = SceneList::SCENE_INDEX;
using State = PlayerController::PLAYER_STATE;
using Cursor = JoystickManager::CURSOR_STATE;
using Menu = UISystem::MENU_STATE;
using Type = ResourceSystem::RESOURCE_TYPE;

constexpr float kEntryStep = 108;  // canvas units between rows of cost entries
// Distance of a column from the middle: entries stand at x = -65 or x = 65.
constexpr float kEntryColumn = 65;
constexpr float kEntryTop = 37;
constexpr float kButtonBaseHeight = 324;
constexpr float kDragThreshold = 1;  // units of ground the pointer must cover to move the preview

bool OnBuildingMap() {
    if (!GameManager::itself) return false;
    const S scene = GameManager::itself->scene_type;
    return scene == S::MAIN_MAP || scene == S::TUTORIAL;
}

void SetActive(const Ref<Object>& object, bool state) {
    if (object) object->SetActive(state);
}

// Switches the object that carries the button, which hides it altogether. Greying it out goes
// through SetInteractable instead.
void SetActive(const Ref<engine::Button>& button, bool state) {
    if (button) button->object().SetActive(state);
}

void SetPlayerState(State state) {
    if (const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence()) player->ChangeState(state, true);
}

void Click(const Ref<Object>& source) { EventTracker::CallEvent({EventTracker::EVENT_TYPE::CLICK, source}); }

void Play(Clip SoundEffects::*clip) { SoundEffects::PlayInScene(clip); }

// A missing inventory and a resource that was never collected both count as 0, so callers need no
// check of their own.
int Owned(Type type) {
    const Resource* entry = Inventory::itself ? Inventory::itself->ReturnResourceFromInventoryByType(type) : nullptr;
    return entry ? entry->resourceCount : 0;
}

void SetHudCounters(bool state) {
    if (ResourceSystem::itself) ResourceSystem::itself->SetResourceUIActive(state);
}

void SetSideToggles(bool state) {
    if (CollectionUI::itself) CollectionUI::itself->SetCollectionToggleState(state);
    PhotoMode::SetToggleState(state);
}

// Inactive children are searched as well, because the counters are hidden whenever the table is
// closed.
Ref<engine::Text> FirstText(const Ref<Object>& placeholder) {
    return placeholder ? placeholder->GetInChildren<engine::Text>(engine::Search::IncludeInactive)
                       : Ref<engine::Text>();
}

}  // namespace

// Gathers what OnStart relies on: the counter texts that RefreshResourcesCount fills and the
// buttons it refreshes.
void BuildingUI::OnCreate() {
    itself = this;
    m_logCount = FirstText(m_logPlaceholder);
    m_stoneCount = FirstText(m_stonePlaceholder);
    m_coinCount = FirstText(m_coinPlaceholder);
    m_buttons = object().GetAllInChildren<BuildButton>(engine::Search::IncludeInactive);
}

void BuildingUI::OnStart() {
    m_animator = object().Get<engine::Animator>();
    isMobile = GameManager::itself && GameManager::itself->CheckIfMobile();
    if (m_closeUIbutton) m_closeUIbutton->on_click.Add(*this, &BuildingUI::CloseTable);
    if (m_openUIbutton) m_openUIbutton->on_click.Add(*this, &BuildingUI::OpenTable);
    if (m_declineButton) m_declineButton->on_click.Add(*this, &BuildingUI::Decline);
    if (m_confirmButton) m_confirmButton->on_click.Add(*this, &BuildingUI::Build);

    // Taken once. Without a camera SetBuildingPos returns at once and the placement hint is not
    // stepped.
    if (PlayerCameraController::itself) m_camera = PlayerCameraController::itself->m_camera;
    SetActive(m_confirmButton, false);
    SetActive(m_declineButton, false);
    SetActive(m_transparentCanvas, false);

    // Starts from the closed state through the same path that closes the table later, so the HUD
    // counters, cursor state and menu state agree from the beginning.
    SetBuildingTableUIActive(false);
    RefreshResourcesCount();
    lastMousePosition = {float(engine::Screen::Width() / 2), float(engine::Screen::Height() / 2)};
    if (m_animator) m_animator->SetEnabled(false);
    if (OnBuildingMap()) {
        for (const Ref<BuildButton>& button : m_buttons) {
            if (button) button->RefreshInfo();
        }
    }
    SetActive(m_buildingUItable, false);
    SetBuildingToggleActive(true);
}

void BuildingUI::OnUpdate() {
    // Only placement needs work each frame; the table itself is driven by button clicks.
    if (state != BUILDING_STATE::BUILDING_MODE) return;
    const bool held = isMobile ? engine::Input::TouchCount() > 0 : engine::Input::PointerHeld();
    // Stepped before the early return below, since the hint has to count the frames in which
    // nothing is held. The confirm button doubles as the record of whether the ground is free,
    // because SetBuildingAvailabilityColor sets it from that check.
    if (const Ref<BuildingUITutorialAnimation> hint = Hint(); hint && m_currentBuildable && m_camera) {
        const Vec3 house = m_camera->WorldToScreenPoint(m_currentBuildable->object().Position());
        hint->Step(held, {house.x, house.y}, m_confirmButton && m_confirmButton->IsInteractable());
    }
    // A press on the UI must not move the house, or reaching for the confirm button would drag the
    // preview to the ground behind it.
    if (!held || (UISystem::itself && UISystem::itself->IsOverUI()) || !GameManager::CheckIfClickIsValid()) return;
    SetBuildingPos();
}

// Returns null while the switch is off, so one null check at the call covers both a missing hint
// and a disabled one.
Ref<BuildingUITutorialAnimation> BuildingUI::Hint() const {
    return tutorialAnimationEnabled ? m_tutorialAnimation : nullptr;
}

// Opens or closes the table and the HUD parts that depend on it. Closing does not touch the
// player's state, so SetBuildingModeActive can reuse it on the way into placement; CloseTable and
// Decline set the player back to IDLE themselves.
void BuildingUI::SetBuildingTableUIActive(bool open) {
    if (WalkCursor::itself) WalkCursor::itself->SetWalkingCursorActive(false, nullptr, false);
    // The HUD counters give way to the table's own, so the same amounts are not shown twice.
    SetHudCounters(!open);
    SetResourcesActive(open);
    if (UISystem::itself) {
        UISystem::itself->EnableThrowItemButton(false);
        UISystem::itself->SetZoomPlaceholderActive(!open);
    }
    if (!open) {
        JoystickManager::SetCursorState(Cursor::DISABLED);
        state = BUILDING_STATE::DISABLED;
        // Cleared only if building set it, so that closing the table leaves another menu's state
        // alone.
        if (UISystem::currentMenuState == Menu::BUILDING_MODE) UISystem::currentMenuState = Menu::NONE;
    } else if (GameManager::ReturnPlayerRefrence()) {
        JoystickManager::SetCursorState(Cursor::ENABLED);
        state = BUILDING_STATE::SELECTION;
        UISystem::currentMenuState = Menu::BUILDING_MODE;
        // Needed on the first opening, because OnStart switched the animator off. It has to run
        // before the "Enabled" bool is set at the end.
        if (m_animator && !m_animator->IsEnabled()) m_animator->SetEnabled(true);
        SetPlayerState(State::CANT_WALK);
        // Amounts may have changed since the last opening, so which buttons can be paid for is
        // worked out afresh.
        for (const Ref<BuildButton>& button : m_buttons) {
            if (button) button->RefreshInfo();
        }
        RefreshResourcesCount();
        Play(&SoundEffects::popup_in);
    }
    if (m_animator) m_animator->SetBool("Enabled", open);
}

void BuildingUI::RefreshResourcesCount() {
    if (m_stoneCount) m_stoneCount->SetText(std::to_string(Owned(Type::STONE)));
    if (m_logCount) m_logCount->SetText(std::to_string(Owned(Type::WOOD)));
    if (m_coinCount) m_coinCount->SetText(std::to_string(Owned(Type::COIN)));
}

void BuildingUI::OpenTable() {
    Click(m_openUIbutton ? Ref<Object>(&m_openUIbutton->object()) : Ref<Object>());
    SetBuildingTableUIActive(true);
}

// Undoes the CANT_WALK that opening the table gave the player.
void BuildingUI::CloseTable() {
    SetBuildingTableUIActive(false);
    Play(&SoundEffects::popup_out);
    SetPlayerState(State::IDLE);
    Click(m_closeUIbutton ? Ref<Object>(&m_closeUIbutton->object()) : Ref<Object>());
}

// Leaving the mode with the copy still held is what destroys it. The zoom in answers the zoom out
// made on entering.
void BuildingUI::Decline() {
    SetBuildingModeActive(false, nullptr);
    if (PlayerCameraController::itself) {
        PlayerCameraController::itself->ChangeCameraState(PlayerCameraController::CAMERA_STATE::ZOOM_IN);
    }
    SetPlayerState(State::IDLE);
    Click(m_declineButton ? Ref<Object>(&m_declineButton->object()) : Ref<Object>());
}

// Entering expects a fresh copy, leaving expects null. The table is closed first because that call
// resets the state, the cursor and the menu state; made any later, it would wipe out the
// BUILDING_MODE values set below.
void BuildingUI::SetBuildingModeActive(bool entering, Ref<Building> buildable) {
    SetBuildingTableUIActive(false);
    SetActive(m_confirmButton, entering);
    SetActive(m_declineButton, entering);
    // Closing the table has just shown the zoom placeholder again, so entering placement must hide
    // it here.
    if (UISystem::itself) UISystem::itself->SetZoomPlaceholderActive(!entering);
    TransparentFXCamera::SetBuildingMode(entering);
    SetResourcesActive(false);
    if (const Ref<BuildingUITutorialAnimation> hint = Hint()) entering ? hint->Begin() : hint->End();
    if (entering) {
        state = BUILDING_STATE::BUILDING_MODE;
        JoystickManager::SetCursorState(Cursor::BUILD_MODE);
        UISystem::currentMenuState = Menu::BUILDING_MODE;
        // Closing the table turned these counters on, so they are switched off again for
        // placement.
        SetHudCounters(false);
        SetBuildingToggleActive(false);
        SetSideToggles(false);
        if (GameManager::ReturnPlayerRefrence()) SetPlayerState(State::CANT_WALK);
        if (PlayerCameraController::itself) {
            PlayerCameraController::itself->ChangeCameraState(PlayerCameraController::CAMERA_STATE::ZOOM_OUT);
        }
    } else {
        state = BUILDING_STATE::SELECTION;
        SetSideToggles(true);
        SetHudCounters(true);
        SetBuildingToggleActive(true);
        if (UISystem::itself) UISystem::itself->EnableThrowItemButton(false);
        // Destroys a copy that was never confirmed. Build empties m_currentBuildable beforehand,
        // which is how a finished house survives this line.
        if (m_currentBuildable) engine::Destroy(&m_currentBuildable->object());
    }
    m_currentBuildable = buildable;
    if (!buildable) return;
    if (const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence()) {
        // Starts the preview beside the player, offset by half its size: a building of 4 by 2
        // begins 2 units along x and 1 along z from the player. Without a player the last position
        // stays in use.
        lastHitPosition = player->object().Position() +
                          Vec3(float(buildable->buildingSize.x / 2), 0, float(buildable->buildingSize.y / 2));
    }
    buildable->SetRenderersActive(true, true);
    TintPreview(*buildable);
    // Checked at once, so the tint and the confirm button fit the starting ground before the first
    // drag.
    SetBuildingAvailabilityColor();
}

// Gives the renderers under the placeholder the one shared availability material and keeps their
// own in previewMaterials_. As the material is shared, a single SetColor recolours the whole
// preview. Without that material the copy keeps its normal look.
void BuildingUI::TintPreview(Building& buildable) {
    // Drops what a declined copy left behind. Its materials need no return, since the copy itself
    // is destroyed.
    previewMaterials_.clear();
    if (!m_AvailabilityMaterial || !buildable.m_buildingPlaceholder) return;
    for (const Ref<engine::MeshRenderer>& renderer :
         buildable.m_buildingPlaceholder->GetAllInChildren<engine::MeshRenderer>(engine::Search::IncludeInactive)) {
        // Keeps the number of slots, so a renderer with 3 materials gets the availability material
        // three times. One with no materials still gets a single slot.
        std::vector<SharedMaterial> tinted(std::max<std::size_t>(renderer->materials.size(), 1),
                                           m_AvailabilityMaterial);
        previewMaterials_.emplace_back(renderer, std::exchange(renderer->materials, std::move(tinted)));
    }
}

// Hands the materials back by moving them, so the list is good for one use and is emptied
// afterwards. Renderers that no longer exist are skipped.
void BuildingUI::UntintPreview() {
    for (auto& [renderer, materials] : previewMaterials_) {
        if (renderer) renderer->materials = std::move(materials);
    }
    previewMaterials_.clear();
}

// Casts a ray from the pointer onto the walkable layers. When it hits nothing, the house stays
// where it last stood.
void BuildingUI::SetBuildingPos() {
    if (!m_camera) return;
    // With several fingers down, the first touch leads.
    const Vec2 pointer = isMobile && engine::Input::TouchCount() > 0 ? engine::Input::Touches().front().position
                                                                     : engine::Input::PointerPosition();
    const engine::RaycastHit hit = engine::Physics::Raycast(m_camera->ScreenPointToRay(pointer),
                                                            engine::Physics::kFarthest, {.mask = walkableMask});
    if (!hit) return;
    // Saves a new availability check while the pointer rests. The stored point changes only when
    // the threshold is passed, so small moves add up: 0.6 units is ignored, and another 0.6 the
    // same way makes 1.2 and counts.
    if (engine::Length(hit.point - lastHitPosition) <= kDragThreshold) return;
    lastMousePosition = pointer;
    lastHitPosition = hit.point;
    // Told only past the threshold, so merely holding the house still does not count as having
    // moved it.
    if (const Ref<BuildingUITutorialAnimation> hint = Hint()) hint->HouseMoved();
    SetBuildingAvailabilityColor();
}

void BuildingUI::SetBuildingAvailabilityColor() {
    if (!m_currentBuildable) return;
    // The stored position reaches the copy through this call, so it must run after each change of
    // lastHitPosition.
    const bool ok = m_currentBuildable->CheckIfAvailable(lastHitPosition);
    const engine::Color tint = ok ? availableBuildingTint : nonAvailableBuildingTint;
    // The material is written only when the colour changes. Alpha is not compared, so the two
    // tints must differ in red, green or blue. The flag forces the first write, when there is no
    // earlier tint to compare with.
    const bool differs = !hasAvailabilityTint || tint.r != currentAvailabilityTint.r ||
                         tint.g != currentAvailabilityTint.g || tint.b != currentAvailabilityTint.b;
    if (m_AvailabilityMaterial && differs) {
        m_AvailabilityMaterial->SetColor("_Color", tint);
        // The preview is drawn with the lit shader's own tint.
        m_AvailabilityMaterial->SetColor("color", tint);
        currentAvailabilityTint = tint;
        hasAvailabilityTint = true;
    }
    // Set on each check, even when the tint is unchanged, because Build does not test the ground
    // again.
    if (m_confirmButton) m_confirmButton->SetInteractable(ok);
}

void BuildingUI::Build() {
    // A local reference keeps hold of the house after the member is cleared.
    const Ref<Building> placed = m_currentBuildable;
    if (!placed) return;
    AnalyticsWrapper::TrackTrackHouseBuild(placed->object().name);
    // Let go of the copy first: the construction event may complete a mission whose panel leaves building mode,
    // which would destroy a copy still being placed.
    m_currentBuildable = nullptr;
    // The house must have its own materials back before it starts its construction animation, or
    // it would go on wearing the tint.
    UntintPreview();
    placed->ConstructAnimation();
    SetBuildingTableUIActive(false);
    SetBuildingModeActive(false, nullptr);
}

// The order matters: leaving placement sets the state to SELECTION and shows the toggle, so
// closing the table and hiding the toggle have to follow it.
void BuildingUI::SetBuildingUIOff(bool playerCanWalk, bool change_player_state) {
    if (change_player_state) SetPlayerState(playerCanWalk ? State::IDLE : State::CANT_WALK);
    SetBuildingModeActive(false, nullptr);
    SetBuildingTableUIActive(false);
    SetBuildingToggleActive(false);
    // Without a game manager the main map is assumed, which leaves the table's counters hidden.
    const S scene = GameManager::itself ? GameManager::itself->scene_type : S::MAIN_MAP;
    // The calls above hid these counters. In scenes other than the main map and the two minigames
    // named here they are shown again.
    if (scene != S::RACE_MINIGAME && scene != S::TENNIS_MINIGAME && scene != S::MAIN_MAP) SetResourcesActive(true);
}

void BuildingUI::SetBuildingToggleActive(bool show) {
    if (!m_togglePanelCont) return;
    if (!OnBuildingMap()) {
        m_togglePanelCont->SetActive(false);
        return;
    }
    // Returns without touching the panel, while a request to hide always goes through.
    if (show && UISystem::uiToggle == UISystem::UI_CHEAT_TOGGLE::UI_DISABLED) return;
    m_togglePanelCont->SetActive(show);
}

void BuildingUI::SetResourcesActive(bool show) {
    SetActive(m_logPlaceholder, show);
    SetActive(m_stonePlaceholder, show);
    SetActive(m_coinPlaceholder, show);
}

void BuildingUI::SetDeclineButtonActive(bool interactable) {
    if (m_declineButton) m_declineButton->SetInteractable(interactable);
}

bool BuildingUI::IsBuildUIActive() const { return m_buildingUItable && m_buildingUItable->IsActiveSelf(); }

void BuildingUI::UnlockNewBuilding(Ref<BuildButton> buildButton) { BuildingData::UnlockNewBuilding(buildButton); }

// --- BuildButton ---------------------------------------------------------------------------------------------------

void BuildButton::InitButtonData() {
    // Builds the button's cost entries from its building. When it stops here m_button stays null,
    // and that makes the next RefreshInfo try again.
    if (!BuildingUI::itself || !BuildingUI::itself->object().IsActive()) return;
    m_button = object().Get<engine::Button>();
    m_buildingUI = BuildingUI::itself;
    for (const Ref<engine::RectTransform>& old : m_resourcePlaceholderClones) {
        if (old) engine::DestroyNow(&old->object());
    }
    m_resourcePlaceholderClones.clear();
    m_resourceCountText.clear();
    if (!m_buildingToBuild) return;
    const std::vector<Resource>& costs = m_buildingToBuild->m_resourceNeeded;
    const int count = static_cast<int>(costs.size());
    // Extra height beyond the first row, at two entries a row. Three costs give ceil(1.5) = 2
    // rows, so 2 * 108 - 108 = 108; the button becomes 432 high and the first entry sits at y =
    // 145.
    const float a = std::ceil(count * 0.5f) * kEntryStep - kEntryStep;
    if (const Ref<engine::RectTransform> rect = object().Get<engine::RectTransform>()) {
        rect->SetSizeDelta({rect->SizeDelta().x, a + kButtonBaseHeight});
    }
    if (!m_resourcePlaceholderBase) return;
    float x = -kEntryColumn, y = a + kEntryTop;
    for (int i = 0; i < count; ++i) {
        Object& entry = engine::Instantiate(m_resourcePlaceholderBase, &object());
        const Ref<engine::RectTransform> rect = entry.Get<engine::RectTransform>();
        // A last entry in the left column has no partner and is centred: with 3 costs, the third
        // would stand at x = -65 and goes to 0 instead.
        const bool last_alone = x < 0 && i == count - 1;
        if (rect) rect->SetAnchoredPosition({last_alone ? 0 : x, y});
        x = -x;
        if (i >= 1) y -= kEntryStep;
        if (entry.ChildCount() > 1) {
            if (const Ref<engine::Image> icon = entry.Child(1).Get<engine::Image>()) {
                if (const SpriteRef sprite =
                        ResourceSystem::itself
                            ? ResourceSystem::itself->ReturnSpriteByResourceType(costs[i].resourceType)
                            : SpriteRef()) {
                    // Without a sprite for the type, the icon of the prefab stays.
                    icon->SetSprite(*sprite);
                }
            }
        }
        // By name: the missing mark before it is a text too.
        const Ref<Object> count_object = entry.Find("Count");
        const Ref<engine::Text> text = count_object
                                           ? count_object->Get<engine::Text>()
                                           : entry.GetInChildren<engine::Text>(engine::Search::IncludeInactive);
        if (text) text->SetText(std::to_string(costs[i].resourceCount));
        // Stored even when null, so that position i here still belongs to cost i. RefreshInfo
        // pairs the two lists by index and skips the null ones.
        m_resourcePlaceholderClones.push_back(rect);
        m_resourceCountText.push_back(text);
    }
}

// Compares the costs with the inventory, shows the missing marks and chooses what a click does. It
// runs at start, on each opening of the table and on unlocking.
void BuildButton::RefreshInfo() {
    if (!BuildingUI::itself || !BuildingUI::itself->object().IsActive()) return;
    if (!m_button) InitButtonData();
    m_animatorsNotEnough.clear();
    // Stays false without an inventory or a building. With both present, one uncovered cost is
    // enough to set it back to false.
    bool payable = false;
    if (Inventory::itself && m_buildingToBuild) {
        payable = true;
        const std::vector<Resource>& costs = m_buildingToBuild->m_resourceNeeded;
        for (std::size_t i = 0; i < costs.size() && i < m_resourcePlaceholderClones.size(); ++i) {
            const Ref<engine::RectTransform>& entry = m_resourcePlaceholderClones[i];
            if (!entry) continue;
            const Resource* owned = Inventory::itself->ReturnResourceFromInventoryByType(costs[i].resourceType);
            // Having exactly the amount is enough: 5 owned covers a cost of 5, and 4 does not. A
            // resource absent from the inventory is not covered.
            const bool covered = owned && owned->resourceCount >= costs[i].resourceCount;
            if (entry->object().ChildCount() > 2) entry->object().Child(2).SetActive(!covered);
            if (!covered) {
                if (const Ref<engine::Animator> animator = entry->object().Get<engine::Animator>()) {
                    m_animatorsNotEnough.push_back(animator);
                }
                payable = false;
            }
        }
    }
    SetButtonNotAvailable(payable);
}

// Despite the name, true means that the building can be paid for.
void BuildButton::SetButtonNotAvailable(bool payable) {
    if (m_maskLocked) m_maskLocked->SetActive(!buildingUnlocked);
    // A locked button gets no click action here, so unlocking has to come back through this
    // method.
    if (!buildingUnlocked || !m_button) return;
    // The refresh runs again and again; without clearing, the actions would pile up and one click
    // could create several copies.
    m_button->on_click.RemoveAll();
    if (payable) {
        m_button->on_click.Add(*this, &BuildButton::BuildingMode);
    } else {
        m_button->on_click.Add(*this, &BuildButton::ShowMissingIngredientAnimation);
    }
}

// Plays on the entries the last RefreshInfo found short, so it shows the inventory as it was then.
void BuildButton::ShowMissingIngredientAnimation() {
    SoundEffects::PlayInScene(&SoundEffects::not_enought_resources);
    for (const Ref<engine::Animator>& animator : m_animatorsNotEnough) {
        if (animator) animator->SetTrigger("NotEnough");
    }
}

// Makes the copy that is placed, so the building the button refers to stays untouched as the model
// for further copies. The copy is linked back to that model before placement begins.
void BuildButton::BuildingMode() {
    if (!m_buildingToBuild || !BuildingUI::itself) return;
    Object& copy = engine::Instantiate(&m_buildingToBuild->object());
    const Ref<Building> building = copy.Get<Building>();
    building->m_itselfBuildable = m_buildingToBuild;
    BuildingUI::itself->SetBuildingModeActive(true, building);
    EventTracker::CallEvent({EventTracker::EVENT_TYPE::CLICK, &object()});
}

void BuildButton::SetBuildingButtonUnlocked() {
    // Set before the refresh, because SetButtonNotAvailable attaches the click action only to
    // unlocked buttons.
    buildingUnlocked = true;
    RefreshInfo();
}

}  // namespace game
