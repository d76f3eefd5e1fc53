#pragma once

// Taps and drags on the world: a tap selects an interactable or walks the player to the ground point along a grid
// path; a drag steers the player directly. One per scene, reached through ObjectSelector::itself.

#include <optional>

#include "engine/physics/physics.h"
#include "game/core/engine_names.h"

namespace game {

class InteractableObject;
class PlayerController;

class ObjectSelector : public Component {
public:
    enum class CLICK_STATE { IDLE = 0, CLICK = 1, DRAG = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(CLICK_STATE, IDLE, CLICK, DRAG)
    enum class JOYSTICK_STATE { IDLE = 0, USED = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(JOYSTICK_STATE, IDLE, USED)

    static constexpr float RAY_LENGTH = 300;  // units

    static inline Ref<ObjectSelector> itself;

    // Overwritten at start with the tap layers.
    engine::LayerMask combinedLayerMask;
    // Limits where taps count; none means everywhere.
    Ref<engine::BoxCollider> m_walkableClickZone;
    CLICK_STATE clickState = CLICK_STATE::IDLE;

    // The pointer's camera ray against the tap layers; an empty hit when nothing is met.
    static engine::RaycastHit ReturnCurrentRaycast();
    // The same ray against the given layers.
    static engine::RaycastHit ReturnRaycastInLayer(engine::LayerMask mask);
    // The footing of the nearest solid thing the ray meets before the ground it meets beyond it, what is drawn of its
    // parts that stand on the ground: a crown or a piece of furniture standing over its footprint hides the ground
    // behind it, which is then not what the finger is on. A solid is a collider on the blocking layer, drawn by its
    // own object or, when that draws nothing, by its parent; one drawn see-through just now shows what lies behind it.
    static std::optional<engine::Bounds> SolidSeenBefore(const engine::Ray& ray, float ground_distance);
    engine::Ray ScreenToWorld(Vec2 screenPoint) const;
    // Resolves a tapped object, the one given or else the hit's, or an interactable within it: acts at once in
    // reach, else walks there.
    void CheckForInteraction(const engine::RaycastHit& hit, Ref<Object> object = {});
    // Walks the player to the selected interactable.
    void DrawPathToInteractable();
    // Walks the player to tapped ground, or to the near foot of a solid thing drawn over it.
    void WalkToWhatIsSeen(const engine::RaycastHit& ground);
    // Walks the player to a tapped ground point.
    void CheckForPathFinding(const engine::RaycastHit& hit);
    // The point lies in the click zone (x and z only, inclusive), or there is none.
    bool CheckIfClickIsInZone(Vec3 point) const;
    // No panel is open and the player may walk.
    bool CanWalk() const;
    Vec3 GetLastHitPoint() const;
    void RefreshInteractableObject();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnStep() override;
    void OnRelease();
    void Drag();
    // What the quest arrow points at or stands over, when the ray meets what is drawn of the arrow.
    static Ref<Object> MarkedAt(const engine::Ray& ray);
    // The path with the cursor hidden, or none when either end is off the grid or no route exists.
    std::optional<std::vector<Vec3>> PathTo(Vec3 goal) const;

    Ref<engine::Camera> m_camera;
    Ref<InteractableObject> m_currentInteractable;
    Vec3 last_hit_point;
    int interactableMask = 0;
    int interactableNonColidableMask = 0;
    int walkableMask = 0;
    engine::LayerMask interactableTopLayerMask;
    JOYSTICK_STATE joystickState = JOYSTICK_STATE::IDLE;
    Vec2 clickMousePos;
    engine::RaycastHit currentHit;
    float magnitude = 0;
    Ref<PlayerController> m_player;
};

}  // namespace game
