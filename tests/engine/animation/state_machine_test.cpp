/*
 * Builds small animator graphs, steps them by hand and checks which state each layer is in, how
 * far it has played and which clip events were raised. A test wraps its graph in Machine, which
 * compiles it and starts the StateMachine, then sets parameters, advances, and reads the result
 * through the arrow operator. A parameter acts during an Advance, so it has to be set before the
 * step that should see it. State gives a clip one second unless told otherwise, so that normalised
 * time then reads as seconds.
 */
#include "engine/animation/state_machine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

using engine::detail::CompiledGraph;
using engine::detail::LayerSource;
using engine::detail::StateMachine;

ClipRef Timed(std::string name, float length, ClipWrap wrap, std::initializer_list<float> events = {}) {
    auto clip = std::make_shared<Clip>(std::move(name), wrap);
    clip->SetLength(length);
    for (float time : events) clip->Event({.time = time, .function = fmt::format("{}@{}", clip->name(), time)});
    return clip;
}

// Drives a machine in fixed steps and keeps the names of the events it raised.
class Machine {
public:
    // The compiled graph is made from graph_, so that member has to stay declared ahead of
    // machine_.
    explicit Machine(AnimatorGraph graph)
        : graph_(std::make_shared<AnimatorGraph>(std::move(graph))), machine_(CompiledGraph::For(graph_)) {}

    StateMachine* operator->() { return &machine_; }

    // Stops at half a step rather than at zero, since repeated subtraction of 0.1 leaves a
    // rounding residue that could add a step. Run(0.5f) thus takes five.
    void Run(float seconds, float step = 0.1f) {
        for (float left = seconds; left > step / 2; left -= step) Advance(step);
    }
    void Advance(float seconds) {
        std::vector<const ClipEvent*> events;
        machine_.Advance(seconds, events);
        for (const ClipEvent* event : events) raised.push_back(event->function);
    }
    bool Set(std::string_view name, ParameterType type, float value = 1) { return machine_.Set(name, type, value); }

    std::vector<std::string> raised;

private:
    GraphRef graph_;
    StateMachine machine_;
};

AnimatorState State(std::string name, float length = 1, ClipWrap wrap = ClipWrap::Loop,
                    std::vector<AnimatorTransition> transitions = {}) {
    return {.name = name, .clip = Timed(name, length, wrap), .transitions = std::move(transitions)};
}

TEST(StateMachine, StartsInTheDefaultStateBeforeAnyAdvance) {
    Machine machine({.layers = {{.states = {State("Idle"), State("Walk")}, .default_state = "Walk"},
                                {.name = "Face", .states = {State("Blink")}}}});
    EXPECT_EQ(machine->CurrentState(0), "Walk");
    EXPECT_EQ(machine->CurrentState(1), "Blink");
    EXPECT_EQ(machine->NormalisedTime(0), 0);
    EXPECT_FALSE(machine->InTransition(0));
    EXPECT_EQ(machine->CurrentState(2), "");
}

TEST(StateMachine, FindsEachOfManyParametersByNameAndNoOther) {
    // Enough to grow the name table a few times, with names that are prefixes of one another.
    AnimatorGraph graph{.layers = {{.states = {State("Idle")}}}};
    std::string name;
    for (int i = 0; i < 40; ++i) {
        name += static_cast<char>('a' + i % 26);
        graph.parameters.push_back({name, ParameterType::Float, static_cast<float>(i)});
    }
    const auto compiled = CompiledGraph::For(std::make_shared<AnimatorGraph>(graph));
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(compiled->ParameterIndex(graph.parameters[i].name), i);
        EXPECT_EQ(compiled->parameters()[i].initial, static_cast<float>(i));
    }
    // The long name is the longest real one with an x added, so a lookup that compared just the
    // shorter length would wrongly find it.
    for (const std::string_view absent : {"", "b", "A", "abcdefghijklmnopqrstuvwxyzabcdefghijklmnx"})
        EXPECT_EQ(compiled->ParameterIndex(absent), -1) << absent;
}

