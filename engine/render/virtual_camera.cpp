/*
 * Moves every active virtual camera after its targets, then drives the main camera from the one
 * that is live. The driver runs once per present phase: following comes first, so the blend reads
 * this frame's poses. The blend state is shared and can be reset, while the registry follows the
 * cameras' own creation and destruction.
 */
#include "engine/render/virtual_camera.h"

#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/core/scene_registry.h"
#include "engine/core/static_reset.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace engine {

struct VirtualCameraDriver {
    static void Run();
};

namespace {

// The main camera's pose and lens at the moment the live camera last changed, and how far the
// blend from there has come.
struct Blend {
    Ref<VirtualCamera> live;
    Vec3 from_position;
    Quat from_rotation;
    float from_fov = 60;
    float elapsed = 0;
    float seconds = 0;
};

struct State {
    Blend blend;
};
State state;

const StaticReset kReset{[] { state = {}; }};

// Kept by the cameras themselves, so it outlives a reset of the blend: they unregister as they go.
SceneRegistry<VirtualCamera> registry;

const std::vector<Ref<VirtualCamera>>& SceneVirtualCameras() { return registry.InSceneOrder(); }

// An offset given in a target's own space, turned with its yaw.
Vec3 TurnedWith(const Object& target, Vec3 offset) { return Euler(0, Yaw(target.Forward()), 0) * offset; }

// The point to look at; the offset turns with the target's yaw only, so a target that pitches or
// rolls does not swing it.
Vec3 Aim(const VirtualCamera& camera) {
    const Object& target = *camera.look_at;
    return target.Position() +
           (camera.offset_in_target_space ? TurnedWith(target, camera.look_offset) : camera.look_offset);
}

const PhaseHook kDrive{Phase::Present, &VirtualCameraDriver::Run, -100};

}  // namespace

void VirtualCamera::OnCreate() { registry.Add(*this); }
void VirtualCamera::OnDestroy() { registry.Remove(*this); }

Ref<VirtualCamera> VirtualCamera::Live() {
    Ref<VirtualCamera> best;
    for (const Ref<VirtualCamera>& camera : SceneVirtualCameras()) {
        if (!camera || !camera->IsEnabled() || !camera->object().IsActive()) continue;
        // Strictly greater, so the earlier camera in scene order wins a tie.
        if (!best || camera->priority > best->priority) best = camera;
    }
    return best;
}

void VirtualCamera::Follow(float delta) {
    Object& self = object();
    if (follow) {
        const Vec3 offset = offset_in_target_space ? TurnedWith(*follow, follow_offset) : follow_offset;
        const Vec3 wanted = follow->Position() + offset;
        // An unplaced or undamped camera snaps even when delta is zero. A damped one that is
        // already placed stays where it is at zero delta and loses its velocity.
        if (!placed_ || position_damping <= 0 || delta <= 0) {
            if (!placed_ || position_damping <= 0) self.SetPosition(wanted);
            velocity_ = {};
        } else {
            self.SetPosition(SmoothDamp(self.Position(), wanted, velocity_, position_damping, delta));
        }
    }
    if (look_at) {
        // Measured from the position just set above, so the aim fits this frame's place.
        const Vec3 direction = Aim(*this) - self.Position();
        // With the target practically at the camera there is no direction to turn to, so the
        // rotation is kept.
        if (SquaredLength(direction) > 1e-8f) {
            const Quat wanted = LookRotation(direction);
            if (!placed_ || aim_damping <= 0) {
                self.SetRotation(wanted);
            } else if (delta > 0) {
                // Exponential catch-up: about 95% of the turn in three damping times.
                self.SetRotation(Slerp(self.Rotation(), wanted, 1 - std::exp(-delta / aim_damping)));
            }
        }
    }
    placed_ = true;
}

// Cameras that are not live follow their targets too, so one that takes over is already in place
// when the blend starts.
void VirtualCameraDriver::Run() {
    const float delta = Time::Delta();
    for (const Ref<VirtualCamera>& camera : SceneVirtualCameras()) {
        if (camera && camera->IsEnabled() && camera->object().IsActive()) camera->Follow(delta);
    }
    const Ref<VirtualCamera> live = VirtualCamera::Live();
    const Ref<Camera> main = Camera::Main();
    Blend& blend = state.blend;
    if (!live || !main) {
        // With no live camera this stores null, so the next one to appear counts as the first and
        // is taken without a blend.
        blend.live = live;
        return;
    }
    Object& lens = main->object();
    if (live != blend.live) {
        // The first live camera is taken at once; later changes blend from wherever the main camera is now.
        const bool first = !blend.live;
        // Overwritten only after the line above has read the previous one.
        blend.live = live;
        blend.from_position = lens.Position();
        blend.from_rotation = lens.Rotation();
        blend.from_fov = main->field_of_view;
        blend.elapsed = 0;
        blend.seconds = first ? 0 : live->blend_in_seconds;
    }
    blend.elapsed += delta;
    // Zero seconds gives t = 1, a cut. With 0.8 seconds, 0.4 elapsed is halfway and t is 0.5.
    const float t = blend.seconds > 0 ? SmoothStep(0, 1, blend.elapsed / blend.seconds) : 1.f;
    const Object& source = live->object();
    // The start is fixed but the end is read each frame, so the blend lands on a camera that keeps
    // moving, and afterwards the main camera stays with it.
    lens.SetPosition(Lerp(blend.from_position, source.Position(), t));
    lens.SetRotation(Slerp(blend.from_rotation, source.Rotation(), t));
    main->field_of_view = Lerp(blend.from_fov, live->field_of_view, t);
}

}  // namespace engine
