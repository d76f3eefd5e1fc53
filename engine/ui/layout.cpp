/*
 * Measures canvas objects and places the children of line and grid groups, one axis at a time.
 * MeasureElement combines what an object's text, image and group ask for, and a group's Measure
 * calls back into it or counts cells, so nested groups are measured from the inside out. Arrange
 * divides the group's current rectangle among the same children and writes each place through
 * SetAlongAxis. A negative size means that the source has no say. Setters store their values and
 * mark a layout change, leaving the measuring and placing for later.
 */
#include "engine/ui/layout.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/canvas_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

struct Resolved {
    float min = 0, preferred = 0, flexible = 0;
};

// Turns unset, negative sizes into zero and keeps preferred at or above min, which the sharing in
// LineLayout relies on. {20, -1, -1} becomes min 20, preferred 20, flexible 0.
Resolved Resolve(const LayoutSizes& sizes) {
    Resolved resolved{std::max(sizes.min, 0.f), std::max(sizes.preferred, 0.f), std::max(sizes.flexible, 0.f)};
    resolved.preferred = std::max(resolved.preferred, resolved.min);
    return resolved;
}

// What a layout asks of an object: the first running one of each.
struct Parts {
    Ref<Text> text;
    Ref<Image> image;
    Ref<LayoutGroup> group;
    Ref<LayoutElement> element;
};

template <class T>
Ref<T> FirstRunning(const Object& object) {
    for (const Ref<T>& component : object.GetAll<T>()) {
        if (component->IsRunning()) return component;
    }
    return nullptr;
}

// From what the canvas collected while it lays out, else by searching the object.
Parts PartsOf(const Object& object) {
    // Both paths answer the same question, so a change to which components count must be made in
    // each.
    if (const CanvasElement* element = CanvasLayout::ElementOf(object)) {
        return {element->text, element->image, element->group, element->layout_element};
    }
    return {FirstRunning<Text>(object), FirstRunning<Image>(object), FirstRunning<LayoutGroup>(object),
            FirstRunning<LayoutElement>(object)};
}

bool Ignored(const Ref<LayoutElement>& element) { return element && element->IsIgnored(); }

// Measure and Arrange both take their children from here, so they agree on who has a place.
// Ignored children and those without an enabled RectTransform are left out; the order is the
// parent's own and decides the slots.
std::vector<Ref<RectTransform>> Arranged(const Object& object) {
    std::vector<Ref<RectTransform>> children;
    if (const CanvasElement* parent = CanvasLayout::ElementOf(object)) {
        for (int index : parent->children) {
            const CanvasElement& child = CanvasLayout::ElementAt(index);
            if (child.rect && !Ignored(child.layout_element)) children.push_back(child.rect);
        }
        return children;
    }
    for (const Ref<Object>& child : object.Children()) {
        if (!child || !child->IsActive()) continue;
        const Ref<RectTransform> rect = child->Get<RectTransform>();
        if (rect && rect->IsEnabled() && !Ignored(FirstRunning<LayoutElement>(*child))) children.push_back(rect);
    }
    return children;
}

float PaddingAlong(const Padding& padding, int axis) {
    return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

float PaddingStart(const Padding& padding, int axis) { return axis == 0 ? padding.left : padding.top; }

// How far along the free space an alignment puts things: x from the left, y from the top.
float AlignmentFraction(Alignment alignment, int axis) {
    // Reads the value as a cell in a three by three table, row by row from the top left. 5 gives
    // column 2 and row 1, hence 1.0 across and 0.5 down.
    const int index = static_cast<int>(alignment);
    return (axis == 0 ? index % 3 : index / 3) * 0.5f;
}

// Places a child along one axis, by distance from the parent's left or top edge.
void SetAlongAxis(RectTransform& child, int axis, float start, float size, bool set_size) {
    Vec2 anchor_min = child.AnchorMin();
    Vec2 anchor_max = child.AnchorMax();
    if (!set_size && anchor_min[axis] != anchor_max[axis]) size = child.LocalRect().Size()[axis];
    // Both anchors go to the parent's left or top edge, so that positions below are plain
    // distances from it. The other axis keeps its anchors, since each axis is arranged by its own
    // call.
    anchor_min[axis] = anchor_max[axis] = axis == 0 ? 0.f : 1.f;
    child.SetAnchors(anchor_min, anchor_max);
    Vec2 delta = child.SizeDelta();
    if (set_size) delta[axis] = size;
    child.SetSizeDelta(delta);
    size = delta[axis];
    Vec2 position = child.AnchoredPosition();
    const float pivot = child.Pivot()[axis];
    // The anchored position is that of the pivot, and y points up while `start` counts down from
    // the top. With start 10, size 40 and pivot 0.5, x becomes 30 and y becomes -30.
    position[axis] = axis == 0 ? start + pivot * size : -(start + (1 - pivot) * size);
    child.SetAnchoredPosition(position);
    CanvasLayout::Place(child);
}

}  // namespace