TEST(StateMachine, TriggerStaysSetUntilATransitionTakesIt) {
    // No parameters are declared: the conditions bring Jump and Ground into being with their
    // types, which is why Set succeeds.
    Machine machine(
        {.layers = {{.states = {State("Idle", 1, ClipWrap::Loop,
                                      {{.to = "Jump",
                                        .conditions = {Condition::Trigger("Jump"), Condition::Bool("Ground")},
                                        .duration = 0}}),
                                State("Jump")}}}});
    ASSERT_TRUE(machine.Set("Jump", ParameterType::Trigger));
    machine.Run(0.5f);
    EXPECT_EQ(machine->CurrentState(0), "Idle");
    EXPECT_EQ(machine->Get("Jump", ParameterType::Bool), 1) << "still latched while the bool holds it back";

    machine.Set("Ground", ParameterType::Bool);
    machine.Advance(0.1f);
    EXPECT_EQ(machine->CurrentState(0), "Jump");
    EXPECT_EQ(machine->Get("Jump", ParameterType::Trigger), 0) << "consumed by the transition";
}

TEST(StateMachine, ResetTriggerCancelsIt) {
    Machine machine({.layers = {{.states = {State("Idle", 1, ClipWrap::Loop,
                                                  {{.to = "Wave", .conditions = {Condition::Trigger("Wave")}}}),
                                            State("Wave")}}}});
    machine.Set("Wave", ParameterType::Trigger, 1);
    machine.Set("Wave", ParameterType::Trigger, 0);
    machine.Run(1);
    EXPECT_EQ(machine->CurrentState(0), "Idle");
}

