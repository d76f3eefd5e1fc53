#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include "engine/render/material.h"

namespace tests {
namespace {

using namespace engine;

Mesh Triangle() {
    Mesh mesh;
    mesh.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    mesh.sub_meshes = {{0, 1, 2}};
    mesh.RecalculateBounds();
    return mesh;
}

TEST(MeshTest, NormalsPointOutOfClockwiseFrontFaces) {
    // Seen from -z (a camera looking along +z), 0 -> 1 -> 2 runs clockwise.
    Mesh mesh = Triangle();
    const auto before = mesh.Version();
    mesh.RecalculateNormals();
    ASSERT_EQ(mesh.normals.size(), 3u);
    for (const Vec3& normal : mesh.normals) EXPECT_EQ(normal, (Vec3{0, 0, -1}));
    EXPECT_NE(mesh.Version(), before);
}

TEST(MeshTest, AppendMovesVerticesShiftsIndicesAndKeepsArraysParallel) {
    Mesh merged = Triangle();  // no colours or normals
    Mesh coloured = Triangle();
    coloured.colors.assign(3, Color::Hex(0xff0000));
    coloured.sub_meshes.push_back({2, 1, 0});
    merged.Append(coloured, Placement({10, 0, 0}, Euler(0, 90, 0)), 1);

    EXPECT_EQ(merged.VertexCount(), 6);
    EXPECT_EQ(merged.colors.size(), 6u);
    EXPECT_EQ(merged.colors[0], Color{});
    EXPECT_EQ(merged.colors[3], Color::Hex(0xff0000));
    ASSERT_EQ(merged.SubMeshCount(), 2);
    EXPECT_EQ(merged.sub_meshes[0], (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(merged.sub_meshes[1], (std::vector<std::uint32_t>{3, 4, 5, 5, 4, 3}));
    EXPECT_EQ(merged.TriangleCount(), 3);
    // A quarter turn about y takes +x to -z.
    EXPECT_NEAR(merged.positions[5].x, 10, 1e-5f);
    EXPECT_NEAR(merged.positions[5].z, -1, 1e-5f);
    EXPECT_NEAR(merged.bounds.max.x, 10, 1e-5f);
    EXPECT_NEAR(merged.bounds.min.z, -1, 1e-5f);
    EXPECT_NEAR(merged.bounds.min.x, 0, 1e-5f);
}

TEST(MeshTest, BoundsOfNothingAreEmpty) {
    Mesh mesh = Triangle();
    mesh.positions.clear();
    mesh.RecalculateBounds();
    EXPECT_EQ(mesh.bounds.Size(), Vec3{});
}

TEST(MaterialTest, ShadingChoosesTheQueueAndParametersFallBack) {
    struct Case {
        Shading shading;
        RenderQueue queue;
    };
    for (const Case& c :
         {Case{Shading::Lit, RenderQueue::Opaque}, Case{Shading::Unlit, RenderQueue::Opaque},
          Case{Shading::Transparent, RenderQueue::Transparent}, Case{Shading::Water, RenderQueue::Transparent}}) {
        EXPECT_EQ(Material("m", c.shading).queue, c.queue);
    }
    Material material;
    EXPECT_EQ(material.GetFloat("emission", 0.25f), 0.25f);
    EXPECT_FALSE(material.HasFloat("emission"));
    material.SetFloat("emission", 0.5f);
    EXPECT_EQ(material.GetFloat("emission"), 0.5f);
    EXPECT_EQ(material.GetMainColor(), Color{});
    EXPECT_EQ(material.GetTexture("texture"), nullptr);
}

TEST(MaterialTest, ACopyIsIndependent) {
    auto shared = std::make_shared<Material>();
    shared->SetColor("color", Color::Hex(0x00ff00));
    auto copy = shared->Copy();
    copy->SetColor("color", Color::Hex(0xff0000));
    EXPECT_EQ(shared->GetMainColor(), Color::Hex(0x00ff00));
    EXPECT_EQ(copy->GetMainColor(), Color::Hex(0xff0000));
}

}  // namespace
}  // namespace tests
