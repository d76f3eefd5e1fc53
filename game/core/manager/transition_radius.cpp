#include "game/core/manager/transition_radius.h"

#include <algorithm>
#include <optional>

#include "engine/core/enum_names.h"
#include "engine/core/scene_registry.h"
#include "engine/core/scenes.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/world/building/building.h"
#include "game/world/missions/event_tracker.h"
#include "game/world/objects/interactable_object.h"
#include "game/world/objects/pickable_item.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

namespace {

engine::SceneRegistry<TransitionRadius> registry;

using S = SceneList::SCENE_INDEX;
using State = PlayerController::PLAYER_STATE;

// Raised in the map once it starts; one shared callback for every doorway.
const GameManager::OnTransitionToSceneDelegate& GoOutside() {
    static const GameManager::OnTransitionToSceneDelegate callback{
        engine::kNoOwner, [] {
            EventTracker::CallEvent({EventTracker::EVENT_TYPE::GO_OUTSIDE, {}});
        }};
    return callback;
}

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The doorway a player comes into a room by: the one back to the scene just left, such as the wardrobe's curtain or
// the car picker's door, else the one back to the map. The map puts the player where they were itself.
bool ComesInBy(const TransitionRadius& doorway) {
    if (GameManager::itself && GameManager::itself->scene_type == S::MAIN_MAP) return false;
    const std::optional<S> left = engine::EnumFromInt<S>(
        Kestrune::SavedData::GetIntOrDefault(SceneList::LAST_SCENE_KEY, static_cast<int>(S::MAIN_MAP)));
    const auto doorways = engine::Scenes::FindAll<TransitionRadius>();
    const bool back_to_left = left && std::ranges::any_of(doorways, [&](const Ref<TransitionRadius>& other) {
                                  return other->to_scene == *left;
                              });
    return doorway.to_scene == (back_to_left ? *left : S::MAIN_MAP);
}

}  // namespace

const std::vector<Ref<TransitionRadius>>& TransitionRadius::All() { return registry.InSceneOrder(); }

void TransitionRadius::OnCreate() { registry.Add(*this); }
void TransitionRadius::OnDestroy() { registry.Remove(*this); }

void TransitionRadius::OnStart() {
    radiusMultiplier += 1;
    interactionDistance = radiusMultiplier * DISTANCE;
    is_transitioning = false;
    player = GameManager::ReturnPlayerRefrence();
    if (!player) return;
    player_transform = &player->object();
    const bool on_the_map = GameManager::itself && GameManager::itself->scene_type == S::MAIN_MAP;
    // One put down just past the edge of the reach, as one that went in right at it can be, is stepped out too: the
    // first step of its next walk could brush the reach and take it back in.
    if (on_the_map &&
        engine::Distance(player_transform->Position(), object().Position()) < interactionDistance + kStepOut) {
        StepOut();
    } else if (!player->isCustomPositionSet && ComesInBy(*this)) {
        const Vec3 door = object().Position();
        player_transform->SetPosition({door.x, player_transform->Position().y, door.z});
        const auto& still = SceneList::ReturnScenesWhereNotWalkForward();
        const S here = GameManager::itself ? GameManager::itself->scene_type : S::MAIN_MAP;
        if (std::find(still.begin(), still.end(), here) == still.end()) {
            player->runningTarget = {door, door + object().Forward() * 1.5f};
            player->isCustomPositionSet = false;
            player->ChangeState(State::RUNNING_TO_TARGET, true);
        }
    }
    known_walk = player->runningTarget;
    if (engine::Distance(player_transform->Position(), object().Position()) < DISTANCE) justEntered = true;
    Show(cont, false);
}

void TransitionRadius::StepOut() {
    const Vec3 door = object().Position();
    Vec3 out = player_transform->Position() - door;
    out.y = 0;
    // Put down on the doorway itself: out towards the camera, which looks north at the doors.
    out = engine::Length(out) < 0.1f ? -engine::kForward : engine::Normalized(out);
    const Vec3 ahead = door + out * (interactionDistance + kStepOut);
    const Vec3 at{ahead.x, player_transform->Position().y, ahead.z};
    player_transform->SetPosition(at);
    player_transform->SetForward(out);
    if (player->m_cameraController) player->m_cameraController->SetCameraPositionToPlayer(at);
}

bool TransitionRadius::WalkingUpToSomethingElse() const {
    if (!player || player->playerState != State::RUNNING_TO_TARGET) return false;
    const Ref<InteractableObject> aimed = player->m_currentInteractableObject;
    return aimed && aimed != m_interactable && &aimed->object() != &object();
}

bool TransitionRadius::SetOffInto() {
    if (!player || player->playerState != State::RUNNING_TO_TARGET || player->runningTarget == known_walk) return false;
    known_walk = player->runningTarget;
    return !WalkingUpToSomethingElse() && !known_walk.empty() &&
           engine::Distance(known_walk.back(), object().Position()) < interactionDistance;
}

void TransitionRadius::OnUpdate() {
    if (!isResponsive || !player_transform) return;
    distance_to_player = engine::Distance(player_transform->Position(), object().Position());
    // A player put down within reach, as one who comes out of this door is, is not taken back in until it has been
    // away, or until the child walks it here: a tap on the door or its mat.
    const bool set_off_into = SetOffInto();
    // A walk up to someone or something that answers taps is for them, however near the door it passes or ends:
    // the player is held as one put down here is.
    if (distance_to_player < interactionDistance && WalkingUpToSomethingElse()) justEntered = true;
    if (justEntered) {
        if (distance_to_player > interactionDistance) justEntered = false;
        if (!set_off_into) return;
        justEntered = false;
    }
    if ((distance_to_player > interactionDistance || set_off_into) && !is_transitioning) {
        can_transit = true;
        Show(cont, true);
    }
    if (can_transit && distance_to_player < interactionDistance) TransitionToScene();
}

void TransitionRadius::TransitionToScene() {
    if (isActionInvoking && can_transit) {
        EventTracker::CallEvent({EventTracker::EVENT_TYPE::INTERACT, &object()});
        if (m_interactable) m_interactable->Action.Invoke();
        can_transit = false;
        return;
    }
    const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence();
    if (is_transitioning ||
        (player && (player->playerState == State::CANT_WALK || player->playerState == State::DRIVING))) {
        return;
    }
    if (player) player->ChangeState(State::CANT_WALK, true);
    if (player && player->m_item) player->m_item->KeepItemOnSceneLoad();
    SceneList::SetSceneData({.isSet = true, .lastSceneIndex = to_scene});
    Kestrune::SavedData::Save();
    if (const Ref<Building> building = object().GetInParents<Building>(); building && building->m_itselfBuildable) {
        EventTracker::CallEvent({EventTracker::EVENT_TYPE::GO_INSIDE_HOUSE, &building->m_itselfBuildable->object()});
    }
    if (GameManager::itself) {
        if (to_scene == S::MAIN_MAP) {
            GameManager::itself->TransitionToNextScene(static_cast<int>(to_scene), GoOutside());
        } else {
            if (to_scene == S::CHARACTER_SELECTION && GameManager::itself->scene_type == S::MALL) {
                EventTracker::CallEvent({EventTracker::EVENT_TYPE::INTERACT, &object()});
            }
            GameManager::itself->GoToNextScene(static_cast<int>(to_scene));
        }
    }
    is_transitioning = true;
}

void TransitionRadius::SetTransitionResponsive(bool state) { isResponsive = state; }

}  // namespace game
