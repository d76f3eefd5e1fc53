// The rides of the beach: tap the pony, ride it across the sand by holding a finger ahead of it, get off with the
// action button and find it there after a relaunch; hop on the jet ski, which banks into its turns, and steer it back
// onto the sand, which throws the rider off; and the jet-ski ride scene, steered by holding a half of the screen and
// kept in sight to either side with the pet riding behind, and its way home.

#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/pets/pet_manager.h"
#include "game/core/pets/player_pet.h"
#include "game/core/player/player_controller.h"
#include "game/minigames/mounts/mount.h"
#include "tests/journeys/support/journey.h"
#include "tests/support/face_direction.h"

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

// The part of the player's drawn box that the race gate's banner covers on screen, 0 to 1.
float PlayerUnderTheBanner(const Object& player, const Object& gate) {
    const Camera& eye = *Camera::Main();
    const auto screen_box = [&](Vec3 min, Vec3 max) {
        Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 at{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z};
            const Vec3 pixel = eye.WorldToScreenPoint(at);
            low = {std::min(low.x, pixel.x), std::min(low.y, pixel.y)};
            high = {std::max(high.x, pixel.x), std::max(high.y, pixel.y)};
        }
        return std::pair{low, high};
    };
    std::optional<Bounds> drawn;
    for (const Ref<MeshRenderer>& mesh : player.GetAllInChildren<MeshRenderer>()) {
        if (drawn) {
            drawn->Include(mesh->WorldBounds());
        } else {
            drawn = mesh->WorldBounds();
        }
    }
    if (!drawn) return 0;
    const auto [p_low, p_high] = screen_box(drawn->min, drawn->max);
    // The chequered banner across the top of the gate, between its posts.
    const Vec3 g = gate.Position();
    const auto [b_low, b_high] = screen_box(g + Vec3{-1.6f, 2.6f, -0.06f}, g + Vec3{1.6f, 3.2f, 0.06f});
    const float w = std::max(0.f, std::min(p_high.x, b_high.x) - std::max(p_low.x, b_low.x));
    const float h = std::max(0.f, std::min(p_high.y, b_high.y) - std::max(p_low.y, b_low.y));
    return w * h / std::max(1.f, (p_high.x - p_low.x) * (p_high.y - p_low.y));
}

// Coming from the beach, the player walks into the checkpoint race's gate and is in sight as the race begins: not
// behind the banner. (From the town side the gate is met in front of it.)
TEST_F(RidesJourney, TheRaceGateIsEnteredInSightFromTheBeach) {
    LaunchOnTheMapAt({30, 0, 28});
    const Ref<Object> gate = Scenes::FindByName("RaceGate");
    ASSERT_TRUE(gate);
    float covered = 1;
    after_frame = [&] {
        if (Scenes::ActiveIndex() == kMainMap && Player()) covered = PlayerUnderTheBanner(*Player(), *gate);
    };
    TapAt(ScreenOf(gate->Position()));
    const bool raced = WaitUntil([] { return Scenes::ActiveIndex() == kCheckpointRace; }, 10);
    after_frame = {};
    ASSERT_TRUE(raced) << "the gate did not lead to the race";
    EXPECT_LT(covered, 0.2f) << "the banner hides the player as the race begins";
}

