/*
 * Maps paths to recipes and to the prototypes built from them. Constructing a Template registers
 * its recipe; the prototype is built when Load is first asked for the path, and later calls return
 * the same one while it lives. LoadAll also goes through Load, so listing a folder builds whatever
 * is not built yet.
 */
#include "engine/core/templates.h"

#include <map>
#include <memory>

#include "engine/core/lifecycle.h"

namespace engine {
namespace {

struct Entry {
    std::shared_ptr<const Recipe> recipe;
    Ref<Object> prototype;  // dies at shutdown, and is built again on the next use
};

// The transparent comparison lets find take a string_view without making a string of it.
std::map<std::string, Entry, std::less<>>& Registry() {
    static std::map<std::string, Entry, std::less<>> registry;
    return registry;
}

std::string LastPart(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

Template::Template(std::string path, Recipe recipe) : path_(path) {
    Templates::Register(std::move(path), std::move(recipe));
}

Ref<Object> Template::Prototype() const { return Templates::Load(path_); }

void Templates::Register(std::string path, Recipe recipe) {
    Entry& entry = Registry()[std::move(path)];
    // Registering a path again replaces its recipe. The old prototype has to go, or Load would
    // keep returning an object built from the previous one.
    DestroyNow(entry.prototype);
    entry.prototype = {};
    entry.recipe = std::make_shared<const Recipe>(std::move(recipe));
}

Ref<Object> Templates::Load(std::string_view path) {
    const auto found = Registry().find(path);
    if (found == Registry().end()) return {};
    Entry& entry = found->second;
    if (!entry.prototype) entry.prototype = Lifecycle::BuildPrototype(LastPart(path), entry.recipe);
    return entry.prototype;
}

std::vector<Ref<Object>> Templates::LoadAll(std::string_view folder) {
    while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
    std::vector<Ref<Object>> prototypes;
    for (const auto& [path, entry] : Registry()) {
        // The slash test keeps folder "Props" from matching "PropsOld/Lamp". An empty folder takes
        // in every path.
        const bool inside =
            folder.empty() || (path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/');
        if (inside) prototypes.push_back(Load(path));
    }
    return prototypes;
}

}  // namespace engine
