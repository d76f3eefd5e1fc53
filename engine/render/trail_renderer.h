#pragma once

#include <deque>
#include <memory>

#include "engine/core/component.h"
#include "engine/render/draw_mesh.h"
#include "engine/render/gradient.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

// A fading ribbon left behind a moving object. Points are recorded after the late updates, headless too.
class TrailRenderer : public Component, private DrawnEffect {
public:
    float time = 0.5f;                     // seconds a point lives
    float min_distance = 0.1f;             // world units between recorded points
    float start_width = 0.3f;              // at the object, world units
    float end_width = 0;                   // at the oldest point
    Gradient colors = Gradient::Fade({});  // along the age, 0 at the object
    bool emitting = true;
    bool unscaled_time = false;
    std::shared_ptr<Material> material;

    void Clear() { points_.clear(); }
    int PointCount() const { return static_cast<int>(points_.size()); }

private:
    struct Point {
        Vec3 position;
        float born = 0;
    };

    void OnEnable() override { points_.clear(); }
    void OnLateUpdate() override;
    void BuildDraw() override;

    std::deque<Point> points_;
    float clock_ = 0;
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
