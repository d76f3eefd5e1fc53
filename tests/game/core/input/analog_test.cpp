/*
 * Drives the on-screen stick with raw touches and watches the static Analog state, the player's
 * state and the knob's position. The fixture builds a player and a canvas with a stick and knob; a
 * derived fixture repeats the layout at two pixels per canvas unit. Each touch event is followed
 * by at least one frame, since the stick has to see it before its effect can be checked.
 */
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/input/joystick_manager.h"
#include "game/core/player/player_controller.h"
#include "tests/game/support/game_fixture.h"

namespace tests {
namespace {

using game::Analog;
using State = game::PlayerController::PLAYER_STATE;

// A 200-pixel stick near the bottom-left corner, with its knob in the middle; on a canvas of `pixels_per_unit`.
class AnalogTest : public GameTest {
protected:
    // Dividing by the scale keeps the stick's size in pixels. At 2 the canvas is 640 by 360 units
    // and the stick 100 units wide, which is again 200 pixels; the knob stays at 60 units.
    explicit AnalogTest(float pixels_per_unit = 1) {
        player = &NewObject("Player").Add<game::PlayerController>();
        Object& canvas = NewObject("Hud");
        canvas.Add<Canvas>().SetScreen({.reference_size = Vec2{1280, 720} / pixels_per_unit, .match = 1});
        stick = &canvas.AddChild("Stick");
        stick->Add<RectTransform>().Place({0, 0}, Vec2{200, 200} / pixels_per_unit, Vec2{200, 200} / pixels_per_unit);
        knob = stick->AddChild("Knob").Add<RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {60, 60});
        // The stick's component is added once the knob exists as its child, and two frames then
        // let layout and start-up finish.
        stick->Add<Analog>();
        RunFrames(2);
    }

    Ref<game::PlayerController> player;
    Ref<Object> stick;
    Ref<RectTransform> knob;
};

TEST_F(AnalogTest, AThumbOnTheLeftHalfRunsThePlayerAndLiftingItStops) {
    InputFeed::TouchDown(0, {300, 250});
    RunFrames(1);
    EXPECT_EQ(Analog::state, Analog::AnalogState::CLICKED);
    // Five pixels from the press stay inside the dead zone; the later move to 60 pixels leaves it.
    InputFeed::TouchMove(0, {300, 255});
    RunFrames(3);
    EXPECT_EQ(player->playerState, State::IDLE) << "inside the dead zone the player keeps standing";
    InputFeed::TouchMove(0, {360, 250});
    RunFrames(3);
    EXPECT_EQ(player->playerState, State::RUNNING);
    InputFeed::TouchUp(0, {360, 250});
    RunFrames(1);
    EXPECT_EQ(Analog::state, Analog::AnalogState::NOT_USED);
    EXPECT_EQ(player->playerState, State::IDLE);
}

TEST_F(AnalogTest, APressOnTheRightHalfNeverMovesTheStick) {
    // On a screen 1280 pixels wide the left half ends at 640, so a press at 900 is outside the
    // stick's half.
    InputFeed::TouchDown(0, {900, 250});
    RunFrames(1);
    InputFeed::TouchMove(0, {1000, 250});
    RunFrames(3);
    EXPECT_EQ(Analog::state, Analog::AnalogState::NOT_USED);
    EXPECT_EQ(player->playerState, State::IDLE);
    InputFeed::TouchUp(0, {1000, 250});
    RunFrames(1);
}

// On a screen twice the canvas's size the stick still lands under the thumb and its knob stops at its rim.
class AnalogOnALargerScreenTest : public AnalogTest {
protected:
    AnalogOnALargerScreenTest() : AnalogTest(2) {}
};

TEST_F(AnalogOnALargerScreenTest, TheStickLandsUnderTheThumbAndTheKnobStopsAtItsRim) {
    InputFeed::TouchDown(0, {400, 250});
    RunFrames(2);
    EXPECT_LT(Length(stick->Get<RectTransform>()->ScreenRect().Center() - Vec2{400, 250}), 1);
    // The thumb goes 300 pixels to the right, but the stick's radius is 100 pixels, so the knob's
    // centre stops at 400 + 100 = 500.
    InputFeed::TouchMove(0, {700, 250});
    RunFrames(3);
    EXPECT_NEAR(knob->ScreenRect().Center().x, 500, 1) << "the knob left the stick's rim";
    EXPECT_EQ(player->playerState, State::RUNNING);
    InputFeed::TouchUp(0, {700, 250});
    RunFrames(1);
}

}  // namespace
}  // namespace tests
