#pragma once

// Stands in for the game's padlocked offers until they land: a button in the middle of the screen that asks for a
// rewarded ad and opens on a watched one.

#include "engine/core/component.h"

namespace tests {

class PadlockOffer : public engine::Component {
public:
    static constexpr const char* kName = "PadlockOffer";

    int unlocks = 0;
    int answers = 0;

    void Clicked();

    // Places the offer once the game's first screen is up and an ad can be shown for it. Fails the test otherwise.
    static PadlockOffer& Place();
};

}  // namespace tests
