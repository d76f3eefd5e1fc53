#include "content/kit/shapes/shapes.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>

namespace kit {
namespace {

using namespace engine;

template <class Visit>
void ForEachTriangle(const Mesh& mesh, Visit visit) {
    for (const auto& indices : mesh.sub_meshes) {
        for (std::size_t t = 0; t + 2 < indices.size(); t += 3) visit(indices[t], indices[t + 1], indices[t + 2]);
    }
}

// Positive when the triangles wind clockwise seen from outside: (b - a) x (c - a) points out.
float SignedVolume(const Mesh& mesh) {
    float volume = 0;
    ForEachTriangle(mesh, [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        volume += Dot(mesh.positions[a], Cross(mesh.positions[b], mesh.positions[c])) / 6;
    });
    return volume;
}

// Triangles whose stored normals disagree with their winding: they would light from the wrong side.
int BackwardNormals(const Mesh& mesh) {
    int wrong = 0;
    ForEachTriangle(mesh, [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vec3 face = Cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
        const Vec3 normal = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
        if (Length(face) > 1e-9f && Dot(normal, face) <= 0) ++wrong;
    });
    return wrong;
}

struct ShapeCase {
    std::string name;
    std::function<Mesh()> make;
    float volume;  // what the smooth shape would hold
    int max_triangles;
};

// A bulb with a flat ledge: the repeated points make hard edges.
const std::vector<Vec2> kLedgeProfile = {{0, 0},       {0.3f, 0.1f}, {0.2f, 0.5f}, {0.2f, 0.5f},
                                         {0.3f, 0.5f}, {0.3f, 0.5f}, {0, 0.8f}};

// Frustum by frustum, as the polygonal lathe holds with many segments.
float LatheVolume(const std::vector<Vec2>& profile) {
    float volume = 0;
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vec2 a = profile[i], b = profile[i + 1];
        volume += kPi * (b.y - a.y) * (a.x * a.x + a.x * b.x + b.x * b.x) / 3;
    }
    return volume;
}

std::vector<ShapeCase> Cases() {
    const float pi = kPi;
    const std::vector<Vec2> star = StarOutline(5, 0.5f, 0.25f);
    float star_area = 0;
    for (std::size_t i = 0; i < star.size(); ++i) {
        const Vec2 a = star[i], b = star[(i + 1) % star.size()];
        star_area += (a.x * b.y - b.x * a.y) / 2;
    }
    // Seven sides hold 87% of a round tube.
    const Vec3 bend_path[] = {{0, 0, 0}, {0.2f, 0.5f, 0}, {0.1f, 1, 0.3f}};
    return {
        {"rounded box",
         [] {
             return RoundedBox({1, 2, 3}, 0.2f);
         },
         6 - 0.2f * 0.2f * (4 - pi) * 6, 200},
        {"sharp box",
         [] {
             return RoundedBox({1, 1, 1}, 0);
         },
         1, 48},
        {"sphere", [] { return Sphere(0.5f); }, 4.f / 3 * pi * 0.125f, 200},
        {"ellipsoid",
         [] {
             return Ellipsoid({1, 0.5f, 0.25f});
         },
         4.f / 3 * pi * 0.125f, 200},
        // Four rows from front to back hold 85% of a smooth one.
        {"lens",
         [] {
             return Lens({0.5f, 0.4f, 0.2f}, 16);
         },
         4.f / 3 * pi * 0.04f * 0.85f, 96},
        {"capsule", [] { return Capsule(0.2f, 1); }, pi * 0.04f * 0.6f + 4.f / 3 * pi * 0.008f, 200},
        {"cone", [] { return Cone(0.5f, 1); }, pi * 0.25f / 3, 40},
        // A hexagonal section holds 83% of a round one.
        {"torus", [] { return Torus(1, 0.25f); }, 2 * pi * pi * 0.0625f * 0.83f, 200},
        {"blob",
         [] {
             return Blob({0.5f, 0.5f, 0.5f}, 3);
         },
         4.f / 3 * pi * 0.125f, 200},
        {"lathe with creases", [] { return Lathe(kLedgeProfile, 16); }, LatheVolume(kLedgeProfile), 120},
        {"straight tube", [] { return BentTube(1, 0, 0.2f, 0.2f); }, pi * 0.04f * 1.1f, 120},
        {"bent tube", [] { return BentTube(1, 60, 0.2f, 0.1f); }, pi * (0.04f + 0.02f + 0.01f) / 3 * 1.1f, 120},
        {"tube on a path", [=] { return Tube(bend_path, 0.1f, 0.1f); }, pi * 0.01f * 1.13f * 0.87f, 120},
        {"extruded star", [=] { return Extrude(star, 0.2f, 0.03f); }, star_area * 0.2f, 200},
        {"extruded clockwise square",
         [] {
             return Extrude(std::vector<Vec2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 0.5f, 0);
         },
         0.5f, 12},
    };
}

TEST(ShapesTest, FaceOutwardsWithNormalsThatAgreeAndStayInBudget) {
    for (const ShapeCase& shape : Cases()) {
        SCOPED_TRACE(shape.name);
        const Mesh mesh = shape.make();
        ASSERT_GT(mesh.TriangleCount(), 0);
        ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
        // A closed surface that winds outwards holds a positive volume near the smooth shape's.
        EXPECT_NEAR(SignedVolume(mesh), shape.volume, shape.volume * 0.2f);
        EXPECT_EQ(BackwardNormals(mesh), 0);
        EXPECT_LE(mesh.TriangleCount(), shape.max_triangles);
    }
}

TEST(ShapesTest, RoundedBoxKeepsItsSizeAndSplitsLongFaces) {
    const Mesh mesh = RoundedBox({1, 2, 3}, 0.2f);
    EXPECT_NEAR(mesh.bounds.min.x, -0.5f, 1e-5f);
    EXPECT_NEAR(mesh.bounds.max.z, 1.5f, 1e-5f);
    // A 3 m face with a vertex only at its rounded edges would smear baked shading across it.
    int inner_rows = 0;
    for (const Vec3& p : mesh.positions) {
        if (std::abs(p.x + 0.5f) < 1e-5f && std::abs(p.z) < 1.2f && std::abs(p.z) > 1e-3f) ++inner_rows;
    }
    EXPECT_GT(inner_rows, 0);
}

TEST(ShapesTest, CrookIsSeededAndKeepsSharedCornersTogether) {
    Mesh a = RoundedBox({1, 1, 1}, 0.1f), b = a, c = a;
    Crook(a, 0.05f, 7);
    Crook(b, 0.05f, 7);
    Crook(c, 0.05f, 8);
    EXPECT_EQ(a.positions, b.positions);
    EXPECT_NE(a.positions, c.positions);
    // The box's faces share their edge vertices by place, not index: they must still meet.
    const Mesh plain = RoundedBox({1, 1, 1}, 0.1f);
    for (std::size_t i = 0; i < plain.positions.size(); ++i) {
        for (std::size_t j = i + 1; j < plain.positions.size(); ++j) {
            if (plain.positions[i] == plain.positions[j]) {
                ASSERT_EQ(a.positions[i], a.positions[j]);
            }
        }
    }
}

TEST(ShapesTest, LensIsRoundInOutlineFromTheFrontAndThinFrontToBack) {
    const Mesh mesh = Lens({0.5f, 0.4f, 0.2f}, 16);
    EXPECT_NEAR(mesh.bounds.max.x, 0.5f, 0.02f);
    EXPECT_NEAR(mesh.bounds.max.y, 0.4f, 0.02f);
    EXPECT_NEAR(mesh.bounds.min.z, -0.2f, 1e-4f);
    EXPECT_NEAR(mesh.bounds.max.z, 0.2f, 1e-4f);
    // Its widest ring, seen face on, has a corner for every segment.
    std::set<std::pair<int, int>> rim;
    for (const Vec3& p : mesh.positions) {
        if (std::abs(p.z) < 1e-5f)
            rim.insert({static_cast<int>(std::round(p.x * 1e4f)), static_cast<int>(std::round(p.y * 1e4f))});
    }
    EXPECT_EQ(rim.size(), 16u);
}

TEST(ShapesTest, FacetUnweldsAndBendsNormalsTowardsTheFace) {
    Mesh mesh = Sphere(1, 8);
    const int triangles = mesh.TriangleCount();
    mesh.colors.assign(mesh.positions.size(), Color::Hex(0x336699));
    Facet(mesh, 1);
    EXPECT_EQ(mesh.TriangleCount(), triangles);
    EXPECT_EQ(mesh.VertexCount(), triangles * 3);
    EXPECT_EQ(mesh.colors.size(), mesh.positions.size());
    EXPECT_EQ(mesh.colors[0], Color::Hex(0x336699));
    // Fully flat: the three corners of a triangle share its normal.
    const auto& indices = mesh.sub_meshes[0];
    EXPECT_LT(Distance(mesh.normals[indices[0]], mesh.normals[indices[1]]), 1e-5f);
    EXPECT_EQ(BackwardNormals(mesh), 0);
}

}  // namespace
}  // namespace kit
