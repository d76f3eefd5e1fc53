/*
 * Leads the tutorial hole over three buttons and checks where it comes to rest, using the offset
 * and radius written to the fill material. SetTutorialFillActive takes the targets in order, and a
 * tap on the current one sends the hole to the next after a short wait. The tests reach the
 * tutorial through its static instance, which is there once Init has run.
 */
#include "game/core/dialog/tutorial_ui.h"

#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/hud/ui_system.h"
#include "tests/game/support/hud_fixture.h"

namespace tests {
namespace {

using game::TutorialUI;
using Menu = game::UISystem::MENU_STATE;

class TutorialTest : public HudTest {
protected:
    TutorialTest() {
        game::UISystem::currentMenuState = Menu::NONE;
        engine::BuildObject("Canvas", [this](Object& canvas) {
            MakeCanvas(canvas);
            // 256 px wide at 1280x720, so the hole is a fifth of the width.
            first = AddButton(canvas, "Build", {64, 64}, {256, 256});
            second = AddButton(canvas, "Shop", {1024, 464}, {128, 128});
            other = AddButton(canvas, "Elsewhere", {600, 300}, {100, 100});
            third = AddButton(canvas, "Map", {64, 500}, {64, 64});
            Object& overlay = canvas.AddChild("Tutorial");
            auto& tutorial = overlay.Add<TutorialUI>();
            tutorial.m_fill = overlay.AddChild("Fill");
            tutorial.m_tutorialFillMaterial = std::make_shared<engine::Material>();
        });
        RunFrames();
    }
    // The offset is kept in the red and green channels of a colour, as fractions of the canvas
    // width and height.
    static Vec2 Offset() {
        const engine::Color c = TutorialUI::itself->m_tutorialFillMaterial->GetColor("_Offset");
        return {c.r, c.g};
    }
    static float Radius() { return TutorialUI::itself->m_tutorialFillMaterial->GetFloat("_Radius"); }

    Ref<engine::Button> first, second, other, third;
};

TEST_F(TutorialTest, TheHoleGlidesToEachTappedTargetAndStopsAtTheLast) {
    TutorialUI::Init();
    ASSERT_TRUE(TutorialUI::itself);
    EXPECT_FALSE(TutorialUI::itself->m_fill->IsActiveSelf());
    TutorialUI::itself->SetTutorialFillActive({first->object(), second->object(), third->object()}, true);
    EXPECT_TRUE(TutorialUI::tutorialIsEnabled);
    EXPECT_EQ(game::UISystem::currentMenuState, Menu::TUTORIAL);
    RunSeconds(0.5);
    // The first button's centre is 64 + 256 / 2 = 192 on both axes, divided by 1280 for x and by
    // 720 for y. The radius is the button's width over the canvas width, 256 / 1280 = 0.2.
    EXPECT_NEAR(Offset().x, 192.f / 1280, 1e-4);
    EXPECT_NEAR(Offset().y, 192.f / 720, 1e-4);
    EXPECT_NEAR(Radius(), 0.2f, 1e-4);

    Tap(other);
    RunSeconds(0.5);
    EXPECT_NEAR(Offset().x, 192.f / 1280, 1e-4) << "a tap elsewhere never advances";

    // Two taps inside the wait advance once.
    Tap(first);
    Tap(first);
    RunSeconds(0.1);
    RunFrames(3);
    const Vec2 halfway = Offset();
    // Had both taps counted, the hole would be heading for the third target, whose centre at x 96
    // lies left of the first. A value between 192 and 1088 shows it on its way to the second.
    EXPECT_GT(halfway.x, 192.f / 1280);
    EXPECT_LT(halfway.x, 1088.f / 1280);
    RunSeconds(0.5);
    EXPECT_NEAR(Offset().x, 1088.f / 1280, 1e-4);
    EXPECT_NEAR(Offset().y, 528.f / 720, 1e-4);
    EXPECT_NEAR(Radius(), 0.1f, 1e-4);

    Tap(second);
    RunSeconds(0.5);
    EXPECT_NEAR(Offset().x, 96.f / 1280, 1e-4);
    Tap(third);
    RunSeconds(0.5);
    EXPECT_NEAR(Offset().x, 96.f / 1280, 1e-4) << "the last target holds";
    EXPECT_NEAR(Radius(), 0.05f, 1e-4);

    // Set by hand so that the NONE expected below must come from the closing call.
    game::UISystem::currentMenuState = Menu::TUTORIAL;
    TutorialUI::itself->SetTutorialFillActive({}, false);
    EXPECT_FALSE(TutorialUI::tutorialIsEnabled);
    EXPECT_FALSE(TutorialUI::itself->m_fill->IsActiveSelf());
    EXPECT_EQ(game::UISystem::currentMenuState, Menu::NONE);
}

}  // namespace
}  // namespace tests