TEST_F(RidesJourney, ThePonyIsRiddenLeftAndFoundWhereItWasLeft) {
    LaunchOnTheMapAt({-24, 0, 23.4f});
    const Ref<game::Mount> pony = MountNamed("Pony");
    ASSERT_TRUE(pony);
    ASSERT_TRUE(Tap("Pony"));

    ASSERT_TRUE(WaitUntil([&] { return pony->state == game::Mount::STATE::DRIVEN; }, 8)) << "the pony was not mounted";
    EXPECT_TRUE(Player()->IsWithin(pony->object())) << "the rider is not on the saddle";

    const Vec3 start = pony->object().Position();
    const Vec3 goal{-16, 0, 25};
    // The pony stands facing +z: off towards +x it turns right, and the rider, seated all the way, leans that way.
    const Ref<Animator> rider = Player()->Get<Animator>();
    ASSERT_TRUE(rider);
    ASSERT_TRUE(WaitUntil([&] { return rider->CurrentState() == "SitOnBike"; }, 1)) << "the rider does not sit down";
    std::set<std::string, std::less<>> poses;
    after_frame = [&] { poses.emplace(rider->CurrentState()); };
    RideTowards(pony, goal, 8);
    after_frame = {};
    EXPECT_GT(GroundDistance(pony->object().Position(), start), 3) << "the pony did not carry the rider";
    EXPECT_GT(Dot(FaceDirection(*Player()), pony->object().Forward()), 0.9f) << "the rider faces backwards";
    EXPECT_TRUE(poses.contains("RideLeanRight")) << "the rider does not lean into the turn";
    EXPECT_FALSE(poses.contains("RideLeanLeft")) << "the rider leans out of the turn";
    EXPECT_FALSE(poses.contains("Idle") || poses.contains("Walk")) << "the rider stood up on the saddle";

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

// Got off after a ride that way and on again, the pony stands as it was left until a finger says where to go.
TEST_F(RidesJourney, ThePonyRemountedKeepsTheHeadingItWasLeftAt) {
    LaunchOnTheMapAt({-24, 0, 23.4f});
    const Ref<game::Mount> pony = MountNamed("Pony");
    ASSERT_TRUE(pony);
    for (const Vec3& way : {Vec3{1, 0, 0}, Vec3{0, 0, -1}, Vec3{-1, 0, 0}}) {
        SCOPED_TRACE(fmt::format("ridden towards {}, {}", way.x, way.z));
        ASSERT_TRUE(Tap("Pony"));
        ASSERT_TRUE(WaitUntil([&] { return pony->state == game::Mount::STATE::DRIVEN; }, 8)) << "not mounted";
        RideTowards(pony, pony->object().Position() + way * 4.f, 3);
        ASSERT_GT(Dot(pony->object().Forward(), way), 0.8f) << "the ride did not turn the pony";
        ASSERT_TRUE(Tap("PonyExitButton"));
        ASSERT_TRUE(WaitUntil([&] { return pony->state == game::Mount::STATE::IDLE; }, 2)) << "did not get off";
        Wait(1);
        const Vec3 left_facing = pony->object().Forward();
        ASSERT_TRUE(Tap("Pony"));
        ASSERT_TRUE(WaitUntil([&] { return pony->state == game::Mount::STATE::DRIVEN; }, 8)) << "not mounted again";
        Wait(1.5);
        EXPECT_GT(Dot(pony->object().Forward(), left_facing), 0.98f) << "the pony turned by itself";
        ASSERT_TRUE(Tap("PonyExitButton"));
        ASSERT_TRUE(WaitUntil([&] { return pony->state == game::Mount::STATE::IDLE; }, 2)) << "did not get off";
        Wait(1);
    }
}

TEST_F(RidesJourney, TheJetSkiRidesTheSeaAndThrowsItsRiderOffOnTheSand) {
    LaunchOnTheMapAt({6, 0, 31});
    const Ref<game::Mount> ski = MountNamed("JetSki");
    ASSERT_TRUE(ski);
    ASSERT_TRUE(Tap("JetSki"));
    ASSERT_TRUE(WaitUntil([&] { return ski->state == game::Mount::STATE::DRIVEN; }, 2)) << "no hop on";
    const Vec3 start = ski->object().Position();
    // The hull banks into its turns: its top leans the way the heading swings (the waves rock it either way).
    const Ref<Object> hull = ski->object().FindDescendant("Body");
    ASSERT_TRUE(hull);
    const auto heading = [&] { return std::atan2(ski->object().Forward().x, ski->object().Forward().z); };
    float was = heading(), into = 0, out_of = 0;
    after_frame = [&] {
        if (ski->state != game::Mount::STATE::DRIVEN) return;
        const float now = heading();
        const float swing = std::remainder(now - was, 2 * float(M_PI));
        was = now;
        const float lean = Dot(hull->Up(), ski->object().Right());
        (lean * swing > 0 ? into : out_of) += std::abs(lean * swing);
    };
    RideTowards(ski, {-4, 0, 38}, 4);
    EXPECT_GT(GroundDistance(ski->object().Position(), start), 3) << "the jet ski did not go";
    EXPECT_GT(Dot(FaceDirection(*Player()), ski->object().Forward()), 0.9f) << "the rider faces backwards";
    EXPECT_GE(ski->object().Position().z, 32);

    // Back towards the beach: below the sea's edge the rider is thrown off, and the jet ski settles in the water.
    RideTowards(ski, {-4, 0, 25}, 8);
    after_frame = {};
    EXPECT_GT(into, 3 * out_of) << "the hull leans out of its turns";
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
    // The camera follows from behind: the rider and the pet face ahead, out to sea.
    EXPECT_GT(FaceDirection(*Player()).z, 0.9f) << "the rider faces backwards";
    ASSERT_TRUE(game::PetManager::m_currentPetSelected);
    EXPECT_GT(FaceDirection(game::PetManager::m_currentPetSelected->object()).z, 0.9f) << "the pet faces backwards";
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
