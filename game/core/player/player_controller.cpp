/*
 * Drives the player as a state machine: callers set a state, a path or a target, and OnStep
 * carries it out. ChangeState is the main way between states and can also drop the current target,
 * the tool and the animation callbacks, while SetTarget and StartAiming write the state directly.
 * Walking sets the body's position: currentDeltaMovement ramps between 0 and 1, and the
 * currentSpeed made from it at the end of one step moves the body in the next. One shared list of
 * animation callbacks times the swings' hits, the butterfly catch and the end of a celebration.
 */
#include "game/core/player/player_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/core/camera/character_mask.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/hud/ui_system.h"
#include "game/core/input/object_selector.h"
#include "game/core/manager/animator_method_caller.h"
#include "game/core/manager/game_manager.h"
#include "game/core/manager/transition_radius.h"
#include "game/core/player/player_position_data.h"
#include "game/core/player/player_tool_manager.h"
#include "game/core/player/walk_cursor.h"
#include "game/core/sound/analytics_wrapper.h"
#include "game/core/sound/sound_effects.h"
#include "game/minigames/cooking/cooking_activity.h"
#include "game/world/characters/character.h"
#include "game/world/missions/event_tracker.h"
#include "game/world/nature/rock.h"
#include "game/world/nature/tree.h"
#include "game/world/objects/interactable_object.h"
#include "game/world/objects/pickable_item.h"
#include "game/world/quest_arrow/quest_arrow.h"

