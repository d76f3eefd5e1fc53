#include "engine/core/screen.h"

#include <algorithm>

#include "engine/core/static_reset.h"

namespace engine {
namespace {

int g_width = 1280;
int g_height = 720;

const StaticReset kReset{g_width, g_height};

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
