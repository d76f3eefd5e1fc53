#include "engine/render/renderer.h"

#include <functional>

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/platform/window.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen_quads.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/ui_batch.h"
#include "engine/render/vertex_bend.h"
#include "tests/engine/render/render_fixture.h"

namespace tests {
namespace {

constexpr Color kRed = Color::Hex(0xe0302a);
constexpr Color kBlue = Color::Hex(0x2a50e0);

bool IsRed(Color c) { return c.r > 0.45f && c.g < 0.3f && c.b < 0.3f; }
bool IsBlue(Color c) { return c.b > 0.45f && c.r < 0.3f && c.g < 0.4f; }

struct Found {
    int count = 0;
    Vec2 centre;
};

Found FindPixels(const FrameImage& image, const std::function<bool(Color)>& wanted) {
    Found found;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 4;
            const Color c{image.rgba[at] / 255.f, image.rgba[at + 1] / 255.f, image.rgba[at + 2] / 255.f, 1};
            if (!wanted(c)) continue;
            ++found.count;
            found.centre += Vec2{x + 0.5f, y + 0.5f};
        }
    }
    if (found.count) found.centre /= static_cast<float>(found.count);
    return found;
}

bool RayMeets(const Ray& ray, const Bounds& box) {
    float near = -1e9f, far = 1e9f;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(ray.direction[axis]) < 1e-8f) {
            if (ray.origin[axis] < box.min[axis] || ray.origin[axis] > box.max[axis]) return false;
            continue;
        }
        float t0 = (box.min[axis] - ray.origin[axis]) / ray.direction[axis];
        float t1 = (box.max[axis] - ray.origin[axis]) / ray.direction[axis];
        if (t0 > t1) std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
    }
    return near <= far && far >= 0;
}

// A unit quad facing a camera at z -3, with a 2x1 point-filtered texture: red on the left, blue on the right.
struct Poster {
    std::shared_ptr<Texture> texture = std::make_shared<Texture>(2, 1, TextureFormat::Rgba8, TextureFilter::Point);
    std::shared_ptr<Material> material = std::make_shared<Material>("Poster", Shading::Unlit);
    std::shared_ptr<Mesh> quad = std::make_shared<Mesh>("Quad");

    Poster() {
        texture->SetPixel(0, 0, Color::Hex(0xff0000));
        texture->SetPixel(1, 0, Color::Hex(0x0000ff));
        material->SetTexture("texture", texture);
        quad->positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
        quad->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        quad->sub_meshes = {{0, 1, 2, 0, 2, 3}};
        quad->RecalculateBounds();
    }
};

class RendererTest : public OffscreenTest {
protected:
    std::shared_ptr<Material> lit = std::make_shared<Material>("Lit");

    static Color PixelAtPoint(const FrameImage& image, Vec3 point) {
        return PixelAt(image, static_cast<int>(point.x), static_cast<int>(point.y));
    }
    // At z -3 looking at the origin, over black.
    Camera& AddFacingCamera() {
        Camera& camera = AddCamera({0, 0, -3}, {0, 0, 0});
        camera.clear = CameraClear::Color;
        camera.background = Color::Hex(0x000000);
        return camera;
    }

    MeshRenderer& AddBox(const char* name, Vec3 position, Vec3 size, Color color) {
        return AddModel(NewObject(name, position), BoxMesh(size, color), lit);
    }
    // Two boxes, red on the world's right, blue on its left, seen from behind the origin.
    void AsymmetricScene() {
        AddBox("Red", {2, 0, 0}, kOne, kRed);
        AddBox("Blue", {-2, 0, 0}, kOne, kBlue);
    }
};

TEST_F(RendererTest, DrawsTheWorldUnmirrored) {
    AsymmetricScene();
    AddBox("High", {0, 2, 0}, {0.6f, 0.6f, 0.6f}, kRed);
    AddCamera({0, 0, -8}, {0, 0, 0});
    const FrameImage image = Draw();
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);
    const Found red = FindPixels(image, IsRed);
    const Found blue = FindPixels(image, IsBlue);
    ASSERT_GT(blue.count, 50);
    EXPECT_LT(blue.centre.x, kWidth / 2.f);
    // The red pixels are the box on the right and the one above; together right of and above the centre.
    ASSERT_GT(red.count, 50);
    EXPECT_GT(red.centre.x, kWidth / 2.f);
    EXPECT_GT(red.centre.y, kHeight / 2.f);
    const RenderStats& stats = Renderer::LastFrame();
    EXPECT_EQ(stats.draws, 3);
    EXPECT_EQ(stats.triangles, 36);
    EXPECT_EQ(stats.cameras, 1);
}

