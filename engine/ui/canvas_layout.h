#pragma once

// The canvases' shared workings: the element tree, the layout pass, drawing and hit-testing. Used only inside
// engine/ui.

#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class LayoutGroup;
class Mask;
class ContentSizeFitter;

struct CanvasElement {
    Ref<Object> object;
    Ref<RectTransform> rect;  // none: it fills its parent
    int parent = -1;          // index into the elements, -1 at the root
    int mask_above = -1;      // the nearest masking ancestor, not itself
    bool is_mask = false;
    Ref<Mask> mask;
    std::vector<Ref<Graphic>> graphics;
    std::vector<Ref<CanvasGroup>> own_groups;
    Ref<LayoutGroup> group;
    Ref<ContentSizeFitter> fitter;
    CanvasGroupState groups;  // inherited
    Rect local_rect;
    Mat4 to_canvas{1};
    std::uint32_t pose_version = 0;
};

struct CanvasState {
    std::vector<CanvasElement> elements;  // in draw order, parents first
    std::vector<UiMesh> meshes;           // screen pixels, or canvas units for a world canvas
    std::uint64_t hierarchy_version = ~0ull;
    std::uint64_t versions[3] = {~0ull, ~0ull, ~0ull};  // by UiChange
    Vec2 screen_size;
    std::uint32_t root_pose = ~0u;
    bool has_layout = false;
};

class CanvasLayout {
public:
    // Brings the canvas up to date; true when anything was laid out again.
    static bool Refresh(Canvas& canvas);
    static CanvasState& State(Canvas& canvas);

    // The rectangle a RectTransform lays itself out in: its parent's, in the parent's own units.
    static Rect ParentRect(const RectTransform& rect) { return ParentRect(rect.object()); }
    static Rect ParentRect(const Object& object);
    // Lays out one rectangle from its parent's current one, as a layout group does before measuring.
    static void Place(RectTransform& rect);

    // Where a screen pixel lands in an element's own units; nothing when its plane is edge on.
    static std::optional<Vec2> ScreenToLocal(const Canvas& canvas, const Mat4& to_canvas, Vec2 pixel);
    // Where an element's rectangle lies on screen; for a world canvas through the main camera, empty without one.
    static Rect ScreenBounds(const Canvas& canvas, const Mat4& to_canvas, const Rect& local);
    // The topmost raycast target of the canvas at a screen pixel.
    static Ref<Object> HitTest(Canvas& canvas, Vec2 pixel);

    static bool IsUpdating();
    // The bounds of a rectangle carried through a matrix.
    static Rect Bounds(const Mat4& matrix, const Rect& rect);

private:
    static void Compute(RectTransform& rect, const Rect& parent, const Mat4& parent_to_canvas);
    static std::pair<Rect, Mat4> ParentFrame(const Object& object);
    static void Collect(Canvas& canvas, CanvasState& state);
    static void CollectBelow(Object& object, int parent, CanvasState& state);
    static void CombineGroups(Canvas& canvas, CanvasState& state);
    static void LayOut(Canvas& canvas, CanvasState& state);
    static void PlaceAll(Canvas& canvas, CanvasState& state);
    static void PlaceElement(CanvasState& state, CanvasElement& element);
    static void PlaceRoot(Canvas& canvas, CanvasElement& root);
    static void Build(Canvas& canvas, CanvasState& state);
    static bool PosesMoved(CanvasState& state);
};

}  // namespace engine
