/*
 * Drives one line of the performance pop-up: a text, a colour square and an optional graph.
 * SetValue with a number is the per-frame path, in which the value goes into the graph and the
 * graph then gives the square its colour. Expand and Collapse show or hide the graph through a
 * canvas group and change the line's height by the graph's height. The height is tracked in
 * `size`, which OnStart has to read before the first Resize.
 */
#include "sdk/devtools/performance/indicator.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/devtools/performance/graph/graph.h"

namespace Kestrune::PerformanceMonitor {

void Indicator::OnStart() {
    size = engine::RectOf(object()).SizeDelta();
    if (graph) graph->Init();
}

void Indicator::SetValue(std::string_view _text, float _value) {
    // Unchanged characters are not set again, so a frame with the same figures leaves the text
    // alone.
    if (text && text->GetText() != _text) text->SetText(std::string(_text));
    if (!graph) return;
    // The value goes in before the colour is asked for, so the graph already holds it when it
    // answers.
    graph->AddValue(_value);
    if (image) image->SetColor(graph->GetColorForIndicator());
}

void Indicator::SetValue(engine::Color _color, std::string_view _text) {
    if (image) image->SetColor(_color);
    if (text) text->SetText(std::string(_text));
}

// The graph stays laid out while hidden, so that its line keeps its pixel size and takes values all along.
void Indicator::Expand() {
    // Calls have to alternate with Collapse, because Resize adds or subtracts the graph's height
    // without looking at the present state. ExpandCollapse sees to that by flipping `expanded`
    // each time.
    if (!graph) return;
    ShowGraph(true);
    Resize(true);
}

void Indicator::Collapse() {
    if (!graph) return;
    ShowGraph(false);
    Resize(false);
}

// The alpha is the inherited one, so a faded-out group further up also counts as hidden.
bool Indicator::GraphShown() const { return graph && engine::InheritedGroupState(graph->object()).alpha > 0; }

void Indicator::ShowGraph(bool _shown) {
    engine::Ref<engine::CanvasGroup> group = graph->object().Get<engine::CanvasGroup>();
    if (!group) group = graph->object().Add<engine::CanvasGroup>();
    group->SetState({.alpha = _shown ? 1.f : 0.f, .interactable = _shown, .blocks_raycasts = _shown});
}

void Indicator::Resize(bool _expand) {
    const float graph_height = graph ? engine::RectOf(graph->object()).Size().y : 0;
    // A line of 30 with a graph of 120 grows to 150 and shrinks back to 30.
    size.y += _expand ? graph_height : -graph_height;
    engine::RectOf(object()).SetSizeDelta(size);
    // The layout element gets the same height as the rect, so a parent layout reserves the room
    // the line now takes.
    if (engine::Ref<engine::LayoutElement> element = object().Get<engine::LayoutElement>()) {
        element->SetHeight({.min = size.y, .preferred = size.y});
    }
}

}  // namespace Kestrune::PerformanceMonitor
