/*
 * Builds the triangles of lines, trails and sprites anew each frame and hands them to DrawMesh on
 * the object's layer. Each component refills a mesh of its own through Fresh, appends strips or
 * quads with the ribbon functions and finishes the mesh before it is queued. Lines and trails are
 * shaped for the main camera's eye, so they draw nothing without one; a sprite needs it only to
 * face it.
 */
#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/draw_mesh.h"
#include "engine/render/effect_material.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/ribbon.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"

namespace engine {

namespace {

// Reuses one Mesh object, so the vectors keep their capacity and the GPU cache, keyed by address,
// keeps its buffers. One empty sub-mesh is left to be filled.
Mesh& Fresh(std::shared_ptr<Mesh>& mesh, const char* name) {
    if (!mesh) mesh = std::make_shared<Mesh>(name);
    mesh->positions.clear();
    mesh->normals.clear();
    mesh->colors.clear();
    mesh->uvs.clear();
    mesh->sub_meshes.assign(1, {});
    return *mesh;
}

}  // namespace

void LineRenderer::OnLateUpdate() {
    if (!Renderer::HasContext() || points.size() < 2) return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    std::vector<Vec3> path = points;
    if (loop) path.push_back(points.front());
    float total = 0;
    // The whole length is needed first, because width and colour follow distance and not point
    // count: points at 0, 1 and 4 get t of 0, 0.25 and 1.
    for (std::size_t i = 1; i < path.size(); ++i) total += Distance(path[i - 1], path[i]);
    std::vector<ribbon::Point> strip;
    float along = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i > 0) along += Distance(path[i - 1], path[i]);
        const float t = total > 0 ? along / total : 0;
        strip.push_back({path[i], Lerp(start_width, end_width, t), colors.Evaluate(t), along});
    }
    const Mat4 placement = world_space ? Mat4{1} : object().WorldMatrix();
    // The eye must be in the same space as the points; local points are taken to the world only by
    // the placement.
    const Vec3 eye = world_space ? camera->object().Position() : object().ToLocal(camera->object().Position());
    Mesh& mesh = Fresh(mesh_, "Line");
    ribbon::AppendStrip(mesh, strip, eye);
    ribbon::Finish(mesh);
    DrawMesh(mesh_, material ? material : DefaultEffectMaterial(), placement, {.layer = object().layer});
}

void TrailRenderer::OnLateUpdate() {
    clock_ += unscaled_time ? Time::UnscaledDelta() : Time::Delta();
    const Vec3 here = object().Position();
    // Ageing and recording come before the context and camera checks, so the trail's state moves
    // on even when nothing is drawn.
    std::erase_if(points_, [&](const Point& point) { return clock_ - point.born >= time; });
    if (emitting && (points_.empty() || Distance(points_.front().position, here) >= min_distance)) {
        // Newest first: the distance test above and the strip below both rely on this order.
        points_.push_front({here, clock_});
    }
    if (!Renderer::HasContext() || points_.empty()) return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // The newest point follows the object between recordings, so the ribbon never lags behind it.
    std::vector<ribbon::Point> strip;
    strip.push_back({here, start_width, colors.Evaluate(0), 0});
    float along = 0;
    Vec3 previous = here;
    for (const Point& point : points_) {
        // With a time of 2, a point recorded 0.5 seconds ago has age 0.25. The floor avoids
        // dividing by zero.
        const float age = std::clamp((clock_ - point.born) / std::max(time, 1e-3f), 0.f, 1.f);
        along += Distance(previous, point.position);
        previous = point.position;
        // Points still at the object's position would add a segment of no length, so they are
        // skipped.
        if (along == 0) continue;
        strip.push_back({point.position, Lerp(start_width, end_width, age), colors.Evaluate(age), along});
    }
    Mesh& mesh = Fresh(mesh_, "Trail");
    ribbon::AppendStrip(mesh, strip, camera->object().Position());
    ribbon::Finish(mesh);
    DrawMesh(mesh_, material ? material : DefaultEffectMaterial(), Mat4{1}, {.layer = object().layer});
}

void SpriteRenderer::OnLateUpdate() {
    if (!Renderer::HasContext()) return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera && face_camera) return;
    std::shared_ptr<Material> drawn = material;
    if (!drawn) {
        // A copy, because the sprite's texture is set on it, and on the shared material that would
        // change every effect using it.
        if (!own_material_) own_material_ = DefaultEffectMaterial()->Copy();
        drawn = own_material_;
    }
    if (drawn->GetTexture("texture") != texture) drawn->SetTexture("texture", texture);
    const Vec3 scale = object().WorldScale();
    const Vec3 right = face_camera ? camera->object().Right() : object().Right();
    const Vec3 up = face_camera ? camera->object().Up() : object().Up();
    Mesh& mesh = Fresh(mesh_, "Sprite");
    ribbon::AppendQuad(mesh, object().Position(), {size.x * scale.x, size.y * scale.y}, color, right, up, 0, pivot);
    ribbon::Finish(mesh);
    DrawMesh(mesh_, drawn, Mat4{1}, {.layer = object().layer});
}

}  // namespace engine
