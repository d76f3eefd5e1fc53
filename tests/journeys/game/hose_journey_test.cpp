// The garden hose by the home: the player picks up its nozzle, the spray starts and the jet lands ahead of them,
// and the hose trails from the tap to their hand as they walk about.

#include "engine/core/scenes.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "tests/journeys/support/journey.h"

namespace tests {
namespace {

float GroundDistance(Vec3 a, Vec3 b) { return Length(Vec2(a.x - b.x, a.z - b.z)); }

class HoseJourney : public Journey {
protected:
    static Ref<Object> Player() { return Scenes::FindByName("Player"); }
    static Ref<Object> Nozzle() { return Scenes::FindByName("HoseNozzle"); }
    static int Spray() { return Nozzle()->Find("Tip")->GetInChildren<ParticleSystem>()->ParticleCount(); }
    // The drawn hose reaches from the tap to within a hand's breadth of the nozzle.
    static bool HoseReachesNozzle() {
        const auto& mesh = *Scenes::FindByName("HoseTube")->Get<MeshRenderer>()->mesh;
        float nearest = 100;
        for (const Vec3& vertex : mesh.positions) nearest = std::min(nearest, Distance(vertex, Nozzle()->Position()));
        return nearest < 0.3f;
    }
};

TEST_F(HoseJourney, PicksUpTheNozzleAndSpraysWhileWalking) {
    ASSERT_TRUE(LaunchReturning({.position = Vec3{-14.5f, 0, -1}}));
    Wait(0.5);
    EXPECT_TRUE(HoseReachesNozzle());
    EXPECT_EQ(Spray(), 0) << "the nozzle sprays before it is picked up";

    ASSERT_TRUE(Tap("HoseNozzle"));
    ASSERT_TRUE(WaitUntil([] { return Nozzle()->IsWithin(*Player()); }, 6)) << "the player did not pick the nozzle up";
    Wait(0.5);
    EXPECT_GT(Spray(), 0) << "no spray from the nozzle in the hand";
    const Vec3 splash = Scenes::FindByName("WaterSplash")->Position();
    EXPECT_LT(splash.y, 0.3f) << "the jet does not reach the ground";
    EXPECT_LT(GroundDistance(splash, Player()->Position()), 4.f) << "the jet lands far from the player";
    EXPECT_TRUE(HoseReachesNozzle());

    // Walking with it: the hose follows the hand.
    const Vec3 before = Player()->Position();
    const Vec2 from = *ScreenPositionOf("Player");
    Drag(from, from + Vec2(300, 0), 1.5);  // east, away from the home's door
    Wait(0.5);
    ASSERT_TRUE(Player() && Nozzle()) << "the player or the nozzle is gone";
    EXPECT_GT(GroundDistance(Player()->Position(), before), 1.f) << "the drag did not move the player";
    EXPECT_TRUE(Nozzle()->IsWithin(*Player()));
    EXPECT_TRUE(HoseReachesNozzle()) << "the hose did not follow the nozzle";
    EXPECT_GT(Spray(), 0);
}

}  // namespace
}  // namespace tests
