// A child who comes out of a building onto the map stands a step out before the door, clear of its reach, facing
// away from it into the town, wherever a long frame on a busy machine had carried the walk in into the reach. From
// there one tap on the door, or on its mat, leads back in.

#include <string_view>

#include "engine/core/scenes.h"
#include "game/core/manager/transition_radius.h"
#include "tests/journeys/support/mission_play.h"
#include "tests/support/face_direction.h"

namespace tests {
namespace {

float GroundDistance(Vec3 a, Vec3 b) { return Length(Vec2(a.x - b.x, a.z - b.z)); }

struct Building {
    std::string_view door;
    int room;
    std::string_view way_out;
    // From the doorway: where a finger finds the door itself, and the middle of the mat.
    Vec3 door_seen;
    Vec3 mat;
};

class DoorBackInJourney : public MissionJourney {
protected:
    bool InRoom(const Building& building) {
        return ActiveScene() == building.room && Scenes::FindByName(building.way_out);
    }
    void OutAgain(const Building& building) {
        Wait(1.5);
        ASSERT_TRUE(Tap(building.way_out));
        ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kMainMap && Player(); }, 10));
        Wait(1);
    }
    // Comes out from walks in that start a little further off each time, so that they cross into the door's reach
    // at each point of a long frame; after each, one tap on the door or on the mat, by turns, leads back in.
    void TapsBackIn(const Building& building) {
        int tries = 0;
        for (float start = 3; start < 4.6f; start += 0.25f, ++tries) {
            const Vec3 tapped = tries % 2 ? building.mat : building.door_seen;
            SCOPED_TRACE(std::string(building.door) + " from " + std::to_string(start) +
                         (tries % 2 ? ", mat" : ", door"));
            Ref<Object> door = Scenes::FindByName(building.door);
            ASSERT_TRUE(door);
            TapAt(ScreenOf(door->Position() + Vec3{0, 0, -start}));
            Wait(2.5);
            SetFrameTime(1.0 / 3);
            TapAt(ScreenOf(door->Position() + building.mat));
            const bool in = WaitUntil([&] { return InRoom(building); }, 10);
            SetFrameTime(kFrame);
            ASSERT_TRUE(in) << "the walk in led nowhere";
            ASSERT_NO_FATAL_FAILURE(OutAgain(building));
            door = Scenes::FindByName(building.door);
            const float out_at = GroundDistance(Player()->Position(), door->Position());
            EXPECT_GT(out_at, door->Get<game::TransitionRadius>()->radiusMultiplier * game::TransitionRadius::DISTANCE)
                << "came out inside the door's reach";
            EXPECT_LT(FacingTowards(*Player(), door->Position()), -0.7f) << "came out facing the door";

            TapAt(ScreenOf(door->Position() + tapped));
            EXPECT_TRUE(WaitUntil([&] { return InRoom(building); }, 6))
                << "out " << out_at << " from the door, one tap did not lead back in";
            ASSERT_TRUE(WaitUntil([&] { return InRoom(building); }, 10));
            ASSERT_NO_FATAL_FAILURE(OutAgain(building));
        }
    }
};

TEST_F(DoorBackInJourney, OneTapOnTheBakerysDoorOrMatLeadsBackInFromTheStepOut) {
    ASSERT_TRUE(LaunchReturning({.position = Vec3{-10, 0, 5}}));
    TapsBackIn({"BakeryDoor", 6, "ExitDoor", {0, 1, 0.5f}, {}});
}

TEST_F(DoorBackInJourney, OneTapOnThePetShopsDoorOrMatLeadsBackInFromTheStepOut) {
    ASSERT_TRUE(LaunchReturning({.position = Vec3{-9, 0, -19}}));
    TapsBackIn({"PetShopDoor", kPetSelection, "BackButton", {0, 1, 0}, {0, 0, -0.6f}});
}

// One who went in right at the edge of the reach can be saved just past it, and comes out there. Before, such a child
// stayed on the edge, where the first step of a walk along the door, as out of the garage past its mechanic, brushed
// the reach and took it back in. Now it is stood a step clear, as one saved inside the reach is.
TEST_F(DoorBackInJourney, OneSavedJustPastTheDoorsReachComesOutAStepClearAndWalksOn) {
    const Vec3 door{-10, 0, 9.9f};
    ASSERT_TRUE(LaunchReturning({.position = door + Vec3{-0.4f, 0, -1.57f}}));
    Wait(1);
    const Ref<Object> doorway = Scenes::FindByName("BakeryDoor");
    ASSERT_TRUE(doorway);
    ASSERT_LT(GroundDistance(doorway->Position(), door), 0.1f);
    const float reach = doorway->Get<game::TransitionRadius>()->radiusMultiplier * game::TransitionRadius::DISTANCE;
    EXPECT_GT(GroundDistance(Player()->Position(), door), reach + 0.9f) << "left on the edge of the reach";
    const Vec3 along = door + Vec3{2, 0, -2.2f};
    TapAt(ScreenOf(along));
    Wait(3);
    ASSERT_EQ(ActiveScene(), kMainMap) << "the walk took the child in";
    EXPECT_LT(GroundDistance(Player()->Position(), along), 0.6f);
}

}  // namespace
}  // namespace tests
