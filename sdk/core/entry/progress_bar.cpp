/*
 * Clamps and stores the value, redraws the fill on a change, and then notifies listeners.
 */
#include "sdk/core/entry/progress_bar.h"

#include <algorithm>

#include "engine/ui/image.h"

namespace Kestrune {

void ProgressBar::SetValue(float value) {
    value = std::clamp(value, 0.f, 1.f);
    if (value != value_) {
        value_ = value;
        Refresh();
        on_change.Invoke(value_);
    }
    // done_ latches: going 1, 0.5, 1 raises on_done once but on_change each time.
    if (value_ >= 1 && !done_) {
        done_ = true;
        on_done.Invoke();
    }
}

void ProgressBar::Refresh() {
    if (fill) fill->SetFillAmount(value_);
}

}  // namespace Kestrune
