#pragma once

// The line of a performance graph: a minute of samples, one per time slot, shifted in place, drawn in screen pixels
// over everything after the frame. It also tracks the lowest and highest recent heights and their band colours.
// Owned by its object inside the graph.

#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/maths.h"
#include "sdk/devtools/performance/graph/graph_vertical_section.h"

namespace engine {
class RectTransform;
}

namespace Kestrune::PerformanceMonitor::Graph {

class UILineRenderer : public engine::Component {
public:
    int dataLength = 60;
    std::vector<engine::Vec2> data;
    float lineWidth = 2;  // pixels
    engine::Color color{1, 1, 1, 1};
    float startValue = 0;  // fraction of the height

    engine::Ref<engine::RectTransform> parentRectTransform;
    std::vector<GraphVerticalSection> sections;
    engine::Vec2 minCorner;
    engine::Vec2 maxCorner;
    float maxVerticalValue = 1;
    float spaceBetweenPoints = 0;  // pixels
    float minTimeForElement = 1;   // seconds per sample
    float lastUpdated = 0;         // unscaled seconds
    int totalSectionsSize = 0;

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    engine::Color MinValueColor() const { return minValueColor; }
    engine::Color MaxValueColor() const { return maxValueColor; }
    static float CurrentTime();

    void Init(float _secondsToSave, engine::Ref<engine::RectTransform> _background);
    void SetSections(const std::vector<GraphVerticalSection>& _sections);
    void AddValue(float _valueOriginal);
    float RecalculateValue(float _value) const;
    void RecalculateMinValue();
    void RecalculateMaxValue();
    engine::Color GetColorForGraphValue(float _value) const;
    bool TryGetIndex(int& _index) const;
    float Height() const { return maxCorner.y - minCorner.y; }
    // In screen pixels over everything, after the frame.
    void RenderGraph();
    void DrawQuads();

private:
    void OnLateUpdate() override;
    void UpdateCorners();

    float minValue = 0;
    float maxValue = 0;
    engine::Color minValueColor{1, 1, 1, 1};
    engine::Color maxValueColor{1, 1, 1, 1};
};

}  // namespace Kestrune::PerformanceMonitor::Graph
