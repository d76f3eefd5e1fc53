/*
 * Writes a changed count into the text and starts a bump, which the updates then play on the
 * picture.
 */
#include "content/kit/widgets/counter_badge.h"

#include <fmt/format.h>

#include <utility>

#include "content/kit/widgets/ui_sound.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace kit {

void CounterBadge::SetValue(int value) {
    // `shown_` lets a first value of 0 through, though it equals the initial `value_`.
    if (shown_ && value == value_) return;
    value_ = value;
    if (number) number->SetText(fmt::format("{}", value));
    // The first value is just shown; every change after it is celebrated.
    if (std::exchange(shown_, true)) {
        bump_left_ = bump_seconds;
        PlayUiSound(object(), "coin");
    }
}

void CounterBadge::OnUpdate() {
    if (bump_left_ <= 0 || !picture) return;
    bump_left_ = std::max(0.f, bump_left_ - engine::Time::UnscaledDelta());
    const float t = 1 - bump_left_ / bump_seconds;
    // The sine is zero at both ends, so the picture returns to scale 1; halfway it is about 1.26.
    const float scale = 1 + 0.35f * std::sin(t * engine::kPi) * (1 - t * 0.5f);
    picture->SetLocalScale({scale, scale, 1});
}

}  // namespace kit
