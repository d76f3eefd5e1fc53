/*
 * Passes a click on the object to whatever is bound to its event.
 */
#include "game/world/home/clickable_object.h"

namespace game {

void ClickableObject::Clicked() { callback_event.Invoke(); }

}  // namespace game