TEST_F(RendererTest, TheSkyRunsFromTheHorizonUpAndHidesBehindThings) {
    Camera& camera = AddCamera({0, 0, 0}, {0, 1, 1});  // looking 45 degrees up
    camera.sky_top = Color::Hex(0x2060e0);
    camera.sky_horizon = Color::Hex(0xe0f0f0);
    AddBox("Kite", {0, 10, 10}, {2, 2, 0.2f}, kRed);
    const FrameImage image = Draw();
    const Color top = PixelAt(image, 5, kHeight - 1);
    const Color low = PixelAt(image, 5, 0);
    EXPECT_NEAR(top.b, camera.sky_top.b, 0.02f);
    EXPECT_NEAR(top.r, camera.sky_top.r, 0.02f);
    EXPECT_GT(low.r, top.r + 0.2f);  // nearer the horizon, paler
    EXPECT_TRUE(IsRed(PixelAt(image, kWidth / 2, kHeight / 2)));
}

TEST_F(RendererTest, APickRayThroughADrawnPixelMeetsWhatIsDrawnThere) {
    for (const bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        MeshRenderer& red = AddBox("Red", {2, 0.5f, 1}, kOne, kRed);
        MeshRenderer& blue = AddBox("Blue", {-2, 0, -1}, kOne, kBlue);
        Camera& camera = AddCamera({3, 6, -7}, {0, 0, 0});
        camera.orthographic = orthographic;
        const FrameImage image = Draw();
        const Found found = FindPixels(image, IsRed);
        ASSERT_GT(found.count, 20);
        const Ray ray = camera.ScreenPointToRay(found.centre);
        EXPECT_TRUE(RayMeets(ray, red.WorldBounds()));
        EXPECT_FALSE(RayMeets(ray, blue.WorldBounds()));
        for (Object* object : {&red.object(), &blue.object(), &camera.object()}) Destroy(Ref<Object>(*object));
        RunFrames(1);
    }
}

TEST_F(RendererTest, AnOrthographicCameraWithANegativeNearPlaneSeesBehindItself) {
    AddBox("Above", {0, 8, 0}, {2, 0.5f, 2}, kRed);  // above a camera that looks down from y = 5
    Camera& camera = AddCamera({0, 5, 0}, {0, 0, 0});
    camera.orthographic = true;
    camera.near_plane = 0.1f;
    EXPECT_EQ(FindPixels(Draw(), IsRed).count, 0);
    camera.near_plane = -10;
    const Found found = FindPixels(Draw(), IsRed);
    ASSERT_GT(found.count, 50);
    EXPECT_NEAR(found.centre.x, kWidth / 2.f, 2);
    EXPECT_TRUE(camera.ScreenPointToRay(found.centre).origin.y > 8);
}

TEST_F(RendererTest, CullingMasksAndTheFrustumLeaveThingsOut) {
    AsymmetricScene();
    Ref<Object> red = Scenes::FindByName("Red");
    red->layer = Layer("Hidden");
    AddBox("Behind", {0, 0, -20}, kOne, kBlue);
    Camera& camera = AddCamera({0, 0, -8}, {0, 0, 0});
    camera.culling_mask = LayerMask::All().Without(Layer("Hidden"));
    const FrameImage image = Draw();
    EXPECT_EQ(FindPixels(image, IsRed).count, 0);
    EXPECT_GT(FindPixels(image, IsBlue).count, 50);
    EXPECT_EQ(Renderer::LastFrame().draws, 1);
    EXPECT_EQ(Renderer::LastFrame().culled, 1);
}

TEST_F(RendererTest, StaticSceneryIsDrawnInOneBatch) {
    for (int i = 0; i < 10; ++i) {
        AddBox("Rock", {i + 0.5f, 0, 0}, {0.5f, 0.5f, 0.5f}, kRed).is_static = true;
    }
    AddCamera({5, 0, -8}, {5, 0, 0});
    RenderSettings::Current().sun.shadows = false;
    const FrameImage image = Draw();
    EXPECT_EQ(Renderer::LastFrame().draws, 1);
    EXPECT_EQ(Renderer::LastFrame().triangles, 120);
    EXPECT_EQ(Renderer::LastFrame().batched, 10);
    const int drawn = FindPixels(image, IsRed).count;
    EXPECT_GT(drawn, 200);

    Scenes::FindByName("Rock")->Move({0, -100, 0});  // out of its batch, and out of view
    const FrameImage moved = Draw();
    EXPECT_EQ(Renderer::LastFrame().draws, 1);
    EXPECT_EQ(Renderer::LastFrame().culled, 1);
    EXPECT_LT(FindPixels(moved, IsRed).count, drawn);
}

