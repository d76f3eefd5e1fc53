#include "app/startup.h"

#include <chrono>

#include "app/build_settings.h"
#include "app/stand_ins/ads_plugin.h"
#include "app/stand_ins/android_player.h"
#include "app/stand_ins/browser_plugin.h"
#include "app/stand_ins/tools_plugin.h"
#include "engine/audio/audio.h"
#include "engine/core/application.h"
#include "engine/core/scenes.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "sdk/ads/orva_ads/orva_ads_wrapper.h"
#include "sdk/ads/scheduler/ad_services.h"
#include "sdk/core/deeplinks/deep_linking_manager.h"
#include "sdk/core/files/main_thread_executor.h"
#include "sdk/core/services/entry_slots.h"

namespace app {

namespace {

// The entry component starts and drives the ad scheduler through these.
void RegisterAdServices() {
    using Kestrune::AdServices;
    Kestrune::EntrySlots::ad_services_init = [] { AdServices::Init(); };
    Kestrune::EntrySlots::ad_services_update = [] { AdServices::Update(); };
    Kestrune::EntrySlots::ad_services_on_pause = [](bool paused) { AdServices::OnApllicationPause(paused); };
    Kestrune::EntrySlots::ad_services_state = [] { return AdServices::state(); };
    Kestrune::EntrySlots::ad_services_set_state = [](int state) { AdServices::setState(state); };
}

}  // namespace

int FirstScene() {
    int first = -1;
    for (const auto& scene : engine::Scenes::All()) {
        if (first < 0 || scene.index < first) first = scene.index;
    }
    return first;
}

void StartGame(const Options& options, const StartMode& mode) {
    engine::Files::SetDataFolder(options.data_dir);
    engine::Http::SetOffline(options.server.empty());
    ApplyBuildSettings(options);
    RegisterAndroidPlayer();
    RegisterToolsPlugin();
    RegisterBrowserPlugin();
    RegisterAdsPlugin();
    RegisterAdServices();
    Kestrune::DeepLinks::PlatformLinks::absoluteURL = options.launch_url;

    // Without a sound card the device fails to open with a warning, and the game plays silently.
    engine::Audio::Open({.output = mode.sound_device ? engine::AudioOutput::Device : engine::AudioOutput::Silent});

    std::uint64_t seed = mode.seed;
    if (seed == 0) seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine::Application::Launch({
        .first_scene = mode.first_scene == -2 ? FirstScene() : mode.first_scene,
        .seed = seed,
        .wall_start = mode.wall_start,
        .before_first_scene = [] { Kestrune::Ads::OrvaAdsWrapper::RegisterAdService(); },
        .after_first_scene = [] { Kestrune::MainThreadExecutor::Init(); },
    });
}

}  // namespace app
