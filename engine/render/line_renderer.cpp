/*
 * Passes the component to DrawEffect at each late update, and in BuildDraw turns the points into a
 * strip facing the main camera, refilling the mesh it keeps.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/effect_material.h"
#include "engine/render/ribbon.h"

namespace engine {

void LineRenderer::OnLateUpdate() {
    if (points.size() >= 2) DrawEffect(*this, *this);
}

void LineRenderer::BuildDraw() {
    if (points.size() < 2) return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    std::vector<Vec3> path = points;
    if (loop) path.push_back(points.front());
    // The whole length is needed before the strip is built, as width and colour follow the share
    // of it: 1 unit into a line of 4 gives 0.25. Points that all coincide stay at 0.
    float total = 0;
    for (std::size_t i = 1; i < path.size(); ++i) total += Distance(path[i - 1], path[i]);
    std::vector<ribbon::Point> strip;
    float along = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i > 0) along += Distance(path[i - 1], path[i]);
        const float t = total > 0 ? along / total : 0;
        strip.push_back({path[i], Lerp(start_width, end_width, t), colors.Evaluate(t), along});
    }
    const Mat4 placement = world_space ? Mat4{1} : object().WorldMatrix();
    // The eye has to be in the points' space, because placement moves the strip only after it is
    // built.
    const Vec3 eye = world_space ? camera->object().Position() : object().ToLocal(camera->object().Position());
    Mesh& mesh = ribbon::Begin(mesh_, "Line");
    ribbon::AppendStrip(mesh, strip, eye);
    ribbon::Finish(mesh);
    DrawMesh(mesh_, material ? material : DefaultEffectMaterial(), placement, {.layer = object().layer});
}

}  // namespace engine