TEST_F(RendererTest, ShadowsAreCoolAndOnlyWhereTheSunIsBlocked) {
    RenderSettings& settings = RenderSettings::Current();
    settings.sun.direction = Normalized(Vec3{1, -1, 0});
    settings.fog.enabled = false;
    const Color grass = Color::Hex(0x88c060);
    AddBox("Ground", {0, -0.05f, 0}, {30, 0.1f, 30}, grass);
    AddBox("Roof", {0, 2, 0}, {2, 0.2f, 2}, kRed);
    Camera& camera = AddCamera({0, 10, -0.01f}, {0, 0, 0});
    camera.orthographic = true;
    camera.orthographic_size = 4;

    const auto ground_at = [&](const FrameImage& image, Vec3 world) {
        const Vec3 pixel = camera.WorldToScreenPoint(world);
        return PixelAt(image, static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };
    FrameImage image = Draw();
    // The roof, two units up, throws its shadow two units along +x, past its own edge at x = 1.
    const Color shade = ground_at(image, {2.2f, 0, 0});
    const Color lit = ground_at(image, {-3, 0, 0});
    EXPECT_LT(shade.g, lit.g * 0.8f);
    EXPECT_GT(shade.b / shade.g, lit.b / lit.g);  // bluer, not grey
    EXPECT_GT(Renderer::LastFrame().shadow_draws, 0);
    // Tiles of their own: one where the shadow falls, beside the roof but not under it, one that no shadow reaches.
    AddBox("Shaded tile", {2.2f, 0.05f, 0}, {0.4f, 0.1f, 0.4f}, grass);
    AddBox("Lit tile", {-3, 0.05f, 0}, {0.4f, 0.1f, 0.4f}, grass);
    image = Draw();
    EXPECT_NEAR(ground_at(image, {2.2f, 0.1f, 0}).g, shade.g, 0.02f);
    EXPECT_NEAR(ground_at(image, {-3, 0.1f, 0}).g, lit.g, 0.02f);
    DestroyNow(Scenes::FindByName("Shaded tile"));
    DestroyNow(Scenes::FindByName("Lit tile"));
    image = Draw();

    // No acne: lit ground away from the roof is one even colour.
    float lowest = 1, highest = 0;
    for (float x = -6; x < -2; x += 0.25f) {
        for (float z = -3; z < 3; z += 0.5f) {
            const float g = ground_at(image, {x, 0, z}).g;
            lowest = std::min(lowest, g);
            highest = std::max(highest, g);
        }
    }
    EXPECT_LT(highest - lowest, 0.02f);

    // Something out of view still throws its shadow into it: twelve units up and ten to the left lands at x = 2.
    DestroyNow(Scenes::FindByName("Roof"));
    AddBox("Cloud", {-10, 12, 0}, {2, 0.2f, 2}, kRed);
    image = Draw();
    EXPECT_EQ(Renderer::LastFrame().culled, 1);
    EXPECT_LT(ground_at(image, {2.2f, 0, 0}).g, lit.g * 0.8f);
    DestroyNow(Scenes::FindByName("Cloud"));
    AddBox("Roof", {0, 2, 0}, {2, 0.2f, 2}, kRed);

    Renderer::SetQuality({.shadows = false});
    image = Draw();
    EXPECT_NEAR(ground_at(image, {2.2f, 0, 0}).g, ground_at(image, {-3, 0, 0}).g, 0.02f);
    EXPECT_EQ(Renderer::LastFrame().shadow_draws, 0);
    Renderer::SetQuality({});
}

// A small set seen by a camera whose shadows reach far still gets fine texels: the map fits what is in view, so a
// thin bar throws a full shadow rather than a faint smear.
TEST_F(RendererTest, ShadowsOfThinThingsAreSharpOnASmallSet) {
    RenderSettings& settings = RenderSettings::Current();
    settings.sun.direction = Normalized(Vec3{0.3f, -1, 0});
    settings.fog.enabled = false;
    AddBox("Floor", {0, -0.05f, 0}, {3, 0.1f, 3}, Color::Hex(0x88c060));
    AddBox("Bar", {0, 1, 0}, {0.05f, 0.05f, 2}, kRed);
    Camera& camera = AddCamera({0, 2.5f, -2.5f}, {0, 0, 0});
    camera.field_of_view = 40;
    const FrameImage image = Draw();
    const auto ground = [&](float x) {
        const Vec3 pixel = camera.WorldToScreenPoint({x, 0, -0.5f});
        return PixelAt(image, static_cast<int>(pixel.x), static_cast<int>(pixel.y)).g;
    };
    // The bar's shadow lands 0.3 along +x.
    float darkest = 1;
    for (float x = 0.2f; x < 0.4f; x += 0.005f) darkest = std::min(darkest, ground(x));
    const float lit = ground(-0.6f);
    EXPECT_LT(darkest, lit * 0.55f);  // as dark as a wide shadow; a coarse map gave about 0.7
    EXPECT_NEAR(ground(0.6f), lit, 0.02f);
}

TEST_F(RendererTest, EdgesAreSmoothedByMultisampling) {
    Camera& camera = AddCamera({0, 0, -6}, {0, 0, 0});
    camera.clear = CameraClear::Color;
    camera.background = Color::Hex(0x000000);
    auto unlit = std::make_shared<Material>("Flat", Shading::Unlit);
    Object& box = NewObject("Box");
    box.SetLocalEuler({0, 0, 17});
    AddModel(box, BoxMesh({3, 3, 0.1f}, Color::Hex(0xffffff)), unlit);
    const auto partial = [](Color c) { return c.r > 0.1f && c.r < 0.9f; };
    const int smoothed = FindPixels(Draw(), partial).count;
    Renderer::SetQuality({.msaa_samples = 0});
    const int jagged = FindPixels(Draw(), partial).count;
    Renderer::SetQuality({});
    EXPECT_GT(smoothed, 100);
    EXPECT_LT(jagged, 10);
}

TEST_F(RendererTest, FogFadesFarThingsIntoItsColour) {
    RenderSettings& settings = RenderSettings::Current();
    settings.fog = {.enabled = true, .color = Color::Hex(0x00ff00), .start = 10, .end = 20};
    Camera& camera = AddCamera({0, 0, -5}, {0, 0, 0});
    camera.clear = CameraClear::Color;
    auto unlit = std::make_shared<Material>("Flat", Shading::Unlit);
    AddModel(NewObject("Near", {-1, 0, 0}), BoxMesh({1, 1, 0.1f}, kRed), unlit);
    AddModel(NewObject("Far", {6, 0, 25}), BoxMesh({3, 3, 0.1f}, kRed), unlit);
    const FrameImage image = Draw();
    const Vec3 near = camera.WorldToScreenPoint({-1, 0, 0});
    const Vec3 far = camera.WorldToScreenPoint({6, 0, 25});
    EXPECT_TRUE(IsRed(PixelAt(image, static_cast<int>(near.x), static_cast<int>(near.y))));
    const Color fogged = PixelAt(image, static_cast<int>(far.x), static_cast<int>(far.y));
    EXPECT_GT(fogged.g, 0.95f);
    EXPECT_LT(fogged.r, 0.05f);
}

TEST_F(RendererTest, TheBendMovesOnlyMaterialsThatAskForIt) {
    auto straight = std::make_shared<Material>("Straight", Shading::Unlit);
    auto bent = std::make_shared<Material>("Bent", Shading::Unlit);
    bent->vertex_bend = true;
    Camera& camera = AddCamera({0, 0, -10}, {0, 0, 0});
    camera.clear = CameraClear::Color;
    VertexBend::Current() = {.amount = {0.02f, 0, 0}, .origin = {0, 0, -10}};
    MeshRenderer& box = AddModel(NewObject("Box", {0, 0, 0}), BoxMesh({1, 1, 0.1f}, kRed), straight);
    EXPECT_NEAR(FindPixels(Draw(), IsRed).centre.x, kWidth / 2.f, 1);
    box.materials = {bent};
    // Ten units from the origin the bend pushes it 0.02 * 10^2 = 2 units right.
    const float expected = camera.WorldToScreenPoint({2, 0, 0}).x;
    EXPECT_NEAR(FindPixels(Draw(), IsRed).centre.x, expected, 1.5f);
}

TEST_F(RendererTest, ScreenMeshesDrawOverEverythingInOrderInsideTheirClip) {
    AsymmetricScene();
    AddCamera({0, 0, -8}, {0, 0, 0});
    const auto quad = [](Rect rect, Color color, std::optional<Rect> clip) {
        UiMesh mesh;
        const Vec2 a = rect.Min(), b = rect.Max();
        mesh.vertices = {{{a.x, a.y, 0}, {}, color},
                         {{a.x, b.y, 0}, {}, color},
                         {{b.x, b.y, 0}, {}, color},
                         {{b.x, a.y, 0}, {}, color}};
        mesh.indices = {0, 1, 2, 0, 2, 3};
        mesh.clip = clip;
        return mesh;
    };
    UiDrawList::AddScreen(quad({0, 0, kWidth, kHeight}, Color::Hex(0x00ff00), Rect{0, 0, kWidth / 2.f, kHeight}));
    UiDrawList::AddScreen(quad({0, 0, 40, 40}, Color::Hex(0x0000ff), std::nullopt));
    ScreenQuads::Add({kWidth - 20.f, kHeight - 20.f, 20, 20}, Color::Hex(0xffffff, 0.5f));
    FrameImage image = Draw();
    EXPECT_EQ(PixelAt(image, 100, 100), Color::Hex(0x00ff00));
    EXPECT_EQ(PixelAt(image, 10, 10), Color::Hex(0x0000ff));
    EXPECT_FALSE(IsRed(PixelAt(image, 100, 100)));
    EXPECT_GT(FindPixels(image, IsRed).count, 50);  // the right half is not covered
    const Color blended = PixelAt(image, kWidth - 5, kHeight - 5);
    EXPECT_GT(blended.r, 0.6f);
    EXPECT_LT(blended.r, 0.95f);

    // Nothing added, nothing drawn: the lists start empty each frame.
    image = Draw();
    EXPECT_NE(PixelAt(image, 100, 100), Color::Hex(0x00ff00));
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
        EXPECT_EQ(image.rgba == plain.rgba, c.same_picture);
    }
}

