/*
 * Moves a panel with the pointer and switches it between expanded and collapsed. A drag stores the
 * distance from pointer to panel at its start and adds it back on every move. The button flips
 * `expanded`, runs the derived class's hook, has the canvases updated and then fits the panel's
 * height to its children, in that order.
 */
#include "sdk/devtools/performance/orva_dragable_ui.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Kestrune::PerformanceMonitor {

namespace {
// The pointer's fraction of the parent's rect times the parent's size gives parent units: (0.5,
// 0.25) in a parent of 800 by 600 is (400, 150). With no parent, or no fraction to be had, the
// pixel position itself is returned.
engine::Vec2 PointerInParent(const engine::Object& object, engine::Vec2 pixel) {
    const engine::Ref<engine::Object> parent = object.Parent();
    if (!parent) return pixel;
    const std::optional<engine::Vec2> local = engine::RectOf(*parent).ScreenToFraction(pixel);
    return local ? *local * engine::RectOf(*parent).Size() : pixel;
}
}  // namespace

void OrvaDragableUI::OnCreate() {
    if (expandCollapseButton) expandCollapseButton->on_click.Add(*this, &OrvaDragableUI::ExpandCollapse);
    if (expandCollapseButtonText) expandCollapseButtonText->SetText(std::string(EXPAND_TEXT));
}

// The panel is anchored at its parent's bottom left, so its anchored position is in the parent's units.
void OrvaDragableUI::OnBeginDrag(const engine::PointerEvent& event) {
    // With the panel at (100, 50) and the pointer at (130, 60) the offset is (-30, -10). A move to
    // (200, 100) then puts the panel at (170, 90), so it does not jump to the pointer.
    offset = engine::RectOf(object()).AnchoredPosition() - PointerInParent(object(), event.position);
}

void OrvaDragableUI::OnDrag(const engine::PointerEvent& event) {
    engine::RectOf(object()).SetAnchoredPosition(PointerInParent(object(), event.position) + offset);
}

void OrvaDragableUI::ExpandCollapse() {
    // Flipped before the label and the hooks, which both go by the new state.
    expanded = !expanded;
    if (expandCollapseButtonText) {
        expandCollapseButtonText->SetText(std::string(expanded ? COLLAPSE_TEXT : EXPAND_TEXT));
    }
    if (expanded) {
        OnExpand();
    } else {
        OnCollapse();
    }
    // The hooks change the children's heights, and Resize reads those heights, so the canvases are
    // updated in between.
    engine::Canvas::UpdateAll();
    Resize();
}

void OrvaDragableUI::Resize() {
    // In the performance pop-up a header of 40 and two lines of 30 make 150 collapsed. With both
    // lines at 150 it is 390.
    float height = 50;
    for (const engine::Ref<engine::Object>& child : object().Children()) {
        height += engine::RectOf(*child).Size().y;
    }
    engine::RectOf(object()).SetSize(1, height);
}

}  // namespace Kestrune::PerformanceMonitor
