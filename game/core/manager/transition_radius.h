#pragma once

// A doorway at a scene exit: when the player walks in, it changes scene (or runs its interactable's action),
// carrying a held item along. Placed by content at each exit.

#include <optional>

#include "game/core/engine_names.h"
#include "game/core/manager/scene_list.h"

namespace game {

class InteractableObject;

class TransitionRadius : public Component {
public:
    static constexpr float DISTANCE = 0.8f;  // units

    SceneList::SCENE_INDEX to_scene = SceneList::SCENE_INDEX::MAIN_MAP;
    // Runs m_interactable's Action instead of changing scene.
    bool isActionInvoking = false;
    Ref<InteractableObject> m_interactable;
    // Shown while the doorway is armed.
    Ref<Object> cont;
    // False stops every per-frame check.
    bool isResponsive = true;
    float radiusMultiplier = 1;
    Ref<Object> m_radius;

    // Acts now: changes scene or runs the action.
    void TransitionToScene();
    void SetTransitionResponsive(bool state);

private:
    void OnStart() override;
    void OnUpdate() override;

    bool is_transitioning = false;
    bool can_transit = false;
    Ref<Object> player_transform;
    bool justEntered = false;
    float distance_to_player = 0;
    // How far off the player stood on the doorway's first update.
    std::optional<float> start_distance;
    float interactionDistance = 0;
};

}  // namespace game
