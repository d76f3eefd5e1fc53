/*
 * Drives every sparkle's place, spin, size and fade from one clock, then hands the exit to the Pop
 * on the same object, or destroys the object directly when there is none.
 */
#include "content/kit/widgets/burst.h"

#include "content/kit/widgets/pop.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace kit {

void Burst::OnUpdate() {
    age_ += engine::Time::UnscaledDelta();
    const float t = engine::Clamp01(age_ / seconds);
    const int count = static_cast<int>(sparkles.size());
    for (int i = 0; i < count; ++i) {
        // An empty entry still counts towards `count`, so the others keep their directions.
        if (!sparkles[i]) continue;
        // Alternate long and short rays, so the burst does not look like a clock face.
        const float angle = 2 * engine::kPi * (static_cast<float>(i) + 0.25f) / static_cast<float>(count);
        const float length = reach * (i % 2 == 0 ? 1.f : 0.7f);
        // Fast, then slowing: 78 % of the way at t = 0.25, and all of it by t = 0.625, shortly
        // after the fade begins.
        const float out = 1 - std::pow(1 - engine::Clamp01(t * 1.6f), 3.f);
        engine::RectTransform& rect = sparkles[i]->Transform();
        rect.SetAnchoredPosition(engine::Vec2(std::cos(angle) * 1.5f, std::sin(angle)) * (40 + length * out));
        rect.SetLocalRotation(t * 200 * (i % 2 == 0 ? 1.f : -1.f));
        const float grow = 0.4f + 0.8f * std::min(1.f, t * 4);
        rect.SetLocalScale({grow, grow, 1});
        sparkles[i]->SetColor(
            engine::Color{}.WithAlpha(1 - engine::SmoothStep(0, 1, engine::InverseLerp(0.55f, 1, t))));
    }
    // Updates go on during the pop-out, so the flag keeps the exit from starting twice.
    if (age_ >= seconds && !leaving_) {
        leaving_ = true;
        const engine::Ref<engine::Object> self = object();
        if (auto pop = object().Get<Pop>()) {
            pop->PopOut({*this, [self] { engine::Destroy(self); }});
        } else {
            engine::Destroy(self);
        }
    }
}

}  // namespace kit
