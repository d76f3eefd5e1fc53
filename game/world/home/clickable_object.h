#pragma once

// Something in a room that a tap (or, when draggable, a drag over it) acts on through ClickFinder: the shower tap,
// the soap.

#include "game/core/engine_names.h"

namespace game {

class ClickableObject : public Component {
public:
    bool draggable = false;
    EventList<> callback_event;

    void Clicked();
};

// Marks the soap's shelf; it has no behaviour.
class SoapShelf : public Component {};

}  // namespace game
