/*
 * Queues UI meshes for a frame, draws it and checks the pixels read back, and in one test the draw
 * count too. Screen meshes are given in pixels and go over the camera's picture, while world
 * meshes are placed in the scene and pass through a camera's culling mask. Queued meshes last for
 * one frame, so a test adds them again before each Draw() that should show them.
 */
#include "engine/render/screen_quads.h"
#include "engine/render/ui_batch.h"
#include "tests/engine/render/render_fixture.h"

namespace tests {
namespace {

// Corners run min, (min x, max y), max, (max x, min y), and the two triangles share the diagonal
// from corner 0 to corner 2. With no clip given, the mesh carries none.
UiMesh Quad(Rect rect, Color color, std::optional<Rect> clip = std::nullopt) {
    UiMesh mesh;
    const Vec2 a = rect.Min(), b = rect.Max();
    mesh.vertices = {
        {{a.x, a.y, 0}, {}, color}, {{a.x, b.y, 0}, {}, color}, {{b.x, b.y, 0}, {}, color}, {{b.x, a.y, 0}, {}, color}};
    mesh.indices = {0, 1, 2, 0, 2, 3};
    mesh.clip = clip;
    return mesh;
}

TEST_F(RendererTest, ScreenMeshesDrawOverEverythingInOrderInsideTheirClip) {
    AsymmetricScene();
    AddCamera({0, 0, -8}, {0, 0, 0});
    // A function pointer drops default arguments, so calls through it must pass the clip, even
    // when it is std::nullopt.
    const auto quad = Quad;
    // The mesh spans the whole screen, but its clip ends at kWidth / 2, which leaves the red box
    // on the right in view.
    UiDrawList::AddScreen(quad({0, 0, kWidth, kHeight}, Color::Hex(0x00ff00), Rect{0, 0, kWidth / 2.f, kHeight}));
    // Overlaps the green mesh and is added after it, so blue at (10, 10) proves the order.
    UiDrawList::AddScreen(quad({0, 0, 40, 40}, Color::Hex(0x0000ff), std::nullopt));
    ScreenQuads::Add({kWidth - 20.f, kHeight - 20.f, 20, 20}, Color::Hex(0xffffff, 0.5f));
    FrameImage image = Draw();
    EXPECT_EQ(PixelAt(image, 100, 100), Color::Hex(0x00ff00));
    EXPECT_EQ(PixelAt(image, 10, 10), Color::Hex(0x0000ff));
    EXPECT_FALSE(IsRed(PixelAt(image, 100, 100)));
    EXPECT_GT(FindPixels(image, IsRed).count, 50);  // the right half is not covered
    const Color blended = PixelAt(image, kWidth - 5, kHeight - 5);
    // Half-transparent white gives 0.5 + 0.5 * backdrop red, so these bounds fit a backdrop red
    // between 0.2 and 0.9.
    EXPECT_GT(blended.r, 0.6f);
    EXPECT_LT(blended.r, 0.95f);

    // Nothing added, nothing drawn: the lists start empty each frame.
    image = Draw();
    EXPECT_NE(PixelAt(image, 100, 100), Color::Hex(0x00ff00));
}

// A screen of panels alone, as the start screen is, draws into no samples: it shows over black, and nothing is left of
// what a camera showed the frame before, with samples or without.
TEST_F(RendererTest, WithNoCameraOnTheScreenTheScreenMeshesLieOverBlack) {
    AsymmetricScene();
    Camera& camera = AddCamera({0, 0, -8}, {0, 0, 0});
    const Color blue = Color::Hex(0x0000ff);
    for (const int samples : {4, 0}) {
        SCOPED_TRACE(samples);
        Renderer::SetQuality({.msaa_samples = samples});
        // Red must reach the screen first, or the later check for leftovers would prove nothing.
        camera.SetEnabled(true);
        ASSERT_GT(FindPixels(Draw(), IsRed).count, 50);
        camera.SetEnabled(false);
        UiDrawList::AddScreen(Quad({0, 0, 40, 40}, blue));
        const FrameImage image = Draw();
        EXPECT_EQ(PixelAt(image, 10, 10), blue);
        // Counts every pixel that is not black: exactly the panel's 1600, so one stale pixel fails
        // it.
        EXPECT_EQ(FindPixels(image, [](Color c) { return c != Color::Hex(0x000000); }).count, 40 * 40);
    }
    Renderer::SetQuality({});
}

// A faded-out panel over the whole screen is left out, and the picture is the same without it; a faint one is drawn.
TEST_F(RendererTest, ScreenMeshesWithNoAlphaAreLeftOutAndChangeNothing) {
    AsymmetricScene();
    AddCamera({0, 0, -8}, {0, 0, 0});
    const auto cover = [](float alpha) {
        UiMesh mesh;
        const Color color = Color::Hex(0x00ff00, alpha);
        mesh.vertices = {{{0, 0, 0}, {}, color},
                         {{0, kHeight, 0}, {}, color},
                         {{kWidth, kHeight, 0}, {}, color},
                         {{kWidth, 0, 0}, {}, color}};
        mesh.indices = {0, 1, 2, 0, 2, 3};
        return mesh;
    };
    const FrameImage plain = Draw();
    // Kept as a number because later frames replace the statistics.
    const int plain_draws = Renderer::LastFrame().draws;
    struct Case {
        float alpha;
        int more_draws;
        bool same_picture;
    };
    for (const Case& c : {Case{0, 0, true}, Case{0.3f, 1, false}}) {
        SCOPED_TRACE(c.alpha);
        UiDrawList::AddScreen(cover(c.alpha));
        const FrameImage image = Draw();
        EXPECT_EQ(Renderer::LastFrame().draws, plain_draws + c.more_draws);
        // Compared as a bool so that one line serves both cases: equal at alpha 0, different at
        // 0.3.
        EXPECT_EQ(image.rgba == plain.rgba, c.same_picture);
    }
}

TEST_F(RendererTest, WorldMeshesOfTheUiAreSeenByCamerasWithTheirLayer) {
    Camera& camera = AddCamera({0, 0, -8}, {0, 0, 0});
    camera.clear = CameraClear::Color;
    camera.background = Color::Hex(0x000000);
    UiMesh mesh;
    const Color green = Color::Hex(0x00ff00);
    mesh.vertices = {
        {{-1, -1, 0}, {}, green}, {{-1, 1, 0}, {}, green}, {{1, 1, 0}, {}, green}, {{1, -1, 0}, {}, green}};
    mesh.indices = {0, 1, 2, 0, 2, 3};
    const auto green_pixels = [](Color c) { return c.g > 0.9f && c.r < 0.1f; };
    UiDrawList::AddWorld(mesh, Placement({0, 0, 0}, Quat{1, 0, 0, 0}), Layer::Ui());
    EXPECT_GT(FindPixels(Draw(), green_pixels).count, 100);
    camera.culling_mask = LayerMask::All().Without(Layer::Ui());
    // Queued again for the second frame; otherwise the count of 0 would hold even if the mask were
    // ignored.
    UiDrawList::AddWorld(mesh, Placement({0, 0, 0}, Quat{1, 0, 0, 0}), Layer::Ui());
    EXPECT_EQ(FindPixels(Draw(), green_pixels).count, 0);
}

}  // namespace
}  // namespace tests
