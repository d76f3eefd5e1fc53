#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/ui/text_layout.h"

namespace engine {

// Immediate-mode boxes and labels for developer overlays, added anew each frame and drawn over everything else.
// Boxes are in screen pixels from the safe area's bottom-left corner and are clipped to the safe area.
class Overlay {
public:
    static void Box(const Rect& box, Color color);
    // Text laid out in the box with the default font; its size is in pixels.
    static void Label(const Rect& box, std::string_view text, Color color = {}, const TextStyle& style = {.size = 22});
    // The size a label takes on one line per paragraph.
    static Vec2 Measure(std::string_view text, float size = 22);
};

}  // namespace engine
