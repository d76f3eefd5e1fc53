// The rival on the court swings with the player's clips, whose blow raises an event: something must hear it.

#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "game/minigames/tennis/opponent.h"
#include "game/minigames/tennis/tennis.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

class TennisRivalTest : public EngineTest {};

TEST_F(TennisRivalTest, TheRivalsSwingRaisesNothingUnheard) {
    Relaunch(Scenes::IndexOf("TennisMinigame"));
    ASSERT_TRUE(RunUntil(
        [] {
            return game::Tennis::itself &&
                   game::Tennis::itself->ReturnGameState() == game::Tennis::GAME_STATE::GAMEPLAY;
        },
        8));
    const Ref<game::Opponent> rival = Scenes::Find<game::Opponent>();
    ASSERT_TRUE(rival);
    const Ref<engine::Animator> animator = rival->object().Get<engine::Animator>();
    ASSERT_TRUE(animator);
    // Past the opening serve, which would cut the swing short.
    RunSeconds(0.5);
    ASSERT_TRUE(RunUntil([&] { return animator->CurrentState() == "Idle"; }, 3));
    rival->HitBall();
    ASSERT_TRUE(RunUntil([&] { return animator->CurrentState() == "HitBall"; }, 0.5));
    ASSERT_TRUE(RunUntil([&] { return animator->CurrentState() == "Idle"; }, 2));
    EXPECT_EQ(log.Count("no receiver takes clip event"), 0);
}

}  // namespace
}  // namespace tests
