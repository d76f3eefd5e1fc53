#pragma once

#include "engine/core/animated.h"
#include "engine/core/component.h"
#include "engine/core/maths.h"

namespace engine {

class Canvas;
class Object;

// What a change can alter, from the least work for the canvases to the most: what is drawn, where rectangles sit,
// or how big they are.
enum class UiChange { Paint, Placement, Layout };

// Where a UI object sits within its parent's rectangle, in canvas units. Each object of a canvas may carry one; an
// object without one fills its parent. The canvas computes every rectangle when something changed, so read the
// results at any time: they are brought up to date on demand.
//
// The rectangle: each anchor is a point of the parent's rectangle (0..1 on each axis); the size is the distance
// between them plus size_delta, and the pivot (0..1 of the rectangle) sits at the anchors' point for the pivot plus
// anchored_position. The object's local rotation and scale apply about the pivot; its local position is not used.
// Set rotation and scale through SetLocalScale and SetLocalRotation here (or by animation), not on the object.
class RectTransform final : public BuiltInComponent, public AnimatedProperties {
public:
    Vec2 AnchorMin() const { return anchor_min_; }
    Vec2 AnchorMax() const { return anchor_max_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 AnchoredPosition() const { return anchored_position_; }
    Vec2 SizeDelta() const { return size_delta_; }

    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    RectTransform& SetPivot(Vec2 pivot);
    RectTransform& SetAnchoredPosition(Vec2 position);
    RectTransform& SetSizeDelta(Vec2 delta);
    // Fills the parent, less an inset on every side.
    RectTransform& Stretch(float inset = 0);
    // Anchors and pivot at one point of the parent, with a fixed size: Place({0.5f, 1}, {0, -20}, {300, 80}).
    RectTransform& Place(Vec2 anchor, Vec2 position, Vec2 size);
    // Sets size_delta so that the rectangle has this size along one axis (0 = x, 1 = y) for the current parent.
    RectTransform& SetSize(int axis, float size);

    Vec3 LocalScale() const;
    float LocalRotation() const;  // degrees about the view axis, counter-clockwise
    RectTransform& SetLocalScale(Vec3 scale);
    RectTransform& SetLocalRotation(float degrees);

    // Computed. The rectangle in its own units, with the pivot at the origin.
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    // From its own units to the canvas's, and the bounds of its rectangle there.
    const Mat4& ToCanvas() const;
    // Bounds in screen pixels; for a world-space canvas through the main camera.
    Rect ScreenRect() const;
    // A screen point in its own units, where the pointer's ray meets its plane; nothing when it misses.
    std::optional<Vec2> ScreenToLocal(Vec2 pixel) const;
    // The same as a fraction of its rectangle, 0..1 from its bottom-left corner inside it.
    std::optional<Vec2> ScreenToFraction(Vec2 pixel) const;
    // The canvas that lays this out; none when it is outside every active canvas.
    Ref<Canvas> GetCanvas() const;

    bool SetAnimated(std::string_view property, float value) override;
    std::optional<float> GetAnimated(std::string_view property) const override;

private:
    friend class CanvasLayout;
    friend void MarkUiChanged(UiChange change, const Object& where);

    void OnEnable() override;
    void OnDisable() override;

    Vec2 anchor_min_{0.5f, 0.5f};
    Vec2 anchor_max_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchored_position_;
    Vec2 size_delta_{100, 100};

    // Written by the layout.
    Rect rect_;
    Mat4 to_canvas_{1};
    Ref<Canvas> canvas_;
};

// The object's RectTransform, added when it has none.
RectTransform& RectOf(Object& object);

// Bumped by every change to the UI; canvases compare them to know how much to redo.
std::uint64_t UiVersion();
std::uint64_t UiVersion(UiChange change);  // the changes that every canvas must look at
void MarkUiChanged(UiChange change = UiChange::Layout);
// A change to this object, which only the canvas that lays it out needs to redo.
void MarkUiChanged(UiChange change, const Object& where);

}  // namespace engine
