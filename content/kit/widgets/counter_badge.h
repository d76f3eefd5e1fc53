#pragma once

// Shows a count, such as coins, and gives its picture a bump each time the count changes. Owned by the badge's
// object; made by Widget::Counter.

#include "engine/core/component.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace kit {

class CounterBadge final : public engine::Component {
public:
    engine::Ref<engine::Text> number;
    engine::Ref<engine::RectTransform> picture;
    float bump_seconds = 0.3f;  // unscaled

    int Value() const { return value_; }
    void SetValue(int value);

private:
    void OnUpdate() override;

    int value_ = 0;
    bool shown_ = false;
    float bump_left_ = 0;
};

}  // namespace kit