namespace game {

namespace {

using Scene = SceneList::SCENE_INDEX;
using State = PlayerController::PLAYER_STATE;

constexpr float kWaypointReach = 0.3f;  // units
// Share of full power below which a throw becomes putting the item down: a drag under 20 of the
// 100 pixels.
constexpr float kThrowThreshold = 0.2f;
constexpr float kAimPixels = 100;      // drag for a full-power throw
constexpr float kFaceTurnSpeed = 720;  // degrees a second: half round within the first bite

bool InScene(Scene scene) { return GameManager::itself && GameManager::itself->scene_type == scene; }

// Height is left out, so a waypoint or target lying above or below the player's feet can still be
// reached.
float GroundDistance(Vec3 a, Vec3 b) { return engine::Distance(Vec2(a.x, a.z), Vec2(b.x, b.z)); }

float YawTo(Vec3 from, Vec3 to) { return engine::Yaw(Vec3(to.x - from.x, 0, to.z - from.z)); }

void FootStep() {
    if (GameManager::itself && GameManager::itself->sound_effects) GameManager::itself->sound_effects->PlayFootStep();
}

void HideWalkCursor() {
    if (WalkCursor::itself) WalkCursor::itself->SetWalkingCursorActive(false, nullptr, false);
}

void ClearTapSelection() {
    if (ObjectSelector::itself) ObjectSelector::itself->RefreshInteractableObject();
}

void ShowTool(PlayerToolManager::PLAYER_TOOLS tool) {
    if (PlayerToolManager::itself) PlayerToolManager::itself->SelectTool(tool);
}

void ShowThrowButton(bool show) {
    if (UISystem::itself) UISystem::itself->EnableThrowItemButton(show);
}

void ShowZoomButtons(bool show) {
    if (UISystem::itself) UISystem::itself->SetZoomPlaceholderActive(show);
}

}  // namespace

// Readies the player for the scene. With a camera controller the tutorial and the map also choose
// the starting place; in other scenes the player stays where it stands. The parts are looked up
// after that, so a rigidbody not assigned beforehand does not take part in the placing.
void PlayerController::Init() {
    if (!m_cameraController) m_cameraController = engine::Scenes::Find<PlayerCameraController>();
    if (m_cameraController) {
        m_cameraController->SetCameraOffset(object().Position());
        if (InScene(Scene::TUTORIAL) || InScene(Scene::MAIN_MAP)) {
            SetPlayerStartingPosition();
            if (Ref<CharacterMask> mask = object().Get<CharacterMask>())
                mask->maskState = CharacterMask::MASK_STATE::ENABLED;
        } else {
            // Adds to the layers already set, so that the ray in CanMoveForward also stops at
            // these two.
            walkingLayerMask = walkingLayerMask | engine::Layer("Default") | engine::Layer("Interactable");
        }
    } else if (Ref<CharacterMask> mask = object().Get<CharacterMask>()) {
        engine::Destroy(Ref<Component>(mask.get()));  // at the frame's end: Init can run inside the mask's own start
    }
    // The ramp from standing to full speed then takes 1/24 s.
    if (InScene(Scene::TENNIS_MINIGAME)) ACCELERATION = 24;
    m_rigidbody = object().Get<engine::Rigidbody>();
    m_animator = object().GetInChildren<engine::Animator>(engine::Search::IncludeInactive);
    m_AnimatorCaller = object().GetInChildren<AnimatorMethodCaller>(engine::Search::IncludeInactive);
    movementEnabled = true;
    HideAimMarker();
    if (InScene(Scene::MAIN_MAP) && m_cameraController)
        m_cameraController->SetCameraPositionToPlayer(object().Position());
    playerState = State::IDLE;
}

// Needs GameManager::itself, which it does not check; Init calls it only after InScene has found
// one.
void PlayerController::SetPlayerStartingPosition() {
    const Ref<Object> start = GameManager::itself->m_customPlayerStartPositionCont;
    if (start) {
        SetBodyPosition(start->Position());
        object().SetRotation(start->Rotation());
    } else {
        SetBodyPosition(PlayerPositionData::GetPlayerPosition());
        // Showing the camera, which looks north, the face; a doorway the player comes out of turns it to the town.
        object().SetForward(-engine::kForward);
    }
}

// The callbacks run by the animation's event, or null when there is no caller component. The list
// is shared by swings, catches and celebrations, so a new use must reckon with handlers left in
// it. ChangeState empties it on most paths, but not for CANT_WALK.
engine::EventList<>* PlayerController::FirstAnimationEvents() const {
    return m_AnimatorCaller ? &m_AnimatorCaller->m_event : nullptr;
}

// Takes one of three ways: CANT_WALK freezes the player, MINING and CUTTING_TREE set up a swing at
// the current target, and the rest share the code after the switch, which gives movement back and
// lets go of the target. With interruptable set, the animator may also get "Interrupt", but only
// when there is a target to leave.
void PlayerController::ChangeState(PLAYER_STATE state, bool interruptable) {
    const Ref<InteractableObject> target = m_currentInteractableObject;
    const float yaw = target ? YawTo(object().Position(), target->object().Position()) : 0;
    const auto trigger = [this](std::string_view name) {
        if (m_animator) m_animator->SetTrigger(name);
    };
    switch (state) {
        case State::CANT_WALK:
            movementEnabled = false;
            HideWalkCursor();
            // The speed is made from this, so the player stands still at once instead of running
            // down.
            currentDeltaMovement = 0;
            playerState = State::CANT_WALK;
            if (target) {
                target->HighlightObject(false);
                m_currentInteractableObject = {};
                if (interruptable) trigger("Interrupt");
            }
            // Leaves before the shared part, so the tool in hand and the animation callbacks stay.
            // Catching and celebrating rely on this.
            return;
        case State::MINING:
        case State::CUTTING_TREE: {
            const bool mining = state == State::MINING;
            if (mining) DeselectPickedItem();
            trigger(mining ? "Mining" : "CuttingTree");
            ShowTool(mining ? PlayerToolManager::PLAYER_TOOLS::PICKAXE : PlayerToolManager::PLAYER_TOOLS::AXE);
            const Ref<Rock> rock = target ? target->object().Get<Rock>() : Ref<Rock>();
            const Ref<Tree> tree = target ? target->object().Get<Tree>() : Ref<Tree>();
            if (mining ? !rock : !tree) return;
            // Each swing's event hits the rock or tree once it can be hit.
            if (engine::EventList<>* events = FirstAnimationEvents()) {
                // Handlers from an earlier target would otherwise run on this one's swings too.
                events->RemoveAll();
                if (mining) {
                    events->Add(*rock, [rock] { rock->Hit(); });
                } else {
                    events->Add(*tree, [tree] { tree->HitTree(); });
                }
            }
            // Turns to face the rock or tree, using the yaw worked out before the switch.
            object().SetRotation(engine::AngleAxis(yaw, engine::kUp));
            if (!mining) DeselectPickedItem();
            playerState = state;
            return;
        }
        default: break;
    }
    movementEnabled = true;
    // A tennis racket stays in the hand through a change of state; other tools are put away.
    if (!PlayerToolManager::itself ||
        PlayerToolManager::itself->ReturnCurrentTool() != PlayerToolManager::PLAYER_TOOLS::TENNIS_RACKET) {
        ShowTool(PlayerToolManager::PLAYER_TOOLS::EMPTY);
    }
    currentRunningTargetIndex = 0;
    if (engine::EventList<>* events = FirstAnimationEvents()) events->RemoveAll();
    if (target) {
        // The path led to the target being given up. Without a target the path is kept, so a
        // caller can fill runningTarget first and then change to RUNNING_TO_TARGET, as a doorway
        // does.
        runningTarget.clear();
        target->HighlightObject(false);
        // While the walk animation plays there is nothing to break off, so no trigger is sent.
        if (m_animator && !m_animator->IsName("Walk") && interruptable) {
            InteractableObject::ResetSelectedObject();
            trigger("Interrupt");
        }
        target->InterruptAction.Invoke();
        ClearTapSelection();
        // Cleared after the interrupt handlers have run, so they still find the target as the
        // current one.
        m_currentInteractableObject = {};
    }
    // Written last, so a state set by the interrupt handlers above does not replace the requested
    // one.
    playerState = state;
}

// Writes the state directly, because ChangeState would let go of the target just set. When
// running, runningTarget must hold a path by the next step: RunToTarget answers an empty one by
// going idle, which drops the target again. Otherwise the old path is cleared and the state stays.
void PlayerController::SetTarget(Ref<InteractableObject> target, bool runningToTarget) {
    m_currentInteractableObject = target;
    if (runningToTarget) {
        playerState = State::RUNNING_TO_TARGET;
    } else {
        runningTarget.clear();
    }
}

// Takes a point in the world, not a direction. A RUNNING step overwrites it with the unit
// direction towards that point, so the point has to be given anew before each such step; a
// direction left over would be read as a point close to the origin.
void PlayerController::SetMovingTarget(Vec3 target) { movementDirection = target; }

void PlayerController::StartAiming() { playerState = State::THROWING; }

// Brings a stray body back first, then runs the current state, and last hands the new speed to the
// animator and the next step. An open menu or disabled movement skips the state and the camera,
// but the animator and the velocity are still kept up to date.
void PlayerController::OnStep() {
    const float step = engine::Time::Delta();
    CheckPositionInMap();
    if (movementEnabled && UISystem::currentMenuState == UISystem::MENU_STATE::NONE) {
        switch (playerState) {
            case State::RUNNING: {
                FootStep();
                const Vec3 position = BodyPosition();
                movementDirection =
                    engine::Normalized(Vec3(movementDirection.x - position.x, 0, movementDirection.z - position.z));
                // Turns at twice the rate used on a path, so that steering follows the pointed-at
                // place closely.
                TurnTowards(engine::Yaw(movementDirection), step * ROTATION_SPEED * 2);
                const float change = step * ACCELERATION;
                if (CanMoveForward()) {
                    currentDeltaMovement = engine::Clamp(currentDeltaMovement + change, 0, 1);
                    SetBodyPosition(BodyPosition() + object().Forward() * currentSpeed * step);
                } else {
                    // Something solid is ahead: the player keeps turning but stays in place while
                    // the run dies down, and picks up again once the way is clear.
                    currentDeltaMovement = engine::Clamp(currentDeltaMovement - change, 0, 1);
                }
                break;
            }
            case State::RUNNING_TO_TARGET: RunToTarget(step); break;
            case State::IDLE:
                // Lets the running animation fade out; the position no longer changes in this
                // state.
                currentDeltaMovement = engine::Clamp(currentDeltaMovement - step * ACCELERATION, 0, 1);
                if (m_rigidbody && engine::Length(m_rigidbody->Velocity()) > 1) {
                    m_rigidbody->SetVelocity(Vec3(0, m_rigidbody->Velocity().y, 0));
                }
                break;
            case State::THROWING: Aim(step); break;
            case State::RUNNING_IN_PLACE:
                // Goes up to 2, which the animator sees as "Speed", while the clamp below keeps
                // currentSpeed at its maximum.
                currentDeltaMovement = engine::Clamp(currentDeltaMovement + step * ACCELERATION, 0, 2);
                break;
            default: break;
        }
        if (m_cameraController) m_cameraController->Follow(BodyPosition());
    }
    if (m_animator) m_animator->SetFloat("Speed", currentDeltaMovement);
    const Vec3 position = BodyPosition();
    playerPosition = Vec2(position.x, position.z);
    // Computed after the movement above, so the first step from standing turns the player but does
    // not yet move it.
    currentSpeed = MAX_RUNNING_SPEED * engine::Clamp01(currentDeltaMovement);
    // The body is moved by setting its position, so sideways velocity from bumps would add a
    // drift; the vertical part is kept for falling.
    if (m_rigidbody) m_rigidbody->SetVelocity(Vec3(0, m_rigidbody->Velocity().y, 0));
}

// Height is put right first and keeps the place on the ground; a body out sideways goes to the
// origin. One step corrects one of the two, so a body out in both ways is back after two steps.
void PlayerController::CheckPositionInMap() {
    const Vec3 position = BodyPosition();
    if (position.y < -MAP_SIZE || position.y > MAP_SIZE) {
        SetBodyPosition(Vec3(position.x, 0, position.z));
    } else if (position.x < -MAP_SIZE || position.x > MAP_SIZE || position.z < -MAP_SIZE || position.z > MAP_SIZE) {
        SetBodyPosition({});
    }
}

// Follows runningTarget one waypoint at a time. Coming within the target's interactionRadius ends
// the walk at any waypoint, so the rest of the path is skipped; without a target the walk ends at
// the last waypoint.
void PlayerController::RunToTarget(float step) {
    if (runningTarget.empty()) {
        HideWalkCursor();
        ChangeState(State::IDLE, true);
        return;
    }
    FootStep();
    const int last = static_cast<int>(runningTarget.size()) - 1;
    // The path can be set from outside, so an index left over from a longer one is brought back
    // into range before it is used.
    currentRunningTargetIndex = engine::ClampInt(currentRunningTargetIndex, 0, last);
    const Vec3 waypoint = runningTarget[currentRunningTargetIndex];
    currentDeltaMovement = engine::Clamp(currentDeltaMovement + step * ACCELERATION, 0, 1);
    const Vec3 position = BodyPosition();
    float heading = YawTo(position, waypoint);
    bool arrived = false;
    if (const Ref<InteractableObject> target = m_currentInteractableObject) {
        const Vec3 goal = target->object().Position();
        // On the last leg the player faces the target itself, since the path may end beside it.
        if (currentRunningTargetIndex == last) heading = YawTo(position, goal);
        arrived = GroundDistance(position, goal) < target->interactionRadius;
    }
    if (!arrived && GroundDistance(position, waypoint) > kWaypointReach) {
        // MoveItself takes its angle with the sign reversed and turns it back, hence the minus.
        MoveItself(-heading, step);
        return;
    }
    // Moving on to the next waypoint uses up this step; the walk goes on in the following one.
    if (!arrived && currentRunningTargetIndex < last) {
        ++currentRunningTargetIndex;
        return;
    }
    // Also reached at the last waypoint when the target is still outside its radius, so the action
    // runs there too.
    Arrive();
}

// Ends a walk by running the target's action, or by going idle when there is no target or its
// action has no handlers.
void PlayerController::Arrive() {
    HideWalkCursor();
    // Held in a local because a handler that changes the state clears the member, while the
    // tracker below still needs the object.
    const Ref<InteractableObject> target = m_currentInteractableObject;
    if (target && !target->Action.IsEmpty()) {
        // Its handlers change the state; while it stays, the arrival repeats next step.
        target->Action.Invoke();
        ClearTapSelection();
        EventTracker::CallEvent({EventTracker::EVENT_TYPE::INTERACT, &target->object()});
    } else {
        ChangeState(State::IDLE, true);
    }
}

// Moves along the way the body faces after turning, not straight along the wanted yaw, so a sharp
// change of heading becomes a curve.
void PlayerController::MoveItself(float angle, float step) {
    if (!movementEnabled) return;
    TurnTowards(-angle, step * ROTATION_SPEED);
    SetBodyPosition(BodyPosition() + object().Forward() * currentSpeed * step);
}

// The factor is the share of the remaining turn to make, not an angle: Aim passes step * 4, so a
// step of 0.02 s covers 0.08 of it, about 7 degrees when 90 are left. Object and rigidbody get the
// same rotation so that they do not disagree.
void PlayerController::TurnTowards(float yaw, float factor) {
    const Quat rotation = engine::Lerp(object().Rotation(), engine::AngleAxis(yaw, engine::kUp), factor);
    object().SetRotation(rotation);
    if (m_rigidbody) m_rigidbody->SetRotation(rotation);
}

// Turns the player to the camera over several frames, at most 720 degrees a second. It stops as
// soon as the state is no longer CANT_WALK, so a player freed early is not turned against its own
// walk.
engine::Routine PlayerController::TurnToTheCamera() {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) co_return;
    const Quat goal = engine::AngleAxis(YawTo(object().Position(), camera->object().Position()), engine::kUp);
    while (playerState == State::CANT_WALK && object().Rotation() != goal) {
        const Quat turned = engine::RotateTowards(object().Rotation(), goal, kFaceTurnSpeed * engine::Time::Delta());
        object().SetRotation(turned);
        if (m_rigidbody) m_rigidbody->SetRotation(turned);
        co_await engine::NextFrame();
    }
}

