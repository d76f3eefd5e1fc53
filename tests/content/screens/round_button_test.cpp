// The game's round buttons dip while held and come back up when let go, even when their screen goes meanwhile.

#include "content/screens/game_ui.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

namespace ui = content::game_ui;

class RoundButtonTest : public EngineTest {
protected:
    RoundButtonTest() : canvas(ui::Canvas("Screen")) {
        ui::RoundButton(canvas, "Go", {.size = {300, 200}}, ui::colors::kLeaf, "Go");
        RunFrames(2);
    }
    Vec2 Middle() const { return canvas.Find("Go")->Get<RectTransform>()->ScreenRect().Center(); }
    float FaceY() const { return canvas.Find("Go/Face")->Get<RectTransform>()->AnchoredPosition().y; }

    Object& canvas;
};

TEST_F(RoundButtonTest, APressDipsTheFaceAndTheReleaseLiftsIt) {
    InputFeed::TouchDown(0, Middle());
    RunFrames(2);
    EXPECT_FLOAT_EQ(FaceY(), -5);
    InputFeed::TouchUp(0, Middle());
    RunFrames(2);
    EXPECT_FLOAT_EQ(FaceY(), 0);
}

TEST_F(RoundButtonTest, AScreenThatGoesWhileTheButtonIsHeldGoesQuietly) {
    InputFeed::TouchDown(0, Middle());
    RunFrames(2);
    ASSERT_FLOAT_EQ(FaceY(), -5);
    Destroy(canvas);
    RunFrames(2);  // the log watch fails the test on the exception a dead part would raise
    InputFeed::TouchUp(0, {640, 360});
    RunFrames(2);
}

}  // namespace
}  // namespace tests
