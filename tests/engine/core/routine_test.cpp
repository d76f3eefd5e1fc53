/*
 * Checks when coroutines resume and what ends them. A routine runs at once up to its first wait
 * and then goes on at a set place in a later frame. Those started by a component end when its
 * object is deactivated, while tasks run free or last as long as an owner. The test routines leave
 * marks with frame numbers, which are compared after some frames.
 */
#include "engine/core/routine.h"

#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

class Host : public Component {};

// Notes each point it reaches, with the frame.
struct Trail {
    std::vector<std::string> marks;
    // The frame count is still 0 before the first RunFrames, so a mark made while a routine is
    // being started reads @0.
    void Mark(std::string what) { marks.push_back(what + "@" + std::to_string(Time::FrameCount())); }
};

// Loops without end, but each wait hands control back to the frame. The coroutine keeps copies of
// the two pointers only, so what they point to must last until its final resume.
Routine Counter(Trail* trail, int* steps) {
    for (;;) {
        ++*steps;
        trail->Mark("tick");
        co_await NextFrame();
    }
}

Routine Waits(Trail* trail, float seconds, bool real) {
    if (real) {
        co_await RealSeconds(seconds);
    } else {
        co_await Seconds(seconds);
    }
    trail->Mark(real ? "real" : "scaled");
}

Task<int> Add(int a, int b) {
    co_await NextFrame();
    co_return a + b;
}

Routine Sums(Trail* trail) {
    // Sleeps while Add waits for its frame and goes on in the same frame in which Add returns,
    // hence sum5@1.
    const int sum = co_await Add(2, 3);
    trail->Mark("sum" + std::to_string(sum));
}

Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("routine failed");
}

class RoutineTest : public EngineTest {
protected:
    Host& host = NewObject("Host").Add<Host>();
    Trail trail;
};

TEST_F(RoutineTest, TheFirstStepRunsInsideStartAndTheRestOncePerFrame) {
    int steps = 0;
    const RoutineId id = host.StartRoutine(Counter(&trail, &steps));
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(id);
    RunFrames(3);
    // One step inside StartRoutine and one in each of three frames.
    EXPECT_EQ(steps, 4);
    id.Stop();
    EXPECT_FALSE(id);
    RunFrames(2);
    EXPECT_EQ(steps, 4);
}

TEST_F(RoutineTest, ARoutineEndsWithItsOwnersDeathOrDeactivationButNotWhenItIsDisabled) {
    int steps = 0;
    const RoutineId id = host.StartRoutine(Counter(&trail, &steps));
    host.SetEnabled(false);
    RunFrames(2);
    // Disabling the component does not hold the routine up: 1 + 2 steps.
    EXPECT_EQ(steps, 3);
    host.object().SetActive(false);
    EXPECT_FALSE(id);
    RunFrames(2);
    EXPECT_EQ(steps, 3);

    host.object().SetActive(true);
    const RoutineId again = host.StartRoutine(Counter(&trail, &steps));
    DestroyNow(Ref<Component>(host));
    EXPECT_FALSE(again);
    RunFrames(1);
    // The three steps from before, plus the one inside the second StartRoutine.
    EXPECT_EQ(steps, 4);
}

TEST_F(RoutineTest, NothingStartsOnAnInactiveObject) {
    host.object().SetActive(false);
    int steps = 0;
    // Calling Counter runs none of its body yet, so a refused start leaves the count at 0.
    EXPECT_FALSE(host.StartRoutine(Counter(&trail, &steps)));
    EXPECT_EQ(steps, 0);
}

