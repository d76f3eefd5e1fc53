#pragma once

#include "engine/core/maths.h"

namespace engine {

enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// The drawing surface in pixels, with its origin at the bottom left. It has a size even when nothing is drawn.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size() { return {Width(), Height()}; }
    static Rect SafeArea() { return {0, 0, Size().x, Size().y}; }
    static Orientation CurrentOrientation();
    static float Dpi() { return 160; }

    static void Resize(int width, int height);
};

}  // namespace engine
