/*
 * Runs the bound list when the player enters, then disarms the zone until the player has moved
 * away.
 */
#include "game/core/manager/call_method_on_collision.h"

#include "engine/core/layers.h"
#include "engine/physics/collider.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"

namespace game {

void CallMethodOnCollision::OnStart() {
    if (const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence()) player_transform = &player->object();
}

void CallMethodOnCollision::OnTriggerEnter(engine::Collider& other) {
    if (disabled || other.object().layer != engine::Layer("Player")) return;
    callback_method.Invoke();
    SetRadiusActive(false);
}

void CallMethodOnCollision::OnUpdate() {
    // Disarming switches the collider off, so it cannot report the player leaving; the distance is
    // polled instead. At exactly 2 units the zone stays off.
    if (!disabled || !player_transform) return;
    if (engine::Distance(player_transform->Position(), object().Position()) > REARM_DISTANCE) SetRadiusActive(true);
}

void CallMethodOnCollision::SetRadiusActive(bool val) {
    disabled = !val;
    if (collider) collider->SetEnabled(val);
    if (cont) cont->SetActive(val);
}

}  // namespace game
