#pragma once

// The way from a fresh install to the town by taps, and the town's mini-game chooser, shared by the journeys that
// start a mini-game as a player on the map does.

#include <string_view>

#include "tests/journeys/support/race_driving.h"

namespace tests {

class TownJourney : public RaceDrivingJourney {
protected:
    // A real launch: Start, a present opened and chosen, and the car picker.
    void FreshInstallToCarPicker(app::Options options = {});
    // The same, then Back from the car picker, and the town.
    void FreshInstallToTown(app::Options options = {});
    // A real launch of an installed game: Start, the character chosen again, and the town.
    void RelaunchToTown();
    // Opens the chooser and taps a game's button. False when the button could not be tapped.
    bool ChooseFromTown(std::string_view button);
    // The podium's closing screen: its coins are taken and "Go on" leads back to the town.
    void GoOnFromThePodium();
    // The corner button opens the pause panel, which freezes the game; its home button leads to the town.
    void LeaveThroughThePausePanel();
    // Taps the open reward pop-up's thumbs up or down, once it has popped in. False when none is open.
    bool AnswerPopUp(bool accept);
    static bool PopUpOpen();
    // Walks by taps on the ground, a few units at a time, until the place is within reach. False when it is not.
    bool WalkTowards(Vec3 to, float within);
    static int ActiveScene();

private:
    void ChooseThePresent();
};

}  // namespace tests