LayoutSizes MeasureElement(const Object& object, int axis) {
    LayoutSizes sizes{0, 0, 0};
    // Takes the largest request for each figure. Sizes start at zero, so a -1 from a source never
    // wins.
    const auto take = [&](const LayoutSizes& other) {
        sizes.min = std::max(sizes.min, other.min);
        sizes.preferred = std::max(sizes.preferred, other.preferred);
        sizes.flexible = std::max(sizes.flexible, other.flexible);
    };
    const Parts parts = PartsOf(object);
    if (const Ref<Text>& text = parts.text) {
        take({0, axis == 0 ? text->PreferredWidth() : text->PreferredHeight(), -1});
    }
    if (const Ref<Image>& image = parts.image) {
        const Vec4 border = image->GetSprite().border / std::max(image->GetSprite().pixels_per_unit, 1e-6f);
        // A sliced image needs room for its two borders along this axis, converted from pixels to
        // canvas units. Other types may shrink to nothing.
        const float min =
            image->Type() == ImageType::Sliced ? (axis == 0 ? border.x + border.z : border.y + border.w) : 0;
        take({min, image->NativeSize()[axis], -1});
    }
    if (parts.group) take(parts.group->Measure(axis));
    if (const Ref<LayoutElement>& element = parts.element) {
        const LayoutSizes& own = axis == 0 ? element->Width() : element->Height();
        // The LayoutElement comes last because it replaces rather than competes: a preferred size
        // of 50 wins over text that asks for 80. Figures left negative keep what the content asked
        // for.
        if (own.min >= 0) sizes.min = own.min;
        if (own.preferred >= 0) sizes.preferred = own.preferred;
        if (own.flexible >= 0) sizes.flexible = own.flexible;
    }
    // Repeated after the overrides, since a min of 60 over a preferred size of 50 must still give
    // 60.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

LayoutElement& LayoutElement::SetWidth(const LayoutSizes& sizes) {
    width_ = sizes;
    MarkUiChanged(UiChange::Layout, object());
    return *this;
}

LayoutElement& LayoutElement::SetHeight(const LayoutSizes& sizes) {
    height_ = sizes;
    MarkUiChanged(UiChange::Layout, object());
    return *this;
}

LayoutElement& LayoutElement::SetIgnored(bool ignore) {
    ignore_ = ignore;
    MarkUiChanged(UiChange::Layout, object());
    return *this;
}

void LayoutElement::OnEnable() { MarkUiChanged(); }
void LayoutElement::OnDisable() { MarkUiChanged(); }

void LayoutGroup::OnEnable() { MarkUiChanged(); }
void LayoutGroup::OnDisable() { MarkUiChanged(); }

LineLayout& LineLayout::SetOptions(const LineLayoutOptions& options) {
    options_ = options;
    MarkUiChanged(UiChange::Layout, object());
    return *this;
}

LayoutSizes LineLayout::Measure(int axis) const {
    // True when this axis is the one the children follow each other on. Sizes add up along it,
    // while across it the largest child decides.
    const bool along = (axis == 0) == horizontal_;
    const bool control = axis == 0 ? options_.control_width : options_.control_height;
    const auto children = Arranged(object());
    Resolved total;
    for (const Ref<RectTransform>& child : children) {
        Resolved sizes = Resolve(MeasureElement(child->object(), axis));
        // A child whose size the group does not control counts with the size it has now, whatever
        // its content would like.
        if (!control) sizes.min = sizes.preferred = child->LocalRect().Size()[axis];
        if (along) {
            total.min += sizes.min;
            total.preferred += sizes.preferred;
            total.flexible += sizes.flexible;
        } else {
            total.min = std::max(total.min, sizes.min);
            total.preferred = std::max(total.preferred, sizes.preferred);
            total.flexible = std::max(total.flexible, sizes.flexible);
        }
    }
    // The empty check matters because size() is unsigned: taking one from zero would wrap to a
    // huge number.
    const float spacing = along && !children.empty() ? options_.spacing * (children.size() - 1) : 0;
    const float padding = PaddingAlong(options_.padding, axis);
    return {total.min + spacing + padding, total.preferred + spacing + padding, total.flexible};
}

void LineLayout::Arrange(int axis) {
    auto children = Arranged(object());
    if (children.empty()) return;
    // Reversing changes only who gets which slot. Measure can ignore it because sums and maxima do
    // not depend on order.
    if (options_.reverse) std::reverse(children.begin(), children.end());
    const bool along = (axis == 0) == horizontal_;
    const bool control = axis == 0 ? options_.control_width : options_.control_height;
    const bool expand = axis == 0 ? options_.expand_width : options_.expand_height;
    const float inner = RectOf(object()).LocalRect().Size()[axis] - PaddingAlong(options_.padding, axis);
    const float start = PaddingStart(options_.padding, axis);
    const float fraction = AlignmentFraction(options_.child_alignment, axis);

    std::vector<Resolved> sizes;
    for (const Ref<RectTransform>& child : children) {
        Resolved measured = Resolve(MeasureElement(child->object(), axis));
        // Expanding gives every child at least one share of the spare room, while larger flexible
        // values keep their weight.
        if (expand) measured.flexible = std::max(measured.flexible, 1.f);
        if (!control) measured.min = measured.preferred = child->LocalRect().Size()[axis];
        sizes.push_back(measured);
    }

    if (!along) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Resolved& size = sizes[i];
            // Across the line each child is sized alone: a flexible one fills the inner length,
            // others take their preferred size up to it. Min has the last word, so a child may
            // stick out of a group that is too small.
            const float length = control
                                     ? std::max(size.min, size.flexible > 0 ? inner : std::min(inner, size.preferred))
                                     : size.preferred;
            SetAlongAxis(*children[i], axis, start + (inner - length) * fraction, length, control);
        }
        return;
    }

    Resolved total;
    for (const Resolved& size : sizes) {
        total.min += size.min;
        total.preferred += size.preferred;
        total.flexible += size.flexible;
    }
    // Spacing is taken off first, so the children share only what is left. The early return for no
    // children keeps the unsigned subtraction from wrapping.
    const float available = inner - options_.spacing * (children.size() - 1);
    std::vector<float> lengths;
    for (const Resolved& size : sizes) {
        if (!control) {
            lengths.push_back(size.preferred);
        } else if (available < total.preferred) {
            const float range = total.preferred - total.min;
            // All children give way by the same fraction between preferred and min. Two with min
            // 20 and preferred 100 in 120 units get t = (120 - 40) / 160 = 0.5, so 60 each. Below
            // the total min, t stays at 0 and the line overflows.
            const float t = range > 0 ? Clamp01((available - total.min) / range) : 0;
            lengths.push_back(size.min + (size.preferred - size.min) * t);
        } else {
            const float extra = available - total.preferred;
            // Spare room is split by flexible weight: 100 extra over weights 1 and 3 adds 25 and
            // 75. With no flexible child it stays free for the alignment to use.
            lengths.push_back(size.preferred + (total.flexible > 0 ? extra * size.flexible / total.flexible : 0));
        }
    }
    float used = options_.spacing * (children.size() - 1);
    for (float length : lengths) used += length;
    // When the children overflow, the free space counts as zero, so the line begins at the padding
    // and runs out at the far end whatever the alignment.
    float at = start + std::max(inner - used, 0.f) * fraction;
    for (std::size_t i = 0; i < children.size(); ++i) {
        SetAlongAxis(*children[i], axis, at, lengths[i], control);
        at += lengths[i] + options_.spacing;
    }
}