TEST(StateMachine, ExitTimes) {
    struct Case {
        const char* name;
        ClipWrap wrap;
        float exit;
        float go_at;  // when the bool is set; 0 for a transition with no conditions
        float left_at;
    };
    // The clip lasts one second, so exit times equal seconds. In the third case Go is set at frame
    // 6 (0.75 s), when 0.5 has passed; an exit below 1 comes round in each loop, so the state is
    // left at 1.5. In the fourth Go is set at frame 20 (2.5 s), and as an exit of 2 stays passed,
    // that same step leaves.
    const Case cases[] = {
        {"plain exit", ClipWrap::Once, 0.75f, 0, 0.75f},
        {"at the end of a clip that holds", ClipWrap::Once, 1, 0, 1.0f},
        {"a late condition waits for the next loop", ClipWrap::Loop, 0.5f, 0.65f, 1.5f},
        {"from 1 up it holds once passed", ClipWrap::Loop, 2, 2.45f, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimatorTransition out{.to = "B", .exit_time = c.exit, .duration = 0};
        if (c.go_at > 0) out.conditions = {Condition::Bool("Go")};
        Machine machine({.layers = {{.states = {State("A", 1, c.wrap, {out}), State("B")}}}});
        float left = -1;
        // Steps that add up exactly in binary, so that landing on an exit time is exact.
        constexpr float kStep = 0.125f;
        for (int frame = 1; frame <= 40 && left < 0; ++frame) {
            if (c.go_at > 0 && frame * kStep > c.go_at) machine.Set("Go", ParameterType::Bool);
            machine.Advance(kStep);
            if (machine->CurrentState(0) == "B") left = frame * kStep;
        }
        EXPECT_NEAR(left, c.left_at, 0.01f);
    }
}

TEST(StateMachine, CrossFadeBlendsAndEnds) {
    Machine machine({.layers = {{.states = {State("A", 2, ClipWrap::Loop,
                                                  {{.to = "B",
                                                    .conditions = {Condition::Trigger("Go")},
                                                    .duration = 0.25f,
                                                    .fixed_duration = false}}),
                                            State("B")}}}});
    machine.Set("Go", ParameterType::Trigger);
    // The step that takes the trigger starts the fade at zero and adds none of its own 0.1 s, so
    // the next 0.2 s give B a weight of 0.2 / 0.5 = 0.4.
    machine.Advance(0.1f);
    EXPECT_TRUE(machine->InTransition(0));
    EXPECT_EQ(machine->CurrentState(0), "A");
    EXPECT_EQ(machine->NextState(0), "B");

    machine.Advance(0.2f);  // 0.2 of a fade of 0.25 lengths of a 2 s state
    const auto sources = machine->Sources(0);
    EXPECT_NEAR(sources[0].weight, 0.6f, 1e-4f);
    EXPECT_NEAR(sources[1].weight, 0.4f, 1e-4f);
    EXPECT_EQ(sources[1].clip->name(), "B");

    // Completes the 0.5 s. B has been playing since the fade began, 0.2 + 0.3 s of its one second,
    // and keeps that time when it becomes current.
    machine.Advance(0.3f);
    EXPECT_FALSE(machine->InTransition(0));
    EXPECT_EQ(machine->CurrentState(0), "B");
    EXPECT_NEAR(machine->NormalisedTime(0), 0.5f, 1e-4f);
}

TEST(StateMachine, AnyStateTransitions) {
    const auto graph = [](bool to_self) {
        return AnimatorGraph{
            .layers = {{
                .states = {State("Idle"), State("Hit", 1, ClipWrap::Once)},
                .any_state =
                    {{.to = "Hit", .conditions = {Condition::Trigger("Hit")}, .duration = 0, .to_self = to_self}},
            }}};
    };
    Machine restarts(graph(true));
    restarts.Set("Hit", ParameterType::Trigger);
    restarts.Advance(0.1f);
    EXPECT_EQ(restarts->CurrentState(0), "Hit");
    restarts.Run(0.5f);
    restarts.Set("Hit", ParameterType::Trigger);
    // The clip moves on first and the transition is taken after it, so the restarted state stands
    // at 0 and not at 0.1.
    restarts.Advance(0.1f);
    EXPECT_NEAR(restarts->NormalisedTime(0), 0, 1e-5f) << "started again";

    Machine stays(graph(false));
    stays.Set("Hit", ParameterType::Trigger);
    stays.Advance(0.1f);
    stays.Run(0.5f);
    stays.Set("Hit", ParameterType::Trigger);
    stays.Advance(0.1f);
    EXPECT_NEAR(stays->NormalisedTime(0), 0.6f, 1e-4f);
    EXPECT_EQ(stays->Get("Hit", ParameterType::Trigger), 1) << "not taken, so still set";
}

TEST(StateMachine, AnyStateInterruptsACrossFadeFromAFrozenPose) {
    Machine machine({.layers = {{
                         .states = {State("A", 1, ClipWrap::Loop,
                                          {{.to = "B", .conditions = {Condition::Trigger("B")}, .duration = 1}}),
                                    State("B"), State("C")},
                         .any_state = {{.to = "C", .conditions = {Condition::Trigger("C")}, .duration = 1}},
                     }}});
    machine.Set("B", ParameterType::Trigger);
    machine.Advance(0.1f);
    machine.Advance(0.4f);
    // The fade from A to B is 0.4 s into its one second here. Interrupting it makes B the state
    // being left, with a snapshot as the first source of the new fade.
    machine.Set("C", ParameterType::Trigger);
    machine.Advance(0.1f);
    EXPECT_TRUE(machine->Freezes(0));
    EXPECT_EQ(machine->CurrentState(0), "B");
    EXPECT_EQ(machine->NextState(0), "C");
    EXPECT_TRUE(machine->Sources(0)[0].snapshot);
    machine.Run(1);
    EXPECT_EQ(machine->CurrentState(0), "C");
    EXPECT_FALSE(machine->InTransition(0));
}

TEST(StateMachine, EventsOnceEachAcrossLoopsAndJumps) {
    const auto run = [](ClipWrap wrap, std::initializer_list<float> steps) {
        Machine machine({.layers = {{.states = {{.name = "S", .clip = Timed("S", 1, wrap, {0, 0.5f})}}}}});
        for (float step : steps) machine.Advance(step);
        return machine.raised;
    };
    using Names = std::vector<std::string>;
    // Five quarters reach 1.25: the event at 0 is raised by the first step and again when the clip
    // loops, the one at 0.5 once, though a step ends exactly on it.
    EXPECT_EQ(run(ClipWrap::Loop, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f}), (Names{"S@0", "S@0.5", "S@0"}));
    // A single step over 2.2 lengths raises what it jumps across in order: at 0, 0.5, 1, 1.5 and
    // 2.
    EXPECT_EQ(run(ClipWrap::Loop, {2.2f}), (Names{"S@0", "S@0.5", "S@0", "S@0.5", "S@0"}));
    EXPECT_EQ(run(ClipWrap::Loop, {0.1f, 0, 0, 0.1f}), (Names{"S@0"}));
    EXPECT_EQ(run(ClipWrap::Once, {0.6f, 0.6f, 3}), (Names{"S@0", "S@0.5"}));
}

