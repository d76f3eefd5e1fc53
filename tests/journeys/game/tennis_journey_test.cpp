// Tennis by hand: the child drags the player under every ball that comes, wins the match against the first
// opponent and meets the next one when the ladder has moved on; in another match it lets the balls go and loses.

#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/minigames/podium/podium_scene.h"
#include "game/minigames/tennis/ball_behavior.h"
#include "game/minigames/tennis/opponent.h"
#include "game/minigames/tennis/tennis.h"
#include "game/minigames/tennis/tennis_player.h"
#include "game/minigames/ui/lives_pop_up.h"
#include "game/minigames/ui/player_health_manager.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/journeys/support/journey.h"
#include "tests/journeys/support/tennis_play.h"
#include "tests/support/face_direction.h"

namespace tests {
namespace {

using Kestrune::SavedData;

class TennisJourney : public TennisPlay<Journey> {
protected:
    void StartMatch(int step) {
        Launch();
        ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kStartScreen; }, 30));
        SavedData::SetInt("CurrentPlaceTennis", step);
        Quit();
        Launch({}, kTennis);
        ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kTennis && Tennis::itself; }, 10));
        ASSERT_TRUE(WaitUntil([] { return Tennis::itself->ReturnGameState() == Tennis::GAME_STATE::GAMEPLAY; }, 8))
            << "the countdown never ended";
    }
};

TEST_F(TennisJourney, DraggingUnderEveryBallWinsTheMatchAndTheNextOpponentIsAnother) {
    StartMatch(0);
    const std::string first = Tennis::itself->ReturnOpponent()->ReturnName();
    EXPECT_EQ(Hearts(PlayerBar()), 3);
    EXPECT_EQ(Hearts(OpponentBar()), 3);
    EXPECT_TRUE(IsOnScreen("Portrait")) << "no portrait in the heart bars";
    const Ref<Text> label = OpponentBar()->object().GetInChildren<Text>();
    EXPECT_EQ(label->GetText(), first);

    // The two face each other over the net, heads turned after the ball but never away.
    const Ref<Object> player = &Tennis::itself->ReturnPlayer()->object();
    const Ref<Object> opponent = &Tennis::itself->ReturnOpponent()->object();
    EXPECT_GT(FaceDirection(*player).z, 0.9f) << "the player faces away from the net";
    EXPECT_LT(FaceDirection(*opponent).z, -0.9f) << "the opponent faces away from the net";
    // Running along the baseline they face where they run: sideways at most.
    float player_away = 1, opponent_away = -1;
    after_frame = [&] {
        if (!player || !opponent || !Tennis::itself ||
            Tennis::itself->ReturnGameState() != Tennis::GAME_STATE::GAMEPLAY)
            return;
        player_away = std::min(player_away, FaceDirection(*player).z);
        opponent_away = std::max(opponent_away, FaceDirection(*opponent).z);
    };
    for (int ball = 0; ball < 40 && Hearts(OpponentBar()) > 0; ++ball) {
        ASSERT_TRUE(MeetNextBall(true)) << "no ball came after " << ball;
    }
    after_frame = {};
    EXPECT_GT(player_away, -0.3f) << "the player turned its back to the net";
    EXPECT_LT(opponent_away, 0.3f) << "the opponent turned its back to the net";
    EXPECT_EQ(Hearts(OpponentBar()), 0) << "the opponent kept its hearts";
    EXPECT_EQ(Hearts(PlayerBar()), 3) << "a ball the player stood under was lost";
    ASSERT_TRUE(WaitUntil([] { return Tennis::itself->ReturnGameState() == Tennis::GAME_STATE::FINISH; }, 10));
    const Ref<Object> word = Scenes::FindByName("GameText");
    ASSERT_TRUE(word && word->IsActive());
    EXPECT_EQ(word->Get<Text>()->GetText(), "GOOD GAME!");
    // The winner turns to the camera that comes round to its front.
    EXPECT_TRUE(WaitUntil([&] { return FacingTheCamera(*player) > 0.9f; }, 2))
        << "the winner shows the camera its back";
    // The match hands over to the podium: the transition plays, with the win told.
    const Ref<Animator> fade = Scenes::FindByName("Transition")->Get<Animator>();
    ASSERT_TRUE(WaitUntil([&] { return fade->IsName("Play"); }, 5)) << "the match never left for the podium";
    EXPECT_TRUE(game::PodiumScene::wonMatch);
    EXPECT_EQ(game::PodiumScene::podiumType, game::PodiumScene::PODIUM_TYPE::TENNIS);
    // On the podium the figure stands facing the camera, then turns to face the step it jumps up to.
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kPodium && Scenes::FindByName("PlayerFigure"); }, 10));
    const Ref<Object> figure = Scenes::FindByName("PlayerFigure");
    EXPECT_GT(FacingTheCamera(*figure), 0.8f) << "the figure shows its back";
    const float from_x = figure->Position().x;
    ASSERT_TRUE(WaitUntil([&] { return figure->Position().x > from_x + 0.5f; }, 3)) << "the figure never jumped";
    EXPECT_GT(FaceDirection(*figure).x, 0.9f) << "the figure jumps up backwards";
    Quit();

    // The podium moves the ladder on; the next match is against someone else.
    StartMatch(1);
    EXPECT_NE(Tennis::itself->ReturnOpponent()->ReturnName(), first);
    EXPECT_TRUE(MeetNextBall(true));
}

