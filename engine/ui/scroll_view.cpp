/*
 * Moves a content rectangle inside a viewport, and places bar handles by their anchors to mirror
 * where it stands. Drags, the wheel, the bars and the late update all end in MoveContent, which
 * writes the anchored position, refreshes the bars and then tells listeners. A bar's event comes
 * back through SetNormalizedPosition, while the refresh sets bars silently, so the two directions
 * don't feed each other. Bounds are worked out afresh from the transforms for each query, in the
 * viewport's units.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_layout.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// How far an overstretched edge follows the finger: less and less the further it goes.
float RubberDelta(float over, float view_size) {
    if (view_size <= 0) return 0;
    // Grows with the pull but levels off towards view_size. For over = 100 and view_size = 100 it
    // is (1 - 1 / 1.55) * 100, about 35.5, with the sign of over.
    return (1 - 1 / (std::abs(over) * 0.55f / view_size + 1)) * view_size * Sign(over);
}

int ScrollbarAxis(const Scrollbar& bar) { return bar.direction == ScrollbarDirection::LeftToRight ? 0 : 1; }

}  // namespace

// Clamping comes before the comparison, so pushing further past an end that is already reached
// moves nothing and raises no event. The handle is in place before listeners run.
void Scrollbar::SetValue(float value, bool notify) {
    value = Clamp01(value);
    if (value == value_) return;
    value_ = value;
    PlaceHandle();
    if (notify) on_value_changed.Invoke(value_);
}

void Scrollbar::SetHandleSize(float size) {
    size = Clamp01(size);
    if (size == size_) return;
    size_ = size;
    PlaceHandle();
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) FollowPointer(event.position);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    if (IsInteractable()) FollowPointer(event.position);
}

void Scrollbar::FollowPointer(Vec2 pixel) {
    const std::optional<Vec2> fraction = RectOf(object()).ScreenToFraction(pixel);
    // A handle that fills the bar has no room to travel, and the division below would be by zero.
    if (!fraction || size_ >= 1) return;
    // Centres the handle on the pointer. With size_ 0.2, a press at 0.5 gives (0.5 - 0.1) / 0.8 =
    // 0.5; one at 0.05 gives a negative value, which SetValue clamps to 0.
    SetValue(((*fraction)[ScrollbarAxis(*this)] - size_ / 2) / (1 - size_));
}

void Scrollbar::PlaceHandle() {
    if (!handle_rect) return;
    const int axis = ScrollbarAxis(*this);
    Vec2 min(0, 0), max(1, 1);
    // The handle's low edge travels over what its size leaves free: value 0.5 with size 0.2 spans
    // 0.4 to 0.6.
    min[axis] = value_ * (1 - size_);
    max[axis] = min[axis] + size_;
    handle_rect->SetAnchors(min, max);
}

void ScrollView::SetOptions(const ScrollOptions& options) { options_ = options; }

RectTransform& ScrollView::Viewport() const { return viewport ? *viewport : RectOf(object()); }

namespace {

struct Bounds2 {
    Vec2 min, max;
    Vec2 Size() const { return max - min; }
};

// The content's bounds in the viewport's own units, grown to the viewport's size about its pivot when smaller.
Bounds2 ContentBounds(const RectTransform& content, const RectTransform& viewport, Vec2 view_size) {
    const Rect rect = CanvasLayout::Bounds(glm::inverse(viewport.ToCanvas()) * content.ToCanvas(), content.LocalRect());
    Bounds2 bounds{rect.Min(), rect.Max()};
    for (int axis = 0; axis < 2; ++axis) {
        const float extra = view_size[axis] - bounds.Size()[axis];
        if (extra > 0) {
            // For a view of 100, content of 60 and a pivot of 0.25, the extra 40 is split into 10
            // below and 30 above. The bounds then equal the view in size, so small content has
            // nowhere to scroll and rests where its pivot puts it.
            bounds.min[axis] -= extra * content.Pivot()[axis];
            bounds.max[axis] += extra * (1 - content.Pivot()[axis]);
        }
    }
    return bounds;
}

}  // namespace

// Returns the correction to add to content_position to bring the content back to the edge, zero on
// an axis that is within bounds or switched off. The content itself isn't moved; its bounds are
// shifted by the difference instead.
Vec2 ScrollView::Overshoot(Vec2 content_position) const {
    if (!content) return {};
    const Rect view = Viewport().LocalRect();
    Bounds2 bounds = ContentBounds(*content, Viewport(), view.Size());
    const Vec2 shift = content_position - content->AnchoredPosition();
    bounds.min += shift;
    bounds.max += shift;
    Vec2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? options_.horizontal : options_.vertical)) continue;
        // One edge per axis is enough, as the bounds are at least as large as the view and can't
        // leave a gap on both sides. With the view's minimum at 0 and the content's at 10, the
        // offset is -10.
        if (bounds.min[axis] > view.Min()[axis]) {
            offset[axis] = view.Min()[axis] - bounds.min[axis];
        } else if (bounds.max[axis] < view.Max()[axis]) {
            offset[axis] = view.Max()[axis] - bounds.max[axis];
        }
    }
    return offset;
}

Vec2 ScrollView::NormalizedPosition() const {
    if (!content) return {};
    const Rect view = Viewport().LocalRect();
    const Bounds2 bounds = ContentBounds(*content, Viewport(), view.Size());
    Vec2 position;
    for (int axis = 0; axis < 2; ++axis) {
        const float room = bounds.Size()[axis] - view.Size()[axis];
        // With content of 300, a view of 100 and the content's minimum 50 below the view's, this
        // is 50 / 200 = 0.25. Overstretched content reads below 0 or above 1. An axis with next to
        // no room reads 0 rather than dividing by it.
        position[axis] = room > 1e-3f ? (view.Min()[axis] - bounds.min[axis]) / room : 0;
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    if (!content) return;
    const Rect view = Viewport().LocalRect();
    const Bounds2 bounds = ContentBounds(*content, Viewport(), view.Size());
    Vec2 anchored = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float room = bounds.Size()[axis] - view.Size()[axis];
        if (room <= 0) continue;
        // The inverse of NormalizedPosition: with 200 of room, 0.25 wants the content's minimum 50
        // below the view's. The anchored position then moves by the distance still missing,
        // whatever the anchors and pivot are.
        const float wanted_min = view.Min()[axis] - Clamp01(position[axis]) * room;
        anchored[axis] += wanted_min - bounds.min[axis];
    }
    MoveContent(anchored);
}

// An axis that is switched off keeps its present position whatever the caller asks. A call that
// changes nothing stops early, so content at rest raises no events.
void ScrollView::MoveContent(Vec2 position) {
    if (!content) return;
    if (!options_.horizontal) position.x = content->AnchoredPosition().x;
    if (!options_.vertical) position.y = content->AnchoredPosition().y;
    if (position == content->AnchoredPosition()) return;
    content->SetAnchoredPosition(position);
    // Comes before the event, so listeners find the bars already in step with the content.
    UpdateScrollbars();
    on_value_changed.Invoke(NormalizedPosition());
}

void ScrollView::UpdateScrollbars() {
    if (!content) return;
    const Rect view = Viewport().LocalRect();
    const Bounds2 bounds = ContentBounds(*content, Viewport(), view.Size());
    const Vec2 position = NormalizedPosition();
    const Ref<Scrollbar> bars[] = {horizontal_scrollbar, vertical_scrollbar};
    for (int axis = 0; axis < 2; ++axis) {
        if (!bars[axis]) continue;
        const float size = bounds.Size()[axis] > 0 ? view.Size()[axis] / bounds.Size()[axis] : 1;
        bars[axis]->SetHandleSize(Clamp01(size));
        // Silent, because the handler added in ConnectScrollbars would scroll the content again
        // with the clamped value and cancel an elastic overstretch. Listeners on a bar therefore
        // hear of moves made through the bar, not of drags on the content.
        bars[axis]->SetValue(position[axis], false);
    }
}

std::optional<Vec2> ScrollView::PointerInViewport(Vec2 pixel) const { return Viewport().ScreenToLocal(pixel); }

// A press stops content that is still moving, even when no drag follows.
void ScrollView::OnPointerDown(const PointerEvent& /*event*/) { velocity_ = {}; }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content) return;
    // From where the finger went down, so that the content keeps under it past the drag threshold.
    const std::optional<Vec2> pointer = PointerInViewport(event.press_position);
    // Without a point on the viewport the drag doesn't begin, and OnDrag then ignores the moves
    // that follow.
    if (!pointer) return;
    dragging_ = true;
    velocity_ = {};
    drag_start_pointer_ = *pointer;
    drag_start_content_ = content->AnchoredPosition();
    // The first velocity sample in OnLateUpdate is measured from here; an older position would
    // make it jump.
    previous_position_ = drag_start_content_;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_ || !content) return;
    const std::optional<Vec2> pointer = PointerInViewport(event.position);
    if (!pointer) return;
    // Measured from the start of the drag rather than added move by move, so the rubber resistance
    // below is applied once to the full pull and doesn't build up.
    Vec2 position = drag_start_content_ + (*pointer - drag_start_pointer_);
    const Vec2 offset = Overshoot(position);
    // Puts the content at the edge first; the movement mode then decides how much of the pull to
    // give back. In a view of 100, a pull 100 too far has offset -100, and elastic movement leaves
    // the content about 35.5 past the edge.
    position += offset;
    if (options_.movement == ScrollMovement::Elastic) {
        const Vec2 view = Viewport().LocalRect().Size();
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], view[axis]);
        }
    } else if (options_.movement == ScrollMovement::Unrestricted) {
        position -= offset;
    }
    MoveContent(position);
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) { dragging_ = false; }

