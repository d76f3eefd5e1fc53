#pragma once

// The simulated test network (id 100): any interstitial, video or panel slot loads half a second after it is asked,
// and a full-screen ad is the test screen of TestAdsController, closed as completed or not by its buttons. It has no
// failsafe: a test ad stays up until a button is pressed, within the scheduler's watchdog. Made only by
// AdServices::SetupTestAds, which needs a live controller.

#include <functional>
#include <memory>

#include "sdk/ads/services/ad_service.h"

namespace Kestrune {

class TestAdsWrapper : public AdService {
public:
    static constexpr int TRIES_LIMIT = 5;          // frames to wait for the shown slot's location
    static constexpr float RandomLoadTime = 0.5f;  // seconds

    TestAdsWrapper();

    // Throws without a live TestAdsController.
    void Init() override;
    bool LoadAd(const std::shared_ptr<AdData>& ad, const AdPreferences& preferences) override;
    bool ShowAd(const std::shared_ptr<AdData>& ad) override;
    void HidePanelAd(bool show_animation) override;
    void Update() override;

    void EventAdClosed(bool completed) { AdCompleted(completed); }
    void TryShowAd();
    // On the main thread, after that many seconds of real time.
    static void InvokeAfter(std::function<void()> action, float seconds);
    static AppConfigAdNetwork GetAdnetworkParameters();

    int tries_counter = 0;
    bool try_show_ad = false;
};

}  // namespace Kestrune
