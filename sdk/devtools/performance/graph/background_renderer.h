#pragma once

// The bands behind a performance graph, stacked from the lowest value up, with a value legend per band and time
// legends along the bottom. Owned by its object inside the graph; it paints through the CustomGraphic beside it.

#include <vector>

#include "engine/core/component.h"
#include "sdk/devtools/performance/graph/graph_vertical_section.h"

#include "engine/core/color.h"
#include "engine/core/maths.h"

namespace engine {
class Text;
class UiGeometry;
}  // namespace engine

namespace Kestrune::PerformanceMonitor::Graph {

class BackgroundRenderer : public engine::Component {
public:
    std::vector<engine::Ref<engine::Text>> horizontalSection;  // time legends, left to right
    std::vector<GraphVerticalSection> sections;
    engine::Ref<engine::Object> legendTemplate;  // a prototype carrying a Text
    float secondsToSave = 60;

    void SetSections(const std::vector<GraphVerticalSection>& _sections);
    void SetSecondsToSave(float _secondsToSave);
    void UpdateSize();
    void CreateLegend(engine::Ref<engine::Object> _template);
    void UpdateVerticalLegend();
    void UpdateHorizontalLegend();
    void RenderBackground(engine::UiGeometry& _vh, const engine::Rect& _area);
    static void RenderRect(engine::UiGeometry& _vh, engine::Vec2 _startPos, engine::Vec2 _endPos, engine::Color _color);

private:
    void OnCreate() override;
    engine::Ref<engine::Text> SpawnLegendText();
};

}  // namespace Kestrune::PerformanceMonitor::Graph