// The frame is cleared once by the first camera when it covers the screen; what no camera covers is black.
TEST_F(RendererTest, WhatNoCameraCoversIsClearedEveryFrame) {
    AsymmetricScene();
    Camera& camera = AddCamera({0, 0, -8}, {0, 0, 0});
    FrameImage image = Draw();
    EXPECT_NE(PixelAt(image, kWidth - 5, kHeight - 5), Color::Hex(0x000000));
    camera.viewport = {0, 0, 0.5f, 1};
    image = Draw();
    EXPECT_EQ(PixelAt(image, kWidth - 5, kHeight - 5), Color::Hex(0x000000));
    EXPECT_NE(PixelAt(image, 5, kHeight - 5), Color::Hex(0x000000));
}

TEST_F(RendererTest, AlphaOnlyTexturesTintTheVertexColour) {
    Camera& camera = AddCamera({0, 0, -8}, {0, 0, 0});
    camera.clear = CameraClear::Color;
    camera.background = Color::Hex(0x000000);
    // A glyph-like mask: opaque on the left half, clear on the right, point-filtered.
    auto mask = std::make_shared<Texture>(2, 1, TextureFormat::Alpha8, TextureFilter::Point);
    mask->SetPixel(0, 0, Color{1, 1, 1, 1});
    mask->SetPixel(1, 0, Color{1, 1, 1, 0});
    UiMesh mesh;
    mesh.texture = mask;
    const Color pink = Color::Hex(0xff40a0);
    mesh.vertices = {{{0, 0, 0}, {0, 0}, pink},
                     {{0, kHeight, 0}, {0, 1}, pink},
                     {{kWidth, kHeight, 0}, {1, 1}, pink},
                     {{kWidth, 0, 0}, {1, 0}, pink}};
    mesh.indices = {0, 1, 2, 0, 2, 3};
    UiDrawList::AddScreen(mesh);
    const FrameImage image = Draw();
    EXPECT_EQ(PixelAt(image, kWidth / 4, kHeight / 2), pink);
    EXPECT_EQ(PixelAt(image, kWidth * 3 / 4, kHeight / 2), Color::Hex(0x000000));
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
    UiDrawList::AddWorld(mesh, Placement({0, 0, 0}, Quat{1, 0, 0, 0}), Layer::Ui());
    EXPECT_EQ(FindPixels(Draw(), green_pixels).count, 0);
}

