/*
 * Turns a canvas's object tree into a flat list of elements, places their rectangles, draws their
 * graphics into batched meshes and finds the object under a pixel. Refresh compares versions,
 * screen size and poses with those last seen, redoes the levels that need it and marks the meshes
 * as stale; Meshes builds them when next asked. Elements stand parent before child, which placing,
 * group state, clips and drawing order rely on. Drawn parts and inverse matrices are kept per
 * element, so that a small change leaves the rest alone. HitTest works on what the last refresh
 * left.
 */
#include "engine/ui/canvas_layout.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

bool updating = false;
std::uint64_t drawings = 0;  // counts the elements' drawings, so that each tells its parts from those drawn before
// Set only during a pass; ElementOf answers null outside one, while ElementAt needs a pass to be
// running.
const CanvasState* laying_out = nullptr;

// While a canvas's elements are laid out or drawn, what its graphics and layout parts may look up of them.
struct LayingOut {
    explicit LayingOut(const CanvasState& state) {
        updating = true;
        laying_out = &state;
    }
    // Clears both rather than restoring earlier values, so passes must not nest.
    ~LayingOut() {
        updating = false;
        laying_out = nullptr;
    }
    LayingOut(const LayingOut&) = delete;
    LayingOut& operator=(const LayingOut&) = delete;
};

bool IsCanvasRoot(const Object& object) {
    const Ref<Canvas> canvas = object.Get<Canvas>();
    return canvas && canvas->IsRunning();
}

// No first rectangle means no clip so far. Rectangles that do not meet give a width or height of
// zero, which Build takes as nothing to draw.
Rect Intersect(std::optional<Rect> a, const Rect& b) {
    if (!a) return b;
    const Rect both = a->Intersection(b);
    return {both.x, both.y, std::max(both.width, 0.f), std::max(both.height, 0.f)};
}

bool SameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    return a.has_value() == b.has_value() && (!a || *a == *b);
}

}  // namespace

// Places a rectangle from its anchors. With a parent 200 wide from x -100, anchors 0 and 1, pivot
// 0.5, size_delta -20 and no offset, the width is 200 - 20 = 180, the origin lies at -100 + 200 *
// 0.5 = 0, and the local rectangle runs from -90 to 90.
void CanvasLayout::Compute(RectTransform& rect, const Rect& parent, const Mat4& parent_to_canvas) {
    const Vec2 size = parent.Size() * (rect.anchor_max_ - rect.anchor_min_) + rect.size_delta_;
    const Vec2 reference = parent.Min() + parent.Size() * glm::mix(rect.anchor_min_, rect.anchor_max_, rect.pivot_);
    const Vec2 origin = reference + rect.anchored_position_;
    rect.rect_ = {-rect.pivot_.x * size.x, -rect.pivot_.y * size.y, size.x, size.y};
    // The local rectangle is laid around the pivot at its origin, so rotation and scale turn and
    // stretch it about the pivot. The object's local position plays no part.
    rect.to_canvas_ = parent_to_canvas * glm::translate(Mat4(1), Vec3(origin, 0)) *
                      glm::mat4_cast(rect.object().LocalRotation()) * glm::scale(Mat4(1), rect.object().LocalScale());
}

// The nearest ancestor with a rectangle; objects without one share their parent's.
std::pair<Rect, Mat4> CanvasLayout::ParentFrame(const Object& object) {
    for (Ref<Object> at = object.Parent(); at; at = at->Parent()) {
        if (Ref<RectTransform> rect = at->Get<RectTransform>()) return {rect->rect_, rect->to_canvas_};
    }
    // With no rectangle above, anchors have nothing to stretch over and the canvas's own axes
    // apply.
    return {Rect{}, Mat4(1)};
}