GridLayout& GridLayout::SetOptions(const GridLayoutOptions& options) {
    options_ = options;
    MarkUiChanged(UiChange::Layout, object());
    return *this;
}

// Returns columns in x and rows in y, each at least 1, so callers can divide by them. The width
// matters only to the flexible constraint.
Vec2 GridLayout::CellCount(int children, float width) const {
    const int count = std::max(1, options_.constraint_count);
    int columns = 1;
    if (options_.constraint == GridConstraint::FixedColumns) {
        columns = count;
    } else if (options_.constraint == GridConstraint::FixedRows) {
        // Integer division rounded up: 7 children in 3 rows need 3 columns.
        columns = (children + count - 1) / count;
    } else {
        // n columns have only n - 1 gaps, so one spacing is added to make every column cost cell
        // plus spacing. An inner width of 320 with cells of 100 and gaps of 10 gives 330 / 110 =
        // 3. The small addition before rounding down keeps float error from losing a column that
        // just fits.
        const float inner = width - PaddingAlong(options_.padding, 0) + options_.spacing.x;
        columns =
            static_cast<int>(std::floor(inner / std::max(options_.cell_size.x + options_.spacing.x, 1e-3f) + 1e-3f));
    }
    columns = std::max(1, columns);
    const int rows = options_.constraint == GridConstraint::FixedRows ? count : (children + columns - 1) / columns;
    return {columns, std::max(1, rows)};
}

