// A returning player on the main map: they stand where they left off, walk round a house to a tapped spot of lawn,
// drag the character about, and find it where they left it after a relaunch.

#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_events.h"
#include "game/core/player/player_controller.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/journeys/support/journey.h"

namespace tests {
namespace {

using Kestrune::SavedData;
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
    // The farthest view, so that the lawn beyond the house is on screen.
    ASSERT_TRUE(LaunchReturning({.position = kSaved, .zoom = 3}));
    WaitFrames(2);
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
// The thumb stick: clear under a tap, which still walks the character, and under a thumb held and pulled on the left
// half it shows where the thumb went down while the character runs; it fades once the thumb lifts, and so does the
// walk line drawn to the thumb.
TEST_F(MainMapWalkJourney, TheThumbStickShowsOnlyWhileAThumbPullsIt) {
    ASSERT_TRUE(LaunchReturning({.position = kSaved, .zoom = 3}));
    Wait(1);
    const Ref<Object> stick = Scenes::FindByName("ThumbStick");
    ASSERT_TRUE(stick);
    const auto shown = [&] { return stick->Get<Image>()->GetColor().a > 0.2f; };
    EXPECT_FALSE(shown());

    const Vec3 start = Player()->Position();
    const Vec2 left_lawn = ScreenOf(start + Vec3{-2.5f, 0, 0});
    ASSERT_LT(left_lawn.x, 640) << "the spot is not on the left half";
    ASSERT_FALSE(UiEvents::HitTest(left_lawn)) << "a button covers the spot";
    TapAt(left_lawn);
    Wait(0.2);
    EXPECT_FALSE(shown()) << "a tap flashed the stick";
    EXPECT_TRUE(WaitUntil(
        [&] {
            return GroundDistance(Player()->Position(), start + Vec3{-2.5f, 0, 0}) < 1;
        },
        5))
        << "a tap on the left half no longer walks the character there";

    const Vec2 thumb = ScreenOf(Player()->Position()) + Vec2(-150, 0);
    ASSERT_LT(thumb.x, 640);
    InputFeed::TouchDown(0, thumb);
    WaitFrames();
    for (int i = 1; i <= 6; ++i) {
        InputFeed::TouchMove(0, thumb + Vec2(-12.f * i, 0));
        WaitFrames();
    }
    const Vec3 before = Player()->Position();
    Wait(0.5);
    EXPECT_TRUE(shown()) << "no stick under the thumb";
    const Rect disc = stick->Get<RectTransform>()->ScreenRect();
    EXPECT_LT(Length(disc.Center() - thumb), 2) << "the stick is not where the thumb went down";
    const Rect knob = stick->FindDescendant("Knob")->Get<RectTransform>()->ScreenRect();
    EXPECT_LT(knob.Center().x, disc.Center().x - 40) << "the knob does not follow the thumb";
    EXPECT_GT(GroundDistance(Player()->Position(), before), 0.5f) << "the character stands still under the thumb";
    InputFeed::TouchUp(0, thumb + Vec2(-72, 0));
    Wait(0.5);
    EXPECT_FALSE(shown()) << "the stick stays after the thumb lifted";
    EXPECT_EQ(Player()->Get<game::PlayerController>()->playerState, game::PlayerController::PLAYER_STATE::IDLE);
    // The stick stops the character first, and the line the drag drew to the thumb still goes with it.
    EXPECT_FALSE(IsOnScreen("Marker")) << "the drag's walk line stays after the thumb lifted";
}

constexpr Vec3 kHomeDoor{-19, 0, 1.9f};
constexpr Vec3 kDoorstep{-19, 0, -1.5f};
constexpr float kFarthestView = 5;  // the camera's size at the last zoom step, index 3

// A new player comes to town by taps, zooms out, walks to the home's door and goes in; a relaunch by taps resumes in
// the home, with the place at the door and the zoom kept.
class ZoomAndHomeJourney : public MainMapWalkJourney {
protected:
    void TapPresent() {
        const Ref<Object> present = Scenes::FindByName("Gift_DARK");
        ASSERT_TRUE(present);
        const Vec3 pixel = Camera::Main()->WorldToScreenPoint(present->Position() + Vec3{0, 0.6f, 0});
        TapAt({pixel.x, pixel.y});
        WaitFrames(3);
    }
    // Start, and the present opened and chosen.
    void ChooseTheCharacter(int taps) {
        ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kStartScreen; }, 30));
        WaitFrames(5);
        ASSERT_TRUE(Tap("StartButton"));
        ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kCharacterSelection; }, 10));
        Wait(1);
        for (int tap = 0; tap < taps; ++tap) {
            TapPresent();
            if (tap == 3) Wait(1.5);  // the present opens
        }
    }
    static float ViewSize() { return Camera::Main()->orthographic_size; }
};

