#pragma once

// The relay through which animation events reach code: the player's clips call these, and the player controller
// or the scene adds the listeners.

#include "game/core/engine_names.h"

namespace game {

class AnimatorMethodCaller : public Component {
public:
    EventList<> m_event;
    EventList<> m_secondEvent;

    // Both run m_event.
    void Callback();
    void CallbackSecond();
    void CallSecondEvent();
};

}  // namespace game