// Looks 0.2 units ahead from 0.3 above the body's position, so things lower than that do not stop
// the player. Triggers, such as areas to walk into, do not block. RunToTarget does not ask this
// and trusts its path.
bool PlayerController::CanMoveForward() const {
    const engine::Ray ray{BodyPosition() + engine::kUp * 0.3f, engine::Normalized(object().Forward())};
    const engine::RaycastHit hit = engine::Physics::Raycast(ray, 0.2f, {.mask = walkingLayerMask});
    return !hit || hit.collider->is_trigger;
}

void PlayerController::Aim(float step) {
    const Vec2 pointer = engine::Input::PointerPosition();
    // (0, 0) stands for no origin yet: the first step of aiming takes the pointer's place as the
    // start of the drag, and ReleaseItem sets it back for the next throw.
    if (throwAngleOrigin == Vec2(0, 0)) throwAngleOrigin = pointer;
    const Vec2 drag = pointer - throwAngleOrigin;
    // A drag of 50 pixels gives power 0.5 and puts the marker 2 units ahead; from 100 pixels on,
    // power stays at 1 and the marker at 4.
    throwPower = std::min(engine::Length(drag) / kAimPixels, 1.0f);
    if (m_shootingTarget) m_shootingTarget->SetActive(throwPower > kThrowThreshold);
    // With x before y, a drag along positive y gives yaw 0 and one along positive x gives 90.
    TurnTowards(std::atan2(drag.x, drag.y) * engine::kRadToDeg, step * 4);
    if (m_shootingTarget) {
        m_shootingTarget->SetPosition(BodyPosition() + engine::Normalized(object().Forward()) * throwPower * 4.0f +
                                      engine::kUp * 0.1f);
    }
}

