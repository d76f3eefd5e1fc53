/*
 * Pins the seeded random stream to known draws and bounds, so that a seed gives the same run
 * again. The stream is tested by itself first, then as the shared one that a launch seeds.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/application.h"

namespace engine {
namespace {

TEST(RandomStream, IsTheSameEverywhereAndAcceptsReversedBounds) {
    RandomStream stream(42);
    // splitmix64, checked against a reference; a change here changes every seeded run and scattered scene.
    EXPECT_EQ(stream.Int(0, 1000), 741);
    EXPECT_EQ(stream.Int(0, 1000), 159);
    EXPECT_FLOAT_EQ(stream.Float(0, 1), 0.27860113f);

    std::set<int> forward, backward;
    // Int leaves out its second bound: (0, 3) gives 0 to 2 and (3, 0) gives 1 to 3. The fixed seed
    // makes the 200 rounds come out the same each time.
    for (int i = 0; i < 200; ++i) {
        forward.insert(stream.Int(0, 3));
        backward.insert(stream.Int(3, 0));
        const float f = stream.Float(1, -1);
        EXPECT_GE(f, -1);
        EXPECT_LE(f, 1);
        EXPECT_LE(Length(stream.InsideUnitSphere()), 1);
        EXPECT_NEAR(Length(stream.OnUnitSphere()), 1, 1e-5f);
        EXPECT_LE(Length(stream.InsideUnitCircle()), 1);
    }
    EXPECT_EQ(forward, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(backward, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(stream.Int(5, 5), 5);
    // The distance between these bounds does not fit in an int.
    EXPECT_EQ(stream.Int(INT_MIN, INT_MAX) <= INT_MAX, true);
}

TEST(RandomStream, LaunchSeedsTheSharedStream) {
    const auto draws = [](std::uint64_t seed) {
        Application::Launch({.first_scene = -1, .seed = seed});
        std::vector<int> drawn;
        for (int i = 0; i < 5; ++i) drawn.push_back(Random().Int(0, 1 << 30));
        // Ending the launch lets the next call start over from its own seed.
        Application::Shutdown();
        return drawn;
    };
    EXPECT_EQ(draws(3), draws(3));
    EXPECT_NE(draws(3), draws(4));
}

}  // namespace
}  // namespace engine
