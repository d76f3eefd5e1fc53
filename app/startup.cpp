#include "app/startup.h"

#include <chrono>

#include "app/build_settings.h"
#include "app/stand_ins/ads_plugin.h"
#include "app/stand_ins/analytics_services.h"
#include "app/stand_ins/android_player.h"
#include "app/stand_ins/browser_plugin.h"
#include "app/stand_ins/tools_plugin.h"
#include "engine/audio/audio.h"
#include "engine/core/application.h"
#include "engine/core/scenes.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "game/core/world_changes/map_data.h"
#include "sdk/ads/orva_ads/orva_ads_wrapper.h"
#include "sdk/ads/scheduler/ad_services.h"
#include "sdk/ads/services/ad_reporting_slots.h"
#include "sdk/ads/slots/ad_location.h"
#include "sdk/analytics/default_events/connectors.h"
#include "sdk/analytics/default_events/default_events_tracker.h"
#include "sdk/analytics/firebase/firebase_wrapper.h"
#include "sdk/analytics/meters/ads_per_minute_tracker.h"
#include "sdk/analytics/meters/fps_tracker_controller.h"
#include "sdk/analytics/singular/singular_wrapper.h"
#include "sdk/core/deeplinks/deep_linking_manager.h"
#include "sdk/core/files/main_thread_executor.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/core/services/ad_stats_slots.h"
#include "sdk/core/services/analytics_helper.h"
#include "sdk/core/services/analytics_slots.h"
#include "sdk/core/services/entry_slots.h"
#include "sdk/core/services/quorlet_listener.h"
#include "sdk/devtools/devtools.h"
#include "sdk/devtools/snapshots/game_snapshot_controller.h"