void ScrollView::OnScroll(const PointerEvent& event) {
    if (!content) return;
    Vec2 delta(0, -event.scroll * options_.scroll_sensitivity);
    // A list that only scrolls sideways takes the wheel on x with the sign turned: one notch at
    // sensitivity 40 gives (40, 0) instead of (0, -40).
    if (!options_.vertical && options_.horizontal) delta = {-delta.y, 0};
    Vec2 position = content->AnchoredPosition() + delta;
    // The wheel stops at the edge in elastic mode too; only a drag overstretches.
    if (options_.movement != ScrollMovement::Unrestricted) position += Overshoot(position);
    velocity_ = {};
    MoveContent(position);
}

void ScrollView::ConnectScrollbars() {
    const Ref<Scrollbar> bars[] = {horizontal_scrollbar, vertical_scrollbar};
    bool changed = false;
    for (int axis = 0; axis < 2; ++axis) {
        // Runs every frame, so bars that haven't changed are passed over. listened_ remembers
        // where the handlers sit, as the public fields may already name other bars.
        if (bars[axis] == listened_[axis]) continue;
        // Otherwise the replaced bar would go on scrolling this content.
        if (listened_[axis]) listened_[axis]->on_value_changed.Remove(*this);
        listened_[axis] = bars[axis];
        changed = true;
        if (!bars[axis]) continue;
        bars[axis]->on_value_changed.Add(*this, [this, axis](float value) {
            // Starts from the current position so that one bar leaves the other axis where it is.
            Vec2 position = NormalizedPosition();
            position[axis] = value;
            SetNormalizedPosition(position);
        });
    }
    if (changed) UpdateScrollbars();
}

