/*
 * Carries one network's show from start to verdict and passes its events on. ShowAd records the
 * slot, its location and the start time, Update runs the failsafe while state is STATE_SHOWING_AD,
 * and AdCompleted settles ad_completed and returns the adapter to STATE_ENABLED. Nothing in this
 * base enters STATE_SHOWING_AD, so an adapter has to do that itself for the failsafe to run. Load
 * results reach the bound AdData slots by key and type, while TrackEvent updates the session
 * counters in AdServices and calls whichever AdAnalyticsSlots are filled.
 */
#include "sdk/ads/services/ad_service.h"

#include <chrono>

#include "sdk/ads/scheduler/ad_services.h"
#include "sdk/ads/services/ad_reporting_slots.h"
#include "sdk/ads/slots/ad_data.h"
#include "sdk/ads/slots/ad_location.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/services/sdk_debug.h"
#include "sdk/core/utils/time_utils.h"

namespace Kestrune {

AdService::AdService() {
    LogSDKVersions();
    // Every adapter hears of every in-game unit that joins or leaves.
    add_unit_listener = AdServices::OnAddInGameAdUnit.Add(
        {engine::kNoOwner, [this](engine::Ref<InGameAdUnit> unit) { OnAddInGameAdUnit(unit); }});
    remove_unit_listener = AdServices::OnRemoveInGameAdUnit.Add(
        {engine::kNoOwner, [this](engine::Ref<InGameAdUnit> unit) { OnRemoveInGameAdUnit(unit); }});
}

// Both listeners capture a bare this, so they have to leave the static lists before the adapter
// dies; otherwise the next unit event would call into a destroyed object.
AdService::~AdService() {
    AdServices::OnAddInGameAdUnit.Remove(add_unit_listener);
    AdServices::OnRemoveInGameAdUnit.Remove(remove_unit_listener);
}

void AdService::SetData(const AppConfigAdNetwork& data) {
    // TrackEvent drops everything while title is unset, so no event goes out before this call.
    title = data.title;
    const AppConfigAdNetworkSettings& settings = data.settings;
    // Slots copy these limits in AdData::SetMaxAttempts, so SetData has to run before the slots
    // are bound. A negative limit means no limit.
    max_interstitial_attempts = settings.max_interstitial_attempts;
    max_interstitial_video_attempts = settings.max_interstitial_video_attempts;
    max_rewarded_video_attempts = settings.max_rewarded_video_attempts;
    max_panel_attempts = settings.max_panel_attempts;
    max_banner_attempts = settings.max_banner_attempts;
    max_in_game_attempts = settings.max_in_game_attempts;
    test_mode = settings.test_mode > 0;
}

bool AdService::ShowAd(const std::shared_ptr<AdData>& ad) {
    ad_failed_timeout = AD_FAILED_TIMEOUT_ANDROID;
    ad_showing = ad;
    ad_show_start = engine::Time::WallClock();
    // The slot holds its location only weakly; locking it here keeps the location alive for events
    // sent during the show. It stays null when there is no slot or the location is already gone.
    location_showing = ad ? ad->ad_location.lock() : nullptr;
    return true;
}

bool AdService::ShowInGameAd(const std::shared_ptr<AdData>& ad, const AdShowParameters& /*parameters*/) {
    // The call is virtual, so an adapter that overrides ShowAd gets its own version here, not just
    // this bookkeeping.
    ShowAd(ad);
    return true;
}

void AdService::Update() {
    if (state != STATE_SHOWING_AD) return;
    // This counts frame time, whereas AdCompleted measures wall-clock time, so the two can differ
    // widely when frames stop during a show.
    ad_failed_timeout -= Utils::TimeUtils::capped_unscaled_delta_time();
    // A show that never reports its close still ends, and counts as watched.
    if (ad_failed_timeout <= 0) AdCompleted(true);
}

// The type always has to match, but a null key accepts every slot of that type; an empty key is
// still compared like any other. The change runs while ads is being iterated, so it must not add
// or remove slots.
template <class F>
void AdService::ForMatching(const std::optional<std::string>& key, const std::string& type, F change) {
    for (const std::shared_ptr<AdData>& ad : ads) {
        if (ad->type == type && (!key || ad->key == *key)) change(*ad);
    }
}

void AdService::SetAdLoaded(const std::optional<std::string>& key, const std::string& type) {
    ForMatching(key, type, [](AdData& ad) { ad.SetLoaded(); });
}

// Sets only the cached flag; the load state, attempt count and timeout stay as they were.
void AdService::SetAdCached(const std::optional<std::string>& key, const std::string& type) {
    ForMatching(key, type, [](AdData& ad) { ad.SetCached(); });
}

// With a null key, every slot of the type counts a failure and starts its own back-off, not just
// the one that was loading.
void AdService::SetAdEmpty(const std::optional<std::string>& key, const std::string& type) {
    ForMatching(key, type, [](AdData& ad) { ad.SetEmpty(); });
}

void AdService::SetAdFailedToLoad(const std::optional<std::string>& key, const std::string& type) {
    ForMatching(key, type, [](AdData& ad) { ad.SetFailedToLoad(); });
}

// The first match in binding order answers, so with a null key a loaded slot can be hidden behind
// an empty one of the same type. The -1 for no match is distinct from STATE_EMPTY, which is 0.
int AdService::GetAdState(const std::optional<std::string>& key, const std::string& type) const {
    for (const std::shared_ptr<AdData>& ad : ads) {
        if (ad->type == type && (!key || ad->key == *key)) return ad->state;
    }
    return -1;
}

// Answers for the adapter alone and ignores the slot, so whether the ad itself is loaded has to be
// checked separately.
bool AdService::CanShowAd(const std::shared_ptr<AdData>& /*ad*/) const { return state == STATE_ENABLED; }

void AdService::AdCompleted(bool completed) {
    const double seconds = std::chrono::duration<double>(engine::Time::WallClock() - ad_show_start).count();
    // Until the configuration is read, the default of a freshly built AppConfigSettings applies.
    const float reward_time =
        AppConfig::settings ? AppConfig::settings->ad_reward_time : AppConfigSettings{}.ad_reward_time;
    // Either condition is enough. With a reward time of 20, a show closed after 25 seconds counts
    // even if completed is false; one of exactly 20 does not, because the comparison is strict.
    ad_completed = seconds > reward_time || completed;
    state = STATE_ENABLED;
    if (SDKDebug::Slots::ConsoleExists() && SDKDebug::Slots::update_last_ad_info && title && ad_showing &&
        !ad_showing->type.empty()) {
        SDKDebug::Slots::update_last_ad_info(*title, ad_showing->type, ad_completed);
    }
}

void AdService::TrackEvent(const std::string& event_type, const std::shared_ptr<AdLocation>& location,
                           const std::string& ad_type, const ImpressionData* impression_data,
                           bool track_to_third_parties) {
    const bool track_requests = AppConfig::settings && AppConfig::settings->ad_requests_tracker_enabled;
    // A dropped event also skips the session counters below. Request events pass only when the
    // settings are loaded and enable them.
    if (event_type.empty() || (event_type == EVENT_REQUEST && !track_requests) || ad_type.empty() || !title) return;
    UpdateSessionAdStats(event_type, ad_type);
    if (event_type == EVENT_SHOW && AdAnalyticsSlots::increase_ad_impression_counter) {
        AdAnalyticsSlots::increase_ad_impression_counter();
    }
    constexpr int kAllTrackers = 7;
    // The flag holds back only this call; counters, revenue, click and finished reports go out
    // regardless of it.
    if (track_to_third_parties && AdAnalyticsSlots::track_ad_impressions) {
        AdAnalyticsSlots::track_ad_impressions(*title, event_type, location, ad_type, impression_data, kAllTrackers);
    }
    if (event_type == EVENT_REVENUE && AdAnalyticsSlots::track_ad_revenue) {
        AdAnalyticsSlots::track_ad_revenue(*title, event_type, location, ad_type, impression_data, kAllTrackers);
    }
    // An ad shown straight through the bridge has no location; its keyword goes out empty.
    const std::string source = impression_data ? impression_data->ad_source : std::string();
    const std::string keyword = location && location->keyword ? location->keyword->getKeyword() : std::string();
    if (event_type == EVENT_CLICK && AdAnalyticsSlots::track_ad_click) {
        AdAnalyticsSlots::track_ad_click(*title, source, ad_type, keyword);
    } else if (event_type == EVENT_FINISHED && AdAnalyticsSlots::track_ad_finished) {
        AdAnalyticsSlots::track_ad_finished(*title, source, ad_type, keyword);
    }
}

void AdService::UpdateSessionAdStats(const std::string& event_type, const std::string& ad_type) {
    if (event_type != EVENT_SHOW) return;
    if (ad_type == AdData::TYPE_INTERSTITIAL)
        ++AdServices::interstitials_shown;
    else if (ad_type == AdData::TYPE_INTERSTITIAL_VIDEO)
        ++AdServices::interstitial_videos_shown;
    else if (ad_type == AdData::TYPE_VIDEO)
        ++AdServices::rewarded_videos_shown;
    else if (ad_type == AdData::TYPE_PLAYABLE)
        ++AdServices::playables_shown;
    else if (ad_type == AdData::TYPE_IN_GAME)
        ++AdServices::in_game_ads_shown;
    // Playable and in-game shows stay out of the total: one rewarded video, one playable and two
    // in-game ads leave total_shown at 1. Types such as banner and panel are counted nowhere here.
    if (ad_type == AdData::TYPE_VIDEO || ad_type == AdData::TYPE_INTERSTITIAL_VIDEO ||
        ad_type == AdData::TYPE_INTERSTITIAL) {
        ++AdServices::total_shown;
    }
}

// The return value separates a missing rate from a configured rate of 0, which gives true. In-game
// ads have no entry in the table, so they give false.
bool AdService::TryGetImpressionRate(const std::string& ad_type, double& rate) const {
    rate = 0;
    if (!ad_impression_rate) return false;
    const AppConfigAdImpressionRate& rates = *ad_impression_rate;
    const std::pair<const char*, double> by_type[] = {{AdData::TYPE_INTERSTITIAL, rates.interstitial},
                                                      {AdData::TYPE_INTERSTITIAL_VIDEO, rates.interstitial_video},
                                                      {AdData::TYPE_STATIC, rates.static_},
                                                      {AdData::TYPE_VIDEO, rates.video},
                                                      {AdData::TYPE_BANNER, rates.banner},
                                                      {AdData::TYPE_MORE_APPS, rates.more_apps},
                                                      {AdData::TYPE_PANEL, rates.panel},
                                                      {AdData::TYPE_PLAYABLE, rates.playable}};
    for (const auto& [type, value] : by_type) {
        if (ad_type == type) {
            rate = value;
            return true;
        }
    }
    return false;
}

}  // namespace Kestrune
