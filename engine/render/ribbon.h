#pragma once

// Camera-facing strips and quads that lines, trails, particles and sprites are built from. Only for the renderer's
// own source files.

#include <memory>
#include <span>

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/render/mesh.h"

namespace engine::ribbon {

struct Point {
    Vec3 position;
    float width = 0.1f;  // world units
    Color color;
    float along = 0;  // the texture's u
};

// Empties the mesh, made on first use, for this frame's triangles.
Mesh& Begin(std::shared_ptr<Mesh>& mesh, const char* name);
// Appends a strip through the points, turned to face `eye`. Nothing for fewer than two points.
void AppendStrip(Mesh& mesh, std::span<const Point> points, Vec3 eye);
// Appends a square of `size` centred on `center`, spanned by the camera's right and up, turned by `spin` degrees.
void AppendQuad(Mesh& mesh, Vec3 center, Vec2 size, Color color, Vec3 right, Vec3 up, float spin = 0,
                Vec2 pivot = {0.5f, 0.5f});
// Sets the bounds and leaves the mesh ready to draw.
void Finish(Mesh& mesh);

}  // namespace engine::ribbon
