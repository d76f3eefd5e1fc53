#pragma once

// A multicast event whose handlers may be added and removed from any thread: the list is replaced whole by a
// compare-and-exchange loop. Raising walks the list as it was, so a handler may remove itself. Raise on the main
// thread only.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Kestrune::Utils {

template <class... Args>
class ConcurrentEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    ConcurrentEvent() : handlers_(std::make_shared<const List>()) {}

    Id Add(Handler handler) {
        static std::atomic<Id> next{1};
        const Id id = next++;
        Edit([&](List& list) { list.push_back({id, handler}); });
        return id;
    }
    void Remove(Id id) {
        Edit([&](List& list) { std::erase_if(list, [id](const Entry& entry) { return entry.id == id; }); });
    }
    void RemoveAll() { handlers_.store(std::make_shared<const List>()); }

    bool HasHandlers() const { return !handlers_.load()->empty(); }
    void Invoke(Args... args) const {
        const std::shared_ptr<const List> snapshot = handlers_.load();
        for (const Entry& entry : *snapshot) entry.handler(args...);
    }

private:
    struct Entry {
        Id id;
        Handler handler;
    };
    using List = std::vector<Entry>;

    template <class F>
    void Edit(F change) {
        std::shared_ptr<const List> current = handlers_.load();
        for (;;) {
            auto edited = std::make_shared<List>(*current);
            change(*edited);
            if (handlers_.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(edited)))) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> handlers_;
};

}  // namespace Kestrune::Utils
