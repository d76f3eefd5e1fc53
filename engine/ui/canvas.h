#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/maths.h"

namespace engine {

enum class CanvasMode { Screen, World };

// A screen canvas spans the screen. Its units are reference pixels: it scales so that the reference size matches the
// screen's width (match 0), height (match 1) or, in between, a geometric blend of the two.
struct ScreenCanvas {
    Vec2 reference_size{1280, 720};
    float match = 0.5f;
    int sort_order = 0;  // higher ones are drawn later and hit first
};

// A world canvas is a flat rectangle placed by its object's pose: its RectTransform's size_delta gives its size in
// canvas units, and `scale` world units per canvas unit. Drawn by cameras that see the object's layer.
struct WorldCanvas {
    float scale = 0.01f;
    int sort_order = 0;  // among world canvases for hit-testing; drawing is sorted by depth
};

// The root of a tree of UI objects; it lays them out, draws them in Phase::Present and lets the pointer reach them.
// A screen canvas below another canvas is part of the outer one; a world canvas always stands by its own pose, even
// below another canvas (a bubble over someone's head kept with the HUD). Owned by its object.
class Canvas final : public BuiltInComponent {
public:
    Canvas& SetScreen(const ScreenCanvas& options = {});
    Canvas& SetWorld(const WorldCanvas& options = {});

    CanvasMode Mode() const { return mode_; }
    int SortOrder() const;
    const ScreenCanvas& ScreenOptions() const { return screen_; }
    // Screen pixels per canvas unit; for a world canvas, world units per canvas unit.
    float ScaleFactor() const;
    // From canvas units to screen pixels, or to the world for a world canvas.
    Mat4 CanvasToOutput() const;

    // Laid out, drawn and hit on its own rather than as part of an outer canvas.
    bool IsRoot() const;

    // The active canvases, lowest sort order first, in order of enabling among equals.
    static std::vector<Ref<Canvas>> All();
    // Lays out every canvas where something changed since the last time; forced rebuilds come through here.
    static void UpdateAll();

private:
    friend class CanvasLayout;

    void OnEnable() override;
    void OnDisable() override;

    CanvasMode mode_ = CanvasMode::Screen;
    ScreenCanvas screen_;
    WorldCanvas world_;
    std::shared_ptr<struct CanvasState> state_;
};

// Fades and locks a subtree: alpha multiplies, and interactable and blocks_raycasts are anded with those of the
// groups above unless ignore_parent_groups is set.
struct CanvasGroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocks_raycasts = true;
    bool ignore_parent_groups = false;
};

class CanvasGroup final : public BuiltInComponent {
public:
    const CanvasGroupState& State() const { return state_; }
    void SetState(const CanvasGroupState& state);
    float Alpha() const { return state_.alpha; }
    void SetAlpha(float alpha);
    void SetInteractable(bool interactable);
    void SetBlocksRaycasts(bool blocks);

private:
    void OnEnable() override;
    void OnDisable() override;

    CanvasGroupState state_;
};

// What the groups above an object, and its own, add up to. Disabled groups count for nothing.
CanvasGroupState InheritedGroupState(const Object& object);

}  // namespace engine