LayoutSizes GridLayout::Measure(int axis) const {
    const int children = static_cast<int>(Arranged(object()).size());
    const float padding = PaddingAlong(options_.padding, axis);
    const auto span = [&](int cells) {
        return padding + cells * options_.cell_size[axis] + std::max(cells - 1, 0) * options_.spacing[axis];
    };
    // A flexible grid's width cannot come from its current width, which is what is being asked
    // for. It needs at least one column and prefers a roughly square block: 10 children ask for 4
    // columns.
    if (axis == 0 && options_.constraint == GridConstraint::Flexible) {
        return {span(1), span(static_cast<int>(std::ceil(std::sqrt(static_cast<float>(children))))), -1};
    }
    // Flexible rows depend on the rectangle's present width, so the width must be settled before
    // the height is measured.
    const Vec2 cells = CellCount(children, RectOf(object()).LocalRect().width);
    const float length = span(static_cast<int>(cells[axis]));
    return {length, length, -1};
}

void GridLayout::Arrange(int axis) {
    const auto children = Arranged(object());
    if (children.empty()) return;
    const int count = static_cast<int>(children.size());
    const Vec2 size = RectOf(object()).LocalRect().Size();
    const Vec2 cells = CellCount(count, size.x);
    const int columns = static_cast<int>(cells.x);
    const int rows = static_cast<int>(cells.y);
    // Counts the cells that are occupied, so that alignment centres the visible block: 2 children
    // in a grid of 4 columns are aligned as 2 cells wide.
    const int used_cells = axis == 0 ? std::min(columns, count) : std::min(rows, (count + columns - 1) / columns);
    const float used = used_cells * options_.cell_size[axis] + (used_cells - 1) * options_.spacing[axis];
    const float inner = size[axis] - PaddingAlong(options_.padding, axis);
    const float start = PaddingStart(options_.padding, axis) +
                        std::max(inner - used, 0.f) * AlignmentFraction(options_.child_alignment, axis);
    const bool from_right =
        options_.start_corner == GridCorner::UpperRight || options_.start_corner == GridCorner::LowerRight;
    const bool from_bottom =
        options_.start_corner == GridCorner::LowerLeft || options_.start_corner == GridCorner::LowerRight;
    for (int i = 0; i < count; ++i) {
        // With 3 columns and 2 rows, child 4 lands in column 1 of row 1 when rows fill first, and
        // in column 2 of row 0 when columns do.
        int column = options_.fill_rows_first ? i % columns : i / rows;
        int row = options_.fill_rows_first ? i / columns : i % rows;
        // `used_cells` counts columns only when axis is 0; on the other axis this column is not
        // used below.
        if (from_right) column = used_cells - 1 - column;
        if (from_bottom) row = rows - 1 - row;
        const int index = axis == 0 ? column : row;
        // Children always take the cell's size here, whatever MeasureElement would say of them.
        SetAlongAxis(*children[i], axis, start + index * (options_.cell_size[axis] + options_.spacing[axis]),
                     options_.cell_size[axis], true);
    }
}

// Stores the modes and asks for a new layout; nothing is resized during the call itself.
ContentSizeFitter& ContentSizeFitter::SetFit(FitMode horizontal, FitMode vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
    MarkUiChanged(UiChange::Layout, object());
    return *this;
}

void ContentSizeFitter::OnEnable() { MarkUiChanged(); }
void ContentSizeFitter::OnDisable() { MarkUiChanged(); }

}  // namespace engine