TEST(StateMachine, HoursOfLoopingStayPrecise) {
    Machine machine({.layers = {{.states = {{.name = "Idle", .clip = Timed("Idle", 1, ClipWrap::Loop, {0.25f})}}}}});
    // 10001 steps of 0.5 s make 5000.5 loops. The event at 0.25 falls in each of the 5000 whole
    // ones and in the half at the end, hence 5001.
    for (int i = 0; i < 10001; ++i) machine.Advance(0.5f);
    EXPECT_EQ(machine.raised.size(), 5001u);
    // Less than the 5000.5 played, so whole loops have been dropped and the fraction kept. A float
    // that went on growing would have ever fewer bits for the fraction.
    EXPECT_LT(machine->NormalisedTime(0), 4097);
    EXPECT_NEAR(std::fmod(machine->NormalisedTime(0), 1.f), 0.5f, 1e-4f);
    // A step that is not a number has to be ignored: added in, it would turn the time into NaN for
    // good.
    machine.Advance(std::numeric_limits<float>::quiet_NaN());
    EXPECT_NEAR(std::fmod(machine->NormalisedTime(0), 1.f), 0.5f, 1e-4f);
}

TEST(StateMachine, AStateBeingLeftRaisesNoMoreEvents) {
    Machine machine({.layers = {{.states = {{.name = "A",
                                             .clip = Timed("A", 1, ClipWrap::Loop, {0.9f}),
                                             .transitions = {{.to = "B", .exit_time = 0.5f, .duration = 1}}},
                                            {.name = "B", .clip = Timed("B", 4, ClipWrap::Loop, {0.2f})}}}}});
    // A is left at 0.5 s and would reach its event 0.4 s into the fade, while B passes 0.2 in the
    // same fade. B gets to about 1.5 of its 4 s, so it does not loop and raise its event twice.
    machine.Run(2);
    EXPECT_EQ(machine.raised, (std::vector<std::string>{"B@0.2"}));
}

TEST(StateMachine, PlayAndCrossFadeFromCode) {
    Machine machine({.layers = {{.states = {State("A"), State("B", 2)}}, {.name = "Top", .states = {State("C")}}}});
    machine.Run(0.5f);
    // A layer of -1 searches the layers for the state, and leaving out the start time lets a state
    // that is already current carry on.
    ASSERT_TRUE(machine->Play("A", -1, std::nullopt));
    EXPECT_NEAR(machine->NormalisedTime(0), 0.5f, 1e-4f) << "the current state goes on";
    ASSERT_TRUE(machine->Play("A", 0, 0.f));
    EXPECT_EQ(machine->NormalisedTime(0), 0);
    // The start time is in lengths, not seconds: B lasts 2 s and still reports 0.25. Play takes
    // effect at once, with no Advance between.
    ASSERT_TRUE(machine->Play("B", -1, 0.25f));
    EXPECT_NEAR(machine->NormalisedTime(0), 0.25f, 1e-4f);
    EXPECT_TRUE(machine->Play("C", -1, std::nullopt));
    EXPECT_FALSE(machine->Play("C", 0, std::nullopt));
    EXPECT_FALSE(machine->Play("Nowhere", -1, std::nullopt));

    ASSERT_TRUE(machine->CrossFade("A", -1, 0.5f, 0));
    EXPECT_TRUE(machine->InTransition(0));
    machine->Play("B", 0, std::nullopt);
    EXPECT_FALSE(machine->InTransition(0)) << "Play ends a cross-fade";
}

