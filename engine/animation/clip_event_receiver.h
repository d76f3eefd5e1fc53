#pragma once

#include "engine/animation/clip.h"

namespace engine {

// A component that answers the events of the clips that an animator on its object plays. Every such component on
// the animator's object gets each event, in component order.
//
// A receiver may change the animator's state, disable it, or destroy the object; the animator checks after each
// call and stops raising the rest when it is gone or no longer running.
class ClipEventReceiver {
public:
    // False for a function it does not have. An event that no receiver takes logs a warning.
    virtual bool OnClipEvent(const ClipEvent& event) = 0;

protected:
    ~ClipEventReceiver() = default;
};

}  // namespace engine
