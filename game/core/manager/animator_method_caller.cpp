/*
 * Matches a clip event's function name to a handler and runs the event list bound to it; an
 * unknown name returns false, which tells the caller that the event was not taken.
 */
#include "game/core/manager/animator_method_caller.h"

namespace game {

void AnimatorMethodCaller::Callback() { m_event.Invoke(); }

void AnimatorMethodCaller::CallbackSecond() { m_event.Invoke(); }

void AnimatorMethodCaller::CallSecondEvent() { m_secondEvent.Invoke(); }

bool AnimatorMethodCaller::OnClipEvent(const engine::ClipEvent& event) {
    if (event.function == "Callback") {
        Callback();
    } else if (event.function == "CallbackSecond") {
        CallbackSecond();
    } else if (event.function == "CallSecondEvent") {
        CallSecondEvent();
    } else {
        return false;
    }
    return true;
}

}  // namespace game
