/*
 * Plays a match by following the marker that shows where a ball will land: once it is active, a
 * drag puts the player at its x or well to the other side. WinByDragging repeats this until the
 * opponent has no hearts left. WaitForPlay has to come first, because the health bars are reached
 * through Tennis::itself.
 */
#include "tests/journeys/support/tennis_play.h"

#include "engine/core/scenes.h"
#include "game/minigames/tennis/opponent.h"
#include "game/minigames/tennis/tennis.h"
#include "game/minigames/tennis/tennis_player.h"

namespace tests {

using game::Tennis;

// Inactive objects are included because the marker is switched off between balls and callers ask
// it whether it is active.
Ref<Object> TennisPlay::Marker() { return Scenes::FindByName("BallTarget", Search::IncludeInactive); }

Ref<game::PlayerHealth> TennisPlay::PlayerBar() { return Tennis::itself->ReturnPlayer()->ReturnHealth(); }

Ref<game::PlayerHealth> TennisPlay::OpponentBar() { return Tennis::itself->ReturnOpponent()->ReturnHealth(); }

bool TennisPlay::Playing() {
    return Tennis::itself && Tennis::itself->ReturnGameState() == Tennis::GAME_STATE::GAMEPLAY;
}

void TennisPlay::WaitForPlay() {
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kTennis && Tennis::itself; }, 10)) << "no court";
    ASSERT_TRUE(WaitUntil(Playing, 8)) << "the countdown never ended";
}

bool TennisPlay::MeetNextBall(bool reach) {
    if (!WaitUntil([] { return Marker()->IsActive() || Hearts(OpponentBar()) == 0 || !Playing(); }, 12)) return false;
    // No marker here means that the match ended or the opponent's hearts ran out during the wait,
    // which is not a missing ball.
    if (!Marker()->IsActive()) return true;
    const Vec3 landing = Marker()->Position();
    const Ref<Object> player = Scenes::FindByName("Player");
    // To miss, the player goes to the opposite side: a ball landing at x 1.2 sends them to -2.6,
    // one at -1.2 or 0 to 2.6.
    const float x = reach ? landing.x : (landing.x > 0 ? -2.6f : 2.6f);
    const Vec2 to = ScreenOf({x, 0, Tennis::PLAYER_Z - 0.6f});
    Drag(ScreenOf(player->Position() + Vec3{0, 0, -0.6f}), to, 0.25);
    Hold(to, 0.9);
    // Waits for the marker to go, so that the next call does not take the same ball for a new one.
    return WaitUntil([] { return !Marker()->IsActive(); }, 6);
}

void TennisPlay::WinByDragging() {
    for (int ball = 0; ball < 40 && Hearts(OpponentBar()) > 0; ++ball) {
        ASSERT_TRUE(MeetNextBall(true)) << "no ball came after " << ball;
    }
    ASSERT_EQ(Hearts(OpponentBar()), 0) << "the opponent kept its hearts";
    ASSERT_TRUE(WaitUntil([] { return Tennis::itself->ReturnGameState() == Tennis::GAME_STATE::FINISH; }, 10));
}

}  // namespace tests
