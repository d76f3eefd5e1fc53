/*
 * Builds a one-button rewarded-ad offer on its own canvas and counts how its ads end. Place waits
 * for scene 1, builds the button and then gives an ad five seconds to become ready. From then on a
 * click on the button runs Clicked, which asks for an ad and learns the outcome through a
 * callback.
 */
#include "tests/journeys/support/padlock_offer.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "sdk/ads/scheduler/ad_services.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

using Kestrune::AdLocation;
using Kestrune::AdServices;

// The condition is tested before the first frame, so one that already holds costs no frame.
// `seconds` adds up steps of kFrame, not wall time.
bool RunUntilTrue(const std::function<bool()>& condition, double seconds) {
    for (double waited = 0; !condition(); waited += kFrame) {
        if (waited >= seconds) return false;
        Application::Frame(kFrame);
    }
    return true;
}

}  // namespace

void PadlockOffer::Clicked() {
    AdServices::ShowAd(AdLocation::KEYWORD_WATCH_AD_BUTTON, {*this, [this](bool watched) {
                                                                 ++answers;
                                                                 if (watched) ++unlocks;
                                                             }});
}

PadlockOffer& PadlockOffer::Place() {
    EXPECT_TRUE(RunUntilTrue([] { return Scenes::ActiveIndex() == 1; }, 20));
    // Set inside the builder below. The EXPECTs around it do not stop the function, which has to
    // return a reference even after a failed wait.
    PadlockOffer* offer = nullptr;
    BuildObject("OfferCanvas", [&](Object& root) {
        root.Add<Canvas>().SetScreen({.sort_order = 10});
        Object& button = root.AddChild(kName);
        button.Add<RectTransform>().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}).SetSizeDelta({160, 160});
        button.Add<Image>().SetColor(Color::Hex(0xf2a65a));
        offer = &button.Add<PadlockOffer>();
        button.Add<Button>().on_click.Bind(*offer, &PadlockOffer::Clicked);
    });
    EXPECT_TRUE(RunUntilTrue([] { return AdServices::CanShowAd(AdLocation::KEYWORD_WATCH_AD_BUTTON); }, 5));
    return *offer;
}

}  // namespace tests
