#include "engine/core/ref.h"

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// One generation per slot; a slot's generation moves on when its holder retires, so old handles never match again.
// Deliberately never freed: Tracked statics may retire during exit.
struct HandleTable {
    std::vector<std::uint32_t> generations{0};  // slot 0 is never used, so a zero handle is never alive
    std::vector<std::uint32_t> free_slots;
};

HandleTable& Table() {
    static auto* table = new HandleTable;
    return *table;
}

}  // namespace

detail::Generations detail::generations;

Tracked::Tracked() {
    HandleTable& table = Table();
    if (table.free_slots.empty()) {
        handle_.slot = static_cast<std::uint32_t>(table.generations.size());
        table.generations.push_back(1);
        detail::generations = {table.generations.data(), table.generations.size()};
    } else {
        handle_.slot = table.free_slots.back();
        table.free_slots.pop_back();
    }
    handle_.generation = table.generations[handle_.slot];
}

void Tracked::Retire() {
    if (!handle_.IsAlive()) return;
    HandleTable& table = Table();
    std::uint32_t& generation = table.generations[handle_.slot];
    if (++generation == 0) generation = 1;
    table.free_slots.push_back(handle_.slot);
}

void ThrowDeadRef() { throw std::logic_error("Used a Ref whose target was destroyed; test it with `if (ref)` first"); }

}  // namespace engine
