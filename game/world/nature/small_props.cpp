/*
 * Three independent props that act on their own: one is knocked over by a race car, one draws a
 * camera's view onto a mesh, and one spins.
 */
#include "game/world/nature/small_props.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"

namespace game {

void DestructableObject::OnStart() {
    this_rigidbody = object().Get<engine::Rigidbody>();
    state = OBJECT_STATE::STATIC;
}

void DestructableObject::OnTriggerEnter(engine::Collider& other) {
    if (state == OBJECT_STATE::DESTROYED || other.object().tag != "race_car") return;
    if (this_rigidbody) {
        // Physics ignores torque on a kinematic body, so it is released before the impulse.
        this_rigidbody->is_kinematic = false;
        this_rigidbody->AddTorque(Vec3(0, 0, 1) * KNOCK_TORQUE, engine::ForceMode::Impulse);
    }
    state = OBJECT_STATE::DESTROYED;
}

void MirrorObject::OnStart() {
    render_texture = std::make_shared<engine::RenderTexture>(TEXTURE_SIZE, TEXTURE_SIZE);
    if (mirror_camera) {
        mirror_camera->SetEnabled(true);
        mirror_camera->target = render_texture;
    }
    // The material reads the same texture the camera draws into, so the picture stays live without
    // an update method.
    if (mirror_mesh_renderer) mirror_mesh_renderer->InstanceMaterial().SetTexture("texture", render_texture);
}

void RotateObject::OnStart() { _transform = &object(); }

void RotateObject::OnUpdate() {
    // Scaling by frame time keeps the speed independent of the frame rate: at 90, a 0.02 second
    // frame turns 1.8 degrees.
    if (_transform) _transform->Rotate(rotate_axis * rotate_speed * engine::Time::Delta());
}

}  // namespace game
