/*
 * Stores how UI rectangles are anchored and sized, and counts changes so that canvases know when
 * to redo their layout. The field setters go through Change, which counts only real differences.
 * Getters of computed values bring the canvases up to date first, so a read straight after a write
 * sees the new result, at the cost of a layout between them.
 */
#include "engine/ui/rect_transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/object.h"
#include "engine/core/static_reset.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_layout.h"

namespace engine {

namespace {

// Indexed by the value of UiChange, so the size must match the number of its enumerators.
std::uint64_t versions[3] = {1, 1, 1};
std::uint64_t total = 1;

const StaticReset kReset{[] {
    std::fill(std::begin(versions), std::end(versions), 1);
    total = 1;
}};

// Layout is the default as the costliest and safest assumption; a setter that cannot alter sizes
// passes a lesser change.
template <class T>
RectTransform& Change(RectTransform& rect, T& field, T value, UiChange change = UiChange::Layout) {
    if (field != value) {
        field = value;
        MarkUiChanged(change, rect.object());
    }
    return rect;
}

}  // namespace

std::uint64_t UiVersion() { return total; }
std::uint64_t UiVersion(UiChange change) { return versions[static_cast<int>(change)]; }

void MarkUiChanged(UiChange change) {
    ++versions[static_cast<int>(change)];
    ++total;
}

void MarkUiChanged(UiChange change, const Object& where) {
    // No canvas holds an inactive object, and activating it changes the hierarchy, which lays everything out again.
    if (!where.IsActive()) return;
    // The nearest rectangle knows its canvas once that canvas has collected it; before that, every canvas looks.
    for (const Object* at = &where; at; at = at->Parent().get()) {
        const Ref<RectTransform> rect = at->Get<RectTransform>();
        if (!rect) continue;
        if (!rect->canvas_) break;
        // The shared count for this kind of change stays as it was, so other canvases need not
        // react, while the total still shows that something changed.
        ++CanvasLayout::State(*rect->canvas_).own_versions[static_cast<int>(change)];
        ++total;
        return;
    }
    MarkUiChanged(change);
}

RectTransform& RectOf(Object& object) {
    if (Ref<RectTransform> rect = object.Get<RectTransform>()) return *rect;
    return object.Add<RectTransform>();
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Change(*this, anchor_min_, min);
    return Change(*this, anchor_max_, max);
}

RectTransform& RectTransform::SetPivot(Vec2 pivot) { return Change(*this, pivot_, pivot); }
RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
    return Change(*this, anchored_position_, position, UiChange::Placement);
}
RectTransform& RectTransform::SetSizeDelta(Vec2 delta) { return Change(*this, size_delta_, delta); }

RectTransform& RectTransform::Stretch(float inset) {
    SetAnchors({0, 0}, {1, 1});
    SetAnchoredPosition({});
    // The size is relative to the anchors' span, so an inset of 10 in a 300 x 200 parent gives a
    // delta of -20 on both axes and a size of 280 x 180.
    return SetSizeDelta(Vec2(-2 * inset));
}

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    SetAnchors(anchor, anchor);
    // With the pivot on the anchor, the position is an offset between matching points: anchor
    // {0.5, 1} and position {0, -20} put the top edge 20 units below the parent's top.
    SetPivot(anchor);
    SetAnchoredPosition(position);
    return SetSizeDelta(size);
}

RectTransform& RectTransform::SetSize(int axis, float size) {
    const float parent = CanvasLayout::ParentRect(*this).Size()[axis];
    Vec2 delta = size_delta_;
    // Takes off what the anchors already span: for a size of 150 in a parent 400 wide with anchors
    // at 0.25 and 0.75, the delta is 150 - 200 = -50. The result holds for the parent's present
    // size; stretched anchors follow it when it changes.
    delta[axis] = size - parent * (anchor_max_[axis] - anchor_min_[axis]);
    return SetSizeDelta(delta);
}

