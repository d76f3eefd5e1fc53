#pragma once

// A performance graph: its bands behind, its line over them, and the colour for the indicator square taken from the
// band that the line's lowest (or highest) recent value falls in. Owned by its object under an indicator.

#include <vector>

#include "engine/core/component.h"
#include "sdk/devtools/performance/graph/graph_vertical_section.h"

namespace Kestrune::PerformanceMonitor::Graph {

class BackgroundRenderer;
class UILineRenderer;

class Graph : public engine::Component {
public:
    std::vector<GraphVerticalSection> sections;
    engine::Ref<BackgroundRenderer> backgroundRenderer;
    engine::Ref<UILineRenderer> lineRenderer;
    float secondsToSave = 60;
    float bottomPadding = 30;  // canvas units under the bands for the time legend
    bool useMaxValueForIndicator = false;

    void Init();
    void AddValue(float _value);
    engine::Color GetColorForIndicator() const;
};

}  // namespace Kestrune::PerformanceMonitor::Graph
