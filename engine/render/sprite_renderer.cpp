/*
 * Late update hands the sprite to DrawEffect, and BuildDraw turns its fields into one quad already
 * in world space, which is why the mesh is drawn with an identity matrix.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/effect_material.h"
#include "engine/render/ribbon.h"

namespace engine {

void SpriteRenderer::OnLateUpdate() { DrawEffect(*this, *this); }

void SpriteRenderer::BuildDraw() {
    const Ref<Camera> camera = Camera::Main();
    // Only a camera-facing sprite depends on the camera.
    if (!camera && face_camera) return;
    std::shared_ptr<Material> drawn = material;
    if (!drawn) {
        // Trails draw with the default material too, so the sprite's texture goes on a copy, made
        // once and kept.
        if (!own_material_) own_material_ = DefaultEffectMaterial()->Copy();
        drawn = own_material_;
    }
    if (drawn->GetTexture("texture") != texture) drawn->SetTexture("texture", texture);
    const Vec3 scale = object().WorldScale();
    const Vec3 right = face_camera ? camera->object().Right() : object().Right();
    const Vec3 up = face_camera ? camera->object().Up() : object().Up();
    Mesh& mesh = ribbon::Begin(mesh_, "Sprite");
    ribbon::AppendQuad(mesh, object().Position(), {size.x * scale.x, size.y * scale.y}, color, right, up, 0, pivot);
    ribbon::Finish(mesh);
    DrawMesh(mesh_, drawn, Mat4{1}, {.layer = object().layer});
}

}  // namespace engine
