#pragma once

#include "engine/core/event_list.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;

enum class ScrollMovement { Unrestricted, Elastic, Clamped };
enum class ScrollbarDirection { LeftToRight, BottomToTop };

struct ScrollOptions {
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    float elasticity = 0.1f;  // seconds to spring back from beyond the edge
    bool inertia = true;
    float deceleration_rate = 0.135f;  // velocity kept after one second
    float scroll_sensitivity = 40;     // canvas units per wheel notch
};

// A bar whose handle shows and sets a scroll position. Its handle's anchors span `size` of the bar at `value`.
class Scrollbar final : public Selectable, public DragHandler {
public:
    Ref<RectTransform> handle_rect;
    ScrollbarDirection direction = ScrollbarDirection::BottomToTop;
    EventList<float> on_value_changed;

    float Value() const { return value_; }
    float HandleSize() const { return size_; }
    void SetValue(float value, bool notify = true);
    void SetHandleSize(float size);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void FollowPointer(Vec2 pixel);
    void PlaceHandle();

    float value_ = 0;
    float size_ = 0.2f;
};

// Moves its content within its viewport by dragging and the wheel. Give the viewport a Mask to clip. The normalised
// position is 0 at the content's left or bottom edge and 1 at its right or top.
class ScrollView final : public BuiltInComponent, public DragHandler, public ScrollHandler, public PointerDownHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // its own object when none
    Ref<Scrollbar> horizontal_scrollbar;
    Ref<Scrollbar> vertical_scrollbar;
    EventList<Vec2> on_value_changed;

    const ScrollOptions& Options() const { return options_; }
    void SetOptions(const ScrollOptions& options);

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    Vec2 Velocity() const { return velocity_; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    RectTransform& Viewport() const;
    // How far the content lies beyond the viewport's edges for a given content position, in canvas units.
    Vec2 Overshoot(Vec2 content_position) const;
    void MoveContent(Vec2 position);
    void UpdateScrollbars();
    // Follows the bars named in the fields, which may change at any time.
    void ConnectScrollbars();
    std::optional<Vec2> PointerInViewport(Vec2 pixel) const;

    ScrollOptions options_;
    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 drag_start_pointer_;
    Vec2 drag_start_content_;
    Vec2 previous_position_;
    Ref<Scrollbar> listened_[2];
};

}  // namespace engine
