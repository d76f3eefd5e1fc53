#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/scenes.h"
#include "engine/platform/window.h"
#include "engine/render/render_settings.h"
#include "engine/render/static_batches.h"
#include "engine/render/ui_batch_queue.h"
#include "engine/render/vertex_bend.h"
#include "tests/engine/render/render_fixture.h"

namespace tests {
namespace {

class StaticBatchTest : public EngineTest {
protected:
    MeshRenderer& AddStatic(Vec3 position, std::shared_ptr<Material> material) {
        MeshRenderer& renderer = AddModel(NewObject("Rock", position), BoxMesh(kOne), std::move(material));
        renderer.is_static = true;
        return renderer;
    }
};

TEST_F(StaticBatchTest, StaticRenderersThatShareAMaterialMerge) {
    auto stone = std::make_shared<Material>("Stone");
    auto moss = std::make_shared<Material>("Moss");
    AddStatic({0, 0, 0}, stone);
    AddStatic({2, 0, 0}, stone);
    AddStatic({4, 0, 0}, moss);
    AddModel(NewObject("Loose"), BoxMesh(kOne), stone);  // not static
    AddStatic({500, 0, 0}, stone);                       // another part of the world
    Renderer::BuildStaticBatches();
    EXPECT_EQ(Renderer::StaticBatchCount(), 3);
}

TEST_F(StaticBatchTest, MovingOrDestroyingOneTakesItOut) {
    auto stone = std::make_shared<Material>("Stone");
    MeshRenderer& a = AddStatic({0, 0, 0}, stone);
    MeshRenderer& b = AddStatic({2, 0, 0}, stone);
    MeshRenderer& c = AddStatic({4, 0, 0}, stone);
    RunFrames(1);  // a scene's batches are made on its first frame, headless too
    ASSERT_EQ(Renderer::StaticBatchCount(), 1);
    EXPECT_TRUE(Renderer::IsBatched(a));

    a.object().Move({0, 1, 0});
    RunFrames(1);
    EXPECT_FALSE(Renderer::IsBatched(a));
    EXPECT_TRUE(Renderer::IsBatched(b));
    Destroy(Ref<Object>(c.object()));
    Destroy(Ref<Object>(b.object()));
    RunFrames(2);
    EXPECT_EQ(Renderer::StaticBatchCount(), 0);

    Renderer::BuildStaticBatches();  // on demand: the moved one joins again
    EXPECT_EQ(Renderer::StaticBatchCount(), 1);
    EXPECT_TRUE(Renderer::IsBatched(a));
}

TEST_F(StaticBatchTest, HeadlessFramesCountNothingAndStillClearTheLists) {
    AddModel(NewObject("Box"), BoxMesh(kOne), std::make_shared<Material>());
    AddCamera({0, 0, -5}, {0, 0, 0});
    UiDrawList::AddScreen(UiMesh{});
    UiDrawList::AddWorld(UiMesh{}, Mat4{1}, Layer());
    RunFrames(1);
    EXPECT_FALSE(Renderer::HasContext());
    EXPECT_EQ(Renderer::LastFrame().draws, 0);
    EXPECT_EQ(Renderer::LastFrame().triangles, 0);
    EXPECT_EQ(UiDrawList::ScreenCount(), 0);
    EXPECT_TRUE(UiBatchQueue::Current().world.empty());
    EXPECT_TRUE(Window::ReadFrame().rgba.empty());
}

TEST_F(StaticBatchTest, SceneSettingsGoBackToDefaultsOnLoad) {
    Scenes::Register({.index = 90, .name = "Meadow", .build = [] { NewObject("Grass"); }});
    Scenes::Register({.index = 91, .name = "Pier", .build = [] { NewObject("Plank"); }});
    Scenes::Load(90);
    RunFrames(2);
    RenderSettings::Current().fog.start = 3;
    RenderSettings::Current().sun.intensity = 0.1f;
    VertexBend::Current().amount = {0.01f, -0.002f, 0};
    Scenes::Load(91);
    RunFrames(2);
    EXPECT_EQ(RenderSettings::Current().fog.start, RenderSettings{}.fog.start);
    EXPECT_EQ(RenderSettings::Current().sun.intensity, RenderSettings{}.sun.intensity);
    EXPECT_EQ(VertexBend::Current().amount, Vec3{});
}

// A row of thin triangles along x, each tagged by its first index, in an order that jumps about in space.
TEST(StaticBatchTilesTest, EveryTriangleLandsInOneTileThatHoldsItInItsOldOrder) {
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
    const std::vector<batching::Tile> tiles = batching::SortIntoTiles(row);
    ASSERT_GT(tiles.size(), 2u);
    const std::vector<std::uint32_t>& after = row.sub_meshes[0];
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.back(), 0u);
    int next = 0;
    std::vector<int> seen(kTriangles, 0);
    for (const batching::Tile& tile : tiles) {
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
    EXPECT_TRUE(batching::SortIntoTiles(small).empty());
}

// Blended triangles keep their order: the runs cut it where it moves to another tile, and cover it back to back.
TEST(StaticBatchTilesTest, RunsKeepEveryTriangleWhereItWasAndEachLiesInOneTile) {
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
    const std::vector<batching::Tile> runs = batching::RunsThroughTiles(row);
    EXPECT_EQ(row.sub_meshes[0], before);
    ASSERT_GT(runs.size(), 3u);
    int next = 0;
    for (const batching::Tile& run : runs) {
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
    EXPECT_TRUE(batching::RunsThroughTiles(stray).empty());
}

TEST(VertexBendTest, PushesByTheSquareOfTheDistanceAlongZ) {
    const VertexBend bend{.amount = {0.01f, -0.02f, 0}, .origin = {0, 0, 10}};
    struct Case {
        Vec3 in, out;
    };
    for (const Case& c : {Case{{0, 0, 10}, {0, 0, 10}}, Case{{1, 2, 20}, {2, 0, 20}}, Case{{0, 0, 0}, {1, -2, 0}}}) {
        const Vec3 out = bend.Apply(c.in);
        EXPECT_NEAR(out.x, c.out.x, 1e-5f);
        EXPECT_NEAR(out.y, c.out.y, 1e-5f);
        EXPECT_NEAR(out.z, c.out.z, 1e-5f);
    }
}

}  // namespace
}  // namespace tests