Vec3 RectTransform::LocalScale() const { return object().LocalScale(); }

float RectTransform::LocalRotation() const { return object().LocalEuler().z; }

RectTransform& RectTransform::SetLocalScale(Vec3 scale) {
    if (object().LocalScale() != scale) {
        object().SetLocalScale(scale);
        MarkUiChanged(UiChange::Placement, object());
    }
    return *this;
}

RectTransform& RectTransform::SetLocalRotation(float degrees) {
    // Replaces the whole local rotation, including any tilt about x or y.
    object().SetLocalRotation(AngleAxis(degrees, kForward));
    MarkUiChanged(UiChange::Placement, object());
    return *this;
}

Rect RectTransform::LocalRect() const {
    Canvas::UpdateAll();
    return rect_;
}

const Mat4& RectTransform::ToCanvas() const {
    Canvas::UpdateAll();
    return to_canvas_;
}

Rect RectTransform::ScreenRect() const {
    const Ref<Canvas> canvas = GetCanvas();
    // An object outside every canvas has no place on screen and gets an empty rectangle.
    if (!canvas) return {};
    return CanvasLayout::ScreenBounds(*canvas, ToCanvas(), LocalRect());
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 pixel) const {
    const Ref<Canvas> canvas = GetCanvas();
    if (!canvas) return std::nullopt;
    return CanvasLayout::ScreenToLocal(*canvas, ToCanvas(), pixel);
}

std::optional<Vec2> RectTransform::ScreenToFraction(Vec2 pixel) const {
    const std::optional<Vec2> local = ScreenToLocal(pixel);
    const Rect rect = LocalRect();
    // An empty rectangle has no fractions and would divide by zero. Otherwise, a point at (25, 0)
    // in a 100 x 40 rectangle with a centred pivot gives (0.75, 0.5); points outside give values
    // below 0 or above 1.
    if (!local || rect.width <= 0 || rect.height <= 0) return std::nullopt;
    return (*local - rect.Min()) / rect.Size();
}

Ref<Canvas> RectTransform::GetCanvas() const {
    Canvas::UpdateAll();
    return canvas_;
}

// Counts for all canvases, since a rectangle just enabled may not have been collected by one yet.
void RectTransform::OnEnable() { MarkUiChanged(); }
void RectTransform::OnDisable() { MarkUiChanged(); }

// Changes one axis of a copy and passes it to the ordinary setter, so the other axis keeps its
// value and the change is counted. Returns false for a name it does not know.
bool RectTransform::SetAnimated(std::string_view property, float value) {
    const auto set = [&](auto setter, Vec2 current, int axis) {
        current[axis] = value;
        (this->*setter)(current);
        return true;
    };
    if (property == "anchored.x") return set(&RectTransform::SetAnchoredPosition, anchored_position_, 0);
    if (property == "anchored.y") return set(&RectTransform::SetAnchoredPosition, anchored_position_, 1);
    if (property == "size.x") return set(&RectTransform::SetSizeDelta, size_delta_, 0);
    if (property == "size.y") return set(&RectTransform::SetSizeDelta, size_delta_, 1);
    for (int axis = 0; axis < 3; ++axis) {
        if (property == std::string("scale.") + "xyz"[axis]) {
            Vec3 scale = LocalScale();
            scale[axis] = value;
            SetLocalScale(scale);
            return true;
        }
    }
    return false;
}

// Answers to the same names as SetAnimated, so a new property belongs in both. It reads stored
// values and needs no layout.
std::optional<float> RectTransform::GetAnimated(std::string_view property) const {
    if (property == "anchored.x") return anchored_position_.x;
    if (property == "anchored.y") return anchored_position_.y;
    if (property == "size.x") return size_delta_.x;
    if (property == "size.y") return size_delta_.y;
    for (int axis = 0; axis < 3; ++axis) {
        if (property == std::string("scale.") + "xyz"[axis]) return LocalScale()[axis];
    }
    return std::nullopt;
}

}  // namespace engine
