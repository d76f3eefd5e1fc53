// The rides of the beach: tap the pony, ride it across the sand by holding a finger ahead of it, get off with the
// action button and find it there after a relaunch; hop on the jet ski and steer it back onto the sand, which throws
// the rider off; and the jet-ski ride scene, steered by holding a half of the screen and kept in sight to either side
// with the pet riding behind, and its way home.

#include <cmath>

#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "game/core/pets/pet_manager.h"
#include "game/core/pets/player_pet.h"
#include "game/core/player/player_controller.h"
#include "game/minigames/mounts/mount.h"
#include "tests/journeys/support/journey.h"

namespace tests {
namespace {

float GroundDistance(Vec3 a, Vec3 b) { return Length(Vec2(a.x - b.x, a.z - b.z)); }

class RidesJourney : public Journey {
protected:
    // A returning player standing at `where` on the map, seen from the farthest zoom.
    void LaunchOnTheMapAt(Vec3 where) {
        ASSERT_TRUE(LaunchReturning({.position = where, .zoom = 3}));
        WaitFrames(2);
    }
    static Ref<Object> Player() { return Scenes::FindByName("Player"); }
    static Vec2 ScreenOf(Vec3 world) {
        const Vec3 pixel = Camera::Main()->WorldToScreenPoint(world);
        return {pixel.x, pixel.y};
    }
    static Ref<game::Mount> MountNamed(const char* name) {
        const Ref<Object> found = Scenes::FindByName(name);
        return found ? found->Get<game::Mount>() : Ref<game::Mount>();
    }
    // Holds the finger at a spot `ahead` of the mount, re-aimed every half second, for a while.
    void RideTowards(const Ref<game::Mount>& mount, Vec3 goal, double seconds) {
        for (double spent = 0; spent < seconds && mount && GroundDistance(mount->object().Position(), goal) > 1;
             spent += 0.5) {
            const Vec3 at = mount->object().Position();
            const Vec3 aim = at + Normalized(goal - at) * 2.5f;
            Hold(ScreenOf(aim), 0.5);
        }
    }
};

TEST_F(RidesJourney, ThePonyIsRiddenLeftAndFoundWhereItWasLeft) {
    LaunchOnTheMapAt({-24, 0, 23.4f});
    const Ref<game::Mount> pony = MountNamed("Pony");
    ASSERT_TRUE(pony);
    ASSERT_TRUE(Tap("Pony"));

    ASSERT_TRUE(WaitUntil([&] { return pony->state == game::Mount::STATE::DRIVEN; }, 8)) << "the pony was not mounted";
    EXPECT_TRUE(Player()->IsWithin(pony->object())) << "the rider is not on the saddle";

    const Vec3 start = pony->object().Position();
    const Vec3 goal{-16, 0, 25};
    RideTowards(pony, goal, 8);
    EXPECT_GT(GroundDistance(pony->object().Position(), start), 3) << "the pony did not carry the rider";

    ASSERT_TRUE(IsOnScreen("PonyExitButton")) << "no button to get off";
    ASSERT_TRUE(Tap("PonyExitButton"));
    ASSERT_TRUE(WaitUntil([&] { return pony->state == game::Mount::STATE::IDLE; }, 2)) << "the rider did not get off";
    EXPECT_FALSE(Player()->IsWithin(pony->object()));
    const Vec3 left_at = pony->object().Position();

    Relaunch();
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kMainMap && Player(); }, 30));
    WaitFrames(2);
    const Ref<game::Mount> again = MountNamed("Pony");
    ASSERT_TRUE(again);
    EXPECT_LT(GroundDistance(again->object().Position(), left_at), 0.05f) << "the pony is not where it was left";
}

TEST_F(RidesJourney, TheJetSkiRidesTheSeaAndThrowsItsRiderOffOnTheSand) {
    LaunchOnTheMapAt({6, 0, 31});
    const Ref<game::Mount> ski = MountNamed("JetSki");
    ASSERT_TRUE(ski);
    ASSERT_TRUE(Tap("JetSki"));
    ASSERT_TRUE(WaitUntil([&] { return ski->state == game::Mount::STATE::DRIVEN; }, 2)) << "no hop on";
    const Vec3 start = ski->object().Position();
    RideTowards(ski, {-4, 0, 38}, 4);
    EXPECT_GT(GroundDistance(ski->object().Position(), start), 3) << "the jet ski did not go";
    EXPECT_GE(ski->object().Position().z, 32);

    // Back towards the beach: below the sea's edge the rider is thrown off, and the jet ski settles in the water.
    RideTowards(ski, {-4, 0, 25}, 8);
    ASSERT_TRUE(WaitUntil([&] { return ski->state == game::Mount::STATE::IDLE; }, 2)) << "the rider stayed on";
    EXPECT_NEAR(ski->object().Position().z, 32.6f, 0.05f);
    EXPECT_LT(Player()->Position().z, 32) << "the rider did not land on the sand";
}

TEST_F(RidesJourney, TheFarCornerOfTheDockLeadsToTheRideToo) {
    // From the sand beside the dock, onto the corner of its last plank.
    ASSERT_TRUE(LaunchReturning({.position = Vec3{17.5f, 0, 30.6f}, .zoom = 3}));
    WaitFrames(2);
    TapAt(ScreenOf({15, 0, 30.6f}));
    EXPECT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kJetSkiRide; }, 10))
        << "the dock's far corner leads nowhere; the player stands at " << Player()->Position().x << ", "
        << Player()->Position().z;
}

TEST_F(RidesJourney, TheDockLeadsToTheRideWhichSteersByTheHalvesAndGoesHome) {
    // With a pet, which rides along.
    ASSERT_TRUE(LaunchReturning({.position = Vec3{14, 0, 26},
                                 .zoom = 3,
                                 .json = {{"PetData", R"({"currentPetTypeSelected":1,"petsUnlocked":[1]})"}}}));
    WaitFrames(2);
    TapAt(ScreenOf({14, 0, 29}));
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kJetSkiRide; }, 15)) << "the dock leads nowhere";
    ASSERT_TRUE(WaitUntil([] { return bool(Scenes::FindByName("SkiBody")); }, 5));
    const Ref<Object> body = Scenes::FindByName("SkiBody");
    const Vec2 size = ScreenCenter() * 2.f;
    Hold({size.x * 0.3f, size.y * 0.5f}, 1.5);
    EXPECT_LT(body->LocalPosition().x, -8) << "holding the left edge does not steer left";
    Hold({size.x * 0.7f, size.y * 0.5f}, 1.5);
    EXPECT_GT(body->LocalPosition().x, 8) << "holding the right edge does not steer right";
    Wait(1);
    EXPECT_GT(body->LocalPosition().x, 8) << "it does not hold its place when let go";
    // Steered right up to either side, the rider stays in sight.
    for (const float edge : {0.99f, 0.01f}) {
        Hold({size.x * edge, size.y * 0.5f}, 1.5);
        EXPECT_GT(std::abs(body->LocalPosition().x), 20) << "holding the very edge does not steer all the way";
        EXPECT_TRUE(IsOnScreen("Player")) << "the rider left the screen at x " << body->LocalPosition().x;
        const Ref<game::PlayerPet> pet = game::PetManager::m_currentPetSelected;
        ASSERT_TRUE(pet);
        EXPECT_LT(Distance(pet->object().Position(), Player()->Position()), 1.5f) << "the pet was left behind";
    }

    ASSERT_TRUE(Tap("TownButton"));
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kMainMap; }, 15)) << "no way home";
}

}  // namespace
}  // namespace tests
