/*
 * Steps a position between 0 and 1 towards the toggle's side while the two differ, then derives
 * the knob's place, the colours and the picture from that one number.
 */
#include "content/kit/widgets/switch_knob.h"

#include "content/kit/widgets/widget_parts.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace kit {

void SwitchKnob::OnStart() {
    if (toggle) position_ = toggle->IsOn() ? 1 : 0;
    Show();
}

void SwitchKnob::OnUpdate() {
    if (!toggle) return;
    const float target = toggle->IsOn() ? 1 : 0;
    if (position_ == target) return;
    // Crossing takes `seconds`: at 0.15, a 0.015 s frame moves 0.1. The floor keeps zero from
    // dividing.
    position_ = engine::MoveTowards(position_, target, engine::Time::UnscaledDelta() / std::max(seconds, 1e-3f));
    Show();
}

void SwitchKnob::Show() {
    // Eased, so that the knob snaps into its end.
    const float t = engine::SmoothStep(0, 1, position_);
    if (knob) {
        knob->SetAnchors({t, 0.5f}, {t, 0.5f}).SetPivot({t, 0.5f});
        // Points inwards at both ends: margin 8 gives +8 off, 0 halfway, -8 on.
        knob->SetAnchoredPosition({margin * (1 - 2 * t), knob->AnchoredPosition().y});
    }
    const engine::Color color = engine::Lerp(track_off, track_on, t);
    if (track) track->SetColor(color);
    if (track_rim) track_rim->SetColor(detail::RimColor(color));
    if (picture) picture->SetText(position_ >= 0.5f ? picture_on : picture_off);
}

}  // namespace kit
