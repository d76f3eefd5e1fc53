/*
 * Simulates an ad network without any plugin. SetupTestAds creates the service, initialises it and
 * rebuilds the slot list around it. A load finishes through a delayed task; a full-screen show
 * only raises a flag, and later Update calls open the screen once the location is known. The
 * screen's buttons come back through the close callback that Init gave to the controller, which
 * ends in EventAdClosed. Pending loads and the callback hold the service weakly, so neither keeps
 * it alive.
 */
#include "sdk/ads/test_ads/test_ads_wrapper.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/routine.h"
#include "sdk/ads/scheduler/ad_services.h"
#include "sdk/ads/services/ad_reporting_slots.h"
#include "sdk/ads/slots/ad_data.h"
#include "sdk/ads/test_ads/test_ads_controller.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/utils/orva_logger.h"

namespace Kestrune {
namespace {

// The full-screen types plus the panel; LoadAd refuses the rest.
bool IsSimulatedType(const std::string& type) {
    return type == AdData::TYPE_INTERSTITIAL || type == AdData::TYPE_INTERSTITIAL_VIDEO || type == AdData::TYPE_VIDEO ||
           type == AdData::TYPE_PANEL;
}

bool IsFullScreenType(const std::string& type) {
    return type == AdData::TYPE_INTERSTITIAL || type == AdData::TYPE_INTERSTITIAL_VIDEO || type == AdData::TYPE_VIDEO;
}

// The action is taken by value so that it lives in the coroutine's frame during the wait; a
// reference to the caller's function could dangle by then.
engine::Routine RunAfter(std::function<void()> action, float seconds) {
    co_await engine::RealSeconds(seconds);
    action();
}

}  // namespace

TestAdsWrapper::TestAdsWrapper() { service_id = SERVICE_TEST_ADS; }

void TestAdsWrapper::Init() {
    const engine::Ref<TestAdsController> controller = TestAdsController::instance();
    if (!controller) throw std::runtime_error("the test network needs a TestAdsController in the scene");
    // Needs the service to be owned by a shared_ptr already, which is why this is done in Init and
    // not in the constructor, where the weak pointer would be empty.
    const std::weak_ptr<AdService> self = weak_from_this();
    controller->SetCloseCallback([self](bool completed) {
        // The static cast is valid because the weak pointer was made from this very object.
        if (const auto service = std::static_pointer_cast<TestAdsWrapper>(self.lock()))
            service->EventAdClosed(completed);
    });
    state = STATE_ENABLED;
    max_interstitial_attempts = max_interstitial_video_attempts = max_rewarded_video_attempts = -1;
    max_panel_attempts = max_banner_attempts = max_in_game_attempts = -1;
    test_mode = false;
}

void TestAdsWrapper::InvokeAfter(std::function<void()> action, float seconds) {
    engine::StartTask(RunAfter(std::move(action), seconds));
}

bool TestAdsWrapper::LoadAd(const std::shared_ptr<AdData>& ad, const AdPreferences& /*preferences*/) {
    // Only an empty slot may start a load, so asking again while one is pending or loaded changes
    // nothing.
    if (ad->state != AdData::STATE_EMPTY) return false;
    ad->SetStartedLoading();
    if (!IsSimulatedType(ad->type)) return false;  // left loading: the scheduler's time-out empties it
    const std::weak_ptr<AdService> self = weak_from_this();
    // The slot is kept by the pending load even if a later switch drops it from the scheduler.
    InvokeAfter(
        [self, ad] {
            const std::shared_ptr<AdService> service = self.lock();
            if (!service) return;
            // The result is reported by type, not for the captured slot. The tracker call below
            // then reads the captured slot's own state, so it reports success only if that slot
            // ended up loaded.
            service->SetAdLoaded(std::nullopt, ad->type);
            if (AdAnalyticsSlots::track_ad_loaded) {
                AdAnalyticsSlots::track_ad_loaded(ad->load_time, ad->state == AdData::STATE_LOADED, "", ad->attempt,
                                                  service->title.value_or(""), ad->type);
            }
        },
        RandomLoadTime);
    return true;
}

bool TestAdsWrapper::ShowAd(const std::shared_ptr<AdData>& ad) {
    AdService::ShowAd(ad);
    if (IsFullScreenType(ad->type)) {
        state = STATE_SHOWING_AD;
        try_show_ad = true;
        // Restarted for each show, so each one gets the full wait for its location.
        tries_counter = 0;
        // The slot is emptied when the show starts, not when the screen closes. TryShowAd later
        // takes the type from the location being shown.
        ad->SetEmpty();
        UpdateSessionAdStats(EVENT_SHOW, ad->type);
        return true;
    }
    // A panel only raises the controller's flag; the service does not enter STATE_SHOWING_AD for
    // it.
    if (ad->type == AdData::TYPE_PANEL) {
        if (const auto controller = TestAdsController::instance()) controller->ShowPanelAd();
        return true;
    }
    return false;
}

void TestAdsWrapper::HidePanelAd(bool /*show_animation*/) {
    if (const auto controller = TestAdsController::instance()) controller->HidePanelAd();
}

void TestAdsWrapper::Update() {
    if (try_show_ad) TryShowAd();
}

void TestAdsWrapper::TryShowAd() {
    const auto controller = TestAdsController::instance();
    if (location_showing) {
        // Cleared before the screen is built; otherwise each further Update would build another
        // one.
        try_show_ad = false;
        const std::string type = location_showing->ad ? location_showing->ad->type : std::string("undefined");
        if (controller)
            controller->ShowAd(type, location_showing->keyword ? location_showing->keyword->getKeyword() : "");
        return;
    }
    // The old count is compared, so with a limit of 5 the first five calls without a location see
    // 0 to 4 and return, and the sixth sees 5 and opens the screen with "undefined" texts.
    if (tries_counter++ < TRIES_LIMIT) return;
    try_show_ad = false;
    if (controller) controller->ShowAd("undefined", "undefined");
}

AppConfigAdNetwork TestAdsWrapper::GetAdnetworkParameters() {
    AppConfigAdNetworkSettings settings;
    settings.enabled = true;
    settings.allow_no_comp = true;
    return {.ad_network_id = SERVICE_TEST_ADS, .keyword = "testads", .title = "Test Ads", .settings = settings};
}

void AdServices::SetupTestAds() {
    // Before any configuration there is nothing to switch.
    if (!AppConfig::ads) return;
    auto service = std::make_shared<TestAdsWrapper>();
    service->title = "Test ads";
    try {
        // Init runs before any list is changed, so a missing controller is logged and the slots
        // and services stay as they were.
        service->Init();
    } catch (const std::exception& error) {
        OrvaLogger::LogError(fmt::format("AdServices.SetupTestAds: {}", error.what()));
        return;
    }
    unique_ads.clear();
    ad_services.push_back(service);
    AddConfiguredLocations();
    // Keeps the first slot of each type. For video, interstitial, video, panel, the pass at index
    // 0 erases the third entry, leaving video, interstitial, panel. The size is read again on each
    // pass because the list shrinks.
    for (std::size_t i = 0; i < unique_ads.size(); ++i) {
        const std::string type = unique_ads[i]->type;
        unique_ads.erase(std::remove_if(unique_ads.begin() + static_cast<std::ptrdiff_t>(i) + 1, unique_ads.end(),
                                        [&](const auto& slot) { return slot->type == type; }),
                         unique_ads.end());
    }
    // Every adapter keeps the slots in its list, so its plugin's events still reach them; the test network, bound
    // last, serves them.
    for (const auto& slot : unique_ads) {
        for (const auto& bound : ad_services) {
            slot->SetAdService(bound);
            bound->ads.push_back(slot);
        }
    }
}

}  // namespace Kestrune
