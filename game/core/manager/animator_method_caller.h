#pragma once

// The relay through which animation events reach code: the player's clips call these, and the player controller
// or the scene adds the listeners.

#include "engine/animation/clip_event_receiver.h"
#include "game/core/engine_names.h"

namespace game {

class AnimatorMethodCaller : public Component, public engine::ClipEventReceiver {
public:
    EventList<> m_event;
    EventList<> m_secondEvent;

    // Both run m_event.
    void Callback();
    void CallbackSecond();
    void CallSecondEvent();

    bool OnClipEvent(const engine::ClipEvent& event) override;
};

}  // namespace game
