#pragma once

// A bar that shows a value from 0 to 1 by the fill of an image, and says when the value has reached 1. Content
// builds its look and hands over the fill image; the loader drives the value.

#include "engine/core/component.h"
#include "engine/core/event_list.h"

namespace engine {
class Image;
}

namespace Kestrune {

class ProgressBar : public engine::Component {
public:
    engine::Ref<engine::Image> fill;
    engine::EventList<float> on_change;
    engine::EventList<> on_done;  // once, the first time the value reaches 1

    float Value() const { return value_; }
    // Clamped to 0..1; raises on_change when it changes.
    void SetValue(float value);
    // Draws the fill for the current value.
    void Refresh();

private:
    float value_ = 0;
    bool done_ = false;
};

}  // namespace Kestrune
