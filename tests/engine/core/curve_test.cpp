/*
 * Samples linear, smooth, constant and hand-sloped curves, and checks their values between the
 * keys and outside them.
 */
#include "engine/core/curve.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Curve, LinearClampsItsInputToTheKeys) {
    const Curve line = Curve::Linear({{0, 0}, {1, 10}, {3, 0}});
    struct Case {
        float time, value;
    };
    // Time 2 lies halfway from 10 down to 0, hence 5. Times -1 and 9 take the value of the nearest
    // end key.
    const Case cases[] = {{-1, 0}, {0, 0}, {0.25f, 2.5f}, {1, 10}, {2, 5}, {3, 0}, {9, 0}};
    for (const Case& c : cases) EXPECT_NEAR(line.Evaluate(c.time), c.value, 1e-5f) << c.time;
}

TEST(Curve, SmoothEasesAndNeverPassesAPoint) {
    const Curve ease = Curve::Smooth();
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);  // eases in
    // Uneven key spacing and a peak at 1.2 would make a careless spline bulge past its points.
    const Curve hill = Curve::Smooth({{0, 0}, {1, 1}, {1.5f, 1.2f}, {3, 0}});
    for (float t = 0; t <= 3; t += 0.01f) {
        const float value = hill.Evaluate(t);
        EXPECT_GE(value, -1e-5f) << t;
        EXPECT_LE(value, 1.2f + 1e-5f) << t;
        // The first stretch has a lower ceiling of its own, the key at 1, which the overall limit
        // of 1.2 would not test.
        if (t < 1) {
            EXPECT_LE(value, 1 + 1e-5f) << t;
        }
    }
}

TEST(Curve, ConstantEmptyAndFreeSlopes) {
    EXPECT_EQ(Curve::Constant(3).Evaluate(-5), 3);
    EXPECT_EQ(Curve::Constant(3).Evaluate(5), 3);
    EXPECT_EQ(Curve().Evaluate(1), 0);
    // Keys with steep slopes may overshoot: the output is not clamped.
    const Curve overshoot({{0, 0, 0, 8}, {1, 1, 0, 0}});
    EXPECT_GT(overshoot.Evaluate(0.5f), 1);
}

}  // namespace
}  // namespace engine
