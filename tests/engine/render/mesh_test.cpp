#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include <algorithm>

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

// Cuts the mesh's first sub-mesh and returns its tiles, none if it has none.
std::vector<MeshTile> CutIntoTiles(Mesh& mesh, bool keep_order) {
    mesh.CutIntoTiles(0, keep_order);
    const std::vector<MeshTile>* tiles = mesh.Tiles(0);
    return tiles ? *tiles : std::vector<MeshTile>{};
}

// A row of thin triangles along x, each tagged by its first index, in an order that jumps about in space.
TEST(MeshTilesTest, EveryTriangleLandsInOneTileThatHoldsItInItsOldOrder) {
    Mesh row;
    row.sub_meshes.emplace_back();
    constexpr int kTriangles = 40;
    for (int n = 0; n < kTriangles; ++n) {
        const float x = static_cast<float>((n * 7) % kTriangles) * 0.5f;  // 0 to 19.5
        const auto first = static_cast<std::uint32_t>(row.positions.size());
        row.positions.insert(row.positions.end(), {{x, 0, 0}, {x + 0.4f, 0, 0}, {x, 0, 0.4f}});
        row.sub_meshes[0].insert(row.sub_meshes[0].end(), {first, first + 1, first + 2});
    }
    row.sub_meshes[0].push_back(0);  // a stray index stays behind the tiles
    row.RecalculateBounds();
    const std::vector<std::uint32_t> before = row.sub_meshes[0];
    const std::vector<MeshTile> tiles = CutIntoTiles(row, false);
    ASSERT_GT(tiles.size(), 2u);
    const std::vector<std::uint32_t>& after = row.sub_meshes[0];
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.back(), 0u);
    int next = 0;
    std::vector<int> seen(kTriangles, 0);
    for (const MeshTile& tile : tiles) {
        EXPECT_EQ(tile.first, next);  // back to back, in order
        next += tile.count;
        int last = -1;
        for (int i = tile.first; i < tile.first + tile.count; i += 3) {
            const int original = static_cast<int>(after[i] / 3);
            ++seen[original];
            EXPECT_GT(original, last);  // the old order within the tile
            last = original;
            for (int k = 0; k < 3; ++k) EXPECT_TRUE(tile.bounds.Contains(row.positions[after[i + k]]));
        }
    }
    EXPECT_EQ(next, kTriangles * 3);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), kTriangles);

    Mesh small = row;
    for (Vec3& p : small.positions) p *= 0.05f;
    small.RecalculateBounds();
    EXPECT_TRUE(CutIntoTiles(small, false).empty());
    // Tiles go with the triangles as they were cut.
    row.MarkChanged();
    EXPECT_EQ(row.Tiles(0), nullptr);
}

// Blended triangles keep their order: the runs cut it where it moves to another tile, and cover it back to back.
TEST(MeshTilesTest, RunsKeepEveryTriangleWhereItWasAndEachLiesInOneTile) {
    Mesh row;
    row.sub_meshes.emplace_back();
    constexpr int kTriangles = 40;
    for (int n = 0; n < kTriangles; ++n) {
        // Along x by halves, then back to the start twice: runs that come back to a tile already left.
        const float x = static_cast<float>(n % 16) * 0.5f;
        const auto first = static_cast<std::uint32_t>(row.positions.size());
        row.positions.insert(row.positions.end(), {{x, 0, 0}, {x + 0.4f, 0, 0}, {x, 0, 0.4f}});
        row.sub_meshes[0].insert(row.sub_meshes[0].end(), {first, first + 1, first + 2});
    }
    row.RecalculateBounds();
    const std::vector<std::uint32_t> before = row.sub_meshes[0];
    const std::vector<MeshTile> runs = CutIntoTiles(row, true);
    EXPECT_EQ(row.sub_meshes[0], before);
    ASSERT_GT(runs.size(), 3u);
    int next = 0;
    for (const MeshTile& run : runs) {
        EXPECT_EQ(run.first, next);
        next += run.count;
        for (int i = run.first; i < run.first + run.count; ++i)
            EXPECT_TRUE(run.bounds.Contains(row.positions[before[i]]));
        // One tile's worth of middles: the run is no wider than a tile and a triangle.
        EXPECT_LT(run.bounds.Size().x, 3.5f);
    }
    EXPECT_EQ(next, kTriangles * 3);
    EXPECT_LT(runs.size(), static_cast<std::size_t>(kTriangles));  // neighbours share a run

    Mesh stray = row;
    stray.sub_meshes[0][4] = 9999;  // the upload would leave it out and move every run after it
    EXPECT_TRUE(CutIntoTiles(stray, true).empty());
}

}  // namespace
}  // namespace tests
