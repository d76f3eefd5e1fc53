#pragma once

// Tennis as a child plays it: waits for each ball to its side and drags the player under it, or away from it.

#include "game/minigames/ui/player_health_manager.h"
#include "tests/journeys/support/mission_play.h"

namespace tests {

class TennisPlay : public MissionJourney {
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
};

}  // namespace tests
