// The "+" beside a counter on the map, from a real launch: it offers a free top-up of that resource, and the pieces
// it drops at the player's feet are counted as they fly to the counter.

#include "engine/core/scenes.h"
#include "engine/ui/text.h"
#include "game/minigames/ui/lives_pop_up.h"
#include "tests/journeys/support/town_start.h"

namespace tests {
namespace {

class GetMoreJourney : public TownJourney {};

TEST_F(GetMoreJourney, ThePlusBesideTheCoinsDropsSixtyCoinsThatAreCounted) {
    FreshInstallToTown();
    if (HasFatalFailure()) return;
    const int before = Coins();
    ASSERT_TRUE(Tap("GetMoreCoins"));
    ASSERT_TRUE(WaitUntil(PopUpOpen, 3)) << "the plus offered nothing";
    EXPECT_EQ(game::LivesPopUp::m_currentPopUp->message_text->GetText(), "Get Free Coins!");
    EXPECT_EQ(game::LivesPopUp::m_currentPopUp->add_count_text->GetText(), "60");
    ASSERT_TRUE(AnswerPopUp(true));
    EXPECT_TRUE(WaitUntil([before] { return Coins() == before + 60; }, 15)) << "coins: " << Coins();

    // Thumbs down pays nothing.
    ASSERT_TRUE(Tap("GetMoreWood"));
    ASSERT_TRUE(WaitUntil(PopUpOpen, 3));
    EXPECT_EQ(game::LivesPopUp::m_currentPopUp->message_text->GetText(), "Get Free Wood!");
    const int coins = Coins();
    ASSERT_TRUE(AnswerPopUp(false));
    Wait(2);
    EXPECT_FALSE(PopUpOpen());
    EXPECT_EQ(Coins(), coins);
}

}  // namespace
}  // namespace tests
