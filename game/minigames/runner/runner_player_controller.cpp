/*
 * Turns swipes into lane changes and jumps, and keeps the pet, shadow and camera in line with the
 * runner. OnUpdate reads the swipe and sets the target lane, the progress values and the states;
 * OnStep then moves the body from them. The track scrolls, so the runner stays at one depth,
 * positionZ, until Die moves it. Dying, reviving and winning are ordered by RunnerManager, and a
 * contact with an obstacle is reported to it rather than handled here.
 */
#include "game/minigames/runner/runner_player_controller.h"

#include <cmath>
#include <cstdlib>

#include "engine/animation/animator.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/pets/pet_manager.h"
#include "game/core/pets/player_pet.h"
#include "game/core/sound/sound_effects.h"
#include "game/minigames/runner/runner_manager.h"

namespace game {

namespace {

using RUNNER_STATE = RunnerManager::RUNNER_STATE;

constexpr float kJumpRate = 1.5f;  // jump progress a second: a jump lasts two thirds of a second
constexpr float kJumpLift = 0.3f;
constexpr float kDeathDepth = 4.45f;
constexpr float kShadowHeight = 0.12f;
constexpr float kSideRayLength = 2;
constexpr float kRadiansToDegrees = 57.29578f;

// Zero would count as positive, but both callers have already turned away drags below the
// threshold.
int Side(int delta) { return delta < 0 ? -1 : 1; }

const Curve& CurveOf(Curve RunnerManager::*curve) {
    // Static, because the function returns a reference that must outlive the call.
    static const Curve linear = Curve::Linear();
    return RunnerManager::instance ? (*RunnerManager::instance).*curve : linear;
}

bool Mirrored() {
    return RunnerManager::instance && RunnerManager::instance->m_runnerState != RUNNER_STATE::RUNNING_FORWARD;
}

}  // namespace

// ---- TouchSwipe

void TouchSwipe::UpdateSwipe() {
    // Only the start of the press is stored. The swipe is measured from it to the pointer's
    // present place, so it counts during the drag and need not wait for the release.
    if (engine::Input::PointerDown()) {
        const Vec2 at = engine::Input::PointerPosition();
        state = SWIPE_STATE::CLICKED;
        xSwipeOriginPos = at.x;
        ySwipeOriginPos = at.y;
    } else if (engine::Input::PointerUp()) {
        state = SWIPE_STATE::IDLE;
    }
}

void TouchSwipe::BeginSwipe() {
    const Vec2 at = engine::Input::PointerPosition();
    state = SWIPE_STATE::CLICKED;
    xSwipeOriginPos = at.x;
    ySwipeOriginPos = at.y;
}

void TouchSwipe::EndSwipe() { state = SWIPE_STATE::IDLE; }

// Leaves the press open, unlike ReturnIfSwipeY, so a drag held from lane -1 can carry the runner
// to lane 0 and then on to lane 1. With a threshold of 108 pixels, a drag of -120 gives side -1,
// or 1 when mirrored.
bool TouchSwipe::ReturnIfSwipeX(int& side) {
    if (state != SWIPE_STATE::CLICKED) return false;
    float dx = engine::Input::PointerPosition().x - xSwipeOriginPos;
    // The boss segment's camera looks backwards, which mirrors left and right.
    if (Mirrored()) dx = -dx;
    const int pixels = static_cast<int>(dx);
    if (std::abs(pixels) < RunnerPlayerController::SWIPE_TRESHOLD) return false;
    side = Side(pixels);
    return true;
}

bool TouchSwipe::ReturnIfSwipeY(int& side) {
    if (state != SWIPE_STATE::CLICKED) return false;
    const int pixels = static_cast<int>(engine::Input::PointerPosition().y - ySwipeOriginPos);
    if (std::abs(pixels) < RunnerPlayerController::SWIPE_TRESHOLD) return false;
    side = Side(pixels);
    // Ends the press, so one drag gives at most one jump. A downward drag uses it up too, although
    // OnUpdate acts only on an upward one.
    state = SWIPE_STATE::IDLE;
    return true;
}

// ---- RunnerPlayerController

void RunnerPlayerController::OnStart() {
    // A tenth of the screen's width, used for both axes: 108 pixels on a screen 1080 wide.
    SWIPE_TRESHOLD = engine::Screen::Width() / 10;
    touchSwipe = {};
    currentLane = 0;
    rotationDeltaTime = 1;
    m_animator = object().GetInChildren<engine::Animator>(engine::Search::IncludeInactive);
    if (m_animator) m_animator->SetFloat("Speed", 2);
    positionZ = object().Position().z;
    m_pet = PetManager::m_currentPetSelected;
    m_rigidbody = object().Get<engine::Rigidbody>();
    if (m_rigidbody) {
        m_rigidbody->continuous = true;
        // The track moves and the runner does not, so physics may not push it along the track or
        // turn it over.
        m_rigidbody->constraints = engine::Freeze::PositionZ | engine::Freeze::Rotation;
    }
    if (const Ref<PlayerCameraController> camera = PlayerCameraController::itself)
        camera->SetCameraOffset({0, 0.02f, 5.15f});
    // Taken from where the pet stands now; FollowWithPet and PlacePet both build on this offset.
    if (m_pet) petPositionOffset = m_pet->object().Position() - object().Position();
}

void RunnerPlayerController::OnUpdate() {
    touchSwipe.UpdateSwipe();
    if (playerState == PLAYER_STATE::STRAIGHT) CheckLaneChange();
    if (jumpState == JUMP_STATE::ON_GROUND) {
        int side = 0;
        if (touchSwipe.ReturnIfSwipeY(side) && side > 0) Jump();
    }
    // At five a second the lean plays out in 0.2 seconds. The default curve peaks at 0.3, about
    // 8.6 degrees after the halving below, and settles at 0.12, about 3.4. In the middle lane the
    // factor 0 keeps the runner straight.
    rotationDeltaTime = engine::Clamp01(rotationDeltaTime + engine::Time::Delta() * 5);
    currentRotationY =
        CurveOf(&RunnerManager::m_playerRotationCurve).Evaluate(rotationDeltaTime) * kRadiansToDegrees * currentLane;
    const Quat lean = engine::Euler({0, currentRotationY * 0.5f, 0});
    if (m_rigidbody) {
        m_rigidbody->MoveRotation(lean);
    } else {
        object().SetRotation(lean);
    }
    if (m_pet) m_pet->object().SetRotation(lean);
}

void RunnerPlayerController::CheckLaneChange() {
    // Nothing may stand beside the runner on the side it last moved away from.
    const Vec3 from = object().Position() + engine::kUp;
    const Vec3 direction = object().Right() * static_cast<float>(-currentDeltaSwipeX);
    // While no side has been recorded the ray has no direction, so it is skipped.
    if (currentDeltaSwipeX != 0 && engine::Physics::Raycast({from, direction}, kSideRayLength)) return;
    int side = 0;
    if (!touchSwipe.ReturnIfSwipeX(side)) return;
    currentDeltaSwipeX = side;
    const int lane = engine::ClampInt(currentLane + side, -1, 1);
    transitionStartXPos = LANE_WIDTH * static_cast<float>(currentLane);
    // A swipe against the edge, such as right from lane 1, clamps to the same lane and starts no
    // move, lean or sound.
    if (lane == currentLane) return;
    currentLane = lane;
    movementDeltaTime = 0;
    rotationDeltaTime = 0;
    playerState = PLAYER_STATE::CHANGING_LANE;
    SoundEffects::PlayInScene(&SoundEffects::ui_click);
}

void RunnerPlayerController::Jump() {
    // Reached from a swipe and from a "Jump" trigger, so the state is checked here: a trigger
    // touched in the air does not restart the jump.
    if (jumpState == JUMP_STATE::IN_AIR || playerState == PLAYER_STATE::DEAD) return;
    currentDeltaSwipeY = 1;
    jumpState = JUMP_STATE::IN_AIR;
    jumpDeltaTime = 0;
    if (m_animator) m_animator->SetTrigger("QuickJump");
    SoundEffects::PlayInScene(&SoundEffects::zum_jump_in);
    if (m_pet) m_pet->Jump();
}

void RunnerPlayerController::MoveBody(Vec3 position) {
    if (m_rigidbody) {
        m_rigidbody->MovePosition(position);
    } else {
        object().SetPosition(position);
    }
    FollowWithPet();
}

void RunnerPlayerController::OnStep() {
    if (playerState == PLAYER_STATE::DEAD) return;
    const float step = engine::Time::Delta();
    const Vec3 body = m_rigidbody ? m_rigidbody->Position() : object().Position();
    if (playerState == PLAYER_STATE::CHANGING_LANE) {
        movementDeltaTime = engine::Clamp01(movementDeltaTime + step * LANE_CHANGE_SPEED);
        const float eased = engine::Clamp01(CurveOf(&RunnerManager::m_playerMovementCurve).Evaluate(movementDeltaTime));
        // Eased between the old lane's centre and the new one. Height is passed through unchanged,
        // so a lane change does not disturb a jump.
        const float x = engine::Lerp(transitionStartXPos, LANE_WIDTH * static_cast<float>(currentLane), eased);
        MoveBody({x, body.y, positionZ});
        if (movementDeltaTime >= 1) playerState = PLAYER_STATE::STRAIGHT;
    } else {
        MoveBody({LANE_WIDTH * static_cast<float>(currentLane), body.y, positionZ});
    }
    if (jumpState == JUMP_STATE::IN_AIR) {
        jumpDeltaTime = engine::Clamp01(jumpDeltaTime + step * kJumpRate);
        // With a linear curve v is the square of the progress: 0.25 halfway, which lifts by 0.075
        // in that step. The lift is added to the present height each step; it is not a height
        // above the ground.
        const float v = CurveOf(&RunnerManager::m_jumpCurve).Evaluate(jumpDeltaTime) * jumpDeltaTime;
        const Vec3 now = m_rigidbody ? m_rigidbody->Position() : object().Position();
        MoveBody({now.x, now.y + kJumpLift * v, positionZ});
        if (m_playerShadow) {
            // Alpha falls twice as fast as v rises: 85 at 0, 42.5 at 0.25, and 0 from 0.5 upwards.
            const float alpha = 85 - std::clamp(170 * v, 0.f, 85.f);
            m_playerShadow->color = engine::Color{0, 0, 0, alpha / 255};
        }
        if (jumpDeltaTime >= 1) jumpState = JUMP_STATE::ON_GROUND;
    }
    const Vec3 now = m_rigidbody ? m_rigidbody->Position() : object().Position();
    // The x of 0 keeps the camera on the middle of the track while the runner changes lanes.
    if (const Ref<PlayerCameraController> camera = PlayerCameraController::itself) camera->Follow({0, now.y, 5.5f});
    // The fixed height keeps the shadow on the ground during a jump. Its depth also matters:
    // OnStep stops at death, so the shadow still marks the running depth when Revive asks for it.
    if (m_playerShadow) m_playerShadow->object().SetPosition({now.x, kShadowHeight, now.z});
}

void RunnerPlayerController::FollowWithPet() {
    if (!m_pet) return;
    const Vec3 runner = m_rigidbody ? m_rigidbody->Position() : object().Position();
    // The pet runs on the outer side of an outer lane, and on its own side in the middle.
    const float ox = petPositionOffset.x * -static_cast<float>(currentLane == 0 ? -1 : currentLane);
    // With an offset of -0.5, ox is -0.5 in lanes -1 and 0 and 0.5 in lane 1. The lane progress is
    // used without easing here.
    const float x = engine::Lerp(transitionStartXPos + ox, LANE_WIDTH * static_cast<float>(currentLane) + ox,
                                 engine::Clamp01(movementDeltaTime));
    const Vec3 target{x, runner.y + petPositionOffset.y, runner.z + petPositionOffset.z};
    Object& pet = m_pet->object();
    // Covers only a share of the remaining way on each call, so the pet trails softly; the clamp
    // stops a long step from overshooting.
    pet.SetPosition(engine::Lerp(pet.Position(), target, engine::Clamp01(engine::Time::Delta() * LANE_CHANGE_SPEED)));
}

void RunnerPlayerController::OnTriggerEnter(engine::Collider& other) {
    // A dead runner may still touch things, and must neither jump nor end the run again.
    if (playerState == PLAYER_STATE::DEAD) return;
    const std::string& tag = other.object().tag;
    if (tag == "Jump") {
        Jump();
    } else if (tag == "Respawn" && RunnerManager::instance) {
        RunnerManager::instance->SetEndScreen(false);
    }
}

// Puts the pet in place at once, without the smoothing of FollowWithPet, so call it after the
// runner has been moved. The height is the offset alone, which leaves out any height the runner
// had in a jump.
void RunnerPlayerController::PlacePet() {
    if (!m_pet) return;
    const Vec3 runner = object().Position();
    m_pet->object().SetPosition({runner.x + petPositionOffset.x, petPositionOffset.y, runner.z + petPositionOffset.z});
}

void RunnerPlayerController::Die() {
    // Makes OnStep return early; otherwise the next step would pull the runner from the death
    // depth back to positionZ.
    playerState = PLAYER_STATE::DEAD;
    if (m_animator) {
        m_animator->SetFloat("Speed", 0);
        m_animator->SetTrigger("RunnerFail");
    }
    const Vec3 at = object().Position();
    if (m_rigidbody) {
        m_rigidbody->SetPosition({at.x, at.y, kDeathDepth});
    } else {
        object().SetPosition({at.x, at.y, kDeathDepth});
    }
    PlacePet();
    if (m_pet) m_pet->StopWalking();
    SoundEffects::PlayInScene(&SoundEffects::boost_bomb_explotion);
}

void RunnerPlayerController::Revive() {
    playerState = PLAYER_STATE::STRAIGHT;
    if (m_animator) {
        m_animator->SetFloat("Speed", 1);
        m_animator->SetTrigger("Interrupt");
    }
    const Vec3 at = object().Position();
    // The shadow stayed behind when Die moved the runner, so it gives the depth to return to;
    // without one, the depth from the start serves.
    const float depth = m_playerShadow ? m_playerShadow->object().Position().z : positionZ;
    if (m_rigidbody) {
        m_rigidbody->SetPosition({at.x, at.y, depth});
    } else {
        object().SetPosition({at.x, at.y, depth});
    }
    PlacePet();
    if (m_pet) m_pet->SetRunningInPlace();
}

void RunnerPlayerController::SetWinAnimation() {
    if (!m_animator) return;
    m_animator->SetFloat("Speed", 0);
    m_animator->SetTrigger("Spin");
}

void RunnerPlayerController::SetPlayerShadow(Ref<Object> shadow) {
    // A null shadow clears the field, and the code that uses it checks for that.
    m_playerShadow = shadow ? shadow->Get<engine::SpriteRenderer>() : nullptr;
}

}  // namespace game
