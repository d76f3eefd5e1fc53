#pragma once

// The mini-games as a child plays them: tennis by dragging the player under each ball, or away from it, and the gift
// boxes by tapping the box the wanted friend hid in.

#include <string>

#include "game/minigames/ui/player_health_manager.h"
#include "tests/journeys/support/mission_play.h"

namespace tests {

class MiniGamePlay : public MissionJourney {
protected:
    static constexpr int kTennis = 12;

    static Ref<Object> Marker();
    static int Hearts(const Ref<game::PlayerHealth>& bar) { return bar ? bar->ReturnHealth() : -1; }
    static Ref<game::PlayerHealth> PlayerBar();
    static Ref<game::PlayerHealth> OpponentBar();
    static bool Playing();

    void WaitForPlay();
    // Waits for the next ball to the player's side and drags the player under it, or away from it. False when no
    // ball came.
    bool MeetNextBall(bool reach);
    void WinByDragging();

    static constexpr int kGiftGame = 16;
    // The box the wanted friend hides in, or one it does not.
    static std::string BoxName(bool holding_the_wanted_one);
    static bool IsClosed(const std::string& name);
    bool WaitForQuestion();
    void WaitForGiftGame();
    // Taps the wanted friend's box, after `wrong` wrong ones.
    void FindTheFriend(int wrong);
};

}  // namespace tests
