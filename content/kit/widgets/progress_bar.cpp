#include "content/kit/widgets/progress_bar.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace kit {

void ProgressBar::SetValue(float value, bool glide) {
    value_ = engine::Clamp01(value);
    if (!glide) Show(value_);
}

void ProgressBar::OnUpdate() {
    if (shown_ == value_) return;
    Show(engine::MoveTowards(shown_, value_, engine::Time::UnscaledDelta() / std::max(glide_seconds, 1e-3f)));
}

void ProgressBar::Show(float value) {
    shown_ = value;
    if (!fill) return;
    fill->SetAnchors({0, 0}, {value, 1});
    // A sliced face narrower than it is tall would pinch, so an empty bar shows no fill at all.
    if (const auto graphic = fill->object().Get<engine::Graphic>()) graphic->SetEnabled(value > 0.001f);
}

}  // namespace kit