TEST_F(ZoomAndHomeJourney, ZoomedOutAtTheHomesDoorAfterARelaunch) {
    Launch();
    ChooseTheCharacter(5);
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kCarSelection; }, 6));
    Wait(1);
    ASSERT_TRUE(Tap("BackButton"));
    WaitForTheMap();
    const float first_view = ViewSize();

    for (int step = 0; step < 2; ++step) {
        ASSERT_TRUE(Tap("ZoomOut"));
        Wait(1);
    }
    EXPECT_GT(ViewSize(), first_view + 1.5f) << "two steps out did not widen the view";
    EXPECT_NEAR(ViewSize(), kFarthestView, 0.05f);
    EXPECT_FALSE(Tap("ZoomOut") && ViewSize() > kFarthestView + 0.05f) << "zoomed past the farthest view";

    // Westwards over the lawn by taps a few steps ahead, clear of the HUD's buttons, to the doorstep, and then a tap
    // on the door.
    for (int leg = 0; leg < 10 && GroundDistance(Player()->Position(), kDoorstep) > 1.5f; ++leg) {
        const Vec3 from = Player()->Position();
        float step = std::min(5.f, GroundDistance(from, kDoorstep));
        while (step > 1 && UiEvents::HitTest(ScreenOf(from + Normalized(kDoorstep - from) * step))) step -= 0.5f;
        const Vec3 ahead = from + Normalized(kDoorstep - from) * step;
        TapAt(ScreenOf(ahead));
        (void)WaitUntil([&] { return GroundDistance(Player()->Position(), ahead) < 1; }, 4);
    }
    ASSERT_TRUE(Tap("HomeDoor"));
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kHome && Scenes::FindByName("Player"); }, 15))
        << "the door did not lead into the home";
    Wait(1.5);

    // A relaunch by taps resumes in the home, with the map's place and zoom kept for the way out.
    Relaunch();
    ChooseTheCharacter(1);
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kHome && Scenes::FindByName("Player"); }, 10))
        << "did not resume in the home";
    EXPECT_EQ(SavedData::GetInt("ZoomIndex"), 3) << "the zoom was not kept";
    const std::string place = SavedData::GetJSON("PlayerPosition");
    const auto number = [&](const char* key) {
        const std::size_t at = place.find(key);
        return at == std::string::npos ? 1e9f : std::stof(place.substr(at + std::string(key).size()));
    };
    EXPECT_LT(GroundDistance({number("\"xPos\":"), 0, number("\"zPos\":")}, kHomeDoor), 3)
        << "the map's place is not at the home's door: " << place;

    // And out again: a doorway arms itself once the player has stepped away from it.
    Wait(1.5);
    TapAt(ScreenCenter());
    Wait(2);
    ASSERT_TRUE(Tap("ExitDoor"));
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kMainMap && Player(); }, 15))
        << "the door did not lead out";
    Wait(3);
    EXPECT_NEAR(ViewSize(), kFarthestView, 0.05f) << "the zoom was lost on the way out";
    EXPECT_LT(GroundDistance(Player()->Position(), kHomeDoor), 3)
        << "not back at the home's door: " << Player()->Position().x << ", " << Player()->Position().z;
}

}  // namespace
}  // namespace tests