// Throws the held item along the player's facing, or puts it down when the drag was too short.
// Either way ReleaseItem ends the aiming.
void PlayerController::Throw() {
    if (!m_item) return;
    if (throwPower >= kThrowThreshold) {
        m_item->Throw(object().Forward(), throwPower);
        if (m_animator) m_animator->SetTrigger("Throw");
    } else {
        DeselectPickedItem();
        if (m_animator) m_animator->SetTrigger("Interrupt");
    }
    ReleaseItem();
}

// Lets go without calling the item's Interrupt, since Throw has by then thrown the item or put it
// down.
void PlayerController::ReleaseItem() {
    HideAimMarker();
    m_item = {};
    throwAngleOrigin = Vec2(0, 0);
    ChangeState(State::IDLE, true);
    ShowThrowButton(false);
}

// Works with empty hands too: the button and marker are hidden all the same. The state is left
// alone, so ChangeState can call this in the middle of a change.
void PlayerController::DeselectPickedItem() {
    if (m_item) m_item->Interrupt();
    ShowThrowButton(false);
    HideAimMarker();
    m_item = {};
}

// Unlike DeselectPickedItem, this destroys the item instead of putting it down.
void PlayerController::RemovePickedItem() {
    if (m_item) engine::Destroy(Ref<Object>(&m_item->object()));
    ShowThrowButton(false);
    m_item = {};
    if (m_animator) m_animator->SetTrigger("Interrupt");
    HideAimMarker();
}

