#include "engine/core/screen.h"

#include <algorithm>

namespace engine {
namespace {

// The window's size, which outlives a shutdown of the app: whoever owns the window sets it.
int g_width = 1280;
int g_height = 720;

}  // namespace

int Screen::Width() { return g_width; }
int Screen::Height() { return g_height; }

Orientation Screen::CurrentOrientation() {
    return g_height > g_width ? Orientation::Portrait : Orientation::LandscapeLeft;
}

void Screen::Resize(int width, int height) {
    g_width = std::max(width, 1);
    g_height = std::max(height, 1);
}

}  // namespace engine
