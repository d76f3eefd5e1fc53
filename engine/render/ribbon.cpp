/*
 * Builds camera-facing triangles from point lists and single squares, gathered in one mesh that is
 * refilled rather than remade. Begin comes first, then strips and quads in whatever mix, then
 * Finish once the positions are complete. Each append starts its indices at the vertex count it
 * finds, so pieces can share the mesh's arrays.
 */
#include "engine/render/ribbon.h"

#include <cmath>

namespace engine::ribbon {

namespace {

std::vector<std::uint32_t>& Triangles(Mesh& mesh) {
    if (mesh.sub_meshes.empty()) mesh.sub_meshes.resize(1);
    return mesh.sub_meshes[0];
}

}  // namespace

Mesh& Begin(std::shared_ptr<Mesh>& mesh, const char* name) {
    if (!mesh) mesh = std::make_shared<Mesh>(name);
    mesh->positions.clear();
    mesh->normals.clear();
    mesh->colors.clear();
    mesh->uvs.clear();
    mesh->sub_meshes.assign(1, {});
    return *mesh;
}

void AppendStrip(Mesh& mesh, std::span<const Point> points, Vec3 eye) {
    if (points.size() < 2) return;
    auto& indices = Triangles(mesh);
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The direction at a point runs from its previous to its next neighbour, clamped at both
        // ends, so a corner's cross-section lies between its two segments.
        const Vec3 next = points[std::min(i + 1, points.size() - 1)].position;
        const Vec3 previous = points[i == 0 ? 0 : i - 1].position;
        const Vec3 tangent = Normalized(next - previous);
        const Vec3 to_eye = Normalized(eye - points[i].position);
        Vec3 side = Normalized(Cross(tangent, to_eye));
        // The cross product vanishes where the strip runs straight at the eye or the neighbours
        // coincide; a fixed side keeps the width there.
        if (side == Vec3{}) side = kRight;
        const Vec3 half = side * (points[i].width * 0.5f);
        const Vec3 normal = to_eye == Vec3{} ? kUp : to_eye;
        mesh.positions.push_back(points[i].position - half);
        mesh.positions.push_back(points[i].position + half);
        for (int k = 0; k < 2; ++k) {
            mesh.normals.push_back(normal);
            mesh.colors.push_back(points[i].color);
        }
        mesh.uvs.push_back({points[i].along, 0});
        mesh.uvs.push_back({points[i].along, 1});
        if (i + 1 < points.size()) {
            const std::uint32_t a = base + static_cast<std::uint32_t>(i) * 2;
            // Point i owns vertices a and a + 1, the next point a + 2 and a + 3.
            indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
        }
    }
}

void AppendQuad(Mesh& mesh, Vec3 center, Vec2 size, Color color, Vec3 right, Vec3 up, float spin, Vec2 pivot) {
    if (spin != 0) {
        const float c = std::cos(spin * kDegToRad), s = std::sin(spin * kDegToRad);
        // Held apart because the next line still needs the old right. At 90 degrees right becomes
        // up, and up becomes minus right.
        const Vec3 turned_right = right * c + up * s;
        up = up * c - right * s;
        right = turned_right;
    }
    auto& indices = Triangles(mesh);
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    const Vec3 normal = Normalized(Cross(right, up)) * -1.f;
    const Vec2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const Vec2& corner : corners) {
        // With size 2 by 1 and pivot 0.5, 0.5 the corners lie 1 along right and 0.5 along up from
        // center.
        mesh.positions.push_back(center + right * ((corner.x - pivot.x) * size.x) +
                                 up * ((corner.y - pivot.y) * size.y));
        mesh.normals.push_back(normal);
        mesh.colors.push_back(color);
        mesh.uvs.push_back(corner);
    }
    // Clockwise as the camera sees it: bottom left, top left, top right, bottom right.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void Finish(Mesh& mesh) {
    mesh.RecalculateBounds();
    mesh.MarkChanged();
}

}  // namespace engine::ribbon