TEST(StateMachine, SpeedTimesItsParameter) {
    Machine machine(
        {.parameters = {{.name = "Pace", .type = ParameterType::Float, .initial = 0.5f}},
         .layers = {
             {.states = {
                  {.name = "Run", .clip = Timed("Run", 2, ClipWrap::Loop), .speed = 2, .speed_parameter = "Pace"}}}}});
    // Speed 2 times Pace 0.5 plays at 1, so one second is half of the 2 s clip. With Pace at 2 the
    // next second plays 4 s of it, two more lengths, and the loops completed count in the 2.5.
    machine.Run(1);
    EXPECT_NEAR(machine->NormalisedTime(0), 0.5f, 1e-4f);
    machine.Set("Pace", ParameterType::Float, 2);
    machine.Run(1);
    EXPECT_NEAR(machine->NormalisedTime(0), 2.5f, 1e-4f);
}

TEST(StateMachine, ConditionsOnNumbers) {
    Machine machine({.layers = {{.states = {State("Idle", 1, ClipWrap::Loop,
                                                  {{.to = "Run", .conditions = {Condition::Greater("Speed", 2)}},
                                                   {.to = "Dance", .conditions = {Condition::Equals("Mood", 3)}}}),
                                            State("Run"), State("Dance")}}}});
    EXPECT_FALSE(machine.Set("Speed", ParameterType::Int, 5)) << "declared a float by its condition";
    machine.Set("Speed", ParameterType::Float, 2);
    machine.Set("Mood", ParameterType::Int, 2);
    machine.Run(0.3f);
    EXPECT_EQ(machine->CurrentState(0), "Idle");
    machine.Set("Mood", ParameterType::Int, 3);
    machine.Run(0.3f);
    // Dance is still the next state because the default fade outlasts the two steps after the one
    // that took the transition.
    EXPECT_EQ(machine->NextState(0), "Dance");
}

TEST(StateMachine, ATransitionNotTakenIsTestedAgainOnceItsStateOrAParameterChanges) {
    Machine machine({.layers = {{.states = {State("Idle", 1, ClipWrap::Loop,
                                                  {{.to = "Run", .conditions = {Condition::Greater("Speed", 2)}}}),
                                            State("Walk", 1, ClipWrap::Loop,
                                                  {{.to = "Idle", .conditions = {Condition::Less("Speed", 1)}}}),
                                            State("Run")}}}});
    // Idle's condition is tested and fails here. Speed has not been set and reads 0, which is what
    // lets Walk be left as soon as it is played, 0 being below 1.
    machine.Run(0.3f);
    ASSERT_EQ(machine->CurrentState(0), "Idle");
    machine->Play("Walk", 0, 0);
    machine.Advance(0.1f);
    EXPECT_EQ(machine->NextState(0), "Idle") << "the state played is left at once, the parameters unchanged";
    machine.Run(0.5f);
    machine.Set("Speed", ParameterType::Float, 0);
    machine.Run(0.3f);
    EXPECT_EQ(machine->CurrentState(0), "Idle");
    machine.Set("Speed", ParameterType::Float, 3);
    machine.Advance(0.1f);
    EXPECT_EQ(machine->NextState(0), "Run");
}

// Inside a running engine, so that the lines logged go with it when it shuts down.
class StateMachineLog : public EngineTest {};

TEST_F(StateMachineLog, GraphMistakesAreReportedAndLeftOut) {
    // The transition to Nowhere would leave A at 0.1 s if it were kept, and the one to B has
    // neither an exit time nor a condition to set it off. With no state called Missing, the layer
    // falls back on its first.
    log.ExpectError("goes to 'Nowhere'");
    log.ExpectError("no default state 'Missing'");
    Machine machine(
        {.layers = {{.states = {State("A", 1, ClipWrap::Loop, {{.to = "Nowhere", .exit_time = 0.1f}, {.to = "B"}}),
                                State("B")},
                     .default_state = "Missing"}}});
    EXPECT_TRUE(log.Has("never fires"));
    EXPECT_EQ(machine->CurrentState(0), "A");
    machine.Run(2);
    EXPECT_EQ(machine->CurrentState(0), "A");
}

}  // namespace
}  // namespace tests
