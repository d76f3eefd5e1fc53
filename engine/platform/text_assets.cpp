/*
 * Keeps texts in one sorted map from path to text, behind one mutex that each method holds for its
 * whole body. Lookups hand out copies, so no caller holds a reference into the map.
 */
#include "engine/platform/text_assets.h"

#include <map>
#include <mutex>

namespace engine {
namespace {

std::mutex mutex;
// Built on first use, so a static initialiser elsewhere can register before this file's globals
// are ready.
std::map<std::string, std::string, std::less<>>& Registry() {
    static std::map<std::string, std::string, std::less<>> registry;
    return registry;
}

}  // namespace

void TextAssets::Register(std::string path, std::string text) {
    const std::lock_guard lock(mutex);
    Registry().insert_or_assign(std::move(path), std::move(text));
}

std::optional<std::string> TextAssets::Load(std::string_view path) {
    const std::lock_guard lock(mutex);
    const auto found = Registry().find(path);
    if (found == Registry().end()) return std::nullopt;
    return found->second;
}

bool TextAssets::Has(std::string_view path) {
    const std::lock_guard lock(mutex);
    return Registry().contains(path);
}

std::vector<std::string> TextAssets::List(std::string_view prefix) {
    const std::lock_guard lock(mutex);
    std::vector<std::string> paths;
    // Sorted keys put matches side by side, so the walk stops at the first mismatch.
    for (auto it = Registry().lower_bound(prefix); it != Registry().end() && it->first.starts_with(prefix); ++it) {
        paths.push_back(it->first);
    }
    return paths;
}

void TextAssets::Unregister(std::string_view path) {
    const std::lock_guard lock(mutex);
    if (const auto found = Registry().find(path); found != Registry().end()) Registry().erase(found);
}

}  // namespace engine