TEST_F(RendererTest, CamerasDrawIntoRenderTexturesThatCanBeReadBack) {
    AddBox("Red", {0, 0, 0}, kOne, kRed);
    Camera& portrait = AddCamera({0, 0, -3}, {0, 0, 0}, "");
    portrait.target = std::make_shared<RenderTexture>(32, 16);
    portrait.clear = CameraClear::Color;
    portrait.background = Color::Hex(0x0000ff);
    RunFrames(1);
    EXPECT_EQ(portrait.target->ReadBackCount(), 0);
    portrait.target->RequestReadBack();
    RunFrames(1);
    EXPECT_EQ(portrait.target->ReadBackCount(), 1);
    EXPECT_TRUE(IsRed(portrait.target->GetPixel(16, 8)));
    EXPECT_EQ(portrait.target->GetPixel(1, 1), Color::Hex(0x0000ff));

    // A material can show it.
    Camera& main = AddCamera({0, 20, -3}, {0, 20, 0});
    main.clear = CameraClear::Color;
    main.background = Color::Hex(0x000000);
    main.depth = 1;
    auto screen = std::make_shared<Material>("Screen", Shading::Unlit);
    screen->SetTexture("texture", portrait.target);
    auto quad = BoxMesh({2, 2, 0.01f});
    quad->uvs.assign(quad->positions.size(), Vec2{0.5f, 0.5f});
    AddModel(NewObject("Monitor", {0, 20, 0}), quad, screen);
    const FrameImage image = Draw();
    EXPECT_TRUE(IsRed(PixelAt(image, kWidth / 2, kHeight / 2)));
}

