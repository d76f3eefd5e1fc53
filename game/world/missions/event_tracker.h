#pragma once

// The game's event bus. Static and stateless: raising an event plays its kind's sound and lets the current mission
// objective compare it with its completion event.

#include <optional>

#include "game/core/engine_names.h"
#include "game/world/resources/resource.h"

namespace game {

class EventTracker {
public:
    enum class EVENT_TYPE {
        BUILD = 0,
        CONSTRUCT = 1,
        CLICK = 2,
        PICK_UP_ITEM = 3,
        THROW_ITEM = 4,
        INTERACT = 5,
        COLLECT = 6,
        SPEAK = 7,
        START_FISHING = 8,
        FISH_HOOKED = 9,
        CATCHED = 10,
        HOOK_FAILED = 11,
        EAT = 12,
        GO_INSIDE_HOUSE = 13,
        COOK = 14,
        GO_OUTSIDE = 15,
        FINISH_TENNIS_ACITVITY = 16,
        ACCEPT_ACTIVITY = 17,
        RACE_FINISHED = 18,
        ENTER_DRESSUP = 19,
        FINISH_ZUMZUM = 20,
        CATCH_BUTTERFLY = 21,
        FINISH_RUNNER = 22,
    };
    BOOST_DESCRIBE_NESTED_ENUM(EVENT_TYPE, BUILD, CONSTRUCT, CLICK, PICK_UP_ITEM, THROW_ITEM, INTERACT, COLLECT, SPEAK,
                               START_FISHING, FISH_HOOKED, CATCHED, HOOK_FAILED, EAT, GO_INSIDE_HOUSE, COOK, GO_OUTSIDE,
                               FINISH_TENNIS_ACITVITY, ACCEPT_ACTIVITY, RACE_FINISHED, ENTER_DRESSUP, FINISH_ZUMZUM,
                               CATCH_BUTTERFLY, FINISH_RUNNER)

    // A raised event, and the authored completion event of each objective.
    struct GameEvent {
        GameEvent() = default;
        // Two, so that an event with nothing to collect moves no empty optional: optimised with the sanitizers,
        // such a move reads as a read of the unset resource.
        GameEvent(EVENT_TYPE type, Ref<Object> object) : eventType(type), eventObject(object) {}
        GameEvent(EVENT_TYPE type, Ref<Object> object, std::optional<Resource> collect)
            : eventType(type), eventObject(object), needsToCollect(std::move(collect)) {}

        EVENT_TYPE eventType = EVENT_TYPE::BUILD;
        Ref<Object> eventObject;
        // For COLLECT: the resource and the count required.
        std::optional<Resource> needsToCollect;
    };

    // The one entry point.
    static void CallEvent(const GameEvent& event);
};

}  // namespace game