namespace app {
namespace {

// The analytics' seams in the SDK core and the entry component.
void FillAnalyticsSlots() {
    using namespace Kestrune;
    // These slots are plain static members, so filling them again on another launch replaces the
    // same entries instead of adding to them.
    AnalyticsSlots::track_install = &QuorletListener::TrackInstall;
    AnalyticsSlots::track_config_loaded = &QuorletListener::TrackConfigLoaded;
    AnalyticsSlots::mobile_event = [](const std::string& name, const EventParameters& parameters) {
        std::vector<FirebaseParameter> typed;
        // Each value is wrapped as a typed parameter, in the order in which the incoming
        // parameters are walked.
        for (const auto& [key, value] : parameters) typed.push_back({key, value});
        FirebaseWrapper::LogEvent(name, std::move(typed));
    };
    EntrySlots::ads_per_minute_init = &AdsPerMinuteTracker::Init;
    EntrySlots::ads_per_minute_update = &AdsPerMinuteTracker::Update;
    EntrySlots::ads_per_minute_on_quit = &AdsPerMinuteTracker::OnApplicationQuit;
    EntrySlots::fps_init = &FPSTrackerController::Init;
    EntrySlots::fps_update = &FPSTrackerController::Update;

    // The ads' reports. They pass empty texts for what is missing; the analytics leave those out.
    const auto given = [](const std::string& text) { return text.empty() ? OptionalText() : OptionalText(text); };
    // Both the location and its keyword may be missing; either case gives an empty optional, so
    // the reports below need no null checks of their own.
    const auto keyword_of = [](const std::shared_ptr<AdLocation>& location) {
        return location && location->keyword ? OptionalText(location->keyword->getKeyword()) : OptionalText();
    };
    AdAnalyticsSlots::increase_ad_impression_counter = &AnalyticsHelper::IncreaseAdImpressionCounter;
    // The slot hands over the whole location, but the helper wants only its keyword, so it is
    // reduced here on each report.
    AdAnalyticsSlots::track_ad_impressions =
        [keyword_of](const std::string& title, const std::string& event, const std::shared_ptr<AdLocation>& location,
                     const std::string& type, const ImpressionData* data, int mask) {
            AnalyticsHelper::TrackAdImpressions(title, event, keyword_of(location), type, data, mask);
        };
    AdAnalyticsSlots::track_ad_revenue = [keyword_of](const std::string& title, const std::string& event,
                                                      const std::shared_ptr<AdLocation>& location,
                                                      const std::string& type, const ImpressionData* data, int mask) {
        AnalyticsHelper::TrackAdRevenueEvents(title, event, keyword_of(location), type, data, mask);
    };
    // Only the source and keyword pass through given, so an empty one counts as absent; network
    // and format go on as they are, even when empty.
    AdAnalyticsSlots::track_ad_click = [given](const std::string& network, const std::string& source,
                                               const std::string& format, const std::string& keyword) {
        QuorletListener::TrackAdClick(network, given(source), format, given(keyword));
    };
    AdAnalyticsSlots::track_ad_finished = [given](const std::string& network, const std::string& source,
                                                  const std::string& format, const std::string& keyword) {
        QuorletListener::TrackAdFinished(network, given(source), format, given(keyword));
    };
    // The reason is the one optional text here. A load reported with an empty reason reaches the
    // listener without one.
    AdAnalyticsSlots::track_ad_loaded = [given](int load_time, bool success, const std::string& reason, int attempt,
                                                const std::string& network, const std::string& format) {
        QuorletListener::TrackAdLoaded(load_time, success, given(reason), attempt, network, format);
    };
    AdAnalyticsSlots::track_ad_misconfiguration = &QuorletListener::TrackAdMisconfiguration;
    AdStatsSlots::invoke_impression_event = &AdServices::InvokeImpressionEvent;
    // The counters are read each time the slot is called, so the caller gets the numbers of that
    // moment and not those from startup.
    AdStatsSlots::show_counts = [] {
        return AdShowCounts{.total_shown = AdServices::total_shown,
                            .interstitials_shown = AdServices::interstitials_shown,
                            .interstitial_videos_shown = AdServices::interstitial_videos_shown,
                            .rewarded_videos_shown = AdServices::rewarded_videos_shown,
                            .playables_shown = AdServices::playables_shown};
    };
}

// What the analytics packages attach before the first scene.
void AttachAnalytics() {
    using namespace Kestrune;
    FPSTrackerListener::Init();
    QuorletAdTracker::Init();
    QuorletPackage::BasePackageConnector::Init();
    FirebaseAdTrackingListener::Init();
    SingularAdTracking::Init();
    SingularWrapper::AddInitEvent();
}

// The entry component starts and drives the ad scheduler through these.
void RegisterAdServices() {
    using Kestrune::AdServices;
    // Set before the launch, because the entry component calls these slots once its scene is
    // running.
    Kestrune::EntrySlots::ad_services_init = [] { AdServices::Init(); };
    Kestrune::EntrySlots::ad_services_update = [] { AdServices::Update(); };
    Kestrune::EntrySlots::ad_services_on_pause = [](bool paused) { AdServices::OnApllicationPause(paused); };
    Kestrune::EntrySlots::ad_services_state = [] { return AdServices::state(); };
    Kestrune::EntrySlots::ad_services_set_state = [](int state) { AdServices::setState(state); };
}

}  // namespace

// Finds the lowest index, wherever it stands in the list: 3, 1, 2 gives 1. With no scenes at all
// the result is -1.
int FirstScene() {
    int first = -1;
    for (const auto& scene : engine::Scenes::All()) {
        if (first < 0 || scene.index < first) first = scene.index;
    }
    return first;
}

// Has to run before a snapshot can be restored, so it is called ahead of the first scene.
void ConnectSnapshotsToGame() {
    // The loaded world-change log would otherwise be written over the restored one when the scene is left.
    Kestrune::SavedDataManager::GameSnapshotController::OnSavedDataReplacedEvent.Add(
        engine::Callback<>(engine::kNoOwner, [] { game::MapData::Reset(); }));
}

void StartGame(const Options& options, const StartMode& mode) {
    // Comes first because saved files are found through this folder; the tools plugin, for one,
    // builds its path from it when it is opened.
    engine::Files::SetDataFolder(options.data_dir);
    // With no server given, the game's HTTP layer is set offline.
    engine::Http::SetOffline(options.server.empty());
    ApplyBuildSettings(options);
    // The Java classes are looked up by name, so they must all be registered before SDK code
    // starts running in the launch below.
    RegisterAndroidPlayer();
    RegisterToolsPlugin();
    RegisterBrowserPlugin();
    RegisterAnalyticsServices();
    FillAnalyticsSlots();
    RegisterAdsPlugin();
    RegisterAdServices();
    // Stored ahead of the launch, so the link is already there when code in the first scene asks
    // for it.
    Kestrune::DeepLinks::PlatformLinks::absoluteURL = options.launch_url;

    // Without a sound card the device fails to open with a warning, and the game plays silently.
    engine::Audio::Open({.output = mode.sound});

    std::uint64_t seed = mode.seed;
    // Zero asks for a seed from the clock, which differs from run to run. Any other value is used
    // as given, so a run can be repeated with it; zero itself can't be chosen as a fixed seed.
    if (seed == 0) seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // For the first scene, -2 asks for the one with the lowest index, and any other value, -1
    // included, is passed on unchanged. Neither callback captures anything, so they do not depend
    // on options or mode still existing when they run.
    engine::Application::Launch({
        .first_scene = mode.first_scene == -2 ? FirstScene() : mode.first_scene,
        .seed = seed,
        .wall_start = mode.wall_start,
        .before_first_scene =
            [] {
                Kestrune::Utils::Debug::InstallDevTools();
                // Connected before any scene is loaded, so even a snapshot restored early on
                // clears the game's loaded map data.
                ConnectSnapshotsToGame();
                Kestrune::Ads::OrvaAdsWrapper::RegisterAdService();
                AttachAnalytics();
            },
        .after_first_scene =
            [] {
                // The tools plugin's answers are delivered through this executor, and those sent
                // before it exists are lost, so it comes ahead of the other steps here.
                Kestrune::MainThreadExecutor::Init();
                // The entry component has started the store in the loader scene; a launch into another scene has not.
                Kestrune::SavedData::Init();
                Kestrune::QuorletPackage::DefaultEventsTracker::Init();
                Kestrune::Utils::Debug::BuildDevToolsObject();
            },
    });
}

}  // namespace app
