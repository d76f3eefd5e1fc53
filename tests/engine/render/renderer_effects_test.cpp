/*
 * Draws lines, sprites, particles and trails over black in the offscreen window, then finds their
 * red or blue pixels and compares the centre with where the camera projects the expected point. A
 * hook in the Present phase lets a test change the scene after the late updates but before
 * drawing. Pixel counts are checked along with centres, since a centre means nothing when no pixel
 * matched.
 */
#include <functional>

#include "engine/core/application.h"
#include "engine/platform/window.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "tests/engine/render/render_fixture.h"

namespace tests {
namespace {

// What a test does after the late updates, as a canvas's layout or a camera's driver does before drawing.
std::function<void()> after_late_updates;
// Registered once for the whole file, so it runs in the other tests' frames too; the check makes
// it do nothing while no function is set, where calling an empty std::function would throw.
const PhaseHook kAfterLateUpdates{Phase::Present, [] {
                                      if (after_late_updates) after_late_updates();
                                  }};

TEST_F(RendererTest, EffectsDrawWhereTheyAre) {
    Camera& camera = AddCamera({0, 0, -6}, {0, 0, 0});
    camera.clear = CameraClear::Color;
    camera.background = Color::Hex(0x000000);
    LineRenderer& line = NewObject("Line").Add<LineRenderer>();
    // The line lies at y -1 and the sparks at 1.5, in different colours, so neither can pull the
    // other's centre.
    line.points = {{-3, -1, 0}, {3, -1, 0}};
    line.colors = Gradient::Between(kRed, kRed);
    line.start_width = line.end_width = 0.3f;
    ParticleSystem& sparks = NewObject("Sparks", {0, 1.5f, 0}).Add<ParticleSystem>();
    sparks.start_color_a = sparks.start_color_b = kBlue;
    sparks.start_speed = {0, 0};
    sparks.start_size = {0.8f, 0.8f};
    sparks.emission_rate = 0;
    // A burst at time 0 with no steady rate means the single frame drawn below already holds all
    // the particles.
    sparks.bursts = {{.time = 0, .count = 3}};
    const FrameImage image = Draw();
    const Found red = FindPixels(image, IsRed);
    // Blue counts from 0.3 here, below the 0.45 that IsBlue asks, so fainter pixels are taken in
    // as well.
    const Found blue = FindPixels(image, [](Color c) { return c.b > 0.3f && c.r < 0.2f; });
    ASSERT_GT(red.count, 100);
    ASSERT_GT(blue.count, 50);
    EXPECT_NEAR(red.centre.y, camera.WorldToScreenPoint({0, -1, 0}).y, 2);
    EXPECT_NEAR(blue.centre.y, camera.WorldToScreenPoint({0, 1.5f, 0}).y, 3);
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
    // Left to its own quarter turn the sprite is edge-on and all but vanishes; a few stray pixels
    // are allowed.
    sprite.face_camera = false;
    EXPECT_LT(FindPixels(Draw(), IsRed).count, 10);

    Object& emitter = NewObject("Emitter", {1.5f, 0, 0});
    ParticleSystem& puff = emitter.Add<ParticleSystem>();
    puff.world_space = false;
    puff.start_speed = {0, 0};
    puff.start_size = {0.6f, 0.6f};
    puff.start_color_a = puff.start_color_b = kBlue;
    puff.emission_rate = 0;
    // One long-lived particle is enough: it is born at x 1.5, so finding blue at 0.5 after the
    // move shows that it was carried along, not replaced by a new one.
    puff.bursts = {{.time = 0, .count = 1}};
    puff.lifetime = {10, 10};
    puff.material = std::make_shared<Material>("Flat", Shading::Unlit);
    // Each call draws a frame of its own, so it sees a move made just before it. The count is
    // tested first because the centre of nothing would be a default value.
    const auto blue_at = [&](float x) {
        const Found found = FindPixels(Draw(), IsBlue);
        return found.count > 50 && std::abs(found.centre.x - camera.WorldToScreenPoint({x, 0, 0}).x) < 3;
    };
    EXPECT_TRUE(blue_at(1.5f));
    emitter.SetPosition({0.5f, 0, 0});
    EXPECT_TRUE(blue_at(0.5f));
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
        // A narrow cone keeps the particles close to the axis, so their mean height is near the
        // distance travelled.
        puffs.cone_angle = 10;
        puffs.start_speed = {4, 4};
        puffs.start_size = {0.3f, 0.3f};
        puffs.start_color_a = puffs.start_color_b = kBlue;
        puffs.emission_rate = 0;
        // With 40 particles the sphere's directions roughly cancel out, which leaves the centre
        // near the emitter.
        puffs.bursts = {{.time = 0, .count = 40}};
        puffs.material = std::make_shared<Material>("Flat", Shading::Unlit);
        RunSeconds(0.5);
        const Found found = FindPixels(Draw(), IsBlue);
        ASSERT_GT(found.count, 20);
        // Half a second at four units a second.
        const float expected = camera.WorldToScreenPoint({0, c.rises ? 2.f : 0.f, 0}).y;
        // Draw runs one frame beyond the half second, so the particles are slightly past 2 units;
        // the tolerance takes that in.
        EXPECT_NEAR(found.centre.y, expected, 4);
        // Removed before the next case, or its blue pixels would be counted there too.
        DestroyNow(Ref<Object>(emitter));
    }
}

// Built as drawn: where its object stands after the late updates, and not at all once that is gone.
TEST_F(RendererTest, EffectsAreBuiltAsTheyStandWhenDrawn) {
    Camera& camera = AddCamera({0, 0, -6}, {0, 0, 0});
    camera.clear = CameraClear::Color;
    camera.background = Color::Hex(0x000000);
    // Held by Ref, as the object is destroyed further down while the name stays in use; the Ref
    // tests false once the object has gone.
    const Ref<Object> marker = NewObject("Marker", {0, 1, 0});
    marker->Add<SpriteRenderer>().color = kRed;
    // The marker starts the frame at y 1 and is moved to -1 after the late updates, so red at -1
    // shows that the sprite was built after the hook ran.
    after_late_updates = [&] {
        if (marker) marker->SetPosition({0, -1, 0});
    };
    const Found moved = FindPixels(Draw(), IsRed);
    EXPECT_GT(moved.count, 500);
    EXPECT_NEAR(moved.centre.y, camera.WorldToScreenPoint({0, -1, 0}).y, 2);
    // Destroyed within the same frame, before drawing, so even one red pixel would mean that stale
    // geometry was drawn.
    after_late_updates = [&] { DestroyNow(marker); };
    EXPECT_EQ(FindPixels(Draw(), IsRed).count, 0);
    // The lambdas refer to the local marker, so the hook must be emptied before the test returns
    // or later frames would reach a dead variable.
    after_late_updates = nullptr;
}

TEST_F(RendererTest, TrailsAreDrawnBehindWhatMoves) {
    Camera& camera = AddCamera({0, 0, -10}, {0, 0, 0});
    camera.clear = CameraClear::Color;
    camera.background = Color::Hex(0x000000);
    Object& comet = NewObject("Comet", {-4, 0, 0});
    TrailRenderer& trail = comet.Add<TrailRenderer>();
    // Long enough that the points from the first of the thirty frames are still there at the end.
    trail.time = 5;
    trail.colors = Gradient::Between(kRed, kRed);
    trail.material = std::make_shared<Material>("Flat", Shading::Unlit);
    // Drawn from both sides, so the strip shows whichever way its triangles are wound.
    trail.material->double_sided = true;
    for (int i = 0; i < 30; ++i) {
        comet.Move({0.2f, 0, 0});
        RunFrames(1);
    }
    // Reads the frame the loop drew last; Draw would run another one first.
    const Found found = FindPixels(Window::ReadFrame(), IsRed);
    ASSERT_GT(found.count, 100);
    // From where it started (-4) to where it is (2), so its middle is at -1.
    EXPECT_NEAR(found.centre.x, camera.WorldToScreenPoint({-1, 0, 0}).x, 4);
}

}  // namespace
}  // namespace tests