// The axis-aligned box around the transformed rectangle. It takes all four corners, since under a
// rotation the extremes need not come from the least and greatest ones.
Rect CanvasLayout::Bounds(const Mat4& matrix, const Rect& rect) {
    const Vec2 corners[] = {rect.Min(), {rect.x + rect.width, rect.y}, rect.Max(), {rect.x, rect.y + rect.height}};
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (Vec2 corner : corners) {
        const Vec2 point(TransformPoint(matrix, Vec3(corner, 0)));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::FromCorners(low, high);
}

bool CanvasLayout::IsUpdating() { return updating; }

const std::vector<std::shared_ptr<UiMesh>>& CanvasLayout::Meshes(Canvas& canvas) {
    CanvasState& state = State(canvas);
    // Built on demand: several refreshes between two calls cost one build. The returned list is
    // replaced by the next build, but the shared meshes in it live on with whoever holds them.
    if (!state.built) {
        const LayingOut pass(state);
        Build(canvas, state);
        state.built = true;
    }
    return state.meshes;
}

const CanvasElement& CanvasLayout::ElementAt(int index) { return laying_out->elements.at(index); }

// Null outside a pass, and for an object that the canvas being laid out did not collect.
const CanvasElement* CanvasLayout::ElementOf(const Object& object) {
    if (!laying_out) return nullptr;
    const auto found = laying_out->index.find(&object);
    return found == laying_out->index.end() ? nullptr : &laying_out->elements[found->second];
}

CanvasState& CanvasLayout::State(Canvas& canvas) {
    if (!canvas.state_) canvas.state_ = std::make_shared<CanvasState>();
    return *canvas.state_;
}

Rect CanvasLayout::ParentRect(const Object& object) {
    // Brings the layouts up to date first. Within a pass this returns at once, and the parent's
    // rectangle is then the one placed so far.
    Canvas::UpdateAll();
    return ParentFrame(object).first;
}

// Places one rectangle from its parent's last frame, without touching those below it. A canvas's
// own rectangle is left alone, as PlaceRoot derives it from the screen or from size_delta.
void CanvasLayout::Place(RectTransform& rect) {
    if (IsCanvasRoot(rect.object())) return;
    const auto [parent, parent_to_canvas] = ParentFrame(rect.object());
    Compute(rect, parent, parent_to_canvas);
}

// The parent must have been placed already. The result goes both to the element, which the passes
// here read, and to the RectTransform, which ParentFrame reads.
void CanvasLayout::PlaceElement(CanvasState& state, CanvasElement& element) {
    const CanvasElement& parent = state.elements[element.parent];
    if (!element.rect) {
        element.local_rect = parent.local_rect;
        element.to_canvas = parent.to_canvas;
        return;
    }
    RectTransform& rect = *element.rect;
    Compute(rect, parent.local_rect, parent.to_canvas);
    element.local_rect = rect.rect_;
    element.to_canvas = rect.to_canvas_;
}

void CanvasLayout::PlaceRoot(Canvas& canvas, CanvasElement& root) {
    const Vec2 pivot = root.rect ? root.rect->pivot_ : Vec2();
    const Vec2 size = canvas.Mode() == CanvasMode::Screen ? Screen::Size() / canvas.ScaleFactor()
                      : root.rect                         ? root.rect->size_delta_
                                                          : Vec2();
    // A 1920x1080 screen at scale 1.5 gives 1280x720 units; with the pivot at 0.5 the local
    // rectangle starts at (-640, -360), and the shift by (640, 360) puts that corner at the
    // canvas's origin. A world canvas has no shift, so its pivot sits at its object's position.
    root.local_rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    root.to_canvas = canvas.Mode() == CanvasMode::Screen ? glm::translate(Mat4(1), Vec3(pivot * size, 0)) : Mat4(1);
    if (root.rect) {
        root.rect->rect_ = root.local_rect;
        root.rect->to_canvas_ = root.to_canvas;
    }
}

// Appends the object and then its children, depth first, so that a parent's index is always lower
// than its children's and later siblings are drawn over earlier ones.
void CanvasLayout::CollectBelow(Object& object, int parent, CanvasState& state) {
    const int index = static_cast<int>(state.elements.size());
    // This reference holds only until the recursion at the end, where adding children can move the
    // whole vector.
    CanvasElement& element = state.elements.emplace_back();
    element.object = object;
    element.parent = parent;
    if (parent >= 0) {
        const CanvasElement& up = state.elements[parent];
        // The masks form a chain of indices, nearest first, that HitTest follows. The parent's
        // is_mask is settled by now, as it is set before the parent's children are visited.
        element.mask_above = up.is_mask ? parent : up.mask_above;
    }
    element.rect = object.Get<RectTransform>();
    // A disabled rectangle counts as none, so the element takes over its parent's frame.
    if (element.rect && !element.rect->IsEnabled()) element.rect = nullptr;
    for (const Ref<CanvasGroup>& group : object.GetAll<CanvasGroup>()) {
        if (group->IsRunning()) element.own_groups.push_back(group);
    }
    for (const Ref<Graphic>& graphic : object.GetAll<Graphic>()) {
        if (!graphic->IsRunning()) continue;
        element.graphics.push_back(graphic);
        if (!element.text) element.text = graphic.As<Text>();
        if (!element.image) element.image = graphic.As<Image>();
    }
    if (!element.graphics.empty()) {
        object.ForEach<GeometryEffect>([&](Component& component, GeometryEffect&) {
            if (component.IsRunning()) element.effects.emplace_back(&component);
        });
    }
    if (const Ref<LayoutElement> sizes = object.Get<LayoutElement>(); sizes && sizes->IsRunning()) {
        element.layout_element = sizes;
    }
    state.index[&object] = index;
    if (parent >= 0) state.elements[parent].children.push_back(index);
    if (const Ref<Mask> mask = object.Get<Mask>(); mask && mask->IsRunning()) {
        element.is_mask = true;
        element.mask = mask;
    }
    for (const Ref<LayoutGroup>& group : object.GetAll<LayoutGroup>()) {
        // One group per element: the first running one arranges the children.
        if (group->IsRunning() && !element.group) element.group = group;
    }
    if (const Ref<ContentSizeFitter> fitter = object.Get<ContentSizeFitter>(); fitter && fitter->IsRunning()) {
        element.fitter = fitter;
    }
    if (element.group || element.fitter) state.has_layout = true;

    for (const Ref<Object>& child : object.Children()) {
        if (!child || !child->IsActive()) continue;
        // A canvas that is a root collects its own tree, so taking it in here would draw it twice.
        // A screen canvas below a running canvas is no root, and its objects join this tree.
        if (const Ref<Canvas> inner = child->Get<Canvas>(); inner && inner->IsRunning() && inner->IsRoot()) continue;
        CollectBelow(*child, index, state);
    }
}

// Carries the drawn parts over from the old elements to the new ones of the same objects, so that
// a change in the tree does not redraw what it left alone. The old elements are emptied of their
// parts by this.
void CanvasLayout::KeepDrawings(std::vector<CanvasElement>& before, CanvasState& state) {
    std::unordered_map<const Object*, CanvasElement*> by_object;
    for (CanvasElement& old : before) {
        if (old.object && !old.drawn_revisions.empty()) by_object.emplace(old.object.get(), &old);
    }
    if (by_object.empty()) return;
    for (CanvasElement& element : state.elements) {
        const auto found = by_object.find(element.object.get());
        // The kept revisions match the graphics by position, so they mean something only if the
        // list of graphics is the same.
        if (found == by_object.end() || found->second->graphics != element.graphics) continue;
        CanvasElement& old = *found->second;
        element.drawn = std::move(old.drawn);
        // The drawing's number moves along with the parts, so that Build can still tell that a
        // mesh is made of the same ones.
        element.drawing = old.drawing;
        element.drawn_revisions = std::move(old.drawn_revisions);
        element.drawn_effects = std::move(old.drawn_effects);
        element.drawn_alpha = old.drawn_alpha;
        element.drawn_to_output = old.drawn_to_output;
        element.drawn_rect = old.drawn_rect;
        element.drawn_pixels_per_unit = old.drawn_pixels_per_unit;
    }
}

void CanvasLayout::Collect(Canvas& canvas, CanvasState& state) {
    state.elements.clear();
    state.index.clear();
    state.has_layout = false;
    CollectBelow(canvas.object(), -1, state);
    for (CanvasElement& element : state.elements) {
        if (element.rect) element.rect->canvas_ = canvas;
    }
}

// Groups change their state without changing the hierarchy, so this runs on every refresh.
void CanvasLayout::CombineGroups(Canvas& canvas, CanvasState& state) {
    // The canvas's object may itself lie below groups, which are not among the elements, so the
    // first element starts from the full walk upwards. The others build on their parent's total,
    // ready by then.
    state.elements[0].groups = InheritedGroupState(canvas.object());
    for (std::size_t i = 1; i < state.elements.size(); ++i) {
        CanvasElement& element = state.elements[i];
        CanvasGroupState total = state.elements[element.parent].groups;
        for (const Ref<CanvasGroup>& group : element.own_groups) {
            if (!group) continue;
            const CanvasGroupState& own = group->State();
            // Drops what came from above before this group's own state is added: below an alpha of
            // 0.5, a group of 0.8 comes to 0.4, but to 0.8 if it ignores its parents.
            if (own.ignore_parent_groups) total = {};
            total.alpha *= own.alpha;
            total.interactable = total.interactable && own.interactable;
            total.blocks_raycasts = total.blocks_raycasts && own.blocks_raycasts;
        }
        element.groups = total;
    }
}

// Along x for the whole tree, then along y, so that heights can follow from widths. Parents come before their
// children, so a group arranges its children before their own groups arrange theirs.
void CanvasLayout::LayOut(Canvas& canvas, CanvasState& state) {
    PlaceRoot(canvas, state.elements[0]);
    // Without groups or fitters the sizes follow from the anchors alone, and PlaceAll, which
    // Refresh runs after this, is enough.
    if (!state.has_layout) return;
    for (int axis = 0; axis < 2; ++axis) {
        for (std::size_t i = 0; i < state.elements.size(); ++i) {
            CanvasElement& element = state.elements[i];
            if (i > 0) PlaceElement(state, element);
            if (i > 0 && element.fitter && element.rect) {
                const FitMode fit = axis == 0 ? element.fitter->Horizontal() : element.fitter->Vertical();
                if (fit != FitMode::Unconstrained) {
                    const LayoutSizes sizes = MeasureElement(*element.object, axis);
                    element.rect->SetSize(axis, fit == FitMode::MinSize ? sizes.min : sizes.preferred);
                    // The new size changes the rectangle, so the element is placed again before
                    // its group shares out the space within it.
                    PlaceElement(state, element);
                }
            }
            if (element.group) element.group->Arrange(axis);
        }
    }
}

// Placing in element order gives each parent its final frame before its children read it,
// including what LayOut's groups and fitters set.
void CanvasLayout::PlaceAll(Canvas& canvas, CanvasState& state) {
    PlaceRoot(canvas, state.elements[0]);
    for (std::size_t i = 1; i < state.elements.size(); ++i) PlaceElement(state, state.elements[i]);
}

void CanvasLayout::Build(Canvas& canvas, CanvasState& state) {
    const bool screen = canvas.Mode() == CanvasMode::Screen;
    const float pixels_per_unit = screen ? canvas.ScaleFactor() : 1;
    // World meshes stay in canvas units; Present hands their matrix over with them.
    const Mat4 output = screen ? canvas.CanvasToOutput() : Mat4(1);

    // Clips in screen pixels, one per element, from the masks above it.
    std::vector<std::optional<Rect>> clips(state.elements.size());
    // The parts drawn, in order, and the runs of them that share a texture and a clip: one mesh each.
    struct Run {
        std::shared_ptr<const Texture> texture;
        std::optional<Rect> clip;
        std::size_t end = 0;
    };
    std::vector<const UiGeometry::Part*> parts;
    std::vector<CanvasState::PartId> ids;
    std::vector<Run> runs;
    for (std::size_t i = 0; i < state.elements.size(); ++i) {
        CanvasElement& element = state.elements[i];
        if (element.parent >= 0) {
            const CanvasElement& parent = state.elements[element.parent];
            clips[i] = clips[element.parent];
            // Only the parent's own mask is added, as the masks further up are already in the clip
            // taken from it. This comes before the skips below, since an element that is not drawn
            // still passes its clip on.
            if (parent.is_mask && screen) {
                clips[i] = Intersect(clips[i], Bounds(output * parent.to_canvas, parent.local_rect));
            }
        }
        if (element.graphics.empty() || (element.mask && !element.mask->show_graphic)) continue;
        // Only this element is skipped: one below it whose group ignores its parents can still be
        // visible.
        if (element.groups.alpha <= 0) continue;
        if (clips[i] && (clips[i]->width <= 0 || clips[i]->height <= 0)) continue;

        const Mat4 to_output = output * element.to_canvas;
        if (!IsDrawnAsBefore(element, to_output, pixels_per_unit)) Draw(element, to_output, pixels_per_unit);
        for (std::size_t n = 0; n < element.drawn.size(); ++n) {
            const UiGeometry::Part& part = element.drawn[n];
            // A part joins only the last run, as joining an earlier one would change what is drawn
            // over what. Textures A, A, B, A in one clip give three meshes.
            const bool joins =
                !runs.empty() && runs.back().texture == part.texture && SameClip(runs.back().clip, clips[i]);
            if (!joins) runs.push_back({part.texture, clips[i]});
            // The pointers stay good to the end of the build: the elements do not move, and each
            // is drawn at most once, before its parts are listed.
            parts.push_back(&part);
            ids.push_back({element.drawing, n});
            runs.back().end = parts.size();
        }
    }
    // A mesh made of the very parts it was made of last time, none drawn again since, is handed over as it was: it
    // comes out the same. Any other is sized once for its parts, then filled in their order.
    std::vector<std::shared_ptr<UiMesh>> before = std::move(state.meshes);
    state.meshes.clear();
    std::size_t first = 0, first_before = 0;
    for (std::size_t m = 0; m < runs.size(); ++m) {
        const Run& run = runs[m];
        // Meshes are compared by their place in the list, by texture, clip and the parts' numbers.
        // The ranges must also be equally long, so a part added or removed makes a new mesh.
        const bool same = m < before.size() && m < state.built_ends.size() && before[m]->texture == run.texture &&
                          SameClip(before[m]->clip, run.clip) &&
                          std::equal(ids.begin() + first, ids.begin() + run.end, state.built_ids.begin() + first_before,
                                     state.built_ids.begin() + state.built_ends[m]);
        if (same) {
            state.meshes.push_back(before[m]);
        } else {
            UiMesh& mesh = *state.meshes.emplace_back(std::make_shared<UiMesh>(UiMesh{run.texture, {}, {}, run.clip}));
            std::size_t vertices = 0, indices = 0;
            for (std::size_t p = first; p < run.end; ++p) {
                vertices += parts[p]->vertices.size();
                indices += parts[p]->indices.size();
            }
            mesh.vertices.reserve(vertices);
            mesh.indices.reserve(indices);
            for (std::size_t p = first; p < run.end; ++p) {
                const UiGeometry::Part& part = *parts[p];
                // A part's indices count from its own first vertex. After a part of 4 vertices,
                // index 0 of the next becomes 4.
                const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
                mesh.vertices.insert(mesh.vertices.end(), part.vertices.begin(), part.vertices.end());
                for (std::uint32_t index : part.indices) mesh.indices.push_back(base + index);
            }
        }
        first = run.end;
        // Steps through the previous build's part numbers mesh by mesh, in time with the current
        // ones, whether or not the mesh was kept.
        if (m < state.built_ends.size()) first_before = state.built_ends[m];
    }
    state.built_ids = std::move(ids);
    state.built_ends.clear();
    for (const Run& run : runs) state.built_ends.push_back(run.end);
}

bool CanvasLayout::IsDrawnAsBefore(const CanvasElement& element, const Mat4& to_output, float pixels_per_unit) {
    if (element.drawn_alpha != element.groups.alpha || element.drawn_pixels_per_unit != pixels_per_unit) return false;
    if (element.drawn_to_output != to_output || element.drawn_rect != element.local_rect) return false;
    if (element.drawn_effects != element.effects) return false;
    // An element that was never drawn has no revisions, so one with graphics always fails here and
    // is drawn.
    if (element.drawn_revisions.size() != element.graphics.size()) return false;
    for (std::size_t i = 0; i < element.graphics.size(); ++i) {
        if (!element.graphics[i] || element.graphics[i]->revision_ != element.drawn_revisions[i]) return false;
    }
    return true;
}

// The element's graphics in output space with the groups' alpha, kept until they or the element change.
void CanvasLayout::Draw(CanvasElement& element, const Mat4& to_output, float pixels_per_unit) {
    // A new number makes Build see these parts as changed, even where their count and texture are
    // the same.
    element.drawing = ++drawings;
    element.drawn.clear();
    element.drawn_revisions.clear();
    element.drawn_alpha = element.groups.alpha;
    element.drawn_to_output = to_output;
    element.drawn_rect = element.local_rect;
    element.drawn_pixels_per_unit = pixels_per_unit;
    element.drawn_effects = element.effects;
    Font& font = *Font::Default();
    const Vec2 solid_uv = font.SolidUv();
    UiGeometry geometry;
    for (const Ref<Graphic>& graphic : element.graphics) {
        // Noted before the graphic fills its geometry, so that a revision raised meanwhile leads
        // to another drawing. A missing graphic gets an entry too, to keep the entries in step
        // with the graphics.
        element.drawn_revisions.push_back(graphic ? graphic->revision_ : 0);
        if (!graphic) continue;
        geometry.Clear();
        Guarded("drawing a UI graphic", [&] {
            graphic->Populate(geometry, pixels_per_unit);
            // Effects work on the graphic's own units, one after the other, before the vertices
            // are moved to output space below.
            for (const Ref<Component>& effect : element.effects) {
                if (effect) dynamic_cast<const GeometryEffect&>(*effect).Modify(geometry);
            }
        });
        for (UiGeometry::Part& part : geometry.Parts()) {
            if (part.indices.empty()) continue;
            // Plain shapes draw with the text's solid texel, so that they join its batches.
            const bool plain = !part.texture;
            if (plain) part.texture = font.SolidPage();
            for (UiVertex& vertex : part.vertices) {
                vertex.position = TransformPoint(to_output, vertex.position);
                vertex.color.a *= element.groups.alpha;
                if (plain) vertex.uv = solid_uv;
            }
            element.drawn.push_back(std::move(part));
        }
    }
}

// Finds rotations and scales changed since the last refresh. A differing stamp alone is not
// enough, as only these two parts of the pose enter Compute; an equal one saves the comparison. An
// element whose object is gone counts as moved.
bool CanvasLayout::PosesMoved(CanvasState& state) {
    for (CanvasElement& element : state.elements) {
        if (!element.object) return true;
        if (!element.rect || Object::LocalPoseStamp(element.object.handle()) == element.placed_stamp) continue;
        const Object& object = *element.object;
        if (object.LocalRotation() != element.placed_rotation || object.LocalScale() != element.placed_scale) {
            return true;
        }
    }
    return false;
}

// Brings a canvas up to date and tells whether anything was redone. A new tree implies a new
// layout, and a new layout implies new placing; the groups are combined whenever there is any
// change, even one of paint alone.
bool CanvasLayout::Refresh(Canvas& canvas) {
    CanvasState& state = State(canvas);
    // Each level of change redoes its own work and everything after it.
    const auto seen = [&](UiChange change) {
        const int kind = static_cast<int>(change);
        // Both counters must stand still: the UI's version for this kind of change and the
        // canvas's own.
        return state.versions[kind] == UiVersion(change) && state.own_seen[kind] == state.own_versions[kind];
    };
    // Only a change within the canvas's own tree can change what it collects.
    const bool restructured = state.tree_version != canvas.object().TreeVersion() || state.elements.empty();
    const bool resized = restructured || !seen(UiChange::Layout) || state.screen_size != Screen::Size();
    const bool moved = resized || !seen(UiChange::Placement) || PosesMoved(state);
    if (!moved && seen(UiChange::Paint)) return false;

    {
        const LayingOut pass(state);
        if (restructured) {
            state.hit_candidates.clear();  // their indices are about to change
            // Taken out before Collect clears the list, so that KeepDrawings can move the finished
            // parts over.
            std::vector<CanvasElement> before = std::move(state.elements);
            Collect(canvas, state);
            KeepDrawings(before, state);
        }
        CombineGroups(canvas, state);
        if (resized) LayOut(canvas, state);
        if (moved) PlaceAll(canvas, state);
    }
    // Tells HitTest that each element's kept inverse and bounds must be checked again.
    if (moved) ++state.placing;
    state.built = false;
    state.hit_candidates.clear();
    // Candidates keep the drawing order, which HitTest walks backwards. Elements that let the
    // pointer through, or have no graphics, are left out in advance.
    for (std::size_t i = 0; i < state.elements.size(); ++i) {
        const CanvasElement& element = state.elements[i];
        if (element.groups.blocks_raycasts && !element.graphics.empty())
            state.hit_candidates.push_back(static_cast<int>(i));
    }
    for (CanvasElement& element : state.elements) {
        if (!element.rect) continue;
        // Poses and versions are noted after the layout, so that changes made during the pass do
        // not count as new ones at the next refresh.
        element.placed_rotation = element.object->LocalRotation();
        element.placed_scale = element.object->LocalScale();
        element.placed_stamp = Object::LocalPoseStamp(element.object.handle());
    }
    state.tree_version = canvas.object().TreeVersion();
    for (UiChange change : {UiChange::Paint, UiChange::Placement, UiChange::Layout}) {
        state.versions[static_cast<int>(change)] = UiVersion(change);
        state.own_seen[static_cast<int>(change)] = state.own_versions[static_cast<int>(change)];
    }
    state.screen_size = Screen::Size();
    return true;
}

namespace {

// The ray through a screen pixel in the canvas's output space: the screen's own plane for a screen canvas, the main
// camera's ray for a world canvas. Nothing for a world canvas without a camera.
std::optional<Ray> PixelRay(const Canvas& canvas, Vec2 pixel) {
    if (canvas.Mode() == CanvasMode::Screen) return Ray{Vec3(pixel, 0), kForward};
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    return camera->ScreenPointToRay(pixel);
}

// Where the ray meets the plane of an element whose output-to-local matrix is given.
std::optional<Vec2> RayToLocal(const Mat4& inverse, const Ray& ray, bool world) {
    // The fourth component is 1 for the point and 0 for the direction, so that only the point is
    // shifted by the matrix.
    const Vec4 origin = inverse * Vec4(ray.origin, 1);
    const Vec4 direction = inverse * Vec4(ray.direction, 0);
    if (std::abs(direction.z) < 1e-6f) return std::nullopt;
    // Solves for z = 0 in the element's space: an origin at z 10 with a direction of z -2 meets
    // the plane at 5. A ray almost parallel to the plane was turned away above.
    const float along = -origin.z / direction.z;
    if (world && along < 0) return std::nullopt;  // behind the camera
    return Vec2(origin) + Vec2(direction) * along;
}

}  // namespace

// Nothing when a world canvas has no main camera, or when the ray misses the plane or, for a world
// canvas, meets it behind its start.
std::optional<Vec2> CanvasLayout::ScreenToLocal(const Canvas& canvas, const Mat4& to_canvas, Vec2 pixel) {
    const std::optional<Ray> ray = PixelRay(canvas, pixel);
    if (!ray) return std::nullopt;
    return RayToLocal(glm::inverse(canvas.CanvasToOutput() * to_canvas), *ray, canvas.Mode() == CanvasMode::World);
}

Rect CanvasLayout::ScreenBounds(const Canvas& canvas, const Mat4& to_canvas, const Rect& local) {
    if (canvas.Mode() == CanvasMode::Screen) return Bounds(canvas.CanvasToOutput() * to_canvas, local);
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    const Mat4 to_world = canvas.CanvasToOutput() * to_canvas;
    const Vec2 corners[] = {local.Min(), {local.Max().x, local.y}, local.Max(), {local.x, local.Max().y}};
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (Vec2 corner : corners) {
        // Each corner is projected by the camera on its own, as no single canvas matrix leads from
        // the world to pixels here.
        const Vec2 pixel(camera->WorldToScreenPoint(TransformPoint(to_world, Vec3(corner, 0))));
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return Rect::FromCorners(low, high);
}

Ref<Object> CanvasLayout::HitTest(Canvas& canvas, Vec2 pixel) {
    CanvasState& state = State(canvas);
    const bool world = canvas.Mode() == CanvasMode::World;
    // The ray and the canvas's placing are worked out for the first element that a hit could land on.
    std::optional<std::optional<Ray>> ray;
    Mat4 output;
    // Most elements hold still between hit tests: each keeps its inverse until its matrix changes.
    const auto local = [&](CanvasElement& element) -> std::optional<Vec2> {
        if (!ray) {
            ray = PixelRay(canvas, pixel);
            output = canvas.CanvasToOutput();
            // The canvas itself can move or change scale without a new placing of its elements, so
            // a changed matrix also makes their kept inverses due for a check.
            if (output != state.hit_output) {
                state.hit_output = output;
                ++state.placing;
            }
        }
        if (!*ray) return std::nullopt;
        if (element.hit_placing != state.placing) {
            element.hit_placing = state.placing;
            const Mat4 to_output = output * element.to_canvas;
            if (to_output != element.hit_to_output) {
                element.hit_to_output = to_output;
                element.hit_from_output = glm::inverse(to_output);
            }
            const Rect bounds = Bounds(to_output, element.local_rect);
            // A margin of one pixel on each side, so that rounding does not turn away a hit on the
            // edge: 10 to 20 becomes 9 to 21.
            element.hit_bounds = {bounds.x - 1, bounds.y - 1, bounds.width + 2, bounds.height + 2};
        }
        // A graphic is hit only within its rectangle: a pixel on the screen's plane that lies beyond its bounds misses.
        if (!world && !element.hit_bounds.Contains(pixel)) return std::nullopt;
        return RayToLocal(element.hit_from_output, **ray, world);
    };
    const auto inside = [&](CanvasElement& element) {
        const std::optional<Vec2> at = local(element);
        return at && element.local_rect.Contains(*at);
    };
    // From the last drawn to the first, and so are the graphics of each element, so the first hit
    // is the topmost one.
    for (auto candidate = state.hit_candidates.rbegin(); candidate != state.hit_candidates.rend(); ++candidate) {
        CanvasElement* element = &state.elements[*candidate];
        if (!element->object) continue;
        std::optional<std::optional<Vec2>> at;  // worked out for the first raycast target
        for (auto graphic = element->graphics.rbegin(); graphic != element->graphics.rend(); ++graphic) {
            if (!*graphic || !(*graphic)->IsRaycastTarget()) continue;
            if (!at) at = local(*element);
            if (!*at || !(*graphic)->HitsLocal(**at)) continue;
            bool clipped = false;
            // Every mask up the chain must contain the pixel, each tested in its own local space.
            // A clipped graphic does not end the search; those drawn before it are tried next.
            for (int mask = element->mask_above; mask >= 0 && !clipped; mask = state.elements[mask].mask_above) {
                clipped = !inside(state.elements[mask]);
            }
            if (!clipped) return element->object;
        }
    }
    return nullptr;
}

}  // namespace engine