void ScrollView::OnStart() { ConnectScrollbars(); }

// On unscaled time, so that lists scroll in a paused game.
void ScrollView::OnLateUpdate() {
    ConnectScrollbars();
    if (!content) return;
    const float delta = Time::UnscaledDelta();
    // The velocity sample below divides by delta.
    if (delta <= 0) return;
    Vec2 position = content->AnchoredPosition();
    if (dragging_) {
        // During a drag the content is moved by OnDrag, and this only samples its speed. Each
        // frame blends in a share of the newest sample, 20% for a frame of 0.02 seconds, which
        // evens out jerky input.
        if (options_.inertia) velocity_ = Lerp(velocity_, (position - previous_position_) / delta, delta * 10);
        previous_position_ = position;
        return;
    }
    const Vec2 offset = Overshoot(position);
    if (offset == Vec2() && velocity_ == Vec2()) return;
    for (int axis = 0; axis < 2; ++axis) {
        if (options_.movement == ScrollMovement::Elastic && std::abs(offset[axis]) < 0.1f) {
            position[axis] += offset[axis];
            velocity_[axis] = 0;
        } else if (options_.movement == ScrollMovement::Elastic && offset[axis] != 0) {
            float speed = velocity_[axis];
            // The target is the edge itself. The speed is kept in velocity_ between frames, so the
            // spring back goes on smoothly from the motion at release.
            position[axis] =
                SmoothDamp(position[axis], position[axis] + offset[axis], speed, options_.elasticity, delta);
            velocity_[axis] = speed;
        } else if (options_.inertia) {
            // The power makes the slowdown independent of the frame rate: at a rate of 0.135, two
            // frames of half a second each keep about 0.367, together 0.135 as for one whole
            // second.
            velocity_[axis] *= std::pow(options_.deceleration_rate, delta);
            // Decay alone would take very long to reach zero, and the early return above needs
            // exactly zero to let the content rest.
            if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
            position[axis] += velocity_[axis] * delta;
        } else {
            velocity_[axis] = 0;
        }
    }
    if (options_.movement == ScrollMovement::Clamped) {
        const Vec2 back = Overshoot(position);
        position += back;
        for (int axis = 0; axis < 2; ++axis) {
            // Stops only the axis that hit its edge; the other keeps its speed.
            if (back[axis] != 0) velocity_[axis] = 0;
        }
    }
    MoveContent(position);
}

}  // namespace engine
