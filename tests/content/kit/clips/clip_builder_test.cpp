/*
 * Checks that chained builder calls end up as the tracks, events, layers and transitions they
 * describe. A ClipBuilder converts to a finished clip, whose tracks are found by channel and
 * evaluated at chosen times. A GraphBuilder gathers layers until Build returns the graph, which is
 * read by index in the order things were added.
 */
#include "content/kit/clips/clip_builder.h"

#include <gtest/gtest.h>

#include "content/kit/clips/graph_builder.h"

namespace kit {
namespace {

using namespace engine;

// Takes the first track on the channel whatever its path. The reference points into the clip,
// which has to outlive it.
const Track& TrackOf(const Clip& clip, Channel channel) {
    for (const Track& track : clip.tracks()) {
        if (track.channel == channel) return track;
    }
    throw std::runtime_error("no track");
}

TEST(ClipBuilderTest, LoopsComeBackToTheirFirstKeyWithoutOvershooting) {
    const ClipRef clip = ClipBuilder("Swing", 1).Loop().Rotate("Arm", {{0, {0, 0, 0}}, {0.5f, {40, 0, 0}}});
    EXPECT_TRUE(clip->loops());
    EXPECT_FLOAT_EQ(clip->Length(), 1);
    const Track& x = TrackOf(*clip, Channel::RotationX);
    EXPECT_EQ(x.path, "Arm");
    EXPECT_NEAR(x.Evaluate(1), 0, 1e-5f);
    EXPECT_NEAR(x.Evaluate(0.5f), 40, 1e-4f);
    // A smooth curve through 0, 40 and 0 could swing past its keys between them, which the checks
    // at the keys alone would miss.
    for (float t = 0; t <= 1; t += 0.01f) {
        ASSERT_GE(x.Evaluate(t), -1e-3f) << t;
        ASSERT_LE(x.Evaluate(t), 40 + 1e-3f) << t;
    }
    // Through the loop's seam the motion carries on, rather than stopping dead at each end.
    const ClipRef bob =
        ClipBuilder("Bob", 1).Loop().Move("", {{0, {0, 0, 0}}, {0.25f, {0, 1, 0}}, {0.75f, {0, -1, 0}}});
    const Track& y = TrackOf(*bob, Channel::PositionY);
    // The keys run 0, 1, -1 and back to 0, so the motion is rising as it crosses the seam.
    EXPECT_GT(y.curve.keys().front().slope_out, 0);
    EXPECT_FLOAT_EQ(y.curve.keys().front().slope_out, y.curve.keys().back().slope_in);
}

TEST(ClipBuilderTest, ActivityStepsAndEventsKeepTheirTimes) {
    const ClipRef clip = ClipBuilder("Show", 1).Active("Star", {{0, false}, {0.4f, true}}).Event(0.4f, "Ding", "hi");
    const Track& active = TrackOf(*clip, Channel::Active);
    EXPECT_EQ(active.interpolation, Interpolation::Step);
    EXPECT_LT(active.Evaluate(0.39f), 0.5f);
    EXPECT_GT(active.Evaluate(0.41f), 0.5f);
    ASSERT_EQ(clip->events().size(), 1u);
    EXPECT_EQ(clip->events()[0].function, "Ding");
    EXPECT_EQ(clip->events()[0].text, "hi");
}

TEST(GraphBuilderTest, StatesAndTransitionsLandOnTheirLayers) {
    GraphBuilder graph;
    graph.Float("Speed");
    graph.Layer("Base")
        .State("Idle", nullptr)
        .State("Run", nullptr)
        .When("Idle", "Run", {Condition::Greater("Speed", 1)});
    graph.Layer("Face", {"Head"}).State("Open", nullptr).State("Shut", nullptr).After("Open", "Shut", 0.1f, 3);
    // A later feature adds to a layer that is already there.
    graph.Layer("Base").State("Dance", nullptr).FromAny("Dance", {Condition::Trigger("Dance")});
    const GraphRef built = graph.Build();
    // Asking for Base twice gives one layer, not two: it holds Idle and Run from the first call
    // and Dance from the second.
    ASSERT_EQ(built->layers.size(), 2u);
    EXPECT_EQ(built->layers[0].states.size(), 3u);
    EXPECT_EQ(built->layers[0].states[0].transitions.at(0).to, "Run");
    EXPECT_EQ(built->layers[1].mask, std::vector<std::string>{"Head"});
    // Of the two numbers given to After, 0.1 and 3, the second is the exit time.
    EXPECT_EQ(built->layers[1].states[0].transitions.at(0).exit_time, 3.f);
    EXPECT_FALSE(built->layers[0].any_state.at(0).to_self);
    // A transition to a state the layer lacks throws from When itself, before Build.
    EXPECT_THROW(graph.Layer("Base").When("Idle", "Nowhere", {}), std::logic_error);
}

}  // namespace
}  // namespace kit
