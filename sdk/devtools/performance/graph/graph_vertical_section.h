#pragma once

// One value band of a performance graph: its share of the height and the colours of its background and of the
// indicator square for values inside it.

#include "engine/core/color.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
}

namespace Kestrune::PerformanceMonitor::Graph {

struct GraphVerticalSection {
    engine::Color color;
    engine::Color indicatorColor;
    int size = 0;                           // pixels of height
    int value = 0;                          // the band's upper value
    engine::Ref<engine::Text> textElement;  // its legend; may be missing
};

}  // namespace Kestrune::PerformanceMonitor::Graph