// A target keeps its depth only while it is drawn into; its picture stays, and drawn again it hides far things again.
TEST_F(RendererTest, ARenderTextureLeftAWhileKeepsItsPictureAndDepthTestsWhenDrawnAgain) {
    // Drawn near first, so that only the depth test keeps the far wall from covering the box.
    AddBox("Near", {0, 0, 0}, kOne, kRed);
    AddBox("Far", {0, 0, 3}, {6, 6, 0.1f}, kBlue);
    Camera& portrait = AddCamera({0, 0, -3}, {0, 0, 0}, "");
    portrait.target = std::make_shared<RenderTexture>(32, 16);
    portrait.clear = CameraClear::Color;
    const auto centre = [&] {
        portrait.target->RequestReadBack();
        RunFrames(1);
        return portrait.target->GetPixel(16, 8);
    };
    EXPECT_TRUE(IsRed(centre()));

    portrait.SetEnabled(false);
    Camera& main = AddCamera({0, 20, -3}, {0, 20, 0});
    main.clear = CameraClear::Color;
    main.background = Color::Hex(0x000000);
    auto screen = std::make_shared<Material>("Screen", Shading::Unlit);
    screen->SetTexture("texture", portrait.target);
    auto quad = BoxMesh({2, 2, 0.01f});
    quad->uvs.assign(quad->positions.size(), Vec2{0.5f, 0.5f});
    AddModel(NewObject("Monitor", {0, 20, 0}), quad, screen);
    for (int frame = 0; frame < 5; ++frame) Draw();
    EXPECT_TRUE(IsRed(PixelAt(Draw(), kWidth / 2, kHeight / 2)));

    main.SetEnabled(false);
    portrait.SetEnabled(true);
    portrait.background = Color::Hex(0x00ff00);
    EXPECT_TRUE(IsRed(centre()));
    EXPECT_EQ(portrait.target->GetPixel(0, 0), Color::Hex(0x00ff00));
}

TEST_F(RendererTest, EffectsDrawWhereTheyAre) {
    Camera& camera = AddCamera({0, 0, -6}, {0, 0, 0});
    camera.clear = CameraClear::Color;
    camera.background = Color::Hex(0x000000);
    LineRenderer& line = NewObject("Line").Add<LineRenderer>();
    line.points = {{-3, -1, 0}, {3, -1, 0}};
    line.colors = Gradient::Between(kRed, kRed);
    line.start_width = line.end_width = 0.3f;
    ParticleSystem& sparks = NewObject("Sparks", {0, 1.5f, 0}).Add<ParticleSystem>();
    sparks.start_color_a = sparks.start_color_b = kBlue;
    sparks.start_speed = {0, 0};
    sparks.start_size = {0.8f, 0.8f};
    sparks.emission_rate = 0;
    sparks.bursts = {{.time = 0, .count = 3}};
    const FrameImage image = Draw();
    const Found red = FindPixels(image, IsRed);
    const Found blue = FindPixels(image, [](Color c) { return c.b > 0.3f && c.r < 0.2f; });
    ASSERT_GT(red.count, 100);
    ASSERT_GT(blue.count, 50);
    EXPECT_NEAR(red.centre.y, camera.WorldToScreenPoint({0, -1, 0}).y, 2);
    EXPECT_NEAR(blue.centre.y, camera.WorldToScreenPoint({0, 1.5f, 0}).y, 3);
}

TEST_F(RendererTest, EditedMeshesAndTexturesAreUploadedAgain) {
    Camera& camera = AddFacingCamera();
    Poster poster;
    AddModel(NewObject("Poster"), poster.quad, poster.material);
    const Vec3 left = camera.WorldToScreenPoint({-0.5f, 0, 0});
    const Vec3 right = camera.WorldToScreenPoint({0.5f, 0, 0});
    FrameImage image = Draw();
    EXPECT_TRUE(IsRed(PixelAtPoint(image, left)));
    EXPECT_TRUE(IsBlue(PixelAtPoint(image, right)));

    poster.texture->SetPixel(1, 0, Color::Hex(0xff0000));
    poster.texture->MarkChanged();
    EXPECT_TRUE(IsRed(PixelAtPoint(Draw(), right)));

    // New UVs and colours: the whole quad takes the left texel, tinted green.
    poster.quad->uvs.assign(4, Vec2{0.25f, 0.5f});
    poster.quad->colors.assign(4, Color::Hex(0x00ff00));
    poster.quad->MarkChanged();
    image = Draw();
    EXPECT_EQ(PixelAtPoint(image, right), Color::Hex(0x000000));  // red times green
    poster.texture->SetPixel(0, 0, Color::Hex(0xffffff));
    poster.texture->MarkChanged();
    EXPECT_EQ(PixelAtPoint(Draw(), right), Color::Hex(0x00ff00));
}

