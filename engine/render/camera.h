#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/maths.h"
#include "engine/render/render_texture.h"

namespace engine {

enum class CameraClear {
    Sky,        // a vertical gradient from sky_horizon to sky_top
    Color,      // background
    DepthOnly,  // draws over what earlier cameras drew
    // Depth alone, for a view that what it draws hides whole, as a floor running past every edge does: each of its
    // samples is drawn anew every frame, so a colour clear of them would be paid for nothing.
    Covered,
    Nothing,
};

// A view of the world, drawn in depth order onto its viewport of the screen or into its target texture. It looks
// along its object's +z with +y up, left-handed; screen pixels count from the bottom left. Everything that is not
// drawing (matrices, rays, projections) works headless too.
class Camera : public BuiltInComponent {
public:
    bool orthographic = false;
    float field_of_view = 60;     // vertical, in degrees, for perspective
    float orthographic_size = 5;  // half the view's height, in world units
    // Orthographic views may have a negative near plane, which sees and picks what is behind the camera's plane.
    float near_plane = 0.3f;
    float far_plane = 500;

    CameraClear clear = CameraClear::Sky;
    Color background = Color::Hex(0x9fd8f0);
    Color sky_top = Color::Hex(0x5cb4ec);
    Color sky_horizon = Color::Hex(0xcdeaf2);

    LayerMask culling_mask = LayerMask::All();
    float depth = 0;                        // lower draws first
    Rect viewport{0, 0, 1, 1};              // a fraction of the screen or target, from the bottom left
    std::shared_ptr<RenderTexture> target;  // set draws there instead of the screen

    // The enabled camera tagged "MainCamera", else the first enabled one; empty when there is none.
    static Ref<Camera> Main();
    // Enabled cameras in drawing order.
    static std::vector<Ref<Camera>> AllEnabled();

    // The viewport in pixels of the screen or of the target.
    Rect PixelRect() const;
    float Aspect() const;

    Mat4 View() const;
    Mat4 Projection() const;
    Mat4 ViewProjection() const { return Projection() * View(); }

    // From a pixel of the screen (or target), bottom-left origin. Orthographic rays start on the near plane.
    Ray ScreenPointToRay(Vec2 pixel) const;
    // x and y in pixels, z the distance in front of the camera along its forward axis (negative behind it).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // Whether the box is at least partly inside the view.
    bool Sees(const Bounds& world_bounds) const;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

// Whether any of the box may lie inside the clip volume of a view-projection matrix.
bool InsideClipSpace(const Mat4& view_projection, const Bounds& world_bounds);

}  // namespace engine
