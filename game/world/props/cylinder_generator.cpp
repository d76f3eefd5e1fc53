/*
 * Turns a line of points into a tube mesh and hands it to a renderer. CalcNormals gives each point
 * a tangent and a normal, CreateMesh sets a ring of vertices across each tangent and joins
 * neighbouring rings with triangles, and ShowTube decides whether any of it has to be redone. The
 * caller keeps the mesh and the Built record and must pass the same pair each time, as the record
 * describes that mesh.
 */
#include "game/world/props/cylinder_generator.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace game {

std::vector<CylinderGenerator::PathVertex> CylinderGenerator::CalcNormals(std::span<const Vec3> points) {
    const std::size_t n = points.size();
    if (n < 2) return {};
    std::vector<PathVertex> frames(n);
    std::vector<Vec3> reference(n);
    Vec3 tangent = engine::Normalized(points[1] - points[0]);
    // A line that starts within 60 degrees of straight up takes another reference, since crossing
    // up with a nearly upright tangent gives next to no normal.
    reference[0] = engine::Dot(tangent, engine::kUp) > 0.5f ? Vec3{0, 0, -1} : engine::kUp;
    frames[0].tangent = tangent;
    for (std::size_t i = 1; i < n; ++i) {
        const Vec3 back = engine::Normalized(points[i] - points[i - 1]);
        // Both directions are made unit length first, so a long segment does not outweigh a short
        // one: (1, 0, 0) then (0, 1, 0) gives about (0.71, 0.71, 0).
        frames[i].tangent = i + 1 < n ? engine::Normalized(engine::Normalized(points[i + 1] - points[i]) + back) : back;
        const Vec3 v1 = points[i] - points[i - 1];
        const float c1 = engine::Dot(v1, v1);
        // A point on top of the last one gives no direction: the frame is carried over unchanged.
        if (c1 <= 1e-12f) {
            reference[i] = reference[i - 1];
            continue;
        }
        const Vec3 rL = reference[i - 1] - (2 / c1) * engine::Dot(v1, reference[i - 1]) * v1;
        const Vec3 tL = frames[i - 1].tangent - (2 / c1) * engine::Dot(v1, frames[i - 1].tangent) * v1;
        const Vec3 v2 = frames[i].tangent - tL;
        const float c2 = engine::Dot(v2, v2);
        // The second reflection brings the mirrored tangent tL onto this point's tangent; if the
        // two already agree there is no direction to mirror along, and c2 would divide by zero. On
        // a straight run the reference comes out as it went in.
        reference[i] = c2 <= 1e-12f ? rL : rL - (2 / c2) * engine::Dot(v2, rL) * v2;
    }
    for (std::size_t i = 0; i < n; ++i)
        frames[i].normal = engine::Normalized(engine::Cross(reference[i], frames[i].tangent));
    return frames;
}

void CylinderGenerator::CreateMesh(std::shared_ptr<engine::Mesh>& mesh, std::span<const Vec3> points, int R,
                                   float thickness) {
    if (!mesh) mesh = std::make_shared<engine::Mesh>("Tube");
    const std::vector<PathVertex> frames = CalcNormals(points);
    const std::size_t rings = frames.empty() || R < 1 ? 0 : points.size();
    const auto r = static_cast<std::uint32_t>(std::max(R, 0));
    // The triangles depend only on the number of rings and of points round each, which the vertex and index counts
    // of the last build give back: a tube rebuilt with the same counts, as a swaying hose's is, keeps them.
    const std::size_t indices = rings < 2 ? 0 : (rings - 1) * r * 6;
    // Has to be tested before the arrays are cleared. Three rings of 8 need 24 vertices and 2 × 8
    // × 6 = 96 indices.
    const bool same_triangles = indices > 0 && mesh->positions.size() == rings * r && mesh->sub_meshes.size() == 1 &&
                                mesh->sub_meshes[0].size() == indices;
    mesh->positions.clear();
    mesh->normals.clear();
    mesh->colors.clear();
    mesh->uvs.clear();
    if (rings == 0) {
        mesh->sub_meshes.clear();
        mesh->RecalculateBounds();
        mesh->MarkChanged();
        return;
    }
    std::vector<Vec2> round(r);
    for (std::uint32_t k = 0; k < r; ++k) {
        const float a = 2 * engine::kPi * static_cast<float>(k) / static_cast<float>(R);
        // The thickness is the distance from the centre line, so the tube is twice that wide.
        round[k] = {std::sin(a) * thickness, std::cos(a) * thickness};
    }
    mesh->positions.reserve(rings * r);
    for (std::size_t i = 0; i < rings; ++i) {
        const Vec3 side = engine::Normalized(engine::Cross(frames[i].normal, frames[i].tangent));
        for (const Vec2& at : round) mesh->positions.push_back(points[i] + frames[i].normal * at.x + side * at.y);
    }
    if (!same_triangles) {
        std::vector<std::uint32_t> triangles;
        triangles.reserve(indices);
        for (std::uint32_t i = 0; i + 1 < rings; ++i) {
            for (std::uint32_t k = 0; k < r; ++k) {
                const std::uint32_t a = i * r + k;
                // The last point of a ring joins up with its first. With r = 8, k = 7 in ring 0
                // gives the triangles 7, 0, 15 and 0, 8, 15.
                const std::uint32_t b = i * r + (k + 1) % r;
                triangles.insert(triangles.end(), {a, b, a + r, b, b + r, a + r});
            }
        }
        mesh->sub_meshes.assign(1, std::move(triangles));
    }
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    mesh->MarkChanged();
}

void CylinderGenerator::ShowTube(const Ref<engine::MeshRenderer>& renderer, std::shared_ptr<engine::Mesh>& mesh,
                                 Built& built, std::span<const Vec3> points, int resolutionU, float thickness) {
    const auto near = [](Vec3 a, Vec3 b) {
        const Vec3 d = a - b;
        return engine::Dot(d, d) <= kStill * kStill;
    };
    // Compared with the points of the last build, not of the last frame, so slow drift adds up
    // until it forces a rebuild.
    const bool same = mesh && built.resolution == resolutionU && built.thickness == thickness &&
                      std::equal(points.begin(), points.end(), built.points.begin(), built.points.end(), near);
    if (!same) {
        CreateMesh(mesh, points, resolutionU, thickness);
        built = {{points.begin(), points.end()}, resolutionU, thickness};
    }
    if (!renderer) return;
    Object& holder = renderer->object();
    holder.SetPosition({});
    holder.SetRotation({});
    renderer->mesh = mesh;
}

}  // namespace game
