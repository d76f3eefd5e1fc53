// Tennis as a player in town meets it: locked in the chooser until the court has been visited, then chosen from it.
// The child lets the balls go until the hearts are gone, takes the offer of another one, drags under every ball to
// win, plays on from the podium against the next opponent, leaves that match through the pause panel, and chooses
// tennis again.

#include "engine/core/scenes.h"
#include "engine/ui/text.h"
#include "game/minigames/tennis/opponent.h"
#include "game/minigames/tennis/tennis.h"
#include "game/minigames/ui/lives_pop_up.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/journeys/support/minigame_play.h"

namespace tests {
namespace {

using Kestrune::SavedData;

class TennisFromTownJourney : public MiniGamePlay {};

TEST_F(TennisFromTownJourney, LivesOfferPlayOnWinNextOpponentPauseAndTennisAgain) {
    FreshInstallToTown();
    // Not visited yet: the button is locked and stays in town, and its padlock shakes at the tap.
    ASSERT_TRUE(ChooseFromTown("TennisGame"));
    Wait(0.1);
    const Ref<Object> padlock = Scenes::FindByName("TennisGame")->Find("Lock");
    ASSERT_TRUE(padlock);
    EXPECT_GT(padlock->LocalScale().x, 1.05f) << "the padlock did not answer the tap";
    Wait(1.5);
    EXPECT_FLOAT_EQ(padlock->LocalScale().x, 1) << "the padlock did not settle";
    EXPECT_EQ(ActiveScene(), kMainMap) << "a locked game opened";
    ASSERT_TRUE(Tap("MinigamesClose"));
    Wait(0.5);

    // The court visited once (its way from town, the sportsman, is not built): from then on it is unlocked.
    Quit();
    Launch({}, kTennis);
    WaitForPlay();
    EXPECT_EQ(SavedData::GetInt("TENNIS_MINIGAME_scene_unlocked"), 1);
    RelaunchToTown();

    ASSERT_TRUE(ChooseFromTown("TennisGame"));
    WaitForPlay();
    const std::string first = Tennis::itself->ReturnOpponent()->ReturnName();
    EXPECT_TRUE(IsOnScreen("TennisTutorial")) << "no hint how to move";

    // Every ball let go: the hearts run out, and with the ad services running the offer of one more comes.
    for (int ball = 0; ball < 12 && Hearts(PlayerBar()) > 0; ++ball) ASSERT_TRUE(MeetNextBall(false));
    ASSERT_EQ(Hearts(PlayerBar()), 0);
    ASSERT_TRUE(WaitUntil([] { return PopUpOpen(); }, 8)) << "no offer of another heart";
    EXPECT_TRUE(IsOnScreen("LivesPopUp"));
    EXPECT_EQ(Scenes::Find<game::LivesPopUp>()->message_text->GetText(), "Get more lives?");
    EXPECT_FALSE(IsOnScreen("TennisTutorial")) << "the drag hint stays under the offer";
    ASSERT_TRUE(AnswerPopUp(true));
    ASSERT_TRUE(WaitUntil([] { return !PopUpOpen(); }, 3));
    EXPECT_EQ(Hearts(PlayerBar()), 1) << "the offer gave no heart";
    ASSERT_TRUE(WaitUntil(Playing, 3)) << "play did not go on";
    EXPECT_TRUE(IsOnScreen("TennisTutorial")) << "the drag hint did not come back with play";
    EXPECT_FALSE(IsOnScreen("RoundText")) << "the lost point's word stays over play";

    // The revived player moves and wins.
    WinByDragging();
    EXPECT_EQ(Hearts(PlayerBar()), 1) << "a ball the player stood under was lost";

    // The podium: one step up, play on, and the next match is against someone else.
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kPodium; }, 10));
    ASSERT_TRUE(WaitUntil([] { return PopUpOpen(); }, 8)) << "no offer to play on";
    ASSERT_TRUE(AnswerPopUp(true));
    ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("VersusCanvas"); }, 4)) << "the next opponent was not announced";
    WaitForPlay();
    EXPECT_EQ(SavedData::GetInt("CurrentPlaceTennis"), 1);
    EXPECT_NE(Tennis::itself->ReturnOpponent()->ReturnName(), first);

    // Left through the pause panel: the game stands still under it, and home is the town.
    ASSERT_TRUE(WaitUntil([] { return Marker()->IsActive(); }, 10));
    LeaveThroughThePausePanel();

    // Chosen again from the chooser: a second match in a row, lost this time, ends on the podium and back in town.
    ASSERT_TRUE(ChooseFromTown("TennisGame"));
    WaitForPlay();
    for (int ball = 0; ball < 12 && Hearts(PlayerBar()) > 0; ++ball) ASSERT_TRUE(MeetNextBall(false));
    ASSERT_TRUE(WaitUntil([] { return PopUpOpen(); }, 8));
    ASSERT_TRUE(AnswerPopUp(false));
    GoOnFromThePodium();
    EXPECT_EQ(SavedData::GetInt("CurrentPlaceTennis"), 0) << "the ladder was not reset";
}

}  // namespace
}  // namespace tests
