/*
 * Connects the app to the Singular SDK and reports opens, ad impressions and ad revenue to it.
 * AddInitEvent waits for the app configuration, then Init passes the key and secret on and starts
 * the SDK; wrapper events before that are dropped, not queued. OnUpdate sends the delayed
 * first-open event, and SingularAdTracking receives the ad callbacks of AnalyticsHelper and
 * forwards them. The SDK pointer and the progress flags live in one static state.
 */
#include "sdk/analytics/singular/singular_wrapper.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/static_reset.h"
#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "sdk/analytics/hub/ad_milestones.h"
#include "sdk/analytics/singular/singular_sdk.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/core/utils/build_classes.h"

namespace Kestrune {
namespace {

const BuildClassRegistration kBuildClass{"Kestrune.SingularWrapper"};

struct State {
    bool initialized = false;
    bool first_open_tracked = false;
    Utils::ConcurrentEvent<>::Id subscription = 0;
    std::shared_ptr<ISingularSdk> sdk;
};
State g_state;
// The reset also drops the installed SDK, so SingularSdk::Set has to run again before Init can
// succeed.
const engine::StaticReset kReset{[] { g_state = State{}; }};

// Turns empty text into an unset field, so the SDK receives no value instead of an empty one.
std::optional<std::string> Given(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

}  // namespace

void SingularSdk::Set(std::shared_ptr<ISingularSdk> sdk) { g_state.sdk = std::move(sdk); }
const std::shared_ptr<ISingularSdk>& SingularSdk::Instance() { return g_state.sdk; }

bool SingularWrapper::is_initialized() { return g_state.initialized; }
bool SingularWrapper::first_open_tracked() { return g_state.first_open_tracked; }

void SingularWrapper::AddInitEvent() {
    g_state.subscription = AppConfig::OnConfigInitialized.Add([] {
        // The handler removes itself first, so one subscription starts Init once. The id is kept
        // in the static state because the lambda captures nothing.
        AppConfig::OnConfigInitialized.Remove(g_state.subscription);
        const AppConfigSettings settings = AppConfig::settings.value_or(AppConfigSettings{});
        Init(settings.singular_api_key, settings.singular_api_secret);
    });
}

// Rounds to the nearest whole number, with a minimum of 1: 3700 MB is 3.61 and gives 4, while 400
// MB is 0.39, rounds to 0 and gives 1.
int SingularWrapper::RamGigabytes(long long megabytes) {
    return std::max(1, static_cast<int>(std::nearbyint(static_cast<double>(megabytes) / 1024.0)));
}

void SingularWrapper::Init(const std::string& key, const std::string& secret) {
    if (g_state.initialized) return;
    const auto& sdk = SingularSdk::Instance();
    if (!sdk) {
        engine::Log::Error("SingularWrapper:Init: Singular SDK instance is null");
        return;
    }
    sdk->SetConversionValueUpdatedHandler(OnConversionValueUpdated);
    // Without both values tracking is stopped and initialized stays false, so a later call with a
    // key and secret can still start the SDK.
    if (key.empty() || secret.empty()) {
        sdk->StopAllTracking();
        return;
    }
    sdk->SetSessionTimeout(SESSION_TIMEOUT);
    // Undoes a stop left by an earlier call that had no key or secret.
    if (sdk->IsAllTrackingStopped()) sdk->ResumeAllTracking();
    sdk->SetApiKey(key);
    sdk->SetApiSecret(secret);
    // This property and the two privacy calls below come before InitializeSingularSdk so that they
    // are in place when the SDK starts.
    sdk->SetGlobalProperty("ram", std::to_string(RamGigabytes(engine::Device::SystemMemoryMegabytes())), true);
    sdk->LimitDataSharing(true);
    sdk->TrackingUnder13();
    sdk->InitializeSingularSdk();
    // Must be set before AppOpenEvent, because TrackEvent drops everything while it is false.
    g_state.initialized = true;
    engine::Log::Info("Singular initialized");
    AppOpenEvent();
}

void SingularWrapper::AppOpenEvent() { TrackEvent("app_open"); }

void SingularWrapper::FirstAppOpenEvent() {
    if (!g_state.initialized) return;
    TrackEvent("first_open");
    g_state.first_open_tracked = true;
}

void SingularWrapper::TrackEvent(const std::string& name) {
    if (g_state.initialized && g_state.sdk) g_state.sdk->Event(name);
}

void SingularWrapper::OnUpdate() {
    if (!g_state.initialized) return;
    // The time is checked before it is reduced, so the event leaves on the frame after the timer
    // falls below zero. With 1.0 s left and frames of 0.4 s, it goes 0.6, 0.2, -0.2, and the
    // fourth update sends it. The countdown does not run before initialisation.
    if (!g_state.first_open_tracked && SavedData::first_run() && first_open_timeout < 0) {
        FirstAppOpenEvent();
    } else {
        first_open_timeout -= engine::Time::Delta();
    }
}

void SingularWrapper::TrackAdImpressionEvent(const std::string& network, const std::string& adType,
                                             const std::string& count) {
    if (!g_state.initialized || !g_state.sdk) return;
    g_state.sdk->Event("ad_finished", {{"ad_network", network}, {"ad_type", adType}, {"finished_count", count}});
    TrackAdImpressionMilestoneEvents(count);
}

void SingularWrapper::TrackAdImpressionMilestoneEvents(const std::string& count) {
    if (!g_state.initialized) return;
    // The milestone is looked up by the parsed number, but the event name carries the original
    // text: if 10 is a milestone, "10" gives ad_finished_10. This event comes in addition to the
    // plain ad_finished.
    if (AdMilestones::Contains(AdMilestones::kImpressions, AdMilestones::ParseCount(count))) {
        TrackEvent("ad_finished_" + count);
    }
}

void SingularWrapper::TrackAdFirst24hImpressions(int days, const std::string& count) {
    // Only day 0 counts; from day 1 on nothing is sent.
    if (!g_state.initialized || days > 0) return;
    if (AdMilestones::Contains(AdMilestones::kFirstDay, AdMilestones::ParseCount(count))) {
        TrackEvent("ad_finished_24h_" + count);
    }
}

void SingularWrapper::OnConversionValueUpdated(int value) {
    engine::Log::Info("Singular updated conversion value to {}", value);
}

// Both lists share ownership of one tracker and keep it alive. Each call adds another tracker, so
// a second call would report every ad twice.
void SingularAdTracking::Init() {
    auto tracker = std::make_shared<SingularAdTracking>();
    AnalyticsHelper::onTrackAdDayImpressionEvents().push_back(tracker);
    AnalyticsHelper::onTrackAdImpressionEvents().push_back(tracker);
}

void SingularAdTracking::TrackAdDayImpressionEvents(int days, const std::string&, const std::string&,
                                                    const std::string& count) {
    SingularWrapper::TrackAdFirst24hImpressions(days, count);
}

void SingularAdTracking::TrackAdImpressionEvent(const std::string& network, const std::string& adType,
                                                const std::string& count, const OptionalText&,
                                                const ImpressionData* data) {
    // Does nothing before initialisation, unlike the revenue report below, which needs only
    // impression data and an installed SDK.
    SingularWrapper::TrackAdImpressionEvent(network, adType, count);
    // Revenue is handed over even before the SDK has started.
    if (!data || !SingularSdk::Instance()) return;
    // Platform, currency and revenue are passed as they are, even when empty. Network and ad type
    // come from the impression data here; the method's own arguments feed only the ad_finished
    // event.
    SingularSdk::Instance()->AdRevenue({.ad_platform = data->ad_platform,
                                        .currency = data->currency,
                                        .revenue = data->value,
                                        .ad_unit_id = Given(data->ad_unit_id),
                                        .ad_unit_name = Given(data->ad_unit_name),
                                        .impression_id = Given(data->impression_id),
                                        .network_name = Given(data->ad_source),
                                        .placement_name = Given(data->ad_placement),
                                        .ad_type = Given(data->ad_format)});
}

const std::vector<PackageVersion>& SingularPackageVersions::packageVersions() {
    // Built on the first call, so it is ready even if a caller asks during static initialisation.
    static const std::vector<PackageVersion> versions{
        {"Kestrune SingularKids", "2.2.2", CalendarDate{2025, 9, 23}},
        {"Singular engine plugin", "5.4.1-KIDS"},
        {"Singular SDK", "12.9.1"},
    };
    return versions;
}

namespace {
const PackageVersionProviderRegistration<SingularPackageVersions> kVersions;
}  // namespace

}  // namespace Kestrune
