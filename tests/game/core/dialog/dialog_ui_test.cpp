/*
 * Plays dialogs on a hand-built bubble and checks which buttons show, which callbacks run and how
 * fast the text types. Open sets the lines and then activates the bubble with callbacks that Count
 * turns into counters, and Tap presses the buttons. Continue steps through the lines and finishes
 * after the last one, unless both answers were given, in which case accept and decline take its
 * place. The counters belong to the fixture, so they add up over the dialogs of one test unless it
 * resets them.
 */
#include "game/core/dialog/dialog_ui.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/hud/ui_system.h"
#include "tests/game/support/hud_fixture.h"

namespace tests {
namespace {

using game::DialogUI;
using State = DialogUI::DIALOG_STATE;
using Menu = game::UISystem::MENU_STATE;

class DialogTest : public HudTest {
protected:
    DialogTest() {
        // The menu state is static and outlives a fixture, so a value left by an earlier test
        // would otherwise carry over into this one.
        game::UISystem::currentMenuState = Menu::NONE;
        engine::BuildObject("Canvas", [this](Object& canvas) {
            MakeCanvas(canvas);
            Object& root = Box(canvas, "Dialog", {0, 0}, {1280, 720});
            bubble = &root.Add<DialogUI>();
            Object& shape = Box(root, "Bubble", {0, 0}, {1280, 300});
            bubble->m_dialogBubble = shape;
            bubble->m_dialogText = &shape.AddChild("Line").Add<engine::Text>();
            bubble->m_characterNameText = &shape.AddChild("Name").Add<engine::Text>();
            bubble->m_namePlaceholderImage = &shape.AddChild("NamePlate").Add<engine::Image>();
            bubble->m_continueButton = AddButton(shape, "Continue", {1000, 40}, {120, 100});
            // The row covers the same area as the bubble, but the buttons stand apart: accept
            // spans x 600 to 720, decline 800 to 920 and continue 1000 to 1120, so a tap on one
            // cannot land on another.
            Object& row = Box(shape, "Choice", {0, 0}, {1280, 300});
            bubble->m_acceptDeclineCont = row;
            bubble->m_acceptButton = AddButton(row, "Accept", {600, 40}, {120, 100});
            bubble->m_declineButton = AddButton(row, "Decline", {800, 40}, {120, 100});
            bubble->m_adAcceptIcon = row.AddChild("AdIcon");
        });
        RunFrames();
    }
    // The callback holds a reference, so the counter must live as long as the callback can still
    // be run.
    DialogUI::OnDialogFinished Count(int& counter) {
        return {engine::kNoOwner, [&counter] { ++counter; }};
    }
    // A missing answer becomes an empty callback, and the choice row depends on both being
    // present. An empty finished callback does not clear one that an earlier dialog left stored.
    void Open(std::vector<std::string> lines, bool accept, bool decline, DialogUI::OnDialogFinished finished = {}) {
        bubble->SetDialogTexts("Baker", std::move(lines));
        bubble->SetDialogUIActive(true, nullptr, std::move(finished),
                                  accept ? Count(accepted) : DialogUI::DialogAccept(),
                                  decline ? Count(declined) : DialogUI::DialogDecline(), false);
    }
    bool ChoiceShown() const { return bubble->m_acceptDeclineCont->IsActive(); }
    bool ContinueShown() const { return bubble->m_continueButton->object().IsActive(); }
    std::string Line() const { return bubble->m_dialogText->GetText(); }

