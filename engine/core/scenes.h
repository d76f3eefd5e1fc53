#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event_list.h"
#include "engine/core/object.h"

namespace engine {

struct SceneDefinition {
    int index = -1;
    std::string name;
    std::function<void()> build;  // makes the roots with NewObject, BuildObject and Instantiate
};

// Defining one at namespace scope registers the scene.
struct SceneRegistration {
    explicit SceneRegistration(SceneDefinition definition);
};

// A load in the background. Its progress stops at kReady while activation is held.
struct SceneLoad {
    static constexpr float kReady = 0.9f;

    int index = -1;
    float progress = 0;
    bool allow_activation = true;
    bool done = false;
};

// One scene is loaded at a time. It is built whole, then all creation hooks run, then all start hooks. A scene that
// asks for another during its creation finishes creation and gets no start or update.
class Scenes {
public:
    static void Register(SceneDefinition definition);  // replaces one with the same index
    static std::vector<SceneDefinition> All();
    static std::string NameOf(int index);       // empty when there is no such scene
    static int IndexOf(std::string_view name);  // -1 likewise

    static int ActiveIndex();
    static std::string ActiveName() { return NameOf(ActiveIndex()); }

    // At the end of the frame; the last request wins. An unknown index logs an error and changes nothing.
    static void Load(int index);
    static std::shared_ptr<SceneLoad> LoadInBackground(int index);

    // Makes the object a root that survives scene loads, until it is given a parent again.
    static void KeepAcrossLoads(Object& object);

    static EventList<> unloaded;   // the old scene is gone and the next not yet built
    static EventList<int> loaded;  // after the creation hooks, before the start hooks

    // Searches go depth first through the roots in order, and never see a prototype.
    static std::vector<Ref<Object>> Roots();
    static Ref<Object> FindByName(std::string_view name, Search search = Search::ActiveOnly);
    template <class T>
    static Ref<T> Find(Search search = Search::ActiveOnly) {
        return static_cast<T*>(FirstMatch(&Object::Is<T>, search));
    }
    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
        return Object::Cast<T>(Matches(&Object::Is<T>, search));
    }

private:
    friend class Application;

    static void RunPendingLoad();
    static Component* FirstMatch(Object::Filter filter, Search search);
    static std::vector<Ref<Component>> Matches(Object::Filter filter, Search search);
};

}  // namespace engine
