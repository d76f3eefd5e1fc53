#pragma once

// Keeps a progress bar's fill at its value, gliding there rather than jumping. Owned by the bar's object; made by
// Widget::ProgressBar.

#include "engine/core/component.h"

namespace engine {
class RectTransform;
class Graphic;
}  // namespace engine

namespace kit {

class ProgressBar final : public engine::Component {
public:
    engine::Ref<engine::RectTransform> fill;  // its anchors span from the start to the shown value
    float glide_seconds = 0.3f;               // unscaled, to cover the whole bar

    float Value() const { return value_; }
    float Shown() const { return shown_; }
    // 0..1. With `glide` the fill moves there over time, otherwise at once.
    void SetValue(float value, bool glide = true);

private:
    void OnUpdate() override;
    void Show(float value);

    float value_ = 0;
    float shown_ = 0;
};

}  // namespace kit