    Ref<DialogUI> bubble;
    int accepted = 0, declined = 0, finished = 0;
};

TEST_F(DialogTest, TheChoiceRowShowsOnTheLastLineOnlyWhenBothAnswersAreGiven) {
    struct Case {
        int lines;
        bool accept, decline;
    };
    for (const Case c : {Case{1, true, true}, Case{3, true, true}, Case{2, true, false}, Case{1, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.lines << " lines " << c.accept << c.decline);
        finished = 0;
        Open(std::vector<std::string>(c.lines, "Hello there"), c.accept, c.decline, Count(finished));
        const bool choice = c.accept && c.decline;
        for (int line = 1; line < c.lines; ++line) {
            EXPECT_FALSE(ChoiceShown());
            EXPECT_TRUE(ContinueShown());
            Tap(bubble->m_continueButton);
        }
        EXPECT_EQ(ChoiceShown(), choice);
        EXPECT_EQ(ContinueShown(), !choice);
        if (!choice) {
            Tap(bubble->m_continueButton);
            EXPECT_EQ(finished, 1);
        } else {
            // Continue is hidden here, so the dialog is closed from code and its finished callback
            // does not run. The next case's callback replaces it: if both were kept, a later count
            // would be 2 and not 1.
            bubble->SetDialogUIActive(false, nullptr, {}, {}, {}, false);
        }
        RunFrames();
        EXPECT_EQ(bubble->state, State::DISABLED);
        EXPECT_EQ(game::UISystem::currentMenuState, Menu::NONE);
    }
}

TEST_F(DialogTest, AcceptLeavesTheBubbleOpenAndDeclineFinishesIt) {
    Open({"Want a cake?"}, true, true, Count(finished));
    EXPECT_EQ(game::UISystem::currentMenuState, Menu::DIALOG);
    Tap(bubble->m_acceptButton);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(bubble->state, State::ACTIVE);
    // Accept ran its callback without ending the dialog, so the same bubble can still be declined.
    Tap(bubble->m_declineButton);
    EXPECT_EQ(declined, 1);
    EXPECT_EQ(finished, 1) << "decline finishes, with the finished callback";
    EXPECT_EQ(accepted, 1);
    RunFrames();
    EXPECT_EQ(bubble->state, State::DISABLED);
}

TEST_F(DialogTest, AFinishedCallbackOutlivesAnOtherCloseAndIsRunOnce) {
    Open({"One"}, false, false, Count(finished));
    bubble->SetDialogUIActive(false, nullptr, {}, {}, {}, true);  // a mission moves on
    EXPECT_EQ(finished, 0);
    // Opening with an empty callback keeps the one stored for the first dialog. The tap runs it
    // and uses it up, which is why the third dialog leaves the count at 1.
    Open({"Two"}, false, false);
    Tap(bubble->m_continueButton);
    EXPECT_EQ(finished, 1) << "the stored callback runs with the next dialog";
    Open({"Three"}, false, false);
    Tap(bubble->m_continueButton);
    EXPECT_EQ(finished, 1);

    // One that opens the next dialog with its own leaves that one without.
    int second = 0;
    // The callback opens Five while Four is still finishing. Five stays open, but the callback
    // given with it is lost in that finish, so second is still 0 after Five is tapped through.
    Open({"Four"}, false, false, {engine::kNoOwner, [&] { Open({"Five"}, false, false, Count(second)); }});
    Tap(bubble->m_continueButton);
    EXPECT_EQ(bubble->state, State::ACTIVE);
    Tap(bubble->m_continueButton);
    EXPECT_EQ(second, 0);
}

TEST_F(DialogTest, TheFirstLineWaitsThenEveryLineTypesALetterAFrame) {
    const std::string line = "Thirty letters in this line!!!";
    ASSERT_EQ(line.size(), 30u);
    // A marker text, so that clearing the line or typing too early would be noticed.
    bubble->m_dialogText->SetText("old");
    Open({line, "Bye"}, false, false);
    RunFrames(4);
    EXPECT_EQ(Line(), "old") << "untouched until the first typing step";
    // The fifth frame is the first typing step and shows two letters. Each later frame adds one: 2
    // + 27 = 29, then 30.
    RunFrames(1);
    EXPECT_EQ(Line(), "Th");
    RunFrames(27);
    EXPECT_EQ(Line(), line.substr(0, 29));
    RunFrames(1);
    EXPECT_EQ(Line(), line);
    Tap(bubble->m_continueButton);  // the release frame types once more
    EXPECT_EQ(Line(), "By");
    RunFrames(1);
    EXPECT_EQ(Line(), "Bye");

    // Letters of more than one byte are never split.
    Open({"Ünï"}, false, false);
    // In UTF-8 these three letters take 2 + 1 + 2 = 5 bytes, so counting bytes and counting
    // letters give different steps. At the pace above they need six frames, so ten are enough.
    RunFrames(10);
    EXPECT_EQ(Line(), "Ünï");
}

TEST_F(DialogTest, AnAdOfferHidesDeclineUntilTheNextOffer) {
    bubble->SetAsAdOffer(true);
    EXPECT_TRUE(bubble->m_adAcceptIcon->IsActiveSelf());
    // Ending the offer hides the ad icon but does not bring decline back. Both answers are given,
    // so the row shows, with accept alone in it.
    bubble->SetAsAdOffer(false);
    Open({"A gift?"}, true, true);
    EXPECT_TRUE(ChoiceShown());
    EXPECT_TRUE(bubble->m_acceptButton->object().IsActive());
    EXPECT_FALSE(bubble->m_declineButton->object().IsActive());
    EXPECT_FALSE(bubble->m_adAcceptIcon->IsActiveSelf());
}

}  // namespace
}  // namespace tests
