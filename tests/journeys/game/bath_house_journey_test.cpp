// The bath house: hopping into the tub, scrubbing with the soap, turning the shower on and off, hopping out with the
// door button, using the toilet, sitting on the bench, and walking out to the map. The bath house's door on the map
// comes with the building the player puts up, which is not built yet, so the game starts in the room, as the
// desktop can.

#include "engine/core/scenes.h"
#include "engine/render/particle_system.h"
#include "tests/journeys/support/journey.h"

namespace tests {
namespace {

class BathHouseJourney : public Journey {
protected:
    static Ref<Object> Player() { return Scenes::FindByName("Player"); }
    static Ref<Object> Find(std::string_view name) { return Scenes::FindByName(name, Search::IncludeInactive); }
    static float GroundDistance(Vec3 a, Vec3 b) { return Length(Vec2(a.x - b.x, a.z - b.z)); }
    void StartInTheBathHouse() {
        ASSERT_TRUE(LaunchReturning({.scene = kBathHouse}));
        Wait(1.5);
    }
    static bool IsActiveNamed(std::string_view name) {
        const Ref<Object> found = Find(name);
        return found && found->IsActive();
    }
    static int Foam() { return Find("Foam")->Get<ParticleSystem>()->ParticleCount(); }
    static int Shower() { return Find("Shower")->Get<ParticleSystem>()->ParticleCount(); }
};

TEST_F(BathHouseJourney, TakesABathUsesTheToiletSitsDownAndWalksOut) {
    StartInTheBathHouse();
    const Vec3 soap_home = Find("Soap")->Position();

    // Into the tub.
    ASSERT_TRUE(Tap("Bathtub"));
    ASSERT_TRUE(WaitUntil([] { return IsActiveNamed("BathExitButton"); }, 8)) << "the player never got into the tub";
    EXPECT_LT(GroundDistance(Player()->Position(), Find("Bathtub")->Position()), 0.3f);
    EXPECT_GT(Player()->Position().y, 0.1f) << "not sitting in the water";

    // Scrubbing: a drag across the player in the tub foams them up and the soap follows the finger.
    const Vec2 at = *ScreenPositionOf("BubbleArea");
    InputFeed::TouchDown(0, at - Vec2(60, 0));
    WaitFrames();
    for (int i = 1; i <= 40; ++i) {
        InputFeed::TouchMove(0, at + Vec2(-60 + 3 * i, 0));
        WaitFrames();
    }
    EXPECT_GT(Distance(Find("Soap")->Position(), soap_home), 0.5f) << "the soap did not follow the finger";
    EXPECT_GT(Foam(), 0) << "no foam while scrubbing";
    InputFeed::TouchUp(0, at + Vec2(60, 0));
    WaitFrames(2);
    EXPECT_LT(Distance(Find("Soap")->Position(), soap_home), 0.05f) << "the soap did not go back to its shelf";

    // The shower rinses the foam away.
    ASSERT_TRUE(Tap("ShowerTap"));
    Wait(1);
    EXPECT_GT(Shower(), 0) << "the shower did not run";
    Wait(0.6);
    EXPECT_EQ(Foam(), 0) << "the shower left the foam";
    ASSERT_TRUE(Tap("ShowerTap"));
    Wait(1);
    EXPECT_EQ(Shower(), 0) << "the shower did not stop";

    // Out with the door button.
    const Vec2 exit = *ScreenPositionOf("BathExitButton");
    Hold(exit, 0.2);
    ASSERT_TRUE(WaitUntil([] { return !IsActiveNamed("BathExitButton"); }, 2));
    ASSERT_TRUE(WaitUntil([] { return Player()->Position().y < 0.05f; }, 3)) << "still in the tub";
    Wait(1);

    // The toilet: the lid goes up, the player hops on, the doors close for a moment, it flushes and the player hops
    // off again.
    ASSERT_TRUE(Tap("Toilet"));
    bool sat = false, doors_shut = false;
    ASSERT_TRUE(WaitUntil(
        [&] {
            sat |= Player()->Position().y > 0.3f;
            doors_shut |= Find("Cubicle")->Find("DoorL")->LocalEuler().y < 5 ||
                          Find("Cubicle")->Find("DoorL")->LocalEuler().y > 355;
            return sat && doors_shut && Player()->Position().y < 0.05f;
        },
        10))
        << "sat " << sat << ", doors shut " << doors_shut;
    Wait(1);

    // A rest on the bench, up again with a tap.
    ASSERT_TRUE(Tap("Bench"));
    ASSERT_TRUE(WaitUntil([] { return Player()->Position().y > 0.3f; }, 8)) << "did not sit on the bench";
    Wait(1);
    TapAt(ScreenCenter());
    ASSERT_TRUE(WaitUntil([] { return Player()->Position().y < 0.05f; }, 3)) << "did not get up";
    Wait(1);

    ASSERT_TRUE(Tap("ExitDoor"));
    EXPECT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kMainMap && Player(); }, 10))
        << "the door did not lead out";
}

}  // namespace
}  // namespace tests
