#pragma once

#include "engine/core/component.h"
#include "engine/core/maths.h"

namespace engine {

class Object;

// A camera position that content places and the main camera takes: among the enabled ones the highest priority
// wins, and the main camera blends to a new winner over its blend_in_seconds. Each one moves its own object after
// its targets, with damping, during Phase::Present.
class VirtualCamera : public Component {
public:
    int priority = 10;
    Ref<Object> follow;   // kept at follow_offset from this
    Ref<Object> look_at;  // aimed at, plus look_offset
    Vec3 follow_offset{0, 4, -8};
    bool offset_in_target_space = false;  // true turns each offset with its target's yaw
    Vec3 look_offset;
    float position_damping = 0.3f;  // seconds to close most of the gap; 0 snaps
    float aim_damping = 0.15f;      // likewise for turning
    float field_of_view = 60;       // degrees, the lens it gives the main camera
    float blend_in_seconds = 0.8f;  // when it becomes the live one

    // The enabled virtual camera of highest priority; the first in the scene among equals.
    static Ref<VirtualCamera> Live();

private:
    friend struct VirtualCameraDriver;

    void OnCreate() override;
    void OnDestroy() override;
    void Follow(float delta);

    Vec3 velocity_;
    bool placed_ = false;
};

}  // namespace engine
