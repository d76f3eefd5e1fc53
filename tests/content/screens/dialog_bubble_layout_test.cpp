// The Mayor's talk on the map, from 4:3 to 21:9: the bubble either covers the bottom corners' buttons whole or
// leaves them clear, so that no sliver of them peeks out at its ends.

#include <fmt/format.h>

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/ui/rect_transform.h"
#include "game/core/dialog/dialog_ui.h"
#include "tests/journeys/support/mission_play.h"

namespace tests {
namespace {

class DialogBubbleLayoutTest : public MissionJourney {};

// To within rounding.
bool Within(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.01f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.Max().x <= outer.Max().x + kSlack &&
           inner.Max().y <= outer.Max().y + kSlack;
}

TEST_F(DialogBubbleLayoutTest, TheBubbleCoversTheCornerButtonsWholeOrLeavesThemClear) {
    // Beside the Mayor, who has the first mission's second step.
    ASSERT_TRUE(LaunchReturning({.position = Vec3{-8.5f, 0, 2}, .zoom = 3, .mission = {{0, 1}}}));
    Wait(2);
    const Ref<Object> mayor = Scenes::FindByName("Mayor");
    ASSERT_TRUE(mayor);
    TapWorld(*mayor, 0.6f);
    ASSERT_TRUE(WaitUntil([] { return Talking(); }, 15)) << "never got to the Mayor";
    const Ref<Object> bubble = game::DialogUI::itself->m_dialogBubble;
    for (const Vec2& shape : {Vec2{960, 720}, Vec2{1024, 768}, Vec2{1152, 720}, Vec2{1280, 720}, Vec2{1680, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
        Screen::Resize(static_cast<int>(shape.x), static_cast<int>(shape.y));
        Wait(0.5);
        ASSERT_TRUE(Talking());
        const Rect shown = bubble->Get<RectTransform>()->ScreenRect();
        EXPECT_TRUE(Within(shown, {0, 0, shape.x, shape.y})) << "the bubble runs off the screen";
        for (const char* name : {"minigamesUIToggle", "BuildToggleButton"}) {
            const Ref<Object> button = Scenes::FindByName(name);
            ASSERT_TRUE(button && button->IsActive()) << name << " is not on the map during the talk";
            // As drawn: its rim stands a few units out round its rectangle.
            const Rect rect = button->Get<RectTransform>()->ScreenRect();
            const float rim = 4 * shape.y / 720;
            const Rect drawn{rect.x - rim, rect.y - rim, rect.width + 2 * rim, rect.height + 2 * rim};
            EXPECT_TRUE(Within(drawn, shown) || !shown.Overlaps(drawn))
                << name << " peeks out from under the bubble, which spans " << shown.x << ".." << shown.x + shown.width
                << ", " << shown.y << ".." << shown.y + shown.height;
        }
    }
}

}  // namespace
}  // namespace tests
