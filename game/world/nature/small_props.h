#pragma once

// The town's small props: things a race car knocks over, a mirror that shows a live picture and a prop that spins.
// They have no operations of their own; they act when they start, every frame or on a trigger.

#include "engine/physics/contacts.h"
#include "game/core/engine_names.h"

namespace engine {
class RenderTexture;
}

namespace game {

// Knocked over once by a race car.
class DestructableObject : public Component, public engine::ContactReceiver {
public:
    enum class OBJECT_STATE { STATIC = 0, DESTROYED = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(OBJECT_STATE, STATIC, DESTROYED)

    static constexpr float KNOCK_TORQUE = 6;  // newton metres, about the world's forward axis

    OBJECT_STATE state = OBJECT_STATE::STATIC;

private:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

    Ref<engine::Rigidbody> this_rigidbody;
};

// Shows what its camera sees, 256 pixels square.
class MirrorObject : public Component {
public:
    static constexpr int TEXTURE_SIZE = 256;

    Ref<engine::Camera> mirror_camera;
    Ref<engine::MeshRenderer> mirror_mesh_renderer;

private:
    void OnStart() override;

    std::shared_ptr<engine::RenderTexture> render_texture;
};

// Turns about its own axes by rotate_axis × rotate_speed degrees a second.
class RotateObject : public Component {
public:
    Vec3 rotate_axis{0, 1, 0};
    float rotate_speed = 90;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Object> _transform;
};

}  // namespace game