// A scene that draws for a few frames without them lets their GL side go; drawn again, they are uploaded anew.
TEST_F(RendererTest, MeshesAndTexturesThatAnotherSceneDrewComeBackWhole) {
    Poster poster;
    const auto show = [&] {
        Camera& camera = AddFacingCamera();
        AddModel(NewObject("Poster"), poster.quad, poster.material);
        const FrameImage image = Draw();
        EXPECT_TRUE(IsRed(PixelAtPoint(image, camera.WorldToScreenPoint({-0.5f, 0, 0}))));
        EXPECT_TRUE(IsBlue(PixelAtPoint(image, camera.WorldToScreenPoint({0.5f, 0, 0}))));
    };
    show();
    Relaunch();
    Screen::Resize(kWidth, kHeight);
    AddCamera({0, 0, -3}, {0, 0, 0});
    for (int frame = 0; frame < 5; ++frame) Draw();
    Relaunch();
    Screen::Resize(kWidth, kHeight);
    show();
}

TEST_F(RendererTest, AlphaTestDiscardsAndDoubleSidedShowsBothFaces) {
    AddFacingCamera();
    auto quad = std::make_shared<Mesh>("Quad");
    // Wound to face +z, away from the camera.
    quad->positions = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    quad->colors.assign(4, kRed);
    quad->sub_meshes = {{0, 1, 2, 0, 2, 3}};
    quad->RecalculateBounds();
    auto material = std::make_shared<Material>("Leaf", Shading::Unlit);
    MeshRenderer& renderer = AddModel(NewObject("Leaf"), quad, material);
    EXPECT_EQ(FindPixels(Draw(), IsRed).count, 0);
    material->double_sided = true;
    EXPECT_GT(FindPixels(Draw(), IsRed).count, 1000);

    renderer.InstanceMaterial().queue = RenderQueue::AlphaTest;
    renderer.InstanceMaterial().SetMainColor(Color{1, 1, 1, 0.4f});
    EXPECT_EQ(FindPixels(Draw(), IsRed).count, 0);
    renderer.InstanceMaterial().SetFloat("alpha_cutoff", 0.3f);
    EXPECT_GT(FindPixels(Draw(), IsRed).count, 1000);
}

TEST_F(RendererTest, SpritesFaceTheCameraAndLocalParticlesMoveWithTheirObject) {
    Camera& camera = AddCamera({0, 0, -6}, {0, 0, 0});
    camera.clear = CameraClear::Color;
    camera.background = Color::Hex(0x000000);
    Object& marker = NewObject("Marker", {0, 1, 0});
    marker.SetLocalEuler({0, 90, 0});  // edge-on to the camera, were it not turned to face it
    SpriteRenderer& sprite = marker.Add<SpriteRenderer>();
    sprite.color = kRed;
    const Found red = FindPixels(Draw(), IsRed);
    EXPECT_GT(red.count, 500);  // a unit square six units away
    EXPECT_NEAR(red.centre.y, camera.WorldToScreenPoint({0, 1, 0}).y, 2);
    sprite.face_camera = false;
    EXPECT_LT(FindPixels(Draw(), IsRed).count, 10);

    Object& emitter = NewObject("Emitter", {1.5f, 0, 0});
    ParticleSystem& puff = emitter.Add<ParticleSystem>();
    puff.world_space = false;
    puff.start_speed = {0, 0};
    puff.start_size = {0.6f, 0.6f};
    puff.start_color_a = puff.start_color_b = kBlue;
    puff.emission_rate = 0;
    puff.bursts = {{.time = 0, .count = 1}};
    puff.lifetime = {10, 10};
    puff.material = std::make_shared<Material>("Flat", Shading::Unlit);
    const auto blue_at = [&](float x) {
        const Found found = FindPixels(Draw(), IsBlue);
        return found.count > 50 && std::abs(found.centre.x - camera.WorldToScreenPoint({x, 0, 0}).x) < 3;
    };
    EXPECT_TRUE(blue_at(1.5f));
    emitter.SetPosition({0.5f, 0, 0});
    EXPECT_TRUE(blue_at(0.5f));
}

