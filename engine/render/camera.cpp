/*
 * Turns a camera's settings and its object's pose into pixel rectangles, matrices, rays and
 * visibility tests, and finds the cameras to draw. Cameras join a shared registry on creation and
 * leave it on destruction, and Main and AllEnabled filter it anew at each call. PixelRect feeds
 * Aspect, which feeds Projection; rays, screen points and culling all go through ViewProjection,
 * so a changed viewport or target reaches them at the next call.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <array>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/object.h"
#include "engine/core/scene_registry.h"
#include "engine/core/screen.h"

namespace engine {

namespace {

// Looked up several times a frame; a scene search would walk the whole tree after each change to it.
SceneRegistry<Camera> registry;

const std::vector<Ref<Camera>>& SceneCameras() { return registry.InSceneOrder(); }

// Registration lasts from creation to destruction, so disabled cameras and those on inactive
// objects are still listed and are filtered here.
bool IsUsable(const Ref<Camera>& camera) { return camera && camera->IsEnabled() && camera->object().IsActive(); }

}  // namespace

void Camera::OnCreate() { registry.Add(*this); }
void Camera::OnDestroy() { registry.Remove(*this); }

Ref<Camera> Camera::Main() {
    Ref<Camera> first;
    for (const Ref<Camera>& camera : SceneCameras()) {
        if (!IsUsable(camera)) continue;
        if (camera->object().tag == "MainCamera") return camera;
        // Only a fallback: the loop runs on, since a tagged camera later in scene order still
        // wins.
        if (!first) first = camera;
    }
    return first;
}

std::vector<Ref<Camera>> Camera::AllEnabled() {
    std::vector<Ref<Camera>> enabled;
    for (const Ref<Camera>& camera : SceneCameras()) {
        if (IsUsable(camera)) enabled.push_back(camera);
    }
    // Stable, so that cameras of equal depth keep their scene order and which one draws over the
    // other does not vary.
    std::stable_sort(enabled.begin(), enabled.end(),
                     [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth < b->depth; });
    return enabled;
}

Rect Camera::PixelRect() const {
    // A viewport of {0.5, 0, 0.5, 1} on an 800x600 target gives {400, 0, 400, 600}.
    const Vec2 size = target ? Vec2{target->Width(), target->Height()} : Screen::Size();
    return {viewport.x * size.x, viewport.y * size.y, viewport.width * size.x, viewport.height * size.y};
}

float Camera::Aspect() const {
    const Rect rect = PixelRect();
    return rect.height > 0 ? rect.width / rect.height : 1.f;
}

Mat4 Camera::View() const {
    // The pose without scale, inverted: a scaled parent must not squash the picture.
    return glm::inverse(Placement(object().Position(), object().Rotation()));
}

Mat4 Camera::Projection() const {
    if (orthographic) {
        const float half_width = orthographic_size * Aspect();
        return glm::orthoLH_NO(-half_width, half_width, -orthographic_size, orthographic_size, near_plane, far_plane);
    }
    // Perspective depth breaks down at a near plane of zero or less, so it is raised to 0.001. Far
    // is kept at least twice near: near 0.3 with far 0.1 draws to 0.6.
    const float near = std::max(near_plane, 1e-3f);
    return glm::perspectiveLH_NO(field_of_view * kDegToRad, Aspect(), near, std::max(far_plane, near * 2));
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    const Rect rect = PixelRect();
    // Pixels become -1 to 1 across the viewport: with x 400 and width 400, pixel 500 gives 100 /
    // 400 * 2 - 1 = -0.5. An empty viewport gives its centre.
    const Vec2 ndc{rect.width > 0 ? (pixel.x - rect.x) / rect.width * 2 - 1 : 0,
                   rect.height > 0 ? (pixel.y - rect.y) / rect.height * 2 - 1 : 0};
    const Mat4 inverse = glm::inverse(ViewProjection());
    const auto unproject = [&](float z) {
        const Vec4 point = inverse * Vec4{ndc.x, ndc.y, z, 1};
        return Vec3(point) / point.w;
    };
    const Vec3 near = unproject(-1);
    const Vec3 far = unproject(1);
    Vec3 direction = Normalized(far - near);
    if (direction == Vec3{}) direction = object().Forward();
    return {near, direction};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Rect rect = PixelRect();
    const Vec4 clip = ViewProjection() * Vec4{world, 1};
    const float distance = Dot(world - object().Position(), object().Forward());
    // Under perspective, w is zero in the camera's own plane, and this keeps the division finite.
    // Behind the camera w is negative and the picture comes out mirrored, so callers must check
    // the sign of the returned z.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    return {rect.x + (clip.x / w + 1) * 0.5f * rect.width, rect.y + (clip.y / w + 1) * 0.5f * rect.height, distance};
}

bool Camera::Sees(const Bounds& world_bounds) const { return InsideClipSpace(ViewProjection(), world_bounds); }

bool InsideClipSpace(const Mat4& m, const Bounds& box) {
    // Gribb-Hartmann planes from the rows of the matrix.
    const Vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]};
    const Vec4 row1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const Vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]};
    const Vec4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
    // Left unnormalised, as only the sign of the distance is used below.
    const std::array<Vec4, 6> planes{row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    for (const Vec4& plane : planes) {
        const Vec3 normal{plane};
        // The box corner furthest along the plane's normal.
        const Vec3 corner{normal.x >= 0 ? box.max.x : box.min.x, normal.y >= 0 ? box.max.y : box.min.y,
                          normal.z >= 0 ? box.max.z : box.min.z};
        // If even this corner is behind the plane, the whole box is. A box outside the view but
        // not wholly behind one single plane still passes, so the test may keep too much but does
        // not drop a visible box.
        if (Dot(normal, corner) + plane.w < 0) return false;
    }
    return true;
}

}  // namespace engine
