/*
 * Collects the UI meshes of a frame in one queue for the whole program. The UiDrawList calls
 * append to it, and the renderer reaches the same queue through Current and empties it with Clear.
 */
#include "engine/render/ui_batch.h"

#include "engine/render/ui_batch_queue.h"

namespace engine {

namespace {

UiBatchQueue queue;

}  // namespace

// The mesh is moved into shared ownership, so both overloads fill the queue alike.
void UiDrawList::AddScreen(UiMesh mesh) { AddScreen(std::make_shared<const UiMesh>(std::move(mesh))); }

void UiDrawList::AddWorld(UiMesh mesh, const Mat4& placement, Layer layer) {
    AddWorld(std::make_shared<const UiMesh>(std::move(mesh)), placement, layer);
}

void UiDrawList::AddScreen(std::shared_ptr<const UiMesh> mesh) { queue.screen.push_back(std::move(mesh)); }

void UiDrawList::AddWorld(std::shared_ptr<const UiMesh> mesh, const Mat4& placement, Layer layer) {
    queue.world.push_back({std::move(mesh), placement, layer});
}

int UiDrawList::ScreenCount() { return static_cast<int>(queue.screen.size()); }

UiBatchQueue& UiBatchQueue::Current() { return queue; }

void UiBatchQueue::Clear() {
    screen.clear();
    world.clear();
}

}  // namespace engine
