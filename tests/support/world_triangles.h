#pragma once

// What a model draws, in world space, for tests of how it stands.

#include <vector>

#include "engine/core/maths.h"
#include "engine/core/object.h"

namespace tests {

// Every triangle drawn under `root`, by its corners.
std::vector<std::vector<engine::Vec3>> WorldTriangles(const engine::Object& root);

// The heights its triangles span, joined where they meet: from the lowest point, how high one unbroken run goes, and
// how high the whole reaches. A thing in one piece from its foot up has `reached` equal to `top`.
struct HeightRun {
    float low = 0;
    float reached = 0;
    float top = 0;
};
HeightRun RunFromTheBottom(const engine::Object& root);

}  // namespace tests
