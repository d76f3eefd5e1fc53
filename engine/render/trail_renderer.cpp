/*
 * Records where the object has been and draws the points as a ribbon that ages along its length.
 * Each late update expires old points, may record a new one at the front, and asks for a draw
 * while any remain; BuildDraw then runs from the object back to the oldest.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/effect_material.h"
#include "engine/render/ribbon.h"

namespace engine {

void TrailRenderer::OnLateUpdate() {
    // Births and ages are measured on this clock, so scaled or unscaled time applies to both
    // alike.
    clock_ += unscaled_time ? Time::UnscaledDelta() : Time::Delta();
    const Vec3 here = object().Position();
    std::erase_if(points_, [&](const Point& point) { return clock_ - point.born >= time; });
    if (emitting && (points_.empty() || Distance(points_.front().position, here) >= min_distance)) {
        points_.push_front({here, clock_});
    }
    if (!points_.empty()) DrawEffect(*this, *this);
}

void TrailRenderer::BuildDraw() {
    if (points_.empty()) return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 here = object().Position();
    // The newest point follows the object between recordings, so the ribbon never lags behind it.
    std::vector<ribbon::Point> strip;
    strip.push_back({here, start_width, colors.Evaluate(0), 0});
    float along = 0;
    Vec3 previous = here;
    for (const Point& point : points_) {
        // With time 0.5, a point born 0.25 seconds ago has age 0.5 and half the way from start to
        // end width. The lower bound avoids dividing by zero.
        const float age = std::clamp((clock_ - point.born) / std::max(time, 1e-3f), 0.f, 1.f);
        along += Distance(previous, point.position);
        previous = point.position;
        // Points still at the object's position would repeat the first strip point.
        if (along == 0) continue;
        strip.push_back({point.position, Lerp(start_width, end_width, age), colors.Evaluate(age), along});
    }
    Mesh& mesh = ribbon::Begin(mesh_, "Trail");
    ribbon::AppendStrip(mesh, strip, camera->object().Position());
    ribbon::Finish(mesh);
    DrawMesh(mesh_, material ? material : DefaultEffectMaterial(), Mat4{1}, {.layer = object().layer});
}

}  // namespace engine
