#pragma once

// The card that the desktop ad plugin shows for an ad: a countdown, then done; or Skip. Runs on unscaled time, so a
// paused or slowed game does not stretch it. Built by the plugin for each show and gone when it closes.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}

namespace app {

class AdBreakCard : public engine::Component {
public:
    float duration = 3;  // seconds, unscaled
    // True when it ran out, false when skipped; called once, before the card goes.
    std::function<void(bool)> on_closed;
    engine::Ref<engine::Image> progress;

    void Skip();

    // The card, in front of everything.
    static AdBreakCard& Build(float duration, std::function<void(bool)> on_closed);

private:
    void OnUpdate() override;
    void Close(bool completed);

    float elapsed = 0;
    bool closed = false;
};

}  // namespace app
