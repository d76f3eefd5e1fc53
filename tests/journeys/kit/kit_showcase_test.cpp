#include "engine/core/scenes.h"
#include "tests/journeys/support/journey.h"

namespace tests {
namespace {

// Where the window test clicks "Yes!" at 1280x720, from the bottom left; this journey keeps the two in step.
constexpr Vec2 kAcceptAt{914, 111};

class KitShowcaseJourney : public Journey {};

TEST_F(KitShowcaseJourney, TappingYesPopsPipsDialogAwayAndSaysHello) {
    Launch();
    if (Scenes::ActiveName() != "KitShowcase") GTEST_SKIP() << "The game no longer opens with the kit showcase";
    Wait(1);  // the panel has popped in
    const auto accept = ScreenPositionOf("Accept");
    ASSERT_TRUE(accept);
    EXPECT_NEAR(accept->x, kAcceptAt.x, 1);
    EXPECT_NEAR(accept->y, kAcceptAt.y, 1);
    EXPECT_FALSE(IsOnScreen("Burst"));

    ASSERT_TRUE(Tap("Accept"));
    EXPECT_TRUE(IsOnScreen("Burst"));  // with the tap, not after the panel has gone
    Wait(0.5);
    EXPECT_FALSE(IsOnScreen("Dialog"));
    EXPECT_FALSE(IsOnScreen("Accept"));
    Wait(3);
    EXPECT_FALSE(IsOnScreen("Burst"));
}

TEST_F(KitShowcaseJourney, TappingNotNowClosesTheDialogToo) {
    Launch();
    if (Scenes::ActiveName() != "KitShowcase") GTEST_SKIP() << "The game no longer opens with the kit showcase";
    Wait(1);
    ASSERT_TRUE(Tap("Decline"));
    Wait(0.5);
    EXPECT_FALSE(IsOnScreen("Dialog"));
    EXPECT_TRUE(IsOnScreen("Burst"));
}

}  // namespace
}  // namespace tests
