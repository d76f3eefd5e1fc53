#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

enum class ListenerId : std::uint64_t { None };

ListenerId NextListenerId();

// A multicast event. Content binds its listeners for good; code adds and removes its own at run time. Authored
// listeners run first. Raising walks a copy, so a listener may edit the list or destroy its holder.
template <class... Args>
class EventList {
public:
    using Listener = Callback<Args...>;

    void Bind(Listener listener) { authored_.push_back({ListenerId::None, std::move(listener)}); }
    template <class Owner, class F>
    void Bind(Owner& owner, F function) {
        Bind(Listener(owner, std::move(function)));
    }

    ListenerId Add(Listener listener) {
        std::erase_if(added_, [](const Entry& entry) { return !entry.listener; });
        return added_.emplace_back(Entry{NextListenerId(), std::move(listener)}).id;
    }
    template <class Owner, class F>
    ListenerId Add(Owner& owner, F function) {
        return Add(Listener(owner, std::move(function)));
    }

    // These three leave the authored listeners alone.
    void Remove(ListenerId id) {
        std::erase_if(added_, [id](const Entry& entry) { return entry.id == id; });
    }
    void Remove(const Tracked& owner) {
        std::erase_if(added_, [&](const Entry& entry) { return entry.listener.owner() == owner.handle(); });
    }
    void RemoveAll() { added_.clear(); }

    int AuthoredCount() const { return static_cast<int>(authored_.size()); }
    bool IsEmpty() const {
        const auto alive = [](const Entry& entry) { return static_cast<bool>(entry.listener); };
        return std::none_of(authored_.begin(), authored_.end(), alive) &&
               std::none_of(added_.begin(), added_.end(), alive);
    }

    void Invoke(Args... args) const {
        std::vector<Entry> entries = authored_;
        for (const Entry& entry : added_) entries.push_back(entry);
        for (const Entry& entry : entries) entry.listener(args...);
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };

    std::vector<Entry> authored_;
    std::vector<Entry> added_;
};

extern template class Callback<>;
extern template class EventList<>;
extern template class Callback<bool>;
extern template class EventList<bool>;

}  // namespace engine