TEST_F(RendererTest, CamerasDrawIntoTheirViewportsInDepthOrder) {
    AddBox("Red", {0, 0, 0}, kOne, kRed);
    AddBox("Blue", {0, 50, 0}, kOne, kBlue);
    Camera& left = AddCamera({0, 0, -4}, {0, 0, 0});
    left.viewport = {0, 0, 0.5f, 1};
    Camera& right = AddCamera({0, 50, -4}, {0, 50, 0}, "");
    right.viewport = {0.5f, 0, 0.5f, 1};
    // A picture-in-picture over the left half, drawn later, shows the blue box there too.
    Camera& inset = AddCamera({0, 50, -4}, {0, 50, 0}, "");
    inset.viewport = {0.05f, 0.05f, 0.2f, 0.3f};
    inset.depth = 1;
    const FrameImage image = Draw();
    const Found red = FindPixels(image, IsRed);
    const Found blue = FindPixels(image, IsBlue);
    EXPECT_GT(red.count, 200);
    EXPECT_NEAR(red.centre.x, kWidth * 0.25f, 3);
    EXPECT_GT(blue.count, 200);
    EXPECT_TRUE(IsBlue(PixelAt(image, kWidth * 3 / 4, kHeight / 2)));
    EXPECT_TRUE(IsBlue(PixelAt(image, static_cast<int>(kWidth * 0.15f), static_cast<int>(kHeight * 0.2f))));
    EXPECT_EQ(Renderer::LastFrame().cameras, 3);
}

TEST_F(RendererTest, ParticlesLeaveTheirShapeAlongItsAxis) {
    Camera& camera = AddCamera({0, 0, -10}, {0, 0, 0});
    camera.clear = CameraClear::Color;
    camera.background = Color::Hex(0x000000);
    struct Case {
        EmitShape shape;
        bool rises;  // the cone is turned to point up; the others spread all round
    };
    for (const Case& c : {Case{EmitShape::Cone, true}, Case{EmitShape::Sphere, false}}) {
        Object& emitter = NewObject("Emitter");
        emitter.SetLocalEuler({-90, 0, 0});  // +z up
        ParticleSystem& puffs = emitter.Add<ParticleSystem>();
        puffs.shape = c.shape;
        puffs.cone_angle = 10;
        puffs.start_speed = {4, 4};
        puffs.start_size = {0.3f, 0.3f};
        puffs.start_color_a = puffs.start_color_b = kBlue;
        puffs.emission_rate = 0;
        puffs.bursts = {{.time = 0, .count = 40}};
        puffs.material = std::make_shared<Material>("Flat", Shading::Unlit);
        RunSeconds(0.5);
        const Found found = FindPixels(Draw(), IsBlue);
        ASSERT_GT(found.count, 20);
        // Half a second at four units a second.
        const float expected = camera.WorldToScreenPoint({0, c.rises ? 2.f : 0.f, 0}).y;
        EXPECT_NEAR(found.centre.y, expected, 4);
        DestroyNow(Ref<Object>(emitter));
    }
}

TEST_F(RendererTest, TrailsAreDrawnBehindWhatMoves) {
    Camera& camera = AddCamera({0, 0, -10}, {0, 0, 0});
    camera.clear = CameraClear::Color;
    camera.background = Color::Hex(0x000000);
    Object& comet = NewObject("Comet", {-4, 0, 0});
    TrailRenderer& trail = comet.Add<TrailRenderer>();
    trail.time = 5;
    trail.colors = Gradient::Between(kRed, kRed);
    trail.material = std::make_shared<Material>("Flat", Shading::Unlit);
    trail.material->double_sided = true;
    for (int i = 0; i < 30; ++i) {
        comet.Move({0.2f, 0, 0});
        RunFrames(1);
    }
    const Found found = FindPixels(Window::ReadFrame(), IsRed);
    ASSERT_GT(found.count, 100);
    // From where it started (-4) to where it is (2), so its middle is at -1.
    EXPECT_NEAR(found.centre.x, camera.WorldToScreenPoint({-1, 0, 0}).x, 4);
}

TEST_F(RendererTest, AWindowOutlivesARelaunchOfTheApp) {
    AsymmetricScene();
    AddCamera({0, 0, -8}, {0, 0, 0});
    EXPECT_GT(FindPixels(Draw(), IsRed).count, 50);
    Relaunch();
    Screen::Resize(kWidth, kHeight);
    AsymmetricScene();
    AddCamera({0, 0, -8}, {0, 0, 0});
    const FrameImage image = Draw();
    EXPECT_GT(FindPixels(image, IsRed).count, 50);
    EXPECT_EQ(Renderer::LastFrame().draws, 2);
}

TEST_F(RendererTest, TheFrameFollowsTheScreenSize) {
    AddCamera({0, 0, -5}, {0, 0, 0});
    Screen::Resize(200, 120);
    const FrameImage image = Draw();
    EXPECT_EQ(image.width, 200);
    EXPECT_EQ(image.height, 120);
    EXPECT_EQ(image.rgba.size(), 200u * 120 * 4);
}

}  // namespace
}  // namespace tests
