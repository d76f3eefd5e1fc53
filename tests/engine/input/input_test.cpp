/*
 * Feeds raw events through InputFeed and checks what Input reports frame by frame. Events wait in
 * a queue until a frame begins, and that frame's state then holds until the next one. Changes that
 * would hide each other, such as a press and its release, are spread over successive frames, so
 * tests queue several events at once and step through them with RunFrames.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

class InputTest : public EngineTest {
protected:
    static TouchPhase PhaseOf(int finger) {
        for (const Touch& touch : Input::Touches()) {
            if (touch.finger == finger) return touch.phase;
        }
        // ADD_FAILURE marks the test as failed and goes on, since the fatal ASSERT macros cannot
        // be used in a function that returns a value. The phase returned after it is only a
        // filler.
        ADD_FAILURE() << "No touch for finger " << finger;
        return TouchPhase::Canceled;
    }
};

TEST_F(InputTest, EventsShowFromTheNextFrameAndAPressNeverSharesAFrameWithItsRelease) {
    InputFeed::TouchDown(0, {10, 20});
    InputFeed::TouchUp(0, {12, 20});
    EXPECT_EQ(Input::TouchCount(), 0);
    RunFrames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Began);
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_FALSE(Input::PointerUp());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
    RunFrames(1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
    EXPECT_FALSE(Input::PointerDown());
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_TRUE(Input::PointerUp());
    // From x = 10 to x = 12: the release carries its own move.
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(2, 0));
    RunFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::PointerUp());
    EXPECT_EQ(Input::PointerPosition(), Vec2(12, 20));  // kept when nothing touches

    InputFeed::KeyDown(Key::Space);
    InputFeed::KeyUp(Key::Space);
    // Down, up, down takes three frames, one change in each.
    InputFeed::KeyDown(Key::Space);
    RunFrames(1);
    EXPECT_TRUE(Input::KeyDown(Key::Space));
    RunFrames(1);
    EXPECT_TRUE(Input::KeyUp(Key::Space));
    EXPECT_FALSE(Input::KeyHeld(Key::Space));
    RunFrames(1);
    EXPECT_TRUE(Input::KeyDown(Key::Space));
    EXPECT_FALSE(Input::KeyUp(Key::Space));
}

TEST_F(InputTest, TouchesMoveStayAndLiftInTheOrderTheyBegan) {
    InputFeed::TouchDown(3, {100, 100});
    RunFrames(1);
    InputFeed::TouchDown(1, {200, 200});
    InputFeed::TouchMove(3, {100, 100});  // no change of place
    RunFrames(1);
    ASSERT_EQ(Input::TouchCount(), 2);
    // Finger 3 touched first, so it stays ahead of finger 1 whatever the numbers.
    EXPECT_EQ(Input::Touches()[0].finger, 3);
    EXPECT_EQ(PhaseOf(3), TouchPhase::Stationary);
    EXPECT_EQ(PhaseOf(1), TouchPhase::Began);
    EXPECT_FALSE(Input::PointerDown());  // the pointer is the first touch
    InputFeed::TouchMove(3, {110, 95});
    InputFeed::TouchMove(3, {120, 90});
    RunFrames(1);
    EXPECT_EQ(PhaseOf(3), TouchPhase::Moved);
    // Both moves fall in one frame and are added up, from (100, 100) to (120, 90).
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(20, -10));
    EXPECT_EQ(Input::PointerPosition(), Vec2(120, 90));
    EXPECT_EQ(PhaseOf(1), TouchPhase::Stationary);
    InputFeed::CancelAll();
    RunFrames(1);
    EXPECT_EQ(PhaseOf(3), TouchPhase::Canceled);
    EXPECT_EQ(PhaseOf(1), TouchPhase::Canceled);
    EXPECT_TRUE(Input::PointerUp());
    RunFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, KeysAxesTextAndScrollLastOneFrame) {
    InputFeed::KeyDown(Key{'D'});  // letters are their lower-case characters
    InputFeed::KeyDown(Key::Up);
    InputFeed::KeyDown(Key{'s'});
    InputFeed::Type("h\xC3\xA9");
    InputFeed::Type("!");
    InputFeed::Scroll(-2, {50, 60});
    RunFrames(1);
    EXPECT_EQ(Input::AxisValue(Axis::Horizontal), 1);
    // The s key pulls against Key::Up; once s is released below, the axis goes to 1.
    EXPECT_EQ(Input::AxisValue(Axis::Vertical), 0);  // up and down cancel
    EXPECT_TRUE(Input::KeyHeld(Key{'d'}));
    EXPECT_EQ(Input::TypedText(), "h\xC3\xA9!");
    EXPECT_EQ(Input::Scroll(), -2);
    // Scrolling moves the pointer too, without any touch.
    EXPECT_EQ(Input::PointerPosition(), Vec2(50, 60));
    InputFeed::KeyUp(Key{'s'});
    InputFeed::KeyDown(Key{'d'});  // held already: no second press
    RunFrames(1);
    EXPECT_EQ(Input::AxisValue(Axis::Vertical), 1);
    EXPECT_FALSE(Input::KeyDown(Key{'d'}));
    EXPECT_EQ(Input::TypedText(), "");
    EXPECT_EQ(Input::Scroll(), 0);
    // Keys are let go as well as touches, and they report a KeyUp like an ordinary release.
    InputFeed::CancelAll();
    RunFrames(1);
    EXPECT_TRUE(Input::KeyUp(Key{'d'}));
    EXPECT_EQ(Input::AxisValue(Axis::Horizontal), 0);
}

// Reads the input in each physics step.
class StepReader : public Component {
public:
    std::vector<bool> held;

private:
    void OnStep() override { held.push_back(Input::PointerHeld()); }
};

TEST_F(InputTest, InputStaysFixedThroughTheFramesSteps) {
    StepReader& reader = NewObject("Reader").Add<StepReader>();
    InputFeed::TouchDown(0, {1, 1});
    // Application::Frame is called directly because the frame's length decides how many steps it
    // holds.
    Application::Frame(0.1);  // five steps
    InputFeed::TouchUp(0, {1, 1});
    Application::Frame(0.1);
    Application::Frame(0.1);
    // Three frames of five steps make 15 readings. The release is queued after the first frame and
    // is seen by the second frame's first step, so input is brought up to date before the steps
    // run and no frame mixes true and false.
    EXPECT_EQ(reader.held, (std::vector<bool>{true, true, true, true, true, false, false, false, false, false, false,
                                              false, false, false, false}));
}

}  // namespace
}  // namespace tests
