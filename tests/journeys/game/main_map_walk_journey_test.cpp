// A returning player on the main map: they stand where they left off, walk round a house to a tapped spot of lawn,
// drag the character about, and find it where they left it after a relaunch.

#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/journeys/support/journey.h"

namespace tests {
namespace {

using Kestrune::SavedData;

constexpr int kStartScreen = 1;
constexpr int kMainMap = 13;
// The bakery on the town square and a spot of lawn beyond it, seen from where the save left the player behind it,
// away from its door.
constexpr Vec3 kHouse{-10, 0, 12};
constexpr float kHouseInnerRadius = 1.6f;  // half its side: anything nearer stands inside its walls
constexpr Vec3 kSaved{-13.5f, 0, 13};
constexpr Vec3 kLawnBeyond{-6.5f, 0, 13};

float GroundDistance(Vec3 a, Vec3 b) { return Length(Vec2(a.x - b.x, a.z - b.z)); }

class MainMapWalkJourney : public Journey {
protected:
    // The choice screens between the start screen and the map are not built yet, so the game is started on the map,
    // as the desktop can be, from a save that left the player there.
    void WaitForTheMap() {
        ASSERT_TRUE(WaitUntil([&] { return Scenes::ActiveIndex() == kMainMap && Player(); }));
        WaitFrames(2);
    }
    static Ref<Object> Player() { return Scenes::FindByName("Player"); }
    static Vec2 ScreenOf(Vec3 world) {
        const Vec3 pixel = Camera::Main()->WorldToScreenPoint(world);
        return {pixel.x, pixel.y};
    }
};

TEST_F(MainMapWalkJourney, TheCharacterWalksRoundTheHouseFollowsADragAndStaysWhereItWasLeft) {
    Launch();
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kStartScreen; }, 30));
    SavedData::SetInt("LastSceneLoaded", kMainMap);
    SavedData::SetJSON("PlayerPosition", R"({"xPos":-13.5,"yPos":0,"zPos":13})");
    SavedData::SetInt("ZoomIndex", 3);  // the farthest view, so that the lawn beyond the house is on screen
    Quit();
    Launch({}, kMainMap);
    WaitForTheMap();
    EXPECT_LT(GroundDistance(Player()->Position(), kSaved), 0.05f) << "not where the save left the character";
    EXPECT_TRUE(IsOnScreen("Player"));

    TapAt(ScreenOf(kLawnBeyond));
    // The marker pops in from nothing.
    EXPECT_TRUE(WaitUntil([&] { return IsOnScreen("Marker"); }, 0.5)) << "no walk cursor where the tap landed";
    float nearest_to_house = 100;
    const bool arrived = WaitUntil(
        [&] {
            nearest_to_house = std::min(nearest_to_house, GroundDistance(Player()->Position(), kHouse));
            return GroundDistance(Player()->Position(), kLawnBeyond) < 1.5f;
        },
        10);
    ASSERT_TRUE(arrived) << "stopped at " << Player()->Position().x << ", " << Player()->Position().z;
    EXPECT_GT(nearest_to_house, kHouseInnerRadius) << "walked through the house";
    Wait(1);

    // A drag towards the bottom of the screen runs the character towards the camera, at most 4 units a second.
    const Vec3 before_drag = Player()->Position();
    const Vec2 at = ScreenOf(before_drag);
    Drag(at, at - Vec2(0, 150), 2);
    Wait(0.5);
    const Vec3 after_drag = Player()->Position();
    EXPECT_LT(after_drag.z, before_drag.z - 2) << "the drag did not move the character";
    EXPECT_LT(GroundDistance(after_drag, before_drag), 4 * 2.5f + 0.5f) << "faster than a run";

    // Quitting stored the place, far from where the prepared save had it.
    Relaunch();
    WaitForTheMap();
    EXPECT_LT(GroundDistance(Player()->Position(), after_drag), 0.05f) << "not where it was left";
}

}  // namespace
}  // namespace tests
