/*
 * Moves a slot between empty, loading and loaded and sets how long it waits before its next try.
 * SetStartedLoading stamps load_start, and SetLoaded or SetEmpty measures the load time from it.
 * Failures raise attempt, which drives both the back-off and the limit in CanLoadAd.
 */
#include "sdk/ads/slots/ad_data.h"

#include <cmath>
#include <limits>

#include "engine/core/time.h"
#include "sdk/ads/services/ad_service.h"

namespace Kestrune {

AdData::AdData(int ad_network_id, std::string key, std::string key_no_comp, std::string type,
               std::shared_ptr<AdLocation> ad_location)
    : ad_location(std::move(ad_location)),
      ad_network_id(ad_network_id),
      key(std::move(key)),
      key_no_comp(std::move(key_no_comp)),
      type(std::move(type)) {}

void AdData::SetAdService(const std::shared_ptr<AdService>& service) {
    ad_service = service;
    // Copies the adapter's limit, so later changes there stay unseen until this runs again.
    SetMaxAttempts();
}

void AdData::SetMaxAttempts() {
    const std::shared_ptr<AdService> service = ad_service.lock();
    if (!service) return;
    if (type == TYPE_INTERSTITIAL)
        max_attempts = service->max_interstitial_attempts;
    else if (type == TYPE_INTERSTITIAL_VIDEO)
        max_attempts = service->max_interstitial_video_attempts;
    else if (type == TYPE_VIDEO)
        max_attempts = service->max_rewarded_video_attempts;
    else if (type == TYPE_PANEL)
        max_attempts = service->max_panel_attempts;
    else if (type == TYPE_BANNER)
        max_attempts = service->max_banner_attempts;
    else if (type == TYPE_IN_GAME)
        max_attempts = service->max_in_game_attempts;
}

void AdData::SetStartedLoading() {
    state = STATE_LOADING;
    preload_timeout = LOAD_TIMEOUT;
    load_start = engine::Time::RealNow();
}

void AdData::SetLoaded() {
    state = STATE_LOADED;
    // From -1, the next failure gives attempt 0 and no wait; a slot that never loaded goes from 0
    // to 1 and waits 3 seconds.
    attempt = -1;
    UpdateLoadTime();
}

void AdData::SetCached() { is_ad_cached = true; }

void AdData::SetEmpty() {
    if (attempt < std::numeric_limits<int>::max()) ++attempt;
    preload_timeout = GetTimeoutLenght(attempt);
    state = STATE_EMPTY;
    UpdateLoadTime();
}

void AdData::SetFailedToLoad() { SetEmpty(); }

// With a limit of 3, loading stops at the third failure of a new slot, until SetLoaded resets the
// count.
bool AdData::CanLoadAd() const { return max_attempts < 0 || attempt < max_attempts; }

double AdData::GetTimeoutLenght(int iteration) {
    if (iteration <= 0) return 0;
    // 3 * 2^29 is the last doubling that fits an int; later attempts wait the largest int instead.
    constexpr int kLastDoubling = 30;
    if (iteration > kLastDoubling) return std::numeric_limits<int>::max();
    // Attempt 4 waits 3 * 2^3 = 24 seconds.
    return static_cast<double>(DEFAULT_TIMEOUT_LENGHT) * static_cast<double>(1 << (iteration - 1));
}

void AdData::UpdateLoadTime() {
    const double milliseconds = (engine::Time::RealNow() - load_start) * 1000;
    // Converting a non-finite double to int is undefined, hence the check.
    load_time = std::isfinite(milliseconds) ? static_cast<int>(milliseconds) : std::numeric_limits<int>::min();
}

}  // namespace Kestrune