TEST_F(TennisJourney, EveryShotJoltsTheCamera) {
    StartMatch(0);
    // The opponent serves: the ball leaves the racket with a jolt of the court's camera, which then settles.
    const Ref<Object> camera = Scenes::FindByName("WorldCamera");
    ASSERT_TRUE(camera);
    const auto jolted = [&] { return Length(camera->LocalPosition()) > 0.02f; };
    EXPECT_FALSE(jolted()) << "the camera is off its place before any shot";
    ASSERT_TRUE(WaitUntil(jolted, 6)) << "the serve did not shake the camera";
    EXPECT_TRUE(WaitUntil([&] { return !jolted(); }, 1)) << "the camera did not settle";
}

// A point's word pops up over the court and is gone before the next rally, whose ball it would hide.
TEST_F(TennisJourney, APointsWordGoesBeforeTheNextRally) {
    StartMatch(0);
    ASSERT_TRUE(MeetNextBall(false));
    ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("RoundText"); }, 4)) << "no word for the lost point";
    EXPECT_TRUE(WaitUntil([&] { return !IsOnScreen("RoundText"); }, 2.5)) << "the word stays over the court";
    EXPECT_TRUE(Playing());
}

// Started on the court itself, the game runs without its ad services: with rewarded ads off there is no offer of
// another heart, and the match is lost.
TEST_F(TennisJourney, OutOfHeartsWithoutRewardedAdsTheMatchIsLost) {
    StartMatch(2);
    for (int ball = 0; ball < 12 && Hearts(PlayerBar()) > 0; ++ball) ASSERT_TRUE(MeetNextBall(false));
    EXPECT_EQ(Hearts(PlayerBar()), 0);
    ASSERT_TRUE(WaitUntil([] { return Tennis::itself->ReturnGameState() == Tennis::GAME_STATE::LOST; }, 8));
    EXPECT_FALSE(game::LivesPopUp::m_currentPopUp) << "an offer was made with rewarded ads off";
    const Ref<Object> word = Scenes::FindByName("GameText");
    ASSERT_TRUE(word && word->IsActive());
    EXPECT_EQ(word->Get<Text>()->GetText(), "YOU LOST!");
    const Ref<Animator> fade = Scenes::FindByName("Transition")->Get<Animator>();
    ASSERT_TRUE(WaitUntil([&] { return fade->IsName("Play"); }, 5)) << "the match never left for the podium";
    EXPECT_FALSE(game::PodiumScene::wonMatch);
}

}  // namespace
}  // namespace tests
