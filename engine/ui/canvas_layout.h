#pragma once

// The canvases' shared workings: the element tree, the layout pass, drawing and hit-testing. Used only inside
// engine/ui.

#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Image;
class LayoutElement;
class LayoutGroup;
class Mask;
class Text;
class ContentSizeFitter;

struct CanvasElement {
    Ref<Object> object;
    Ref<RectTransform> rect;         // none: it fills its parent
    std::uint32_t placed_stamp = 0;  // its object's local pose stamp when placed: while it holds, the pose stands
    int parent = -1;                 // index into the elements, -1 at the root
    int mask_above = -1;             // the nearest masking ancestor, not itself
    bool is_mask = false;
    Ref<Mask> mask;
    std::vector<Ref<Graphic>> graphics;
    std::vector<Ref<Component>> effects;  // its running geometry effects, in the order they apply
    std::vector<Ref<CanvasGroup>> own_groups;
    Ref<LayoutGroup> group;
    Ref<ContentSizeFitter> fitter;
    // What layout groups ask of it, found once per collection rather than searched for in every pass.
    std::vector<int> children;
    Ref<LayoutElement> layout_element;
    Ref<Text> text;
    Ref<Image> image;
    CanvasGroupState groups;  // inherited
    Rect local_rect;
    Mat4 to_canvas{1};
    // Its own turn and scale when placed: the only parts of its pose that its placement reads.
    Quat placed_rotation{1, 0, 0, 0};
    Vec3 placed_scale{1};
    // What it drew last, in output space, and from what: its graphics' revisions, its effects, alpha and placing.
    std::vector<UiGeometry::Part> drawn;
    std::vector<std::uint64_t> drawn_revisions;
    std::vector<Ref<Component>> drawn_effects;
    float drawn_alpha = -1;
    Mat4 drawn_to_output{0};
    Rect drawn_rect;
    float drawn_pixels_per_unit = -1;
    std::uint64_t drawing = 0;  // which drawing `drawn` came from: a new one at each
    // From output space to its own units as last hit-tested, and the matrix that was inverted (none yet: NaN).
    Mat4 hit_to_output{std::numeric_limits<float>::quiet_NaN()};
    Mat4 hit_from_output{0};
    std::uint64_t hit_placing = ~0ull;  // the canvas's placing they were checked against
    Rect hit_bounds;                    // on a screen canvas: where on screen its rectangle can be hit, a little wide
};

struct CanvasState {
    std::vector<CanvasElement> elements;          // in draw order, parents first
    std::vector<std::shared_ptr<UiMesh>> meshes;  // screen pixels, or canvas units for a world canvas
    std::unordered_map<const Object*, int> index;
    std::uint64_t tree_version = ~0ull;
    std::uint64_t versions[3] = {~0ull, ~0ull, ~0ull};  // the shared ones seen last, by UiChange
    std::uint64_t own_versions[3] = {1, 1, 1};          // bumped by changes to this canvas alone
    std::uint64_t own_seen[3] = {0, 0, 0};
    Vec2 screen_size;
    // Counts the refreshes that placed anything and the changes of the output matrix that hit tests last read, so a
    // hit test need not check again an element whose placing stands.
    std::uint64_t placing = 0;
    Mat4 hit_output{std::numeric_limits<float>::quiet_NaN()};
    // The elements a hit test looks at, as the last refresh left them: those that block raycasts and have graphics,
    // so that it walks past neither the rest nor a canvas with none.
    std::vector<int> hit_candidates;
    bool has_layout = false;
    bool built = false;  // the meshes show the elements as last laid out
    // What each mesh was made of: its parts by drawing and place in it, and where each mesh's parts end.
    struct PartId {
        std::uint64_t drawing;
        std::size_t part;
        friend bool operator==(const PartId&, const PartId&) = default;
    };
    std::vector<PartId> built_ids;
    std::vector<std::size_t> built_ends;
};

class CanvasLayout {
public:
    // Brings the canvas up to date; true when anything was laid out again.
    static bool Refresh(Canvas& canvas);
    static CanvasState& State(Canvas& canvas);
    // What the canvas draws, built from its last layout when first asked for after it: a canvas laid out more than
    // once in a frame is drawn once.
    static const std::vector<std::shared_ptr<UiMesh>>& Meshes(Canvas& canvas);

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
    // While a canvas lays out, what it collected of one of its objects; otherwise none.
    static const CanvasElement* ElementOf(const Object& object);
    static const CanvasElement& ElementAt(int index);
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
    // Draws again the elements whose drawing would differ from what they drew last.
    static void Build(Canvas& canvas, CanvasState& state);
    static bool IsDrawnAsBefore(const CanvasElement& element, const Mat4& to_output, float pixels_per_unit);
    // Hands what each element drew to the same object's element after a new collection.
    static void KeepDrawings(std::vector<CanvasElement>& before, CanvasState& state);
    static void Draw(CanvasElement& element, const Mat4& to_output, float pixels_per_unit);
    static bool PosesMoved(CanvasState& state);
};

}  // namespace engine
