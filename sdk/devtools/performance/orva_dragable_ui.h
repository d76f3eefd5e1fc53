#pragma once

// A small panel that the pointer drags around and a button expands or collapses. Owned by its object.

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/maths.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Kestrune::PerformanceMonitor {

class OrvaDragableUI : public engine::Component, public engine::DragHandler {
public:
    static constexpr std::string_view EXPAND_TEXT = "Expand";
    static constexpr std::string_view COLLAPSE_TEXT = "Collapse";

    engine::Ref<engine::Button> expandCollapseButton;
    engine::Ref<engine::Text> expandCollapseButtonText;
    bool expanded = false;

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void ExpandCollapse();
    // Height = its direct children's heights + 50.
    void Resize();

protected:
    virtual void OnExpand() {}
    virtual void OnCollapse() {}
    void OnCreate() override;

private:
    engine::Vec2 offset;  // canvas units from the pointer to the panel's position
};

}  // namespace Kestrune::PerformanceMonitor
