#pragma once

// The mini-games as a child plays them: tennis by dragging the player under each ball, or away from it, and the gift
// boxes by tapping the box the wanted friend hid in.

#include <string>

#include "tests/journeys/support/mission_play.h"
#include "tests/journeys/support/tennis_play.h"

namespace tests {

class MiniGamePlay : public TennisPlay<MissionJourney> {
protected:
    void WaitForPlay();
    void WinByDragging();

    // The box the wanted friend hides in, or one it does not.
    static std::string BoxName(bool holding_the_wanted_one);
    static bool IsClosed(const std::string& name);
    bool WaitForQuestion();
    void WaitForGiftGame();
    // Taps the wanted friend's box, after `wrong` wrong ones.
    void FindTheFriend(int wrong);
};

}  // namespace tests
