/*
 * Moves the camera rig and sets the size of its view, as a state machine stepped by OnUpdate and
 * by calls to Follow. ChangeCameraState picks a zoom target and restarts the zoom, which
 * RunZoomProgress then carries out. Close-ups and returns blend between a stored start and target
 * pose on a second progress value, deltaTimeCinematic, also running from 0 to 1.
 * SetToCinematicCamera must store both poses before the state changes, because Cinematic blends
 * from start to target and ReturnToIdle blends the other way.
 */
#include "game/core/camera/player_camera_controller.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "game/core/dialog/dialog_ui.h"
#include "game/core/hud/ui_system.h"
#include "game/core/manager/game_manager.h"
#include "game/world/building/building.h"
#include "game/world/building/building_data.h"
#include "game/world/nature/tree.h"
#include "game/world/resources/resource_system.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

namespace {

constexpr float kFollowSmoothTime = 0.05f;  // seconds
// On a screen 1000 pixels wide the pan starts left of 200 and right of 800, where the distance
// from the centre passes 0.6 of 500.
constexpr float kPanThreshold = 0.6f;       // of the half screen from the centre
constexpr float kPinchPixelsPerUnit = 20;
// The edge pan's curve gives a distance a frame at the game's 60 frames a second; scaled by the frame's length, the
// view pans as fast at any frame rate.
constexpr float kPanFrameRate = 60;
// In both pairs x is the lowest and y the highest position allowed; the second pair limits world
// z.
constexpr Vec2 kBuildingModeX{-16, 22};
constexpr Vec2 kBuildingModeZ{-25, 9};
constexpr float kFrameBack = 6;  // units behind the midpoint an interior close-up stands

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

float PlayerCameraController::offsetRotationY() const { return offsetRotationY_; }

bool PlayerCameraController::OnMainMap() const {
    return GameManager::itself && GameManager::itself->scene_type == SceneList::SCENE_INDEX::MAIN_MAP;
}

// currentZoomIndex is public, so it is clamped again here before it is used as an index.
float PlayerCameraController::ZoomSize() const {
    return cameraZoomSizes[engine::ClampInt(currentZoomIndex, 0, static_cast<int>(cameraZoomSizes.size()) - 1)];
}

// Records the pose that ReturnToStartingInterior goes back to, so the rig must already stand
// there. The zoom sizes are written here as well, replacing values set earlier. The animator is
// looked for on the camera's own object, hence after the camera.
void PlayerCameraController::OnCreate() {
    itself = this;
    startingInteriorPos = object().Position();
    startingInteriorQuaternion = object().Rotation();
    cinematicStartQuaternion = object().Rotation();
    offsetRotationY_ = object().WorldEuler().y;
    cameraZoomSizes = {2.0f, 3.0f, 4.0f, 5.0f};
    if (!m_camera) m_camera = object().GetInChildren<engine::Camera>(engine::Search::IncludeInactive);
    if (m_camera && !m_animator) m_animator = m_camera->object().Get<engine::Animator>();
    blockingObjectsZrange = {6.5f, 6.5f};
    m_disabledBuildings.clear();
}

void PlayerCameraController::OnStart() {
    const int last = static_cast<int>(cameraZoomSizes.size()) - 1;
    // A stored index out of range (an old or edited store) would index past the sizes.
    currentZoomIndex = OnMainMap() ? engine::ClampInt(Kestrune::SavedData::GetIntOrDefault(ZOOM_KEY, 1), 0, last) : 1;
    ChangeCameraState(CAMERA_STATE::ZOOM_IN);
    RefreshZoomButtons();
}

// The zoom restarts from the size the camera has now, so one cut short by another carries on
// without a jump. A close-up is the exception and starts from the size of the current zoom step.
void PlayerCameraController::ChangeCameraState(CAMERA_STATE state) {
    cameraState = state;
    deltaTimeZoom = 0;
    currentZoomSize = m_camera ? m_camera->orthographic_size : 0;
    switch (state) {
        case CAMERA_STATE::RETURN_TO_IDLE:
            zoomTarget = ZoomSize();
            SetFogActive(true);
            SetCinematicBlockingObjectsDisabled(false);
            deltaTimeCinematic = 0;
            break;
        case CAMERA_STATE::ZOOM_IN: zoomTarget = ZoomSize(); break;
        case CAMERA_STATE::ZOOM_OUT: zoomTarget = ZOOOMED_OUT_SIZE; break;
        case CAMERA_STATE::CINEMATIC:
            zoomTarget = CINEMATIC_ZOOM;
            currentZoomSize = ZoomSize();
            deltaTimeCinematic = 0;
            if (const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence()) {
                initialPlayerState = player->playerState;
            }
            break;
        case CAMERA_STATE::CAR: zoomTarget = ZOOOMED_CAR; break;
        case CAMERA_STATE::IDLE:
        case CAMERA_STATE::RETURN_TO_STARTING_INTERIOR: break;
    }
}

// Lower indices are closer: from index 1 this goes from size 3 to size 2. At index 0 the index
// stays, yet the state is entered again.
void PlayerCameraController::ZoomIn() {
    currentZoomIndex = engine::ClampInt(currentZoomIndex - 1, 0, static_cast<int>(cameraZoomSizes.size()) - 1);
    Kestrune::SavedData::SetInt(ZOOM_KEY, currentZoomIndex);
    ChangeCameraState(CAMERA_STATE::ZOOM_IN);
    RefreshZoomButtons();
}

void PlayerCameraController::ZoomOut() {
    currentZoomIndex = engine::ClampInt(currentZoomIndex + 1, 0, static_cast<int>(cameraZoomSizes.size()) - 1);
    Kestrune::SavedData::SetInt(ZOOM_KEY, currentZoomIndex);
    // ZOOM_IN is the following state for steps both ways; ZOOM_OUT would start building mode.
    ChangeCameraState(CAMERA_STATE::ZOOM_IN);
    RefreshZoomButtons();
}

void PlayerCameraController::RefreshZoomButtons() {
    const Ref<UISystem> hud = UISystem::itself;
    if (!hud || !hud->m_zoomInBtn) return;
    // A step past either end would change nothing, so with four sizes index 0 turns off zooming in
    // and index 3 turns off zooming out.
    hud->m_zoomInBtn->SetInteractable(currentZoomIndex != 0);
    if (hud->m_zoomOutBtn) {
        hud->m_zoomOutBtn->SetInteractable(currentZoomIndex != static_cast<int>(cameraZoomSizes.size()) - 1);
    }
}

void PlayerCameraController::RunZoomProgress() {
    if (deltaTimeZoom < 1) {
        deltaTimeZoom = engine::Clamp01(deltaTimeZoom + ZOOM_SPEED * engine::Time::Delta());
        // currentZoomSize is the size at the start of the zoom, not the present one. From 3 to
        // 1.5, a frame of 0.1 seconds brings the progress to 0.2 and the size to 2.7; the whole
        // zoom takes half a second.
        const float size = currentZoomSize + (zoomTarget - currentZoomSize) * deltaTimeZoom;
        if (m_camera) m_camera->orthographic_size = size;
        // Both cameras need the same size, or what the second one draws would not line up with the
        // world.
        if (m_transparentFXCamera) m_transparentFXCamera->orthographic_size = size;
    }
    // World-space counters keep their size on screen.
    if (ResourceSystem::itself && !interior_mode && m_camera) {
        // Size 3 is the one at which canvasScale applies unchanged; at size 6 the counters are
        // drawn twice as large.
        const float scale = ResourceSystem::itself->canvasScale() * m_camera->orthographic_size / 3;
        ResourceSystem::itself->object().SetLocalScale(Vec3(scale));
    }
}

// The rig's place is later the target minus this offset. With the origin at 0 and the rig at (0,
// 10, -8) the offset is (0, -10, 8), so a target at (5, 0, 0) puts the rig at (5, 10, -8).
void PlayerCameraController::SetCameraOffset(Vec3 origin) { offset = origin - object().Position(); }

void PlayerCameraController::Follow(Vec3 target) {
    // Returning before the zoom matters in a close-up: Cinematic advances it there, and a second
    // step here would double its speed.
    if (interior_mode || cameraState == CAMERA_STATE::CINEMATIC) return;
    if (OnMainMap()) RunZoomProgress();
    Vec3 velocity{};
    object().SetPosition(
        engine::SmoothDamp(object().Position(), target - offset, velocity, kFollowSmoothTime, engine::Time::Delta()));
}

// Jumps there in one step, and unlike Follow does so in interiors and close-ups too.
void PlayerCameraController::SetCameraPositionToPlayer(Vec3 target) { object().SetPosition(target - offset); }

// Aims for 2 units behind the target, 2 above and 1 to its right. The forward direction is
// flattened, so a target that tilts does not lift or sink the rig. The target must not be empty.
void PlayerCameraController::FollowAndRotate(Ref<Object> target) {
    const Vec3 goal =
        target->Position() - engine::Normalized(Flat(target->Forward())) * 2.0f + engine::kUp * 2.0f + target->Right();
    Vec3 velocity{};
    object().SetPosition(
        engine::SmoothDamp(object().Position(), goal, velocity, kFollowSmoothTime, engine::Time::Delta()));
    object().LookAt(target->Position() + engine::kUp * 0.5f);
}

void PlayerCameraController::SetToCinematicCamera(Vec3 position, Quat rotation, Ref<Object> character, bool force,
                                                  float speed) {
    speedMultiplier = speed;
    cinematicStartPosition = object().Position();
    cinematicStartQuaternion = object().Rotation();
    cinematicTargetPosition = position;
    cinematicTargetQuaternion = rotation;
    SetFogActive(false);
    if (interior_mode && !force) {
        const Vec3 interest = character ? character->Position() : position;
        const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence();
        const Vec3 midpoint = player ? (player->object().Position() + interest) * 0.5f : interest;
        // The rig stays on its line to the midpoint and stops 6 units short of it. With the
        // midpoint at (1, 0, 0) and the rig at (1, 0, -10), the target is (1, 0, -6), looking
        // along +z.
        const Vec3 back = engine::Normalized(midpoint - object().Position());
        cinematicTargetPosition = midpoint - back * kFrameBack;
        cinematicTargetQuaternion = engine::LookRotation(midpoint - cinematicTargetPosition);
    }
    cinematicSpeaker_ = character;
    // Kept before the slide, so that a later slide for a moved bubble starts from the plain pose.
    unslidTargetPosition_ = cinematicTargetPosition;
    if (character) KeepFacesClearOfTheBubble(*character);
    ChangeCameraState(CAMERA_STATE::CINEMATIC);
}

void PlayerCameraController::KeepFacesClearOfTheBubble(const Object& speaker) {
    const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence();
    const float bubble = DialogUI::itself ? DialogUI::itself->bubbleTopShare : 0;
    // Stored before the early return below. Cinematic compares it with the bubble each frame, and
    // a stale value would restart the close-up every time.
    slidForBubble_ = bubble;
    // A slide along the view's up moves an orthographic picture without changing it; a perspective one would grow.
    if (!player || !m_camera || !m_camera->orthographic || bubble <= 0) return;
    // On the main map the zoom is still on its way, so the size it will end at is used. Elsewhere
    // Cinematic does not zoom and the present size holds.
    const float size = OnMainMap() ? CINEMATIC_ZOOM : m_camera->orthographic_size;
    const Vec3 up = cinematicTargetQuaternion * engine::kUp;
    // The heads' extent along the view's up, from the picture's middle.
    float low = 1e9f, high = -1e9f;
    for (const Object* who : {&speaker, static_cast<const Object*>(&player->object())}) {
        const Ref<Object> head = who->FindDescendant("Head");
        if (!head) continue;
        for (const Ref<engine::MeshRenderer>& part : head->GetAllInChildren<engine::MeshRenderer>()) {
            const engine::Bounds bounds = part->WorldBounds();
            // The three bits of i choose min or max for x, y and z: 5 takes max x, min y and max
            // z. All eight corners are needed because the view's up may be tilted against the box.
            for (int i = 0; i < 8; ++i) {
                const Vec3 corner{i & 1 ? bounds.max.x : bounds.min.x, i & 2 ? bounds.max.y : bounds.min.y,
                                  i & 4 ? bounds.max.z : bounds.min.z};
                const float along = engine::Dot(corner - cinematicTargetPosition, up);
                low = std::min(low, along);
                high = std::max(high, along);
            }
        }
    }
    // The starting values are still crossed when no head with a mesh was found, and then there is
    // nothing to slide for.
    if (low > high) return;
    constexpr float kAir = 0.03f;  // of the picture's height, between a face and the bubble or the top
    // The picture is 2 * size high with its middle at 0. With size 1.5 and a bubble share of 0.3
    // the floor is (0.33 - 0.5) * 3 = -0.51 and the ceiling 0.47 * 3 = 1.41.
    const float floor = (bubble + kAir - 0.5f) * 2 * size;
    const float ceiling = (0.5f - kAir) * 2 * size;
    // The least slide that keeps both in the band; where they are too tall for it, their chins clear the bubble
    // and the tops of their hats may leave the picture.
    const float slide = high - low <= ceiling - floor ? std::clamp(0.f, high - ceiling, low - floor) : low - floor;
    cinematicTargetPosition += up * slide;
}

void PlayerCameraController::ReturnToStartingPositionRotation() {
    cinematicStartPosition = object().Position();
    cinematicStartQuaternion = object().Rotation();
    deltaTimeCinematic = 0;
    // Set directly, not through ChangeCameraState, so the zoom's target and progress stay as they
    // are.
    cameraState = CAMERA_STATE::RETURN_TO_STARTING_INTERIOR;
}

// ReturnToIdle ends at this pose. A close-up still on its way blends from the same fields, so
// calling this during the move shifts its path as well.
void PlayerCameraController::SetNewCinematicQuaternionAndPos(Vec3 position, Quat rotation) {
    cinematicStartPosition = position;
    cinematicStartQuaternion = rotation;
}

void PlayerCameraController::ShakeCamera() {
    if (m_animator) m_animator->SetTrigger("Shake");
}

void PlayerCameraController::SetShakingStrength(float value) {
    if (m_animator) m_animator->SetFloat("ShakeStrength", value);
}

Ref<engine::Camera> PlayerCameraController::ReturnCameraObject() const { return m_camera; }

void PlayerCameraController::OnUpdate() {
    switch (cameraState) {
        case CAMERA_STATE::RETURN_TO_IDLE: ReturnToIdle(); break;
        case CAMERA_STATE::ZOOM_OUT: {
            BuildingModePan();
            RunZoomProgress();
            const Vec3 position = object().Position();
            // Clamped after the pan, so a drag or edge pan cannot leave the rig outside the
            // bounds; its height is kept.
            object().SetPosition({engine::Clamp(position.x, kBuildingModeX.x, kBuildingModeX.y), position.y,
                                  engine::Clamp(position.z, kBuildingModeZ.x, kBuildingModeZ.y)});
            break;
        }
        case CAMERA_STATE::CINEMATIC: Cinematic(); break;
        case CAMERA_STATE::RETURN_TO_STARTING_INTERIOR: ReturnToStartingInterior(); break;
        default: break;
    }
    // The exact comparison works because zoomTarget is assigned from this very constant. The call
    // repeats each frame, and blockingObjectsState lets only the first one through.
    if (zoomTarget == CINEMATIC_ZOOM) SetCinematicBlockingObjectsDisabled(true);
}

void PlayerCameraController::SetCinematicBlockingObjectsDisabled(bool on) {
    if (!OnMainMap() || on == blockingObjectsState) return;
    blockingObjectsState = on;
    if (!on) {
        // Only buildings hidden by this function are in the list, since inactive ones are passed
        // over when it is filled. One that was inactive before the close-up therefore stays so.
        for (const Ref<Building>& building : m_disabledBuildings) {
            if (building) building->object().SetActive(true);
        }
        m_disabledBuildings.clear();
        Tree::SetDisabledTrees(nullptr);
        return;
    }
    const Vec3 rig = object().Position();
    if (BuildingData::itself) {
        for (const Ref<Building>& building : BuildingData::itself->m_allBuildingsOnMap()) {
            if (!building || !building->object().IsActiveSelf()) continue;
            const Vec3 at = building->object().Position();
            // Both limits must hold: within 10 units of the rig in a straight line, and less than
            // 6.5 from it along z. With the rig at z 0, a building at z 6 can be hidden and one at
            // z 7 cannot.
            if (engine::Distance(at, rig) > 10) continue;
            if (at.z <= rig.z - blockingObjectsZrange.x || at.z >= rig.z + blockingObjectsZrange.y) continue;
            building->object().SetActive(false);
            m_disabledBuildings.push_back(building);
        }
    }
    const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence();
    if (!player || !m_camera) return;
    const float player_z = player->object().Position().z;
    // The strip for trees begins 4 units behind the camera and ends at the player, with no limit
    // in x. With the camera at z -10 and the player at 0, a tree at -12 is hidden.
    const float camera_z = m_camera->object().Position().z - 4;
    std::vector<Ref<Tree>> hidden;
    for (const Ref<Tree>& tree : Tree::ReturnAllTrees()) {
        if (!tree) continue;
        const float z = tree->object().Position().z;
        if (z < player_z && z > camera_z) hidden.push_back(tree);
    }
    Tree::SetDisabledTrees(&hidden);
}

void PlayerCameraController::ReturnToIdle() {
    if (m_lerpCurve.Evaluate(deltaTimeCinematic) > 1) return;
    deltaTimeCinematic = engine::Clamp01(deltaTimeCinematic + CINEMATIC_SPEED * engine::Time::Delta());
    const float eased = m_lerpCurve.Evaluate(deltaTimeCinematic);
    // The close-up's blend with its ends swapped. It runs at the plain CINEMATIC_SPEED, a third of
    // a second in all, whatever multiplier the close-up had.
    object().SetPosition(engine::Lerp(cinematicTargetPosition, cinematicStartPosition, eased));
    object().SetRotation(engine::Lerp(cinematicTargetQuaternion, cinematicStartQuaternion, eased));
    SetNearPlane(NEAR_CAMERA_ZOOMED_IN + (NEAR_CAMERA_ZOOMED_OUT - NEAR_CAMERA_ZOOMED_IN) * deltaTimeCinematic);
    // Clamp01 stops at exactly 1, so the equality is met, and the pose above has by then been set
    // for the last step.
    if (deltaTimeCinematic == 1) {
        cameraState = CAMERA_STATE::IDLE;
        if (m_animator) m_animator->SetEnabled(true);
        if (ResourceSystem::itself) ResourceSystem::itself->SetResourceUIActive(true);
    }
}

void PlayerCameraController::Cinematic() {
    if (OnMainMap()) RunZoomProgress();
    // The bubble lays itself out for the talk after the close-up began, from where it stood for the last one: the
    // faces move to clear it where it stands now.
    if (cinematicSpeaker_ && DialogUI::itself && DialogUI::itself->bubbleTopShare != slidForBubble_) {
        cinematicStartPosition = object().Position();
        cinematicStartQuaternion = object().Rotation();
        // Back to the pose without a slide, or the new slide would be added to the old one.
        cinematicTargetPosition = unslidTargetPosition_;
        deltaTimeCinematic = 0;
        KeepFacesClearOfTheBubble(*cinematicSpeaker_);
    }
    // The frame that arrives sets the pose too: at a few frames a second the last step before it is far short.
    const bool arriving = deltaTimeCinematic < 1;
    deltaTimeCinematic =
        engine::Clamp01(deltaTimeCinematic + CINEMATIC_SPEED * speedMultiplier * engine::Time::Delta());
    const float eased = m_lerpCurve.Evaluate(deltaTimeCinematic);
    // After arrival the pose is no longer written, while the state stays CINEMATIC until something
    // else changes it.
    if (arriving) {
        object().SetPosition(engine::Lerp(cinematicStartPosition, cinematicTargetPosition, eased));
        object().SetRotation(engine::Lerp(cinematicStartQuaternion, cinematicTargetQuaternion, eased));
    }
    // Follows the plain progress, not the eased one: halfway between -40 and -3 it is -21.5.
    SetNearPlane(NEAR_CAMERA_ZOOMED_OUT + (NEAR_CAMERA_ZOOMED_IN - NEAR_CAMERA_ZOOMED_OUT) * deltaTimeCinematic);
}

void PlayerCameraController::ReturnToStartingInterior() {
    const float reached = m_lerpCurve.Evaluate(deltaTimeCinematic);
    if (reached > 1) {
        ChangeCameraState(CAMERA_STATE::IDLE);
        return;
    }
    deltaTimeCinematic = engine::Clamp01(deltaTimeCinematic + CINEMATIC_SPEED * engine::Time::Delta());
    const float eased = m_lerpCurve.Evaluate(deltaTimeCinematic);
    // Goes from the close-up's target to the pose recorded in OnCreate, not to the one the
    // close-up started from.
    object().SetPosition(engine::Lerp(cinematicTargetPosition, startingInteriorPos, eased));
    object().SetRotation(engine::Lerp(cinematicTargetQuaternion, startingInteriorQuaternion, eased));
}

void PlayerCameraController::SetNearPlane(float near) {
    currentCameraNear = near;
    // A negative near plane, as used here, works only in an orthographic view; a perspective one
    // needs it in front of the eye, so that camera is left alone.
    if (m_camera && m_camera->orthographic) m_camera->near_plane = near;
}

void PlayerCameraController::SetFogActive(bool state) {
    for (const Ref<Object>& fog : m_mapFog) {
        if (fog) fog->SetActive(state);
    }
}

void PlayerCameraController::BuildingModePan() {
    const auto touches = engine::Input::Touches();
    if (touches.empty()) return;
    // Flattened, so that panning with a tilted camera does not change the rig's height.
    const Vec3 right = engine::Normalized(Flat(object().Right()));
    const Vec3 forward = engine::Normalized(Flat(object().Forward()));
    if (touches.size() >= 2) {
        const Vec2 delta = touches[1].delta;
        // The rig moves against the second finger, so the ground seems to go with it: 40 pixels to
        // the right move the rig 2 units left. The edge pan below still applies to the first
        // finger.
        object().Move(-(right * delta.x + forward * delta.y) / kPinchPixelsPerUnit);
    }
    const Vec2 pointer = touches[0].position;
    const float v = 2 * pointer.y / engine::Screen::Height() - 1;
    const float u = 2 * pointer.x / engine::Screen::Width() - 1;
    // Counts how many frames of a sixtieth of a second this one lasted: 2 at 30 frames a second,
    // 0.5 at 120.
    const float frames = kPanFrameRate * engine::Time::Delta();
    if (std::abs(v) > kPanThreshold)
        object().Move(forward * m_MovementTresholdCurve.Evaluate(std::abs(v)) * engine::Sign(v) * frames);
    if (std::abs(u) > kPanThreshold)
        object().Move(right * m_MovementTresholdCurve.Evaluate(std::abs(u)) * engine::Sign(u) * frames);
}

}  // namespace game
