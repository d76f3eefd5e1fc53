/*
 * Checks clips as plain data, without an engine or an animator: how tracks evaluate, how length
 * and event order follow from what is added, and when a clip counts as still.
 */
#include "engine/animation/clip.h"

#include <gtest/gtest.h>

namespace tests {
namespace {

using namespace engine;

// The new value starts exactly at its key: 0.49 still gives 1 and 0.5 gives 0.1. Times before the
// first key take its value and times after the last keep the last one, even though the curve
// itself is linear.
TEST(Clip, StepTracksHoldEachKey) {
    Clip clip("Blink");
    clip.Key("Eyes", Channel::ScaleY, Curve::Linear({{0.2f, 1}, {0.5f, 0.1f}, {0.6f, 1}}), Interpolation::Step)
        .Active("Lid", {{0, 0}, {0.5f, 1}});
    const Track& scale = clip.tracks()[0];
    struct Case {
        float time, value;
    };
    for (const Case& c : {Case{0, 1}, Case{0.49f, 1}, Case{0.5f, 0.1f}, Case{0.59f, 0.1f}, Case{0.6f, 1}, Case{9, 1}}) {
        EXPECT_EQ(scale.Evaluate(c.time), c.value) << c.time;
    }
    const Track& lid = clip.tracks()[1];
    EXPECT_EQ(lid.interpolation, Interpolation::Step);
    EXPECT_EQ(lid.Evaluate(0.25f), 0) << "activity never blends between keys";
    EXPECT_EQ(lid.Evaluate(0.5f), 1);
}

TEST(Clip, LengthAndEvents) {
    Clip clip("Swing", ClipWrap::Loop);
    EXPECT_EQ(clip.Length(), Clip::kMinLength);
    clip.Rotation("Arm", {}, Curve::Linear({{0, 0}, {0.8f, 90}}), {});
    EXPECT_EQ(clip.tracks().size(), 1u) << "empty curves key nothing";
    EXPECT_EQ(clip.tracks()[0].channel, Channel::RotationY);
    EXPECT_EQ(clip.Length(), 0.8f);

    // The event at 1.2 s lies past the last key at 0.8 s and stretches the clip. Events are sorted
    // by time, and the two at 0.3 s keep the order in which they were added.
    clip.Event({.time = 1.2f, .function = "Late"})
        .Event({.time = 0.3f, .function = "Whoosh"})
        .Event({.time = 0.3f, .function = "Grunt"});
    EXPECT_EQ(clip.Length(), 1.2f);
    std::vector<std::string> order;
    for (const ClipEvent& event : clip.events()) order.push_back(event.function);
    EXPECT_EQ(order, (std::vector<std::string>{"Whoosh", "Grunt", "Late"}));

    clip.SetLength(2);
    EXPECT_EQ(clip.Length(), 2);
    EXPECT_TRUE(clip.loops());
}

// Equal key values are not enough: under cubic interpolation a slope carries the curve away from 1
// between two keys of 1. Under stepping the same kind of slope has no effect.
TEST(Clip, AClipHoldsStillOnlyWhenEveryTrackDoes) {
    const struct {
        const char* what;
        Curve curve;
        Interpolation interpolation;
        bool still;
    } cases[] = {
        {"one key", Curve::Constant(3), Interpolation::Cubic, true},
        {"eased through one value", Curve::Smooth({{0, 2}, {0.5f, 2}, {1, 2}}), Interpolation::Cubic, true},
        {"stepping through one value", Curve({{0, 1, 4, 4}, {1, 1, 4, 4}}), Interpolation::Step, true},
        {"one value but sloped between", Curve({{0, 1, 0, 4}, {1, 1, 4, 0}}), Interpolation::Cubic, false},
        {"rising", Curve::Linear({{0, 0}, {1, 1}}), Interpolation::Cubic, false},
    };
    for (const auto& c : cases) {
        Clip clip("Test");
        // The first track is always still, so the second alone decides, and one moving track must
        // make the whole clip count as moving.
        clip.Key("", Channel::ScaleX, Curve::Constant(1)).Key("", Channel::PositionY, c.curve, c.interpolation);
        EXPECT_EQ(clip.tracks()[1].HoldsStill(), c.still) << c.what;
        EXPECT_EQ(clip.HoldsStill(), c.still) << c.what;
    }
}

}  // namespace
}  // namespace tests
