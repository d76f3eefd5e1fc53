/*
 * Scales the object's rectangle through a small state machine: PopIn and PopOut set the phase and
 * clock, and OnUpdate plays them.
 */
#include "content/kit/widgets/pop.h"

#include "content/kit/widgets/ui_sound.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

namespace kit {

// With an overshoot of 1.9, t = 0.5 already gives about 1.11.
float BackOut(float t, float overshoot) {
    t = engine::Clamp01(t) - 1;
    return 1 + t * t * ((overshoot + 1) * t + overshoot);
}

void Pop::PopIn() {
    phase_ = Phase::In;
    // Negative time is the delay; the scale stays 0 until it has passed.
    time_ = -delay;
    // Popping in again during an exit drops that exit's callback uncalled.
    done_ = {};
    SetScale(0);
    if (sound) PlayUiSound(object(), "pop_in");
}

void Pop::PopOut(engine::Callback<> done) {
    if (!object().IsActive()) {
        done();
        return;
    }
    phase_ = Phase::Out;
    time_ = 0;
    done_ = std::move(done);
}

void Pop::OnEnable() { PopIn(); }

void Pop::OnUpdate() {
    if (phase_ == Phase::Still) return;
    time_ += engine::Time::UnscaledDelta();
    if (phase_ == Phase::In) {
        const float t = time_ / std::max(seconds, 1e-3f);
        SetScale(time_ <= 0 ? 0 : t >= 1 ? 1 : BackOut(t, overshoot));
        if (t >= 1) phase_ = Phase::Still;
        return;
    }
    // Out: a quick swell to 108 %, then an ease-in to nothing.
    const float t = engine::Clamp01(time_ / std::max(out_seconds, 1e-3f));
    const float swell = 0.25f;
    const float scale =
        t < swell ? engine::Lerp(1, 1.08f, t / swell) : 1.08f * (1 - std::pow((t - swell) / (1 - swell), 2.f));
    SetScale(scale);
    if (t >= 1) {
        phase_ = Phase::Still;
        // Moved out and cleared first, since `done` may destroy this object, as Burst's does, or
        // start another pop.
        auto done = std::move(done_);
        done_ = {};
        object().SetActive(false);
        done();
    }
}

void Pop::SetScale(float scale) {
    scale = std::max(scale, 0.f);
    engine::RectOf(object()).SetLocalScale({scale, scale, 1});
}

}  // namespace kit