TEST_F(RoutineTest, SecondsWaitScaledTimeForAtLeastOneFrameAndRealSecondsIgnoreTheScale) {
    // Even a wait of 0 seconds gives up the rest of the current frame.
    host.StartRoutine(Waits(&trail, 0, false));
    EXPECT_TRUE(trail.marks.empty());
    RunFrames(1);
    EXPECT_EQ(trail.marks, (std::vector<std::string>{"scaled@1"}));

    trail.marks.clear();
    // Both waits begin at frame 1. 29.4 frames are up in the 30th, so the real one ends at 31;
    // 58.8 are up in the 59th, so the scaled one ends at 60.
    Time::SetScale(0.5f);
    host.StartRoutine(Waits(&trail, 0.49f, false));  // 58.8 frames at half speed
    StartTask(Waits(&trail, 0.49f, true));           // 29.4 frames
    RunSeconds(0.55);
    EXPECT_EQ(trail.marks, (std::vector<std::string>{"real@31"}));
    RunSeconds(0.5);
    EXPECT_EQ(trail.marks.back(), "scaled@60");
}

TEST_F(RoutineTest, UntilChecksAtOnceThenOncePerFrame) {
    bool open = true;
    int checks = 0;
    auto gate = [&] {
        ++checks;
        return open;
    };
    // The lambda takes parameters instead of captures: it is a temporary that is gone after this
    // statement, and captures would go with it, while parameters are copied into the coroutine.
    host.StartRoutine([](Trail* trail, std::function<bool()> gate) -> Routine {
        co_await Until(gate);
        trail->Mark("first");
    }(&trail, gate));
    EXPECT_EQ(trail.marks, (std::vector<std::string>{"first@0"}));
    open = false;
    checks = 0;
    host.StartRoutine([](Trail* trail, std::function<bool()> gate) -> Routine {
        co_await Until(gate);
        trail->Mark("second");
    }(&trail, gate));
    RunFrames(3);
    // One check at the start and one in each of three frames.
    EXPECT_EQ(checks, 4);
    open = true;
    RunFrames(1);
    EXPECT_EQ(trail.marks.back(), "second@4");
}

TEST_F(RoutineTest, TasksGiveTheirResultAndErrorsAreLoggedWithoutStoppingTheFrame) {
    log.ExpectError("routine failed");
    StartTask(Sums(&trail));
    const RoutineId failing = host.StartRoutine(Throws());
    RunFrames(2);
    EXPECT_EQ(trail.marks, (std::vector<std::string>{"sum5@1"}));
    // A routine that threw is over, and its id turns false as after a normal end.
    EXPECT_FALSE(failing);
}

TEST_F(RoutineTest, StepAndEndOfFrameWaitsResumeAtTheirPlaceInTheFrame) {
    StartTask([](Trail* trail) -> Routine {
        co_await NextStep();
        trail->Mark(Time::InStep() ? "in step" : "outside");
        co_await EndOfFrame();
        trail->Mark("end of frame");
        // Already at the end of a frame, this waits for the next one and does not resume at once.
        co_await EndOfFrame();
        trail->Mark("next end of frame");
    }(&trail));
    RunFrames(1);  // 1/60 s: no step yet
    EXPECT_TRUE(trail.marks.empty());
    // Two frames of 1/60 s are enough for the first fixed step, which falls in frame 2.
    RunFrames(2);
    EXPECT_EQ(trail.marks, (std::vector<std::string>{"in step@2", "end of frame@2", "next end of frame@3"}));
}

TEST_F(RoutineTest, AnOwnedTaskOutlastsDeactivationAndStopAllRoutinesButNotItsOwner) {
    int steps = 0, routine_steps = 0;
    // Given an owner, the task is tied to its life alone, not to its activity or its list of
    // routines.
    const RoutineId id = StartTask(host, Counter(&trail, &steps));
    const RoutineId routine = host.StartRoutine(Counter(&trail, &routine_steps));
    host.StopAllRoutines();
    EXPECT_FALSE(routine);
    EXPECT_TRUE(id);
    host.object().SetActive(false);
    RunFrames(2);
    EXPECT_EQ(steps, 3);
    DestroyNow(host.object());
    RunFrames(1);
    EXPECT_FALSE(id);
    EXPECT_EQ(steps, 3);
}

}  // namespace
}  // namespace tests
