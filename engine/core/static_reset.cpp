/*
 * Keeps the reset callbacks and runs them in the order they were registered; they stay listed, so
 * RunAll can be called again.
 */
#include "engine/core/static_reset.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Resets() {
    // Built on first use, since namespace-scope objects in other source files may register before
    // this file's own statics exist.
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void StaticReset::Register(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void StaticReset::RunAll() {
    for (const auto& reset : Resets()) reset();
}

}  // namespace engine
