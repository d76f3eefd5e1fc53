/*
 * Joins the bands and the line of one graph: Init orders the sections and hands a copy to both
 * renderers, AddValue feeds the line, and the indicator colour is read back from it. Either
 * renderer may be absent.
 */
#include "sdk/devtools/performance/graph/graph.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "sdk/devtools/performance/graph/background_renderer.h"
#include "sdk/devtools/performance/graph/ui_line_renderer.h"

namespace Kestrune::PerformanceMonitor::Graph {

void Graph::Init() {
    // Highest value first, the order both renderers rely on when they walk backwards from the
    // lowest band. Equal values keep their given order.
    std::stable_sort(sections.begin(), sections.end(),
                     [](const GraphVerticalSection& a, const GraphVerticalSection& b) { return a.value > b.value; });
    engine::Ref<engine::RectTransform> background;
    if (backgroundRenderer) {
        backgroundRenderer->SetSections(sections);
        backgroundRenderer->SetSecondsToSave(secondsToSave);
        background = engine::RectOf(backgroundRenderer->object());
        // SetSections has just sized the background, so its height can be read here, and it must
        // be final before the line renderer measures it below.
        engine::RectOf(object()).SetSize(1, background->Size().y + bottomPadding);
    }
    if (lineRenderer) {
        lineRenderer->Init(secondsToSave, background);
        lineRenderer->SetSections(sections);
    }
}

void Graph::AddValue(float _value) {
    if (lineRenderer) lineRenderer->AddValue(_value);
}

// Without a line there is no value to judge, so the indicator is white.
engine::Color Graph::GetColorForIndicator() const {
    if (!lineRenderer) return {1, 1, 1, 1};
    return useMaxValueForIndicator ? lineRenderer->MaxValueColor() : lineRenderer->MinValueColor();
}

}  // namespace Kestrune::PerformanceMonitor::Graph