void PlayerController::PickUpItem(Ref<PickableItem> item, int /*actionType*/) {
    // Picking up the item already held must not put it down first.
    if (m_item && m_item != item) m_item->Interrupt();
    m_item = item;
    Object& held = item->object();
    held.SetParent(m_pickupPlaceholder, engine::Keep::LocalPose);
    // The zero local position puts the item exactly at the placeholder, wherever it lay before.
    held.SetLocalPosition({});
    if (item->rotate_when_picked) held.SetRotation(engine::AngleAxis(object().WorldEuler().y, engine::kUp));
    // When one item is swapped for another the carrying animation is already playing, so no second
    // pickup is started.
    if (m_animator && !m_animator->IsName("WalkWithItem")) m_animator->SetTrigger("Pickup");
    // Passes false so that no "Interrupt" cuts off the pickup animation just started.
    ChangeState(State::IDLE, false);
}

void PlayerController::Eat(Ref<PickableItem> item) {
    Object& eaten = item->object();
    eaten.SetParent(m_pickupPlaceholder, engine::Keep::LocalPose);
    eaten.SetLocalPosition({});
    // Must come before the routine below, which ends at once in any other state.
    ChangeState(State::CANT_WALK, false);
    if (!isMounted) StartRoutine(TurnToTheCamera());  // a rider keeps to the saddle
    if (m_animator) m_animator->SetTrigger("Eat");
    SoundEffects::PlayInScene(&SoundEffects::char_eats);
    if (m_eatParticle) m_eatParticle->Play();
    m_item = {};
}

