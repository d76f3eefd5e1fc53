/*
 * Pins down the order of work within a frame, the conversion of frame time into fixed steps, the
 * order of shutdown, the clocks, and the repeatability of a run from its seed and input. Phase
 * hooks, component hooks and routines all write short notes to one shared list, which the tests
 * compare with the expected sequence. The list is filled only while the recording flag is set. The
 * clock and replay tests launch and shut down the application themselves.
 */
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

// The phase hooks below are in every test of this program; they write only while a test here records.
bool g_recording = false;
// Shared by every hook and routine here, so notes from different sources fall into one sequence.
std::vector<std::string> g_order;

void Note(const std::string& what) {
    if (g_recording) g_order.push_back(what);
}
// Takes literals without first building a string, which would be wasted on each hook call while
// nothing records.
void Note(const char* what) {
    if (g_recording) g_order.emplace_back(what);
}

// Notes the key state as well, which shows that fed input has already been applied when this phase
// runs.
const PhaseHook kInput{Phase::Input, [] { Note(Input::KeyHeld(Key::Space) ? "input (space held)" : "input"); }};
const PhaseHook kUiInput{Phase::UiInput, [] { Note("ui input"); }};
const PhaseHook kSolve{Phase::Solve, [] { Note("solve"); }};
// Declared after the other Solve hook but runs before it, as the lower order number goes first.
const PhaseHook kSolveFirst{Phase::Solve, [] { Note("solve, lower order"); }, -10};
const PhaseHook kInterpolate{Phase::Interpolate, [] { Note("interpolate"); }};
const PhaseHook kAnimate{Phase::Animate, [] { Note("animate"); }};
const PhaseHook kPresent{Phase::Present, [] { Note("present"); }};
const PhaseHook kDraw{Phase::Draw, [] { Note("draw"); }};
const PhaseHook kFrameEnd{Phase::FrameEnd, [] { Note("frame end"); }};
// Looks at the scene roots to tell whether the objects were destroyed before this hook ran.
const PhaseHook kShutdown{Phase::Shutdown, [] { Note(Scenes::Roots().empty() ? "shutdown, all gone" : "shutdown"); }};

constexpr int kNextScene = 9201;
// Its note marks the moment the next scene is built.
class Arrival : public Component {
    void OnCreate() override { Note("next scene"); }
};
const SceneRegistration kNext{{kNextScene, "Core Frame Next", [] { NewObject("Arrival").Add<Arrival>(); }}};

// Notes its main lifecycle hooks. Inside a step it also checks that Delta reports the fixed step
// length rather than the frame's.
class Busy : public Component {
    void OnStart() override { Note("start"); }
    void OnStep() override {
        Note(Input::KeyHeld(Key::Space) ? "step (space held)" : "step");
        EXPECT_FLOAT_EQ(Time::Delta(), Time::Step());
        EXPECT_TRUE(Time::InStep());
    }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late update"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppQuit() override { Note("quit"); }
};

class FrameTest : public EngineTest {
protected:
    // Runs after the base constructor, and the destructor body before the base's, so recording is
    // on only between the two.
    FrameTest() {
        g_order.clear();
        g_recording = true;
    }
    ~FrameTest() override { g_recording = false; }
};

TEST_F(FrameTest, OneFrameRunsItsPartsInOrder) {
    Busy& busy = NewObject("Busy").Add<Busy>();
    // The lambda captures nothing on purpose: the closure is a temporary that is gone before the
    // routine resumes, and captures would go with it.
    StartTask([]() -> Routine {
        co_await NextStep();
        Note("routine after step");
    }());
    StartTask([]() -> Routine {
        co_await NextFrame();
        Note("routine");
        co_await EndOfFrame();
        Note("routine at end of frame");
    }());
    MainThread::Post([] { Note("posted"); });
    // The log line is delivered during the frame, after posted work, and not at the call to Info.
    Log::captured.Add({kNoOwner, [](const LogLine& line) { Note("captured " + line.message); }});
    Log::Info("hello");
    InputFeed::KeyDown(Key::Space);
    // Destruction is put off to the end of the frame, so the object still starts, steps and
    // updates once before "destroy".
    Destroy(busy.object());
    Scenes::Load(kNextScene);
    // Drops whatever the setup noted, leaving just the frame itself.
    g_order.clear();

    // A frame exactly one step long runs one step, so each step note is expected once.
    Application::Frame(Time::Step());
    // Routines resume right after the component hooks of their kind: after the solve for NextStep,
    // after update for NextFrame. The old object goes before the new scene arrives.
    EXPECT_EQ(g_order, (std::vector<std::string>{"input (space held)",
                                                 "posted",
                                                 "captured hello",
                                                 "start",
                                                 "ui input",
                                                 "step (space held)",
                                                 "solve, lower order",
                                                 "solve",
                                                 "routine after step",
                                                 "interpolate",
                                                 "update",
                                                 "routine",
                                                 "animate",
                                                 "late update",
                                                 "present",
                                                 "draw",
                                                 "routine at end of frame",
                                                 "frame end",
                                                 "destroy",
                                                 "next scene"}));
}

