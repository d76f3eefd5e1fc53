/*
 * Numbers listeners from 1, leaving 0 to None, and instantiates the common event types once.
 */
#include "engine/core/event_list.h"

#include <atomic>

namespace engine {

ListenerId NextListenerId() {
    static std::atomic<std::uint64_t> last{0};
    return static_cast<ListenerId>(++last);
}

template class Callback<>;
template class EventList<>;
template class Callback<bool>;
template class EventList<bool>;

}  // namespace engine
