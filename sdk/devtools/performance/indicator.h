#pragma once

// One line of the performance pop-up: its text, the colour square beside it and, expanded, its graph. Owned by its
// object in the pop-up.

#include <string_view>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/maths.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Kestrune::PerformanceMonitor {

namespace Graph {
class Graph;
}

class Indicator : public engine::Component {
public:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> image;
    engine::Ref<Graph::Graph> graph;  // may be missing
    engine::Vec2 size;                // its size as at start, kept up to date

    // The per-frame entry: the line's characters and the value for the graph.
    void SetValue(std::string_view _text, float _value);
    void SetValue(engine::Color _color, std::string_view _text);
    void Expand();
    void Collapse();
    void Resize(bool _expand);
    bool GraphShown() const;

private:
    void OnStart() override;
    void ShowGraph(bool _shown);
};

}  // namespace Kestrune::PerformanceMonitor
