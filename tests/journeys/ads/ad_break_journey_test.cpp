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

namespace tests {
namespace {

using Kestrune::AdLocation;
using Kestrune::AdServices;

// Stands in for the game's padlocked offers until they land: a button that asks for a rewarded ad and opens on a
// watched one.
class PadlockOffer : public Component {
public:
    int unlocks = 0;
    int answers = 0;

    void Clicked() {
        AdServices::ShowAd(AdLocation::KEYWORD_WATCH_AD_BUTTON, {*this, [this](bool watched) {
                                                                     ++answers;
                                                                     if (watched) ++unlocks;
                                                                 }});
    }
};

class AdBreakJourney : public Journey {
protected:
    PadlockOffer& PlaceOffer() {
        EXPECT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == 1; }, 20));
        PadlockOffer* offer = nullptr;
        BuildObject("OfferCanvas", [&](Object& root) {
            root.Add<Canvas>().SetScreen({.sort_order = 10});
            Object& button = root.AddChild("PadlockOffer");
            button.Add<RectTransform>().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}).SetSizeDelta({160, 160});
            button.Add<Image>().SetColor(Color::Hex(0xf2a65a));
            offer = &button.Add<PadlockOffer>();
            button.Add<Button>().on_click.Bind(*offer, &PadlockOffer::Clicked);
        });
        EXPECT_TRUE(WaitUntil([] { return AdServices::CanShowAd(AdLocation::KEYWORD_WATCH_AD_BUTTON); }, 5));
        return *offer;
    }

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
