/*
 * Collects showcase entries as their constructors run and hands them out sorted by name. The lists
 * hold addresses, not copies, so an entry must stay where it was built for as long as anyone reads
 * them. Backdrop stands apart from the lists and only sets up a camera.
 */
#include "content/kit/showcase.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace kit {

namespace {

// Function statics, since registrations run from static initialisers in any order.
std::vector<const ShowcaseModel*>& ModelList() {
    static std::vector<const ShowcaseModel*> models;
    return models;
}

std::vector<const ShowcaseScreen*>& ScreenList() {
    static std::vector<const ShowcaseScreen*> screens;
    return screens;
}

// Takes the list by value, so the registered one keeps its order. Entries with equal names may
// come out either way round, as std::sort is not stable.
template <class T>
std::vector<const T*> SortedByName(std::vector<const T*> list) {
    std::sort(list.begin(), list.end(), [](const T* a, const T* b) { return a->name < b->name; });
    return list;
}

}  // namespace

ShowcaseModel::ShowcaseModel(std::string model_name, engine::Recipe recipe, float distance)
    : name(std::move(model_name)), build(std::move(recipe)), view_distance(distance) {
    // Copying an entry does not pass through here, so a copy is not listed.
    ModelList().push_back(this);
}

ShowcaseScreen::ShowcaseScreen(std::string screen_name, std::function<void()> builder)
    : name(std::move(screen_name)), build(std::move(builder)) {
    ScreenList().push_back(this);
}

void Showcase::Backdrop() {
    engine::Object& object = engine::NewObject("Backdrop");
    object.tag = "MainCamera";
    engine::Camera& camera = object.Add<engine::Camera>();
    camera.clear = engine::CameraClear::Sky;
    camera.culling_mask = engine::LayerMask();
}

std::vector<const ShowcaseModel*> Showcase::Models() { return SortedByName(ModelList()); }
std::vector<const ShowcaseScreen*> Showcase::Screens() { return SortedByName(ScreenList()); }

}  // namespace kit
