// The gift-box game chosen from the town: one friend hides and is found after a wrong guess; the podium's play-on leads
// to a second round with two friends, each found at once; the coins are exactly what the guesses paid. Then the game
// is chosen again and left through the pause panel.

#include <string>

#include "engine/core/scenes.h"
#include "game/minigames/gift_box/zum_gift_box.h"
#include "game/minigames/gift_box/zum_zum.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/journeys/support/town_start.h"

namespace tests {
namespace {

using game::ZumZum;
using Kestrune::SavedData;

class GiftBoxFromTownJourney : public TownJourney {
protected:
    static Ref<ZumZum> Game() { return Scenes::Find<ZumZum>(); }
    // The box the wanted friend hides in, or one it does not.
    static std::string BoxName(bool holding_the_wanted_one) {
        for (const Ref<game::ZumGiftBox>& box : Game()->gift_boxes) {
            const bool holds = box->character && box->character == Game()->ReturnTargetCharacter();
            if (holds == holding_the_wanted_one) return box->object().name;
        }
        return "none";
    }
    static bool IsClosed(const std::string& name) {
        const Ref<Object> box = Scenes::FindByName(name);
        return box && box->Get<game::ZumGiftBox>()->ShowsClosed();
    }
    bool WaitForQuestion() {
        return WaitUntil([] { return Game() && Game()->state == ZumZum::GAME_STATE::START; }, 40) &&
               WaitUntil([] { return IsClosed(BoxName(true)); }, 5);
    }
    void WaitForGame() {
        ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kGiftGame && Game(); }, 10)) << "no garden";
        Wait(0.6);
    }
    // Taps the wanted friend's box, after `wrong` wrong ones.
    void Find(int wrong) {
        ASSERT_TRUE(WaitForQuestion()) << "the friends never hid";
        for (int i = 0; i < wrong; ++i) {
            const std::string box = BoxName(false);
            ASSERT_TRUE(Tap(box));
            ASSERT_TRUE(WaitUntil([&] { return IsClosed(box); }, 4)) << "a wrong box stayed open";
        }
        ASSERT_TRUE(Tap(BoxName(true)));
        Wait(0.2);
    }
};

TEST_F(GiftBoxFromTownJourney, TwoRoundsThroughThePodiumPayTheExactCoinsThenThePausePanelLeaves) {
    FreshInstallToTown();
    Quit();
    Launch({}, kGiftGame);  // its way from town, the hide-and-seeker, is not built
    WaitForGame();
    RelaunchToTown();
    const int coins_before = Coins();

    ASSERT_TRUE(ChooseFromTown("GiftGame"));
    WaitForGame();
    Find(1);  // 20 coins
    ASSERT_TRUE(WaitUntil([] { return Game()->state == ZumZum::GAME_STATE::COMPLETE; }, 3));

    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kPodium; }, 15)) << "the game never left for the podium";
    EXPECT_EQ(Coins(), coins_before + 20) << "the garden's coins did not all come";
    ASSERT_TRUE(WaitUntil([] { return PopUpOpen(); }, 8)) << "no offer to play on";
    ASSERT_TRUE(AnswerPopUp(true));

    WaitForGame();
    EXPECT_EQ(SavedData::GetInt("CurrentPlaceZumzum"), 1);
    Find(0);  // 30 coins
    Find(0);  // 30 coins
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kPodium; }, 15));
    EXPECT_EQ(Coins(), coins_before + 80);
    ASSERT_TRUE(WaitUntil([] { return PopUpOpen(); }, 8));
    ASSERT_TRUE(AnswerPopUp(false));  // take the step's coins
    GoOnFromThePodium();
    // The podium paid the coins of the step it opened on: 12.
    EXPECT_EQ(Coins(), coins_before + 92);
    EXPECT_EQ(SavedData::GetInt("CurrentPlaceZumzum"), 0);

    ASSERT_TRUE(ChooseFromTown("GiftGame"));
    WaitForGame();
    ASSERT_TRUE(WaitForQuestion());
    LeaveThroughThePausePanel();
    EXPECT_EQ(Coins(), coins_before + 92) << "leaving paid something";
}

}  // namespace
}  // namespace tests
