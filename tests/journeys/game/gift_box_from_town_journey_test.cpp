// The gift-box game chosen from the town: one friend hides and is found after a wrong guess; the podium's play-on leads
// to a second round with two friends, each found at once; the coins are exactly what the guesses paid. Then the game
// is chosen again and left through the pause panel.

#include <string>

#include "engine/core/scenes.h"
#include "game/minigames/gift_box/zum_zum.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/journeys/support/minigame_play.h"

namespace tests {
namespace {

using game::ZumZum;
using Kestrune::SavedData;

class GiftBoxFromTownJourney : public MiniGamePlay {
protected:
    static Ref<ZumZum> Game() { return Scenes::Find<ZumZum>(); }
};

TEST_F(GiftBoxFromTownJourney, TwoRoundsThroughThePodiumPayTheExactCoinsThenThePausePanelLeaves) {
    FreshInstallToTown();
    Quit();
    Launch({}, kGiftGame);  // its way from town, the hide-and-seeker, is not built
    WaitForGiftGame();
    RelaunchToTown();
    const int coins_before = Coins();

    ASSERT_TRUE(ChooseFromTown("GiftGame"));
    WaitForGiftGame();
    FindTheFriend(1);  // 20 coins
    ASSERT_TRUE(WaitUntil([] { return Game()->state == ZumZum::GAME_STATE::COMPLETE; }, 3));

    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kPodium; }, 15)) << "the game never left for the podium";
    EXPECT_EQ(Coins(), coins_before + 20) << "the garden's coins did not all come";
    ASSERT_TRUE(WaitUntil([] { return PopUpOpen(); }, 8)) << "no offer to play on";
    ASSERT_TRUE(AnswerPopUp(true));

    WaitForGiftGame();
    EXPECT_EQ(SavedData::GetInt("CurrentPlaceZumzum"), 1);
    FindTheFriend(0);  // 30 coins
    FindTheFriend(0);  // 30 coins
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kPodium; }, 15));
    EXPECT_EQ(Coins(), coins_before + 80);
    ASSERT_TRUE(WaitUntil([] { return PopUpOpen(); }, 8));
    ASSERT_TRUE(AnswerPopUp(false));  // take the step's coins
    GoOnFromThePodium();
    // The podium paid the coins of the step it opened on: 12.
    EXPECT_EQ(Coins(), coins_before + 92);
    EXPECT_EQ(SavedData::GetInt("CurrentPlaceZumzum"), 0);

    ASSERT_TRUE(ChooseFromTown("GiftGame"));
    WaitForGiftGame();
    ASSERT_TRUE(WaitForQuestion());
    LeaveThroughThePausePanel();
    EXPECT_EQ(Coins(), coins_before + 92) << "leaving paid something";
}

}  // namespace
}  // namespace tests