TEST_F(FrameTest, StepsFollowScaledTimeAndAZeroScaleRunsNone) {
    Busy& busy = NewObject("Busy").Add<Busy>();
    // Counts exact matches of "step", which works because no key is held in this test.
    const auto steps = [&] { return std::count(g_order.begin(), g_order.end(), "step"); };
    Application::Frame(0.05);  // two steps, with 0.01 s left over
    EXPECT_EQ(steps(), 2);
    EXPECT_NEAR(Time::StepFraction(), 0.5f, 1e-4f);
    // The 0.01 s kept from before and this 0.01 s make up one more step of 0.02 s.
    Application::Frame(0.01);
    EXPECT_EQ(steps(), 3);
    Time::SetScale(0);
    g_order.clear();
    // A whole second of real frames adds no scaled time, so nothing builds up toward a step.
    RunSeconds(1);
    EXPECT_EQ(steps(), 0);
    Time::SetScale(1);
    Time::SetStep(0);  // guarded: some small step, not an endless loop
    EXPECT_GT(Time::Step(), 0);
    // The list was cleared before the pause, so these are new steps; more than one in 0.02 s shows
    // that the guarded step is shorter than that.
    Application::Frame(0.02);
    EXPECT_GT(steps(), 1);
    (void)busy;
}

TEST_F(FrameTest, ShutdownQuitsThenDestroysEverythingThenRunsItsHooks) {
    NewObject("Busy").Add<Busy>();
    // Surviving scene loads doesn't extend to shutdown: the last note says "all gone" only if this
    // object went too.
    Scenes::KeepAcrossLoads(NewObject("Kept"));
    // Lets the component start, so that the notes after the clear come from shutdown alone.
    RunFrames(1);
    g_order.clear();
    Application::Shutdown();
    EXPECT_EQ(g_order, (std::vector<std::string>{"quit", "destroy", "shutdown, all gone"}));
    EXPECT_FALSE(Application::IsRunning());
    Application::Frame(kFrame);  // harmless when not running
}

TEST(TimeClocks, DeltasAreCappedAndScaledAndTheWallClockRunsWithTheFrames) {
    using namespace std::chrono;
    const WallTime start = sys_days{2026y / March / 14} + 9h;
    // No first scene, and a fixed wall-clock start so the time can be compared exactly.
    Application::Launch({.first_scene = -1, .wall_start = start});
    // An overlong frame: the real delta and the wall clock take the full 2 s, while the game
    // deltas stop at kMaxDelta.
    Application::Frame(2.0);
    EXPECT_FLOAT_EQ(Time::RealDelta(), 2);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), Time::kMaxDelta);
    EXPECT_FLOAT_EQ(Time::Delta(), Time::kMaxDelta);
    EXPECT_EQ(Time::WallClock(), start + 2s);
    EXPECT_DOUBLE_EQ(Time::RealNow(), 2);
    // Negative and NaN scales must leave the earlier 0.5 in place; it is set again on each pass so
    // that both are tested from the same state.
    for (const float ignored : {-1.f, std::nanf("")}) {
        Time::SetScale(0.5f);
        Time::SetScale(ignored);
        EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);
    }
    Application::Frame(0.1);
    EXPECT_FLOAT_EQ(Time::Delta(), 0.05f);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 0.1f);
    // Game time adds up the capped, scaled deltas: kMaxDelta from the long frame, then 0.1 * 0.5 =
    // 0.05.
    EXPECT_NEAR(Time::Now(), Time::kMaxDelta + 0.05f, 1e-6f);
    EXPECT_EQ(Time::FrameCount(), 2);
    Application::Shutdown();
    // The scale of 0.5 doesn't outlive the run.
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

// Moves by draws and by keys; the trail of positions is what a replay must repeat.
class Wanderer : public Component {
public:
    // Must be set before the first frame, since OnUpdate writes through it without a check.
    std::vector<Vec3>* trail = nullptr;

private:
    void OnStep() override {
        const Vec3 push{Input::AxisValue(Axis::Horizontal), 0, Input::AxisValue(Axis::Vertical)};
        // Mixes input with random draws, so a difference in the seed, the keys or the number of
        // steps shows in the position.
        object().Move(push * Time::Delta() + Random().InsideUnitSphere() * 0.01f);
    }
    void OnUpdate() override {
        trail->push_back(object().Position());
        // Draws from the update as well as the step, so the order in which the two interleave also
        // affects the run.
        if (Random().Int(0, 10) == 0) object().Rotate({0, Random().Float(-90, 90), 0});
    }
};

// Plays one complete run in a fresh application and returns the positions. The components hold a
// pointer to the local trail, so the application is shut down before the function returns.
std::vector<Vec3> Play(std::uint64_t seed) {
    Application::Shutdown();
    Application::Launch({.first_scene = -1, .seed = seed});
    std::vector<Vec3> trail;
    for (int i = 0; i < 3; ++i) NewObject("Wanderer", {i * 2.f, 0, 0}).Add<Wanderer>().trail = &trail;
    for (int frame = 0; frame < 120; ++frame) {
        // The keys change at fixed frame numbers, which makes the input identical in each run.
        if (frame == 10) InputFeed::KeyDown(Key{'d'});
        if (frame == 50) InputFeed::KeyUp(Key{'d'});
        if (frame == 60) InputFeed::KeyDown(Key::Up);
        // Every seventh frame lasts longer, so the replay also covers an uneven number of steps
        // per frame.
        Application::Frame(frame % 7 == 0 ? 0.031 : kFrame);
    }
    Application::Shutdown();
    return trail;
}

TEST(Replay, TheSameSeedAndInputGiveTheSameRun) {
    const std::vector<Vec3> first = Play(7);
    // 3 wanderers times 120 frames, one position each; it also rules out two empty trails passing
    // as equal.
    EXPECT_EQ(first.size(), 360u);
    EXPECT_EQ(Play(7), first);
    EXPECT_NE(Play(8), first);
}

}  // namespace
}  // namespace tests
