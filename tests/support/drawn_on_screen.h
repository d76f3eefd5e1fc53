#pragma once

// The screen box of what is drawn of an object and its children, as the main camera shows it: DrawnOnScreen from the
// corners of each mesh's box, which may stand out past the shape; TightlyDrawnOnScreen from the meshes' own points.

#include <glm/glm.hpp>

#include "engine/core/maths.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace tests {

inline engine::Rect DrawnOnScreen(const engine::Object& root) {
    engine::Vec2 low{1e9f}, high{-1e9f};
    for (const engine::Ref<engine::MeshRenderer>& renderer : root.GetAllInChildren<engine::MeshRenderer>()) {
        const engine::Bounds bounds = renderer->WorldBounds();
        for (int i = 0; i < 8; ++i) {
            const engine::Vec3 corner{i & 1 ? bounds.max.x : bounds.min.x, i & 2 ? bounds.max.y : bounds.min.y,
                                      i & 4 ? bounds.max.z : bounds.min.z};
            const engine::Vec3 seen = engine::Camera::Main()->WorldToScreenPoint(corner);
            low = glm::min(low, engine::Vec2{seen.x, seen.y});
            high = glm::max(high, engine::Vec2{seen.x, seen.y});
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

inline engine::Rect TightlyDrawnOnScreen(const engine::Object& root) {
    engine::Vec2 low{1e9f}, high{-1e9f};
    for (const engine::Ref<engine::MeshRenderer>& renderer : root.GetAllInChildren<engine::MeshRenderer>()) {
        if (!renderer->mesh) continue;
        const engine::Mat4& placement = renderer->object().WorldMatrix();
        for (const engine::Vec3& local : renderer->mesh->positions) {
            const engine::Vec3 seen =
                engine::Camera::Main()->WorldToScreenPoint(engine::TransformPoint(placement, local));
            low = glm::min(low, engine::Vec2{seen.x, seen.y});
            high = glm::max(high, engine::Vec2{seen.x, seen.y});
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace tests
