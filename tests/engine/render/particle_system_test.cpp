/*
 * Runs particle systems and trails through simulated time and checks how many particles or points
 * are left, and where. AddSystem gives a quiet system, so the counts come from the rate, bursts or
 * Emit calls that a test sets itself. Nothing is drawn here; the tests step the engine and then
 * ask the component for its state.
 */
#include "engine/render/particle_system.h"

#include "engine/render/trail_renderer.h"
#include "tests/engine/render/render_fixture.h"

namespace tests {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // Ten-second lives outlast the short runs, so particles vanish only where a test shortens the
    // life or clears them.
    ParticleSystem& AddSystem() {
        ParticleSystem& system = NewObject("Sparks").Add<ParticleSystem>();
        system.lifetime = {10, 10};
        system.emission_rate = 0;
        return system;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndInBursts) {
    ParticleSystem& system = AddSystem();
    system.emission_rate = 20;
    system.bursts = {{.time = 0.5f, .count = 7}};
    system.duration = 2;
    RunSeconds(1);
    // One second at 20 a second gives 20, and the burst at 0.5 adds 7; the tolerance of 1 allows
    // for where the frames fall.
    EXPECT_NEAR(system.ParticleCount(), 20 + 7, 1);
    // Stop ends emission but leaves the living particles, while Clear removes them at once.
    system.Stop();
    RunSeconds(0.5);
    EXPECT_NEAR(system.ParticleCount(), 27, 1);
    system.Clear();
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, BoundsHoldTheLivingParticlesWhereverTheyAreKept) {
    for (const bool world_space : {true, false}) {
        ParticleSystem& system = AddSystem();
        system.world_space = world_space;
        system.object().SetPosition({5, 0, 0});
        // With no angle and no radius the particle runs straight along the axis, so one second at
        // speed 2 puts it at z 2.
        system.cone_angle = 0;
        system.radius = 0;
        system.start_speed = {2, 2};
        system.start_size = {0.5f, 0.5f};
        // With no particles yet, the bounds still centre on the object.
        EXPECT_EQ(system.WorldBounds().Center(), Vec3(5, 0, 0));
        system.Emit(1);
        RunSeconds(1);
        // No frame runs after this move, so the bounds must use the object's present position for
        // local particles and leave world ones at x 5.
        system.object().SetPosition({6, 0, 0});  // local particles move with it
        const Bounds bounds = system.WorldBounds();
        const Vec3 at{world_space ? 5.f : 6.f, 0, 2};  // the cone points along +z
        EXPECT_LT(Length(bounds.Center() - at), 0.1f) << world_space;
        EXPECT_NEAR(bounds.Size().x, 0.5f, 1e-4f);
        DestroyNow(system.object());
    }
}

TEST_F(ParticleSystemTest, LoopsBurstsEachCycleAndStopsWhenNotLooping) {
    ParticleSystem& looping = AddSystem();
    looping.duration = 1;
    looping.bursts = {{.time = 0, .count = 5}};
    ParticleSystem& once = AddSystem();
    once.duration = 1;
    once.looping = false;
    once.bursts = {{.time = 0, .count = 5}};
    // The extra 0.05 carries the run past the burst at 3 seconds.
    RunSeconds(3.05);
    EXPECT_EQ(looping.ParticleCount(), 20);  // bursts at 0, 1, 2 and 3 seconds
    EXPECT_EQ(once.ParticleCount(), 5);
    // Playing ends with the one-second cycle, but the system counts as alive while its particles
    // live.
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(once.IsAlive());
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifeAndNeverPassTheCap) {
    ParticleSystem& system = AddSystem();
    system.lifetime = {0.5f, 0.5f};
    system.emission_rate = 1000;
    system.max_particles = 50;
    // Uncapped, 0.3 seconds at 1000 a second would give about 300.
    RunSeconds(0.3);
    EXPECT_EQ(system.ParticleCount(), 50);
    system.Stop();
    RunSeconds(0.6);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsAlive());
}

// A spent system is passed by until something gives it work again; then it runs as before.
TEST_F(ParticleSystemTest, ASpentSystemRunsAgainWhenPlayedOrGivenParticles) {
    ParticleSystem& system = AddSystem();
    system.lifetime = {0.2f, 0.2f};
    system.emission_rate = 10;
    system.duration = 0.5f;
    system.looping = false;
    // Emission ends at 0.5 and the last particle dies by about 0.7, so one second leaves the
    // system spent.
    RunSeconds(1);
    ASSERT_FALSE(system.IsAlive());

    system.Emit(3);
    RunSeconds(0.1);
    std::vector<ParticleSystem::Particle> particles;
    ASSERT_EQ(system.GetParticles(particles), 3);
    EXPECT_GT(particles[0].age, 0.05f);
    RunSeconds(0.2);
    EXPECT_EQ(system.ParticleCount(), 0);

    // The vector still holds the particles read earlier; age 0 gives the first a full 0.2 seconds
    // again, which the 0.3-second run uses up.
    particles[0].age = 0;
    system.SetParticles(particles, 1);
    RunSeconds(0.3);
    EXPECT_EQ(system.ParticleCount(), 0);

    system.Play();
    RunSeconds(0.3);
    // Ten a second, each living 0.2 seconds, keeps about two alive.
    EXPECT_NEAR(system.ParticleCount(), 2, 1);
    RunSeconds(0.5);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, UnscaledSystemsRunWhileTimeIsStopped) {
    ParticleSystem& scaled = AddSystem();
    scaled.emission_rate = 10;
    ParticleSystem& unscaled = AddSystem();
    unscaled.emission_rate = 10;
    unscaled.unscaled_time = true;
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(scaled.ParticleCount(), 0);
    EXPECT_NEAR(unscaled.ParticleCount(), 10, 1);
}

TEST_F(ParticleSystemTest, SpawningTakesNothingFromTheGamesRandomStream) {
    Relaunch();
    const float first = Random().Value();
    Relaunch();
    // Emitting 50 particles between the relaunch and the draw would shift the value if spawning
    // used the same stream.
    AddSystem().Emit(50);
    EXPECT_EQ(Random().Value(), first);
}

TEST_F(ParticleSystemTest, TrailsRecordPointsAsTheObjectMovesAndForgetThem) {
    Object& kite = NewObject("Kite");
    TrailRenderer& trail = kite.Add<TrailRenderer>();
    trail.time = 0.5f;
    trail.min_distance = 0.5f;
    for (int i = 0; i < 10; ++i) {
        kite.Move({0.25f, 0, 0});
        RunFrames(1);
    }
    EXPECT_EQ(trail.PointCount(), 5);  // one each half unit
    // One second outlasts the trail's 0.5, so the older points expire; while emitting, the trail
    // keeps one at the object.
    RunSeconds(1);
    EXPECT_EQ(trail.PointCount(), 1);  // only where it stands
    trail.emitting = false;
    RunSeconds(1);
    EXPECT_EQ(trail.PointCount(), 0);
}

}  // namespace
}  // namespace tests
