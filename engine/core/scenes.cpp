/*
 * Keeps scene definitions by index and replaces the active scene on request. Load and
 * LoadInBackground only record what is wanted, each dropping the other's request; RunPendingLoad
 * later destroys the old roots, builds the new scene and raises the events. It repeats when that
 * work asks for yet another scene. The searches walk the live roots depth first.
 */
#include "engine/core/scenes.h"

#include <map>

#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/static_reset.h"
#include "engine/core/time.h"

namespace engine {

EventList<> Scenes::unloaded;
EventList<int> Scenes::loaded;

namespace {

// Scenes that keep sending the player on would otherwise hang the frame.
constexpr int kMaxRedirects = 64;
// A background load rises this much each frame, so that its progress shows.
constexpr float kProgressPerFrame = SceneLoad::kReady / 4;

std::map<int, SceneDefinition>& Registry() {
    // Created on first use, so a SceneRegistration at namespace scope in another file can register
    // before this file's own statics are set up.
    static std::map<int, SceneDefinition> registry;
    return registry;
}

int g_active = -1;
std::optional<int> g_pending;
std::shared_ptr<SceneLoad> g_background;
bool g_hold_redirects = false;

// The registry is left alone, because a SceneRegistration adds its scene only when it is
// constructed.
const StaticReset kReset{[] {
    g_active = -1;
    g_pending.reset();
    g_background.reset();
    Scenes::unloaded.RemoveAll();
    Scenes::loaded.RemoveAll();
}};
}  // namespace

SceneRegistration::SceneRegistration(SceneDefinition definition) { Scenes::Register(std::move(definition)); }

void Scenes::Register(SceneDefinition definition) {
    const int index = definition.index;
    Registry()[index] = std::move(definition);
}

std::vector<SceneDefinition> Scenes::All() {
    std::vector<SceneDefinition> all;
    for (const auto& [index, definition] : Registry()) all.push_back(definition);
    return all;
}

std::string Scenes::NameOf(int index) {
    const auto found = Registry().find(index);
    return found == Registry().end() ? std::string() : found->second.name;
}

int Scenes::IndexOf(std::string_view name) {
    // The map is ordered by index, so of two scenes with the same name the lowest index wins.
    for (const auto& [index, definition] : Registry()) {
        if (definition.name == name) return index;
    }
    return -1;
}

int Scenes::ActiveIndex() { return g_active; }

void Scenes::Load(int index) {
    if (!Registry().contains(index)) {
        Log::Error("There is no scene {}; register it with a SceneRegistration", index);
        return;
    }
    g_pending = index;
    // Whoever holds the dropped background load still has a valid object, but its progress stands
    // still and `done` stays false.
    g_background.reset();
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(int index) {
    auto load = std::make_shared<SceneLoad>();
    load->index = index;
    if (!Registry().contains(index)) {
        Log::Error("There is no scene {} to load in the background; register it with a SceneRegistration", index);
        // Not null even for an unknown index: the load is never stored, so it stays at progress 0
        // and not done.
        return load;
    }
    g_pending.reset();
    g_background = load;
    return load;
}

void Scenes::KeepAcrossLoads(Object& object) {
    // RunPendingLoad looks at survives_loads_ on roots only, so a child has to leave its parent to
    // be kept.
    if (object.parent_) object.SetParent({}, Keep::WorldPose);
    object.survives_loads_ = true;
}

std::vector<Ref<Object>> Scenes::Roots() {
    std::vector<Ref<Object>> roots;
    for (const auto& root : Lifecycle::Roots()) roots.emplace_back(*root);
    return roots;
}

namespace {

template <class F>
Object* FindObject(Object& object, Search search, F& wanted) {
    // An inactive object hides its whole subtree from an ActiveOnly search.
    if (search == Search::ActiveOnly && !object.IsActive()) return nullptr;
    if (wanted(object)) return &object;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (Object* found = FindObject(object.Child(i), search, wanted)) return found;
    }
    return nullptr;
}

template <class F>
Object* FindObject(Search search, F wanted) {
    for (const auto& root : Lifecycle::Roots()) {
        if (Object* found = FindObject(*root, search, wanted)) return found;
    }
    return nullptr;
}

}  // namespace

Ref<Object> Scenes::FindByName(std::string_view name, Search search) {
    return FindObject(search, [&](const Object& object) { return object.name == name; });
}

Component* Scenes::FirstMatch(Object::Filter filter, Search search) {
    Component* match = nullptr;
    FindObject(search, [&](const Object& object) {
        // FindObject returns the object, not the component, so the test stores its find on the
        // side. The walk stops at the first hit, which leaves `match` on it, or null if there was
        // none.
        match = object.FirstMatch(filter);
        return match != nullptr;
    });
    return match;
}

std::vector<Ref<Component>> Scenes::Matches(Object::Filter filter, Search search) {
    std::vector<Ref<Component>> found;
    for (const auto& root : Lifecycle::Roots()) root->CollectMatches(filter, true, search, found);
    return found;
}

void HoldSceneRedirects(bool hold) { g_hold_redirects = hold; }

void Scenes::RunPendingLoad() {
    std::optional<int> next = g_pending;
    std::shared_ptr<SceneLoad> background;
    if (!next && g_background) {
        SceneLoad& load = *g_background;
        // A step is 0.9 / 4 = 0.225, so the fourth call reaches kReady and, if activation is
        // allowed, goes on to load in that same call.
        if (load.progress < SceneLoad::kReady)
            load.progress = std::min(SceneLoad::kReady, load.progress + kProgressPerFrame);
        if (load.progress < SceneLoad::kReady || !load.allow_activation) return;
        // Emptied before the build, so that a background load requested by the new scene is not
        // lost; the local keeps this one until it is marked done.
        background = std::exchange(g_background, nullptr);
        next = load.index;
    }
    for (int redirects = 0; next; ++redirects) {
        // 64 scenes may be made in one call; a request for a 65th is dropped and the last one made
        // stays active.
        if (redirects == kMaxRedirects) {
            Log::Error("Scenes kept asking for other scenes while they were made; stopped at \"{}\"", NameOf(*next));
            g_pending.reset();
            break;
        }
        // Cleared first, so that any value found after the events is a new request from this
        // round.
        g_pending.reset();
        const int index = *next;
        // The old scene goes, all but what was kept.
        std::vector<Ref<Object>> leaving;
        for (const auto& root : Lifecycle::Roots()) {
            if (!root->survives_loads_) leaving.emplace_back(*root);
        }
        Lifecycle::DestroyRoots(leaving);
        // The first load has no old scene to report. During the event ActiveIndex still gives the
        // scene that is going.
        if (g_active >= 0) Guarded("Scenes::unloaded", [] { unloaded.Invoke(); });
        g_active = index;
        Time::MarkSceneLoad();
        const auto found = Registry().find(index);
        if (found != Registry().end() && found->second.build) {
            // Copied, because a build that registers its own index again would replace the
            // function while it runs.
            const std::function<void()> build = found->second.build;
            Lifecycle::BeginBuild();
            Guarded("building a scene", build);
            Lifecycle::EndBuild();
        }
        Guarded("Scenes::loaded", [&] { loaded.Invoke(index); });
        // A scene that asked for another while it was made never starts; the next one comes at this frame's end,
        // which is now unless no frame has run yet.
        next = g_pending;
        // When redirects are held, the request stays in g_pending for the next call.
        if (next && g_hold_redirects) {
            Lifecycle::ForgetSceneStarts();
            break;
        }
    }
    if (background) {
        // Set after all redirects, so the active scene may by now be another than the one this
        // load names.
        background->progress = 1;
        background->done = true;
    }
}

}  // namespace engine
