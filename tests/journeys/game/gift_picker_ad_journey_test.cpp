// A padlocked present in the gift picker, from a fresh install: a tap brings the ad break with the sound off, and a
// watched ad takes the padlock away once; a skipped one leaves it on with the sound back, and the next tap gets a new
// ad.

#include "engine/audio/audio_listener.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "sdk/ads/scheduler/ad_services.h"
#include "sdk/core/entry/kestrune.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/journeys/support/journey.h"

namespace tests {
namespace {

using Kestrune::AdLocation;
using Kestrune::AdServices;
using Kestrune::SavedData;

class GiftPickerAdJourney : public Journey {
protected:
    void OpenThePicker() {
        Launch();
        ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kStartScreen; }, 30));
        WaitFrames(5);
        ASSERT_TRUE(Tap("StartButton"));
        ASSERT_TRUE(WaitUntil(
            [] { return Scenes::ActiveIndex() == kCharacterSelection && Scenes::FindByName("Gift_GINGER"); }, 10));
        Wait(1);
        ASSERT_TRUE(WaitUntil([] { return AdServices::CanShowAd(AdLocation::KEYWORD_WATCH_AD_BUTTON); }, 5));
    }
    // The middle of the present, where a finger lands on it.
    void TapPresent(std::string_view character) {
        const Ref<Object> present = Scenes::FindByName("Gift_" + std::string(character));
        ASSERT_TRUE(present) << character;
        const Vec3 pixel = Camera::Main()->WorldToScreenPoint(present->Position() + Vec3{0, 0.6f, 0});
        TapAt({pixel.x, pixel.y});
        WaitFrames(2);
    }
    static bool Padlocked(std::string_view character) {
        const Ref<Object> present = Scenes::FindByName("Gift_" + std::string(character));
        const Ref<Object> padlock = present ? present->FindDescendant("Padlock") : nullptr;
        const Ref<Object> lock = padlock ? padlock->Find("Lock") : nullptr;
        return lock && lock->IsActive();
    }
    static int Poofs() {
        int poofs = 0;
        for (const Ref<Object>& root : Scenes::Roots()) poofs += root->name.find("LockPoof") != std::string::npos;
        return poofs;
    }
    static bool OverlayShown() {
        const auto overlay = Kestrune::Kestrune::adOverlay();
        return overlay && overlay->IsActive();
    }
};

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
