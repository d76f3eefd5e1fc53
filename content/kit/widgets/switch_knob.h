#pragma once

// Slides a switch's knob to the side its toggle is on, colours its track and shows the picture for the side.
// Owned by the switch's object; made by Widget::Switch.

#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace engine {
class Graphic;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

namespace kit {

class SwitchKnob final : public engine::Component {
public:
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::RectTransform> knob;
    engine::Ref<engine::Graphic> track;
    engine::Ref<engine::Graphic> track_rim;  // takes a deep shade of the track's colour
    engine::Ref<engine::Text> picture;
    std::string picture_on;
    std::string picture_off;
    engine::Color track_on;
    engine::Color track_off;
    float margin = 8;       // canvas units between the knob and the track's end
    float seconds = 0.15f;  // unscaled, to slide across

    // 0 at the off end, 1 at the on end.
    float Position() const { return position_; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void Show();

    float position_ = 0;
};

}  // namespace kit
