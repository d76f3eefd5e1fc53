#include "game/core/manager/transition_radius.h"

#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/world/objects/interactable_object.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

namespace {

using S = SceneList::SCENE_INDEX;
using State = PlayerController::PLAYER_STATE;

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void TransitionRadius::OnStart() {
    radiusMultiplier += 1;
    interactionDistance = radiusMultiplier * DISTANCE;
    is_transitioning = false;
    const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence();
    if (!player) return;
    player_transform = &player->object();
    // A doorway back to the map is where the player comes in.
    if (to_scene == S::MAIN_MAP && !player->isCustomPositionSet) {
        const Vec3 door = object().Position();
        player_transform->SetPosition({door.x, player_transform->Position().y, door.z});
    }
    distance_to_player = engine::Distance(player_transform->Position(), object().Position());
    if (distance_to_player < DISTANCE) justEntered = true;
    Show(cont, false);
}

void TransitionRadius::OnUpdate() {
    if (!isResponsive || !player_transform) return;
    distance_to_player = engine::Distance(player_transform->Position(), object().Position());
    if (justEntered) {
        if (distance_to_player > interactionDistance) justEntered = false;
        return;
    }
    if (distance_to_player > interactionDistance && !is_transitioning) {
        can_transit = true;
        Show(cont, true);
    }
    if (can_transit && distance_to_player < interactionDistance) TransitionToScene();
}

void TransitionRadius::TransitionToScene() {
    if (isActionInvoking && can_transit) {
        if (m_interactable) m_interactable->Action.Invoke();
        can_transit = false;
        return;
    }
    const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence();
    if (is_transitioning ||
        (player && (player->playerState == State::CANT_WALK || player->playerState == State::DRIVING))) {
        return;
    }
    SceneList::SetSceneData({.isSet = true, .lastSceneIndex = to_scene});
    Kestrune::SavedData::Save();
    if (GameManager::itself) {
        if (to_scene == S::MAIN_MAP) {
            GameManager::itself->TransitionToNextScene(static_cast<int>(to_scene));
        } else {
            GameManager::itself->GoToNextScene(static_cast<int>(to_scene));
        }
    }
    is_transitioning = true;
}

void TransitionRadius::SetTransitionResponsive(bool state) { isResponsive = state; }

}  // namespace game
