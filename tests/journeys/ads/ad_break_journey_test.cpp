// A rewarded ad as a player meets it on the desktop, at the gift picker's padlocked present: the ad-break card
// covers the game with the sound off and takes every tap, and the reward comes once; or the card is skipped and
// nothing comes.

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

class AdBreakJourney : public GiftPickerJourney {};

TEST_F(AdBreakJourney, AWatchedAdUnlocksOnceWithTheSoundOffMeanwhile) {
    OpenThePicker();
    if (HasFatalFailure()) return;
    TapPresent("GINGER");
    EXPECT_TRUE(IsOnScreen("AdBreak"));
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(AudioListener::Volume(), 0.f);
    // The card takes the taps: the free present beside it would open on its fourth, and the padlocked one would ask
    // for another ad.
    for (int tap = 0; tap < 4; ++tap) {
        TapPresent("DARK");
        TapPresent("GINGER");
    }

    Wait(3.5);
    EXPECT_FALSE(IsOnScreen("AdBreak"));
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(AudioListener::Volume(), 1.f);
    EXPECT_EQ(SavedData::GetInt("GINGER_char_unlocked", 0), 1);
    EXPECT_TRUE(WaitUntil([] { return !Padlocked("GINGER"); }, 1)) << "the padlock stayed on";
    EXPECT_EQ(SavedData::GetInt("DARK_char_unlocked", 0), 0) << "a tap on the card reached the present behind it";
    EXPECT_EQ(Poofs(), 1) << "the reward came other than once";
    Wait(1);
    EXPECT_FALSE(IsOnScreen("AdBreak")) << "a tap on the card asked for a second ad";
}

TEST_F(AdBreakJourney, ASkippedAdKeepsTheLockAndTheNextTapGetsANewAd) {
    OpenThePicker();
    if (HasFatalFailure()) return;
    TapPresent("GINGER");
    Wait(1);
    ASSERT_TRUE(Tap("Skip"));
    WaitFrames(2);
    EXPECT_FALSE(IsOnScreen("AdBreak"));
    EXPECT_TRUE(Padlocked("GINGER"));
    EXPECT_EQ(SavedData::GetInt("GINGER_char_unlocked", 0), 0);
    EXPECT_EQ(Poofs(), 0);
    EXPECT_EQ(AudioListener::Volume(), 1.f);

    ASSERT_TRUE(WaitUntil([] { return AdServices::CanShowAd(AdLocation::KEYWORD_WATCH_AD_BUTTON); }, 2));
    TapPresent("GINGER");
    EXPECT_TRUE(IsOnScreen("AdBreak"));
    Wait(3.5);
    EXPECT_EQ(SavedData::GetInt("GINGER_char_unlocked", 0), 1);
    EXPECT_TRUE(WaitUntil([] { return !Padlocked("GINGER"); }, 1)) << "the padlock stayed on";
    EXPECT_EQ(Poofs(), 1);
}

}  // namespace
}  // namespace tests
