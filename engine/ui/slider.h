#pragma once

#include "engine/core/event_list.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

struct SliderRange {
    float min = 0;
    float max = 1;
    bool whole_numbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
};

// A value picked by pressing or dragging along its rectangle. The fill rectangle's anchors span from the start to the
// value; the handle's anchors sit at the value. Both should be children of the slider's object or below.
class Slider final : public Selectable, public DragHandler {
public:
    Ref<RectTransform> fill_rect;
    Ref<RectTransform> handle_rect;
    EventList<float> on_value_changed;

    const SliderRange& Range() const { return range_; }
    void SetRange(const SliderRange& range);
    float Value() const { return value_; }
    float NormalizedValue() const;
    void SetValue(float value, bool notify = true);
    void SetNormalizedValue(float normalized, bool notify = true);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnStart() override;
    void FollowPointer(Vec2 pixel);
    void PlaceVisuals();

    SliderRange range_;
    float value_ = 0;
};

}  // namespace engine
