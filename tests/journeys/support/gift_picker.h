#pragma once

// The first rewarded-ad offer on every player's way: the gift picker after Start, whose padlocked presents open for
// a watched ad. Shared by the journeys that need a real offer to tap.

#include <string_view>

#include "tests/journeys/support/journey.h"

namespace tests {

class GiftPickerJourney : public Journey {
protected:
    // A real launch, Start, and the picker up with an ad ready for its padlocks.
    void OpenThePicker(app::Options options = {});
    // The middle of the present, where a finger lands on it.
    void TapPresent(std::string_view character);
    static bool Padlocked(std::string_view character);
    // The puffs left by padlocks coming off.
    static int Poofs();
    static bool OverlayShown();
};

}  // namespace tests
