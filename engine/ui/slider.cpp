/*
 * Turns a pointer position along the slider's rectangle into a value, and the value into anchors
 * for the fill and the handle. Pointer input passes through SetNormalizedValue to SetValue, which
 * stores the value, places the visuals and then notifies. The direction matters only where pixels
 * or anchors are involved; the value itself doesn't depend on it.
 */
#include "engine/ui/slider.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

bool IsVertical(SliderDirection direction) {
    return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
}

bool IsReversed(SliderDirection direction) {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

}  // namespace

void Slider::SetRange(const SliderRange& range) {
    range_ = range;
    // Silent even when the new range moves the value, as when 0 becomes 5 in a range of 5 to 10.
    SetValue(value_, false);
    // Needed though SetValue also places them: an unchanged value returns early there, yet its
    // share of the new range or its direction may differ.
    PlaceVisuals();
}

float Slider::NormalizedValue() const {
    if (range_.max == range_.min) return 0;
    return Clamp01(InverseLerp(range_.min, range_.max, value_));
}

void Slider::SetValue(float value, bool notify) {
    // The bounds are sorted because min may be above max, which makes the value fall along the
    // slider.
    value = Clamp(value, std::min(range_.min, range_.max), std::max(range_.min, range_.max));
    if (range_.whole_numbers) value = Round(value);
    if (value == value_) return;
    value_ = value;
    PlaceVisuals();
    if (notify) on_value_changed.Invoke(value_);
}

void Slider::SetNormalizedValue(float normalized, bool notify) {
    SetValue(range_.min + (range_.max - range_.min) * Clamp01(normalized), notify);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) FollowPointer(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsInteractable()) FollowPointer(event.position);
}

void Slider::FollowPointer(Vec2 pixel) {
    const std::optional<Vec2> fraction = RectOf(object()).ScreenToFraction(pixel);
    if (!fraction) return;
    float t = (*fraction)[IsVertical(range_.direction) ? 1 : 0];
    if (IsReversed(range_.direction)) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::PlaceVisuals() {
    const int axis = IsVertical(range_.direction) ? 1 : 0;
    const bool reversed = IsReversed(range_.direction);
    const float t = NormalizedValue();
    // A reversed slider at 0.3 has its handle at 0.7 and its fill from 0.7 to 1.
    const float at = reversed ? 1 - t : t;
    if (fill_rect) {
        Vec2 min(0, 0), max(1, 1);
        if (reversed) {
            min[axis] = at;
        } else {
            max[axis] = at;
        }
        fill_rect->SetAnchors(min, max);
    }
    if (handle_rect) {
        Vec2 min(0, 0), max(1, 1);
        min[axis] = max[axis] = at;
        handle_rect->SetAnchors(min, max);
    }
}

void Slider::OnStart() {
    Selectable::OnStart();
    SetValue(value_, false);
    PlaceVisuals();
}

}  // namespace engine
