/*
 * Copies the ad scheduler's static counters into text lines on each update, but only while the
 * configuration is loaded and the scheduler enabled. Before that the placeholders from OnCreate
 * stand; if that state is left later, the last values stay. The switch writes straight into the
 * scheduler's shared state, so it reaches beyond this tab.
 */
#include "sdk/devtools/service_tabs/content_stats.h"

#include <string>

#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "sdk/ads/scheduler/ad_services.h"
#include "sdk/core/config/app_config.h"
#include "sdk/devtools/service_tabs/number_format.h"

namespace Kestrune::Utils::Debug::Console {

namespace {

// An unset text reference is skipped, so a template may leave lines out.
void Write(const engine::Ref<engine::Text>& text, const std::string& line) {
    if (text) text->SetText(line);
}

}  // namespace

void ContentStats::OnCreate() {
    Write(text_forced_ads_timeout, "Forced Ads Timeout: AdServices Not Initialized");
    Write(text_interstitial_show_counter, "Interstitials Shown: AdServices Not Initialized");
    Write(text_interstitial_video_show_counter, "Interstitial Videos Shown: AdServices Not Initialized");
    Write(text_rewarded_show_counter, "Rewarded Videos Shown: AdServices Not Initialized");
    Write(text_total_ads_shown_counter, "Total Ads Shown: AdServices Not Initialized");
}

void ContentStats::OnEnable() {
    // Resets the horizontal position only; the vertical one is kept.
    if (scroll_rect) scroll_rect->SetNormalizedPosition({0, scroll_rect->NormalizedPosition().y});
}

void ContentStats::OnUpdate() {
    if (AppConfig::state() != AppConfig::STATE_LOADED || AdServices::state() != AdServices::STATE_ENABLED) return;
    // 12.5 seconds left reads "12.5" and 0.5 reads ".5"; at zero or below the ready text takes
    // over.
    Write(text_forced_ads_timeout, AdServices::forced_ads_timeout > 0
                                       ? "Forced Ads Timeout: " + UpToTwoDecimals(AdServices::forced_ads_timeout, false)
                                       : std::string("Forced Ads Timeout: Ready To Show"));
    Write(text_interstitial_show_counter, "Interstitials Shown: " + std::to_string(AdServices::interstitials_shown));
    Write(text_interstitial_video_show_counter,
          "Interstitial Videos Shown: " + std::to_string(AdServices::interstitial_videos_shown));
    Write(text_rewarded_show_counter, "Rewarded Videos Shown: " + std::to_string(AdServices::rewarded_videos_shown));
    Write(text_total_ads_shown_counter, "Total Ads Shown: " + std::to_string(AdServices::total_shown));
}

void ContentStats::SetInterstitialTimer() {
    // The flag flips first, so the caption names what the next click will do.
    shortened_timers = !shortened_timers;
    if (shortened_timers) {
        Write(shortened_timers_text, "Restore Timers");
        AdServices::next_ad_delay = 1;
        AdServices::forced_ads_timeout = 5;
        AdServices::SetupTestAds();
    } else {
        Write(shortened_timers_text, "Shorten Timers");
        // No earlier timer values were kept to write back; the scheduler is sent back to its
        // config-loading state instead.
        AdServices::setState(AdServices::STATE_LOADING_CONFIG);
    }
}

}  // namespace Kestrune::Utils::Debug::Console
