// A rewarded ad as a player meets it on the desktop: an offer is tapped, the ad-break card covers the game with the
// sound off, and the reward comes once; or the card is skipped and nothing comes.

#include "engine/audio/audio_listener.h"
#include "engine/core/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "sdk/ads/scheduler/ad_services.h"
#include "sdk/core/entry/kestrune.h"
#include "tests/journeys/support/journey.h"
#include "tests/journeys/support/padlock_offer.h"

namespace tests {
namespace {

using Kestrune::AdLocation;
using Kestrune::AdServices;

class AdBreakJourney : public Journey {
protected:
    PadlockOffer& PlaceOffer() { return PadlockOffer::Place(); }

    static bool OverlayShown() {
        const auto overlay = Kestrune::Kestrune::adOverlay();
        return overlay && overlay->IsActive();
    }
};

TEST_F(AdBreakJourney, AWatchedAdUnlocksOnceWithTheSoundOffMeanwhile) {
    Launch();
    PadlockOffer& offer = PlaceOffer();
    ASSERT_TRUE(Tap("PadlockOffer"));
    WaitFrames(2);
    EXPECT_TRUE(IsOnScreen("AdBreak"));
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(AudioListener::Volume(), 0.f);
    TapAt(ScreenCenter());  // where the offer was: the card takes the tap

    Wait(3.5);
    EXPECT_FALSE(IsOnScreen("AdBreak"));
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(AudioListener::Volume(), 1.f);
    EXPECT_EQ(offer.unlocks, 1);
    EXPECT_EQ(offer.answers, 1);
}

TEST_F(AdBreakJourney, ASkippedAdKeepsTheLockAndTheNextTapGetsANewAd) {
    Launch();
    PadlockOffer& offer = PlaceOffer();
    ASSERT_TRUE(Tap("PadlockOffer"));
    Wait(1);
    ASSERT_TRUE(Tap("Skip"));
    WaitFrames(2);
    EXPECT_FALSE(IsOnScreen("AdBreak"));
    EXPECT_EQ(offer.unlocks, 0);
    EXPECT_EQ(offer.answers, 1);
    EXPECT_EQ(AudioListener::Volume(), 1.f);

    ASSERT_TRUE(WaitUntil([] { return AdServices::CanShowAd(AdLocation::KEYWORD_WATCH_AD_BUTTON); }, 2));
    ASSERT_TRUE(Tap("PadlockOffer"));
    WaitFrames(2);
    EXPECT_TRUE(IsOnScreen("AdBreak"));
    Wait(3.5);
    EXPECT_EQ(offer.unlocks, 1);
    EXPECT_EQ(offer.answers, 2);
}

}  // namespace
}  // namespace tests
