#pragma once

// A journey through the path race, driven as a child drives: by holding the half of the screen the road bends
// towards.

#include <string_view>

#include "tests/journeys/support/journey.h"

namespace tests {

class RaceDrivingJourney : public Journey {
protected:
    static Ref<Object> PlayerCar();
    // Holds the half of the screen the road ahead bends towards, longer for a sharper bend, and lets go on the
    // straight. `each` runs between holds, for a journey that watches the race as it goes.
    void SteerFor(double seconds, const std::function<void()>& each = {});
    // Steers to the finish, taps the finish panel's Next and waits for the new-car panel to pop in.
    void RaceToTheNewCar();
    // The same, then answers the new-car panel with `answer`, the name of its "Drive it" or "Later" button.
    void RaceToTheEndAndAnswerTheNewCar(std::string_view answer);
    // The coins in the inventory; 0 before there is one.
    static int Coins();
    // On the race's ground and neither sunk nor flung into the sky.
    static bool InWorld(const Object& car);
    // Opens the race scene as a save that has come to this step of the race ladder would.
    void LaunchAtStep(int scene, int step);
    // Steers five seconds at a time until `done` holds, at most `chunks` times, failing at once when the player's car
    // or a bot is gone or has left the world. Whether `done` held.
    bool DriveWithEveryCarInWorld(int chunks, const std::function<bool()>& done);
};

}  // namespace tests
