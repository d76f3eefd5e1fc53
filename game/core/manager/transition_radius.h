#pragma once

// A doorway at a scene exit: when the player walks in, it changes scene (or runs its interactable's action),
// carrying a held item along. Placed by content at each exit, facing into the scene: a room's player comes in by the
// doorway back to the scene just left, or else by the one to the map, and walks a step on.

#include "game/core/engine_names.h"
#include "game/core/manager/scene_list.h"

namespace game {

class InteractableObject;
class PlayerController;

class TransitionRadius : public Component {
public:
    static constexpr float DISTANCE = 0.8f;  // units
    // How far past the reach one who comes out onto the map is put: a cell.
    static constexpr float kStepOut = 1;  // units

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
    // How near the player takes it in; 0 before it starts.
    float Reach() const { return interactionDistance; }
    void SetTransitionResponsive(bool state);
    // Every doorway made and not yet destroyed, in scene order, inactive ones too: a walk asks on each tap, and a
    // search of the scene walks the whole town.
    static const std::vector<Ref<TransitionRadius>>& All();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    void OnUpdate() override;
    // One who comes out of this doorway onto the map stands where it went in, on the edge of the reach, where the
    // first cell of its next walk may lie back inside: it is set a cell further out, facing away from the doorway.
    void StepOut();
    // Whether the player has just set off on a walk of its own that ends within reach.
    bool SetOffInto();
    // Whether the player is on a walk up to someone or something else that answers taps.
    bool WalkingUpToSomethingElse() const;

    bool is_transitioning = false;
    bool can_transit = false;
    Ref<Object> player_transform;
    // The player started the scene inside the doorway, or a walk up to something else brought it there.
    bool justEntered = false;
    Ref<PlayerController> player;
    // The walk the player was on when last looked at; the one it starts on here is the doorway's own.
    std::vector<Vec3> known_walk;
    float distance_to_player = 0;
    float interactionDistance = 0;
};

}  // namespace game
