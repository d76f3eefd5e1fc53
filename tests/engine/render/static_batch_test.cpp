/*
 * Checks how static renderers are merged into batches and leave them, what a frame without a
 * graphics context leaves behind, the reset of scene settings on a load, and the arithmetic of the
 * vertex bend. Batches, settings and draw lists are reached through static calls, so a test sets
 * up its objects first and then reads shared state. Moves, destroyed objects and scene loads are
 * checked only after frames have run.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/scenes.h"
#include "engine/platform/window.h"
#include "engine/render/render_settings.h"
#include "engine/render/ui_batch_queue.h"
#include "engine/render/vertex_bend.h"
#include "tests/engine/render/render_fixture.h"

namespace tests {
namespace {

class StaticBatchTest : public EngineTest {
protected:
    // Returns the renderer so that a test can ask whether it is batched, or move or destroy its
    // object.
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
    // One batch for the two stone rocks near the origin, one for the moss rock and one for the
    // stone rock at x = 500: a rock with no partner still counts.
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
    // With a already out, b and c are the batch's last members, so the count falls to 0 although a
    // still exists and is still static.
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
    // Both lists get an entry, so finding them empty afterwards shows that the frame cleared them.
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
    // Compared with a newly constructed RenderSettings, so the test need not repeat the default
    // values.
    EXPECT_EQ(RenderSettings::Current().fog.start, RenderSettings{}.fog.start);
    EXPECT_EQ(RenderSettings::Current().sun.intensity, RenderSettings{}.sun.intensity);
    EXPECT_EQ(VertexBend::Current().amount, Vec3{});
}

TEST(VertexBendTest, PushesByTheSquareOfTheDistanceAlongZ) {
    const VertexBend bend{.amount = {0.01f, -0.02f, 0}, .origin = {0, 0, 10}};
    struct Case {
        Vec3 in, out;
    };
    // At z = 20 the distance is 10, so x gains 0.01 * 100 = 1 and y loses 0.02 * 100 = 2. At z = 0
    // it is -10, and the square gives the same push.
    for (const Case& c : {Case{{0, 0, 10}, {0, 0, 10}}, Case{{1, 2, 20}, {2, 0, 20}}, Case{{0, 0, 0}, {1, -2, 0}}}) {
        const Vec3 out = bend.Apply(c.in);
        EXPECT_NEAR(out.x, c.out.x, 1e-5f);
        EXPECT_NEAR(out.y, c.out.y, 1e-5f);
        EXPECT_NEAR(out.z, c.out.z, 1e-5f);
    }
}

}  // namespace
}  // namespace tests
