#include "engine/render/renderer.h"

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/render/render_settings.h"
#include "engine/render/vertex_bend.h"
#include "tests/engine/render/render_fixture.h"

namespace tests {
namespace {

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

// Above the horizon the sky is its gradient and below it its horizon colour, in any view: the horizon level across
// the picture, aslant across it, at its top or bottom, or out of it.
TEST_F(RendererTest, TheSkyIsItsGradientAboveTheHorizonAndItsHorizonColourBelowInAnyView) {
    Camera& camera = AddCamera({0, 0, 0}, {0, 0, 1});
    camera.sky_top = Color::Hex(0x2060e0);
    camera.sky_horizon = Color::Hex(0xe0f0f0);
    const struct {
        const char* view;
        Vec3 euler;
        bool horizon_seen;
    } views[] = {
        {"level", {0, 0, 0}, true},           {"looking down", {20, 0, 0}, true},   {"rolled", {-10, 0, 35}, true},
        {"upside down", {-15, 0, 180}, true}, {"straight down", {90, 0, 0}, false},
    };
    for (const auto& [view, euler, horizon_seen] : views) {
        SCOPED_TRACE(view);
        camera.object().SetLocalEuler(euler);
        const FrameImage image = Draw();
        int above = 0, below = 0;
        float worst = 0;
        for (int y = 0; y < kHeight; y += 3) {
            for (int x = 0; x < kWidth; x += 5) {
                const Vec3 way = Normalized(camera.ScreenPointToRay({x + 0.5f, y + 0.5f}).direction);
                (way.y > 0 ? above : below) += 1;
                const float t = glm::smoothstep(0.f, 0.65f, way.y);
                const Color got = PixelAt(image, x, y);
                const Color wanted = Lerp(camera.sky_horizon, camera.sky_top, t);
                worst = std::max(
                    {worst, std::abs(got.r - wanted.r), std::abs(got.g - wanted.g), std::abs(got.b - wanted.b)});
            }
        }
        EXPECT_EQ(above > 0 && below > 0, horizon_seen);
        EXPECT_LT(worst, 2.5f / 255);
    }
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

    // An orthographic camera may draw what lies behind it; its shadows still reach as far in front as ever.
    const float near_plane = camera.near_plane;
    camera.near_plane = -40;
    image = Draw();
    EXPECT_LT(ground_at(image, {2.2f, 0, 0}).g, lit.g * 0.8f);
    camera.near_plane = near_plane;

    Renderer::SetQuality({.shadows = false});
    image = Draw();
    EXPECT_NEAR(ground_at(image, {2.2f, 0, 0}).g, ground_at(image, {-3, 0, 0}).g, 0.02f);
    EXPECT_EQ(Renderer::LastFrame().shadow_draws, 0);
    Renderer::SetQuality({});
}

// The sky alone lights a face turned from the sun, so a caster's shadow falling across it changes nothing there.
TEST_F(RendererTest, AFaceTurnedFromTheSunTakesNoShade) {
    RenderSettings& settings = RenderSettings::Current();
    settings.sun.direction = Normalized(Vec3{1, -1, 0});
    settings.fog.enabled = false;
    AddBox("Ground", {0, -0.05f, 0}, {30, 0.1f, 30}, Color::Hex(0x88c060));
    // The wall's +x face is turned from the sun; the roof's shadow crosses it from 0.4 to 2.4 up.
    AddBox("Wall", {3, 1.5f, 0}, {0.2f, 3, 2}, Color::Hex(0xd0c0a0));
    AddBox("Roof", {1, 3.5f, 0}, {2, 0.2f, 3}, kRed);
    Camera& camera = AddCamera({8, 4, 0.01f}, {3, 1, 0});
    camera.orthographic = true;
    camera.orthographic_size = 4;
    const auto at = [&](const FrameImage& image, Vec3 world) {
        const Vec3 pixel = camera.WorldToScreenPoint(world);
        return PixelAt(image, static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };
    const Vec3 face{3.1f, 1.4f, 0}, ground{4.5f, 0, 0};
    const FrameImage shaded = Draw();
    Renderer::SetQuality({.shadows = false});
    const FrameImage plain = Draw();
    Renderer::SetQuality({});
    // The shade is there to be lost: on the ground beyond the wall.
    EXPECT_LT(at(shaded, ground).g, at(plain, ground).g * 0.8f);
    const Color with = at(shaded, face), without = at(plain, face);
    EXPECT_NEAR(with.r, without.r, 0.01f);
    EXPECT_NEAR(with.g, without.g, 0.01f);
    EXPECT_NEAR(with.b, without.b, 0.01f);
}

// A static floor is drawn in tiles, with the shadow taps only where a caster's shadow can fall and nothing out of
// view; the picture must be the one the floor gives drawn whole.
// Squares of one unit, `cells` a side around the origin.
std::shared_ptr<Mesh> FloorMesh(int cells) {
    auto floor = std::make_shared<Mesh>("Floor");
    for (int i = 0; i <= cells; ++i) {
        for (int j = 0; j <= cells; ++j) floor->positions.push_back({i - cells / 2.f, 0, j - cells / 2.f});
    }
    const auto at = [cells](int i, int j) { return static_cast<std::uint32_t>(i * (cells + 1) + j); };
    floor->sub_meshes.emplace_back();
    for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
            floor->sub_meshes[0].insert(floor->sub_meshes[0].end(), {at(i, j), at(i, j + 1), at(i + 1, j + 1)});
            floor->sub_meshes[0].insert(floor->sub_meshes[0].end(), {at(i, j), at(i + 1, j + 1), at(i + 1, j)});
        }
    }
    floor->normals.assign(floor->positions.size(), kUp);
    floor->colors.assign(floor->positions.size(), Color::Hex(0x88c060));
    floor->RecalculateBounds();
    return floor;
}

// Pixels whose channels differ by more than rounding.
int Differing(const FrameImage& a, const FrameImage& b) {
    EXPECT_EQ(a.rgba.size(), b.rgba.size());
    int differing = 0;
    for (std::size_t i = 0; i < std::min(a.rgba.size(), b.rgba.size()); ++i) {
        if (std::abs(a.rgba[i] - b.rgba[i]) > 1) ++differing;
    }
    return differing;
}

TEST_F(RendererTest, ATiledFloorShowsEveryShadowTheWholeFloorShows) {
    RenderSettings& settings = RenderSettings::Current();
    settings.sun.direction = Normalized(Vec3{1, -1, 0.3f});
    settings.fog.enabled = false;
    MeshRenderer& ground = AddModel(NewObject("Floor"), FloorMesh(24), lit);
    ground.cast_shadows = false;
    // One caster on a tile's edge, one inside a tile, one whose shadow falls across several, one far from the rest.
    AddBox("Post", {0, 1, 0}, {0.3f, 2, 0.3f}, kRed);
    AddBox("Stool", {-4.5f, 0.5f, 1.5f}, {0.6f, 1, 0.6f}, kBlue);
    AddBox("Beam", {2, 3, -3}, {0.2f, 0.2f, 4}, kRed);
    AddBox("Crate", {7.5f, 0.5f, 7.5f}, kOne, kBlue);
    Camera& camera = AddCamera({-2, 9, -11}, {1, 0, 2});
    camera.field_of_view = 50;

    const FrameImage whole = Draw();
    const RenderStats one_draw = Renderer::LastFrame();
    ground.is_static = true;
    Renderer::BuildStaticBatches();
    const FrameImage tiled = Draw();
    const RenderStats tiles = Renderer::LastFrame();
    ASSERT_GT(Renderer::StaticBatchCount(), 0);
    EXPECT_GT(tiles.draws, one_draw.draws);          // runs with and without the taps
    EXPECT_LT(tiles.triangles, one_draw.triangles);  // the squares out of view are left out

    // The shadows are there to be lost: the post's falls along +x, a little towards +z.
    const auto floor_at = [&](Vec3 world) { return PixelAtPoint(whole, camera.WorldToScreenPoint(world)); };
    EXPECT_LT(floor_at({1.2f, 0, 0.36f}).g, floor_at({-2, 0, -3}).g * 0.8f);
    EXPECT_EQ(Differing(whole, tiled), 0);
}

// The tiles that lie nearer than the fog's start are drawn without it, those beyond with it.
TEST_F(RendererTest, ATiledFloorRunningIntoTheFogFadesAsTheWholeFloorDoes) {
    RenderSettings& settings = RenderSettings::Current();
    settings.fog = {.enabled = true, .color = Color::Hex(0xe0e0ff), .start = 14, .end = 30};
    MeshRenderer& ground = AddModel(NewObject("Floor"), FloorMesh(40), lit);
    ground.cast_shadows = false;
    Camera& camera = AddCamera({0, 4, -12}, {0, 0, 4});
    camera.clear = CameraClear::Color;

    const FrameImage whole = Draw();
    const RenderStats one_draw = Renderer::LastFrame();
    ground.is_static = true;
    Renderer::BuildStaticBatches();
    const FrameImage tiled = Draw();
    EXPECT_GT(Renderer::LastFrame().draws, one_draw.draws);  // runs with and without the fog

    // The fog is there to be lost: the far squares are paler than the near ones.
    const auto floor_at = [&](Vec3 world) { return PixelAtPoint(whole, camera.WorldToScreenPoint(world)); };
    EXPECT_GT(floor_at({0, 0, 17}).b, floor_at({0, 0, -6}).b + 0.2f);
    EXPECT_EQ(Differing(whole, tiled), 0);
}

// A long moving piece of merged scenery, cut into tiles in its own space, takes the shadow taps only on the tiles
// that a shadow can reach where it stands now; the picture must be the one it gives drawn whole.
TEST_F(RendererTest, AMovingFloorInTilesShowsTheShadowWhereItNowLies) {
    RenderSettings& settings = RenderSettings::Current();
    settings.sun.direction = Normalized(Vec3{1, -1, 0.3f});
    settings.fog.enabled = false;
    const std::shared_ptr<Mesh> whole_floor = FloorMesh(24);
    auto tiled_floor = std::make_shared<Mesh>(*whole_floor);
    tiled_floor->CutIntoTiles(0, true);
    ASSERT_NE(tiled_floor->Tiles(0), nullptr);
    Object& road = NewObject("Road");
    MeshRenderer& ground = AddModel(road, tiled_floor, lit);
    ground.cast_shadows = false;
    // Two of the casters of the tiled floor above, where the floor comes to lie after its move.
    const Vec3 moved{6, 0, 9};
    AddBox("Post", moved + Vec3{0, 1, 0}, {0.3f, 2, 0.3f}, kRed);
    AddBox("Crate", moved + Vec3{7.5f, 0.5f, 7.5f}, kOne, kBlue);
    Camera& camera = AddCamera(moved + Vec3{-2, 9, -11}, moved + Vec3{1, 0, 2});
    camera.field_of_view = 50;

    Draw();
    road.SetPosition(moved);
    const FrameImage tiled = Draw();
    const RenderStats tiles = Renderer::LastFrame();
    ground.mesh = whole_floor;
    const FrameImage whole = Draw();
    EXPECT_GT(tiles.draws, Renderer::LastFrame().draws);  // runs with and without the taps

    // The shadow is there to be lost: the post's falls along +x, a little towards +z.
    const auto floor_at = [&](Vec3 world) { return PixelAtPoint(whole, camera.WorldToScreenPoint(moved + world)); };
    EXPECT_LT(floor_at({1.2f, 0, 0.36f}).g, floor_at({-2, 0, -3}).g * 0.8f);
    EXPECT_EQ(Differing(whole, tiled), 0);
}

// A still water sheet is drawn in runs of its triangles in their own order, each with the shadow taps and the fog only
// where they can show; its waves lift vertices off the sheet's bounds, so a run is kept where they may carry it.
TEST_F(RendererTest, AStillWaterSheetInRunsLooksAsTheWholeSheetDoes) {
    RenderSettings& settings = RenderSettings::Current();
    settings.sun.direction = Normalized(Vec3{1, -1, 0.3f});
    settings.fog = {.enabled = true, .color = Color::Hex(0xe0e0ff), .start = 14, .end = 30};
    auto water = std::make_shared<Material>("Water", Shading::Water);
    water->SetMainColor(Color::Hex(0x2080c0).WithAlpha(0.8f));
    water->SetFloat("wave_height", 0.3f);
    water->SetFloat("wave_speed", 0);  // still, so that the two frames match
    std::shared_ptr<Mesh> sheet = FloorMesh(40);
    sheet->colors.assign(sheet->positions.size(), Color::Hex(0xffffff));  // open water everywhere: no foam
    MeshRenderer& surface = AddModel(NewObject("Pond"), sheet, water);
    surface.cast_shadows = false;
    AddBox("Post", {0, 1, 0}, {0.3f, 2, 0.3f}, kRed);
    AddBox("Crate", {-3, 0.5f, -2}, {0.6f, 1, 0.6f}, kBlue);
    Camera& camera = AddCamera({0, 5, -12}, {0, 0, 4});
    camera.clear = CameraClear::Color;

    const FrameImage whole = Draw();
    const RenderStats one_draw = Renderer::LastFrame();
    surface.is_static = true;
    Renderer::BuildStaticBatches();
    const FrameImage runs = Draw();
    ASSERT_GT(Renderer::StaticBatchCount(), 0);
    EXPECT_GT(Renderer::LastFrame().draws, one_draw.draws);          // runs with and without the taps and the fog
    EXPECT_LT(Renderer::LastFrame().triangles, one_draw.triangles);  // and none out of view

    // The shadows and the fog are there to be lost, on the water alone: the boxes lie nearer than the fog's start and
    // cast on nothing but the water.
    settings.fog.enabled = false;
    EXPECT_GT(Differing(whole, Draw()), 500);
    settings.fog.enabled = true;
    settings.sun.shadow_strength = 0;
    EXPECT_GT(Differing(whole, Draw()), 100);
    EXPECT_EQ(Differing(whole, runs), 0);
}

// Batched scenery goes into the shadow map once while the sun's box holds still, and moving things over a copy of it:
// the picture must be the one a map drawn whole gives, with no shadow left where a moving thing was.
TEST_F(RendererTest, ShadowsOverStillSceneryAreThoseOfAMapDrawnWhole) {
    RenderSettings& settings = RenderSettings::Current();
    settings.sun.direction = Normalized(Vec3{1, -1, 0.3f});
    settings.fog.enabled = false;
    AddBox("Ground", {0, -0.05f, 0}, {12, 0.1f, 12}, Color::Hex(0x88c060)).is_static = true;
    AddBox("Wall", {-2, 1, 0}, {0.3f, 2, 3}, kBlue).is_static = true;
    Object& cart = NewObject("Cart", {1, 0.3f, -1.5f});
    AddModel(cart, BoxMesh({0.6f, 0.6f, 0.6f}, kRed), lit);
    AddCamera({0, 8, -6}, {0, 0, 0});
    // New batches make the map be drawn whole, for every camera.
    int cameras = 1;
    const auto drawn_whole = [&] {
        Renderer::BuildStaticBatches();
        const FrameImage image = Draw();
        EXPECT_EQ(Renderer::LastFrame().shadow_draws,
                  cameras * (Renderer::StaticBatchCount() + (cart.IsActive() ? 1 : 0)));
        return image;
    };
    const auto differing = [](const FrameImage& a, const FrameImage& b) {
        int count = 0;
        for (std::size_t i = 0; i < a.rgba.size(); ++i) count += std::abs(a.rgba[i] - b.rgba[i]) > 1;
        return count;
    };
    const FrameImage before = drawn_whole();
    Draw();  // the box held: the map of the batches alone is made
    ASSERT_GT(Renderer::StaticBatchCount(), 0);

    cart.Move({0, 0, 3});
    const FrameImage moved = Draw();
    EXPECT_EQ(Renderer::LastFrame().shadow_draws, 1);  // the cart alone
    EXPECT_GT(differing(before, moved), 100);
    EXPECT_EQ(differing(moved, drawn_whole()), 0);

    cart.SetActive(false);
    Draw();
    const FrameImage still = Draw();
    EXPECT_EQ(Renderer::LastFrame().shadow_draws, 0);  // the map is kept as it is
    EXPECT_GT(differing(moved, still), 100);
    EXPECT_EQ(differing(still, drawn_whole()), 0);

    // A mirror's camera with a box of its own, drawn into a texture before the view every frame: its map, like the
    // view's, keeps the batches, and the view's picture stays the one that maps drawn whole give.
    cart.SetActive(true);
    Camera& mirror = AddCamera({0, 3, 5}, {0, 0, 0}, "");
    mirror.target = std::make_shared<RenderTexture>(64, 64);
    mirror.depth = -1;
    cameras = 2;
    for (int frame = 0; frame < 3; ++frame) Draw();
    cart.Move({0, 0, -2});
    const FrameImage mirrored = Draw();
    // The cart had held still long enough to be kept with the batches: where it was is drawn again in each map.
    EXPECT_LT(Renderer::LastFrame().shadow_draws, cameras * (Renderer::StaticBatchCount() + 1));
    EXPECT_EQ(differing(mirrored, drawn_whole()), 0);
    cart.Move({0, 0, 1});
    Draw();
    EXPECT_EQ(Renderer::LastFrame().shadow_draws, 2);  // the cart, into each map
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

// A lone post on ground that throws no shadow: the map must reach down past the post to the ground its shadow lies on.
TEST_F(RendererTest, ALonePostThrowsItsShadowOnGroundThatCastsNone) {
    RenderSettings& settings = RenderSettings::Current();
    settings.sun.direction = Normalized(Vec3{1, -1, 0});
    settings.fog.enabled = false;
    AddBox("Ground", {0, -0.05f, 0}, {30, 0.1f, 30}, Color::Hex(0x88c060)).cast_shadows = false;
    AddBox("Post", {0, 1, 0}, {0.3f, 2, 0.3f}, kRed);
    Camera& camera = AddCamera({0, 10, -0.01f}, {0, 0, 0});
    camera.orthographic = true;
    camera.orthographic_size = 4;
    const FrameImage image = Draw();
    const auto ground_at = [&](Vec3 world) {
        const Vec3 pixel = camera.WorldToScreenPoint(world);
        return PixelAt(image, static_cast<int>(pixel.x), static_cast<int>(pixel.y)).g;
    };
    // Two units up, with the sun at 45 degrees: the shadow runs to x = 2.15.
    EXPECT_LT(ground_at({1.2f, 0, 0}), ground_at({-2, 0, 0}) * 0.8f);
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
    // Begins near and runs into the fog: its far end fades too.
    AddModel(NewObject("Long", {3, -2, 15}), BoxMesh({1, 0.2f, 30}, kRed), unlit);
    const FrameImage image = Draw();
    EXPECT_GT(PixelAtPoint(image, camera.WorldToScreenPoint({3, -1.9f, 28})).g, 0.8f);
    EXPECT_TRUE(IsRed(PixelAtPoint(image, camera.WorldToScreenPoint({3, -1.9f, 1}))));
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

// The frame is cleared once by the first camera on the screen when it covers it; what no camera covers is black,
// whatever cameras drew into textures before it.
TEST_F(RendererTest, WhatNoCameraCoversIsClearedEveryFrame) {
    AsymmetricScene();
    Camera& portrait = AddCamera({0, 0, -3}, {0, 0, 0}, "");
    portrait.target = std::make_shared<RenderTexture>(32, 16);
    portrait.depth = -1;
    Camera& camera = AddCamera({0, 0, -8}, {0, 0, 0});
    FrameImage image = Draw();
    EXPECT_NE(PixelAt(image, kWidth - 5, kHeight - 5), Color::Hex(0x000000));
    camera.viewport = {0, 0, 0.5f, 1};
    image = Draw();
    EXPECT_EQ(PixelAt(image, kWidth - 5, kHeight - 5), Color::Hex(0x000000));
    EXPECT_NE(PixelAt(image, 5, kHeight - 5), Color::Hex(0x000000));
}

// A camera whose view is hidden whole clears only depth: the picture is as with a colour clear, and what it leaves
// undrawn keeps what the frame before showed there.
TEST_F(RendererTest, ACoveredViewIsDrawnAsClearedWithoutAColourClear) {
    AddBox("Wall", {0, 0, 2}, {40, 40, 0.1f}, Color::Hex(0x88c060));
    AsymmetricScene();
    Camera& camera = AddCamera({0, 0, -8}, {0, 0, 0});
    camera.clear = CameraClear::Color;
    const FrameImage cleared = Draw();
    camera.clear = CameraClear::Covered;
    EXPECT_EQ(Draw().rgba, cleared.rgba);
    Scenes::FindByName("Wall")->SetActive(false);
    camera.background = Color::Hex(0xffffff);
    EXPECT_EQ(PixelAt(Draw(), 5, 5), PixelAt(cleared, 5, 5));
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

// A picture drawn into a texture has a shadow map of its own, sized to it, so the screen's map, drawn in the same
// frame, is left as it was: the screen's picture is the one it is without the other camera.
TEST_F(RendererTest, APictureInATextureLeavesTheScreensShadowsAsTheyWere) {
    RenderSettings& settings = RenderSettings::Current();
    settings.sun.direction = Normalized(Vec3{1, -1, 0});
    settings.fog.enabled = false;
    AddBox("Ground", {0, -0.05f, 0}, {30, 0.1f, 30}, Color::Hex(0x88c060));
    AddBox("Roof", {0, 2, 0}, {2, 0.2f, 2}, kRed);
    const auto overhead = [](Camera& camera) {
        camera.orthographic = true;
        camera.orthographic_size = 4;
        camera.clear = CameraClear::Color;
    };
    overhead(AddCamera({0, 10, -0.01f}, {0, 0, 0}));
    const FrameImage alone = Draw();
    const int shadow_draws = Renderer::LastFrame().shadow_draws;

    Camera& picture = AddCamera({3, 8, -2}, {0, 0, 0}, "");
    overhead(picture);
    picture.target = std::make_shared<RenderTexture>(64, 64);
    picture.depth = -1;
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(Draw().rgba, alone.rgba) << "frame " << frame;
        if (frame == 0) {
            EXPECT_GT(Renderer::LastFrame().shadow_draws, shadow_draws);  // the picture's casters too
        }
    }
}

// The shaders made ahead are made by draws that cover nothing and leave the GL as they found it.
TEST_F(RendererTest, PreparingTheWorldShadersChangesNoPicture) {
    RenderSettings::Current().fog = {.enabled = true, .start = 2, .end = 8};
    AsymmetricScene();
    AddBox("Ground", {0, -0.6f, 0}, {10, 0.1f, 10}, Color::Hex(0x88c060));
    auto glass = std::make_shared<Material>("Glass", Shading::Transparent);
    glass->SetMainColor(kBlue.WithAlpha(0.5f));
    AddModel(NewObject("Pane", {0, 0, -1}), BoxMesh({1, 1, 0.05f}), glass);
    Camera& camera = AddFacingCamera();
    camera.clear = CameraClear::Sky;
    const FrameImage before = Draw();
    Renderer::PrepareWorldShaders();
    for (int frame = 0; frame < 30; ++frame) {
        const FrameImage image = Draw();
        ASSERT_EQ(image.rgba, before.rgba) << "frame " << frame;
    }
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

// A target made while its camera draws must leave the sun's map where the lit shader reads it: its first picture,
// shadows and all, is the one it draws later.
TEST_F(RendererTest, ARenderTextureDrawnOnItsFirstFrameHasTheShadowsOfLaterOnes) {
    RenderSettings::Current().sun.direction = Normalized(Vec3{1, -1, 0});
    AddBox("Ground", {0, -0.05f, 0}, {30, 0.1f, 30}, Color::Hex(0x88c060));
    AddBox("Roof", {0, 2, 0}, {2, 0.2f, 2}, kRed);
    Camera& map = AddCamera({0, 10, -0.01f}, {0, 0, 0}, "");
    map.orthographic = true;
    map.orthographic_size = 4;
    map.target = std::make_shared<RenderTexture>(64, 64);
    const auto picture = [&] {
        map.target->RequestReadBack();
        RunFrames(1);
        const auto pixels = map.target->Pixels();
        return std::vector<std::uint8_t>(pixels.begin(), pixels.end());
    };
    const std::vector<std::uint8_t> first = picture();
    RunFrames(3);
    EXPECT_TRUE(first == picture());
    // The shadow is there to be had: the roof's falls on the ground beside it, along +x.
    const Color shade = map.target->GetPixel(50, 32), lit = map.target->GetPixel(6, 32);
    EXPECT_LT(shade.g, lit.g * 0.8f);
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

// Smaller or larger than the window, the whole picture is read back.
TEST_F(RendererTest, TheFrameFollowsTheScreenSize) {
    Camera& camera = AddCamera({0, 0, -5}, {0, 0, 0});
    camera.clear = CameraClear::Color;
    camera.background = kRed;
    for (const auto& [width, height] : {std::pair{200, 120}, std::pair{480, 270}, std::pair{kWidth, kHeight}}) {
        Screen::Resize(width, height);
        const FrameImage image = Draw();
        EXPECT_EQ(image.width, width);
        EXPECT_EQ(image.height, height);
        ASSERT_EQ(image.rgba.size(), static_cast<std::size_t>(width) * height * 4);
        EXPECT_TRUE(IsRed(PixelAt(image, width - 1, height - 1))) << width << "x" << height;
    }
}

}  // namespace
}  // namespace tests
