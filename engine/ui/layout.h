#pragma once

#include "engine/core/component.h"
#include "engine/ui/text_layout.h"

namespace engine {

// Sizes an object asks of a layout group along one axis. Unset fields (negative) fall back to what its graphic or
// its own group wants.
struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    float flexible = -1;  // shares of the space left over
};

// What an object tells the layout groups above it; `ignore` takes it out of their hands entirely.
class LayoutElement final : public BuiltInComponent {
public:
    const LayoutSizes& Width() const { return width_; }
    const LayoutSizes& Height() const { return height_; }
    LayoutElement& SetWidth(const LayoutSizes& sizes);
    LayoutElement& SetHeight(const LayoutSizes& sizes);
    bool IsIgnored() const { return ignore_; }
    LayoutElement& SetIgnored(bool ignore);

private:
    void OnEnable() override;
    void OnDisable() override;

    LayoutSizes width_;
    LayoutSizes height_;
    bool ignore_ = false;
};

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

struct LineLayoutOptions {
    Padding padding;
    float spacing = 0;
    Alignment child_alignment = Alignment::UpperLeft;
    bool control_width = true;  // sets the children's sizes, else only places them
    bool control_height = true;
    bool expand_width = true;  // children share space beyond their preferred sizes
    bool expand_height = true;
    bool reverse = false;
};

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridConstraint { Flexible, FixedColumns, FixedRows };

struct GridLayoutOptions {
    Padding padding;
    Vec2 cell_size{100, 100};
    Vec2 spacing;
    GridCorner start_corner = GridCorner::UpperLeft;
    bool fill_rows_first = true;  // along x, then down
    Alignment child_alignment = Alignment::UpperLeft;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraint_count = 2;
};

// Places the active children of its object that do not ignore layout, in sibling order. Sizes come from each child's
// LayoutElement, else its graphic or its own group. Runs whenever its canvas lays out.
class LayoutGroup : public BuiltInComponent {
public:
    // Its own sizes along an axis (0 = x, 1 = y), from its children's.
    virtual LayoutSizes Measure(int axis) const = 0;
    // Sizes and places the children along an axis; x comes first, so that heights can follow from widths.
    virtual void Arrange(int axis) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// A row (horizontal) or a column.
class LineLayout final : public LayoutGroup {
public:
    explicit LineLayout(bool horizontal = true) : horizontal_(horizontal) {}

    const LineLayoutOptions& Options() const { return options_; }
    LineLayout& SetOptions(const LineLayoutOptions& options);

    LayoutSizes Measure(int axis) const override;
    void Arrange(int axis) override;

private:
    bool horizontal_;
    LineLayoutOptions options_;
};

class GridLayout final : public LayoutGroup {
public:
    const GridLayoutOptions& Options() const { return options_; }
    GridLayout& SetOptions(const GridLayoutOptions& options);

    LayoutSizes Measure(int axis) const override;
    void Arrange(int axis) override;

private:
    Vec2 CellCount(int children, float width) const;

    GridLayoutOptions options_;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its own object to what its contents ask, such as text or a layout group: width first, then height.
class ContentSizeFitter final : public BuiltInComponent {
public:
    FitMode Horizontal() const { return horizontal_; }
    FitMode Vertical() const { return vertical_; }
    ContentSizeFitter& SetFit(FitMode horizontal, FitMode vertical);

private:
    void OnEnable() override;
    void OnDisable() override;

    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::PreferredSize;
};

// What an object asks along an axis (0 = x, 1 = y): its LayoutElement over its group over its graphic.
LayoutSizes MeasureElement(const Object& object, int axis);

}  // namespace engine
