// The kit showcase scene as a player meets it: taps land where its buttons are drawn.

#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_events.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

// Where the window test clicks "Yes!" at 1280x720, from the bottom left; this test keeps the two in step.
constexpr Vec2 kAcceptAt{914, 111};

class KitShowcaseTest : public EngineTest {
protected:
    KitShowcaseTest() {
        Relaunch(Scenes::IndexOf("KitShowcase"));
        RunSeconds(1);  // the panel has popped in
    }

    // The middle of a widget, when nothing covers it there.
    static std::optional<Vec2> Where(std::string_view name) {
        const Ref<Object> found = Scenes::FindByName(name);
        if (!found) return std::nullopt;
        const Vec2 middle = found->Get<RectTransform>()->ScreenRect().Center();
        const Ref<Object> hit = UiEvents::HitTest(middle);
        if (!hit || !hit->IsWithin(*found)) return std::nullopt;
        return middle;
    }
    void TapAt(Vec2 pixel) {
        InputFeed::TouchDown(0, pixel);
        RunFrames();
        InputFeed::TouchUp(0, pixel);
        RunFrames();
    }
    static bool Showing(std::string_view name) { return static_cast<bool>(Scenes::FindByName(name)); }
};

TEST_F(KitShowcaseTest, TappingYesPopsPipsDialogAwayAndSaysHello) {
    const auto accept = Where("Accept");
    ASSERT_TRUE(accept);
    EXPECT_NEAR(accept->x, kAcceptAt.x, 1);
    EXPECT_NEAR(accept->y, kAcceptAt.y, 1);
    EXPECT_FALSE(Showing("Burst"));

    TapAt(*accept);
    EXPECT_TRUE(Showing("Burst"));  // with the tap, not after the panel has gone
    RunSeconds(0.5);
    EXPECT_FALSE(Showing("Dialog"));
    EXPECT_FALSE(UiEvents::HitTest(*accept));  // nothing left to tap there
    RunSeconds(3);
    EXPECT_FALSE(Showing("Burst"));
}

TEST_F(KitShowcaseTest, TappingNotNowClosesTheDialogToo) {
    const auto decline = Where("Decline");
    ASSERT_TRUE(decline);
    TapAt(*decline);
    RunSeconds(0.5);
    EXPECT_FALSE(Showing("Dialog"));
    EXPECT_TRUE(Showing("Burst"));
}

}  // namespace
}  // namespace tests