// Swings the net and leaves the rest to the animation's event. After a miss the event makes the
// player idle and puts the net away; after a catch it shows the butterfly and does not itself
// change the state.
void PlayerController::CatchButterfly(bool success) {
    if (m_animator) m_animator->SetTrigger("Catch");
    ShowTool(PlayerToolManager::PLAYER_TOOLS::NET);
    SoundEffects::PlayInScene(&SoundEffects::butterfly_net_swing);
    ChangeState(State::CANT_WALK, false);
    if (m_item) Throw();
    // The handlers are added after Throw, because its ReleaseItem empties the list by way of
    // ChangeState.
    engine::EventList<>* events = FirstAnimationEvents();
    if (success) {
        if (events) {
            events->Add(*this, [this] {
                ShowTool(PlayerToolManager::PLAYER_TOOLS::EMPTY);
                if (m_animator) m_animator->SetTrigger("ShowButterfly");
                SoundEffects::PlayInScene(&SoundEffects::butterfly_catched);
                AnalyticsWrapper::TrackButterflyCatched();
            });
        }
    } else {
        if (events) {
            events->Add(*this, [this] {
                ChangeState(State::IDLE, true);
                ShowTool(PlayerToolManager::PLAYER_TOOLS::EMPTY);
            });
        }
        ClearTapSelection();
    }
}

