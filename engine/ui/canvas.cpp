/*
 * Keeps the enabled canvases, works out which stand on their own and in what order, and sends
 * their meshes to the draw list in Phase::Present. The UI version and the hierarchy version
 * together decide whether the sorted roots and the last refresh still hold. Present first
 * refreshes the layouts through UpdateAll, then takes each root's meshes. Canvas groups only store
 * and combine their state here; CanvasLayout applies it to the elements.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/core/screen.h"
#include "engine/core/static_reset.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_layout.h"

namespace engine {

namespace {

std::vector<Ref<Canvas>> canvases;  // enabled ones, in order of enabling

// The roots in order, as last sorted, and the versions they were sorted in: enabling a canvas, its mode or order and
// whether another canvas holds it all change the UI or the hierarchy.
struct Sorted {
    std::vector<Ref<Canvas>> roots;
    std::uint64_t ui = ~0ull;
    std::uint64_t hierarchy = ~0ull;
};
Sorted sorted;

// What the last UpdateAll had seen. The frame is part of it, so a new frame refreshes even when
// both versions stand still, and CanvasLayout::Refresh then compares poses too.
struct Checked {
    std::uint64_t ui = ~0ull;
    std::uint64_t hierarchy = ~0ull;
    std::int64_t frame = -1;
    Vec2 screen;
    friend bool operator==(const Checked&, const Checked&) = default;
};
Checked last_checked;

const StaticReset kReset{[] {
    canvases.clear();
    sorted = {};
    last_checked = {};
}};

void Present() {
    // Layouts come first: a refresh that finds a change marks the canvas's meshes as stale, and
    // Meshes then builds them anew.
    Canvas::UpdateAll();
    for (const Ref<Canvas>& canvas : Canvas::All()) {
        // Shared, not copied: a rebuild makes new meshes, so those handed over stay as they were drawn.
        for (const std::shared_ptr<UiMesh>& mesh : CanvasLayout::Meshes(*canvas)) {
            if (canvas->Mode() == CanvasMode::Screen) {
                // Screen meshes are already in pixels. A world mesh stays in canvas units and
                // takes its matrix here, so moving the canvas needs no rebuild.
                UiDrawList::AddScreen(mesh);
            } else {
                UiDrawList::AddWorld(mesh, canvas->CanvasToOutput(), canvas->object().layer);
            }
        }
    }
}

const PhaseHook kPresent{Phase::Present, &Present, 100};

}  // namespace

Canvas& Canvas::SetScreen(const ScreenCanvas& options) {
    mode_ = CanvasMode::Screen;
    screen_ = options;
    MarkUiChanged();
    return *this;
}

Canvas& Canvas::SetWorld(const WorldCanvas& options) {
    mode_ = CanvasMode::World;
    world_ = options;
    MarkUiChanged();
    return *this;
}

int Canvas::SortOrder() const { return mode_ == CanvasMode::Screen ? screen_.sort_order : world_.sort_order; }

float Canvas::ScaleFactor() const {
    if (mode_ == CanvasMode::World) return world_.scale;
    const Vec2 screen = Screen::Size();
    const Vec2 reference = glm::max(screen_.reference_size, Vec2(1));
    const float width = std::log2(std::max(screen.x, 1.f) / reference.x);
    const float height = std::log2(std::max(screen.y, 1.f) / reference.y);
    // Blending the logarithms gives a geometric blend: a 2560x720 screen with a 1280x720 reference
    // has 1 for width and 0 for height, so match 0.5 scales by 2^0.5, about 1.41.
    return std::exp2(width + (height - width) * Clamp01(screen_.match));
}

Mat4 Canvas::CanvasToOutput() const {
    if (mode_ == CanvasMode::Screen) return glm::scale(Mat4(1), Vec3(ScaleFactor(), ScaleFactor(), 1));
    return object().WorldMatrix() * glm::scale(Mat4(1), Vec3(world_.scale));
}

bool Canvas::IsRoot() const {
    if (mode_ == CanvasMode::World) return true;
    for (Ref<Object> parent = object().Parent(); parent; parent = parent->Parent()) {
        if (Ref<Canvas> outer = parent->Get<Canvas>(); outer && outer->IsRunning()) return false;
    }
    return true;
}

std::vector<Ref<Canvas>> Canvas::All() {
    if (sorted.ui == UiVersion() && sorted.hierarchy == HierarchyVersion()) return sorted.roots;
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    std::vector<Ref<Canvas>>& all = sorted.roots;
    all.clear();
    for (const Ref<Canvas>& canvas : canvases) {
        if (canvas->IsRoot()) all.push_back(canvas);
    }
    // Stable, so that equal orders keep the order of enabling. The mode outranks the order: a
    // screen canvas of order -5 still comes after a world canvas of order 10.
    std::stable_sort(all.begin(), all.end(), [](const Ref<Canvas>& a, const Ref<Canvas>& b) {
        if (a->Mode() != b->Mode()) return a->Mode() == CanvasMode::World;  // screens go over the world
        return a->SortOrder() < b->SortOrder();
    });
    sorted.ui = UiVersion();
    sorted.hierarchy = HierarchyVersion();
    return all;
}

void Canvas::UpdateAll() {
    // A lookup such as CanvasLayout::ParentRect can end up here in the middle of a pass; a second
    // pass must not start within the first.
    if (CanvasLayout::IsUpdating()) return;
    const Checked now{UiVersion(), HierarchyVersion(), Time::FrameCount(), Screen::Size()};
    if (now == last_checked) return;
    for (const Ref<Canvas>& canvas : All()) CanvasLayout::Refresh(*canvas);
    // Read again rather than taken from now, so that versions raised during the refresh do not
    // bring on another one.
    last_checked = {UiVersion(), HierarchyVersion(), Time::FrameCount(), Screen::Size()};
}

void Canvas::OnEnable() {
    if (!state_) state_ = std::make_shared<CanvasState>();
    canvases.push_back(this);
    MarkUiChanged();
}

void Canvas::OnDisable() {
    std::erase(canvases, Ref<Canvas>(this));
    MarkUiChanged();
}

void CanvasGroup::SetState(const CanvasGroupState& state) {
    if (state.alpha == state_.alpha && state.interactable == state_.interactable &&
        state.blocks_raycasts == state_.blocks_raycasts && state.ignore_parent_groups == state_.ignore_parent_groups) {
        return;
    }
    state_ = state;
    // Paint is enough: alpha and the flags move nothing, and a refresh combines the groups at
    // every level of change.
    MarkUiChanged(UiChange::Paint, object());
}

void CanvasGroup::SetAlpha(float alpha) {
    CanvasGroupState state = state_;
    state.alpha = alpha;
    SetState(state);
}

void CanvasGroup::SetInteractable(bool interactable) {
    CanvasGroupState state = state_;
    state.interactable = interactable;
    SetState(state);
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    CanvasGroupState state = state_;
    state.blocks_raycasts = blocks;
    SetState(state);
}

void CanvasGroup::OnEnable() { MarkUiChanged(); }
void CanvasGroup::OnDisable() { MarkUiChanged(); }

CanvasGroupState InheritedGroupState(const Object& object) {
    CanvasGroupState total;
    for (const Object* at = &object; at; at = at->Parent().get()) {
        for (const Ref<CanvasGroup>& group : at->GetAll<CanvasGroup>()) {
            if (!group->IsRunning()) continue;
            const CanvasGroupState& own = group->State();
            total.alpha *= own.alpha;
            total.interactable = total.interactable && own.interactable;
            total.blocks_raycasts = total.blocks_raycasts && own.blocks_raycasts;
            // This group's own state still counts, but the walk ends here, so groups further up
            // add nothing.
            if (own.ignore_parent_groups) return total;
        }
    }
    return total;
}

}  // namespace engine
