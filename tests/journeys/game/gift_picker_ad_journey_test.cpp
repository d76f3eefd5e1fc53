// A padlocked present in the gift picker, from a fresh install: a tap brings the ad break with the sound off, and a
// watched ad takes the padlock away once; a skipped one leaves it on with the sound back, and the next tap gets a new
// ad.

#include "engine/audio/audio_listener.h"
#include "engine/core/scenes.h"
#include "sdk/ads/scheduler/ad_services.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/journeys/support/gift_picker.h"

namespace tests {
namespace {

using Kestrune::AdLocation;
using Kestrune::AdServices;
using Kestrune::SavedData;

class GiftPickerAdJourney : public GiftPickerJourney {};

TEST_F(GiftPickerAdJourney, AWatchedAdTakesThePadlockOffOnceWithTheSoundOffMeanwhile) {
    OpenThePicker();
    ASSERT_TRUE(Padlocked("GINGER"));
    ASSERT_FALSE(Padlocked("DARK")) << "a free present has a padlock";

    TapPresent("GINGER");
    EXPECT_TRUE(IsOnScreen("AdBreak"));
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(AudioListener::Volume(), 0.f) << "the ad plays over the game's sound";
    EXPECT_TRUE(Padlocked("GINGER"));

    Wait(4);
    EXPECT_FALSE(IsOnScreen("AdBreak"));
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(AudioListener::Volume(), 1.f);
    EXPECT_FALSE(Padlocked("GINGER")) << "the watched ad did not take the padlock off";
    EXPECT_EQ(Poofs(), 1) << "the unlock ran other than once";
    EXPECT_EQ(SavedData::GetInt("GINGER_char_unlocked", 0), 1) << "the present is not kept unlocked";
    EXPECT_EQ(Scenes::ActiveIndex(), kCharacterSelection);

    // Unlocked, it is a present like the free ones: four taps open it.
    for (int tap = 0; tap < 4; ++tap) TapPresent("GINGER");
    EXPECT_EQ(SavedData::GetInt("GINGER_char_unlocked", 0), 2);
}

TEST_F(GiftPickerAdJourney, ASkippedAdKeepsThePadlockAndTheNextTapGetsANewAd) {
    OpenThePicker();
    TapPresent("BLUE");
    ASSERT_TRUE(IsOnScreen("AdBreak"));
    Wait(1);
    ASSERT_TRUE(Tap("Skip"));
    WaitFrames(2);
    EXPECT_FALSE(IsOnScreen("AdBreak"));
    EXPECT_EQ(AudioListener::Volume(), 1.f) << "the sound stays off after a skipped ad";
    EXPECT_TRUE(Padlocked("BLUE")) << "a skipped ad took the padlock off";
    EXPECT_EQ(Poofs(), 0);
    EXPECT_EQ(SavedData::GetInt("BLUE_char_unlocked", 0), 0);

    ASSERT_TRUE(WaitUntil([] { return AdServices::CanShowAd(AdLocation::KEYWORD_WATCH_AD_BUTTON); }, 3));
    TapPresent("BLUE");
    EXPECT_TRUE(IsOnScreen("AdBreak")) << "the next tap got no ad";
    EXPECT_EQ(AudioListener::Volume(), 0.f);
    Wait(4);
    EXPECT_FALSE(Padlocked("BLUE"));
    EXPECT_EQ(SavedData::GetInt("BLUE_char_unlocked", 0), 1);
}

}  // namespace
}  // namespace tests