// Called with true to start the dance, and with false by the animation's event to end it, which
// undoes the camera, the zoom buttons and the state.
void PlayerController::SetCelebrationAnim(bool state) {
    if (state) {
        const Vec3 forward = object().Forward();
        if (m_cameraController) {
            // Places the camera 2 units in front and 1.4 up, looking back at the player and about
            // 17 degrees down.
            m_cameraController->SetToCinematicCamera(object().Position() + forward * 2.0f + engine::kUp * 1.4f,
                                                     engine::LookRotation(-forward - engine::kUp * 0.3f), {}, false);
        }
        if (m_animator) {
            // An "Interrupt" left pending while idle would cut the dance short before its end event, which alone
            // frees the player and the camera.
            m_animator->ResetTrigger("Interrupt");
            m_animator->SetTrigger("Happy");
        }
        if (engine::EventList<>* events = FirstAnimationEvents()) {
            events->Add(*this, [this] { SetCelebrationAnim(false); });
        }
        ShowZoomButtons(false);
        // CANT_WALK keeps the animation callbacks, so the end handler added above survives this
        // change.
        ChangeState(State::CANT_WALK, false);
    } else {
        ShowZoomButtons(true);
        if (m_cameraController) {
            m_cameraController->ChangeCameraState(PlayerCameraController::CAMERA_STATE::RETURN_TO_IDLE);
        }
        if (QuestArrow::itself) QuestArrow::itself->SetQuestArrowEnabled(true);
        ChangeState(State::IDLE, true);
        // Sent here because ChangeState sends it only when there is a target.
        if (m_animator) m_animator->SetTrigger("Interrupt");
    }
}

// Puts down what is held and resets the animation and the selection, unless the current target is
// one of the kinds below. With no target the item is put down.
void PlayerController::Interrupt() {
    // What is carried stays in the hand on the way to the cooker, to someone who may ask for it, and through a door.
    if (const Ref<InteractableObject> target = m_currentInteractableObject) {
        // The character is sought among the parents, so the object that answers taps may be a
        // child of it.
        if (target->object().Get<CookingActivity>() || target->object().GetInParents<Character>() ||
            target->object().Get<TransitionRadius>())
            return;
    }
    DeselectPickedItem();
    if (m_animator) m_animator->SetTrigger("Interrupt");
    InteractableObject::ResetSelectedObject();
}

bool PlayerController::ReturnIfItemIsPicked() const { return static_cast<bool>(m_item); }
Ref<PickableItem> PlayerController::ReturnPickedItem() const { return m_item; }
PlayerController::PLAYER_STATE PlayerController::ReturnPlayerState() const { return playerState; }
Prefab PlayerController::ReturnHeadPrefab() const { return m_headUIPrefab; }
bool PlayerController::playerMovementIsEnabled() const { return movementEnabled; }

// Reads from where SetBodyPosition writes, the rigidbody if there is one, so that movement,
// distance checks and the camera work from the same position.
Vec3 PlayerController::BodyPosition() const { return m_rigidbody ? m_rigidbody->Position() : object().Position(); }

void PlayerController::SetBodyPosition(Vec3 position) {
    if (m_rigidbody) {
        m_rigidbody->SetPosition(position);
    } else {
        object().SetPosition(position);
    }
}

void PlayerController::HideAimMarker() {
    if (m_shootingTarget && m_shootingTarget->IsActiveSelf()) m_shootingTarget->SetActive(false);
}

}  // namespace game
