/*
 * Lets animation clips end things: the "Remove" event destroys the receiver's own object, and
 * "LoadScene" has the game manager finish a scene change, or does nothing without a manager. Other
 * event names are refused with false.
 */
#include "game/core/manager/scene_holders.h"

#include "game/core/manager/game_manager.h"

namespace game {

void TransitionDoors::OnStart() { is_transitioning = false; }

void TransitionDoors::TransitionToScene() {}

void DestroyCallback::Remove() { engine::Destroy(Ref<Object>(&object())); }

bool DestroyCallback::OnClipEvent(const engine::ClipEvent& event) {
    if (event.function != "Remove") return false;
    Remove();
    return true;
}

void Transition::LoadScene() {
    if (GameManager::itself) GameManager::itself->LoadNextScene();
}

bool Transition::OnClipEvent(const engine::ClipEvent& event) {
    if (event.function != "LoadScene") return false;
    LoadScene();
    return true;
}

}  // namespace game
