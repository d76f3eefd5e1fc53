#include "app/startup.h"

#include <chrono>

#include "app/build_settings.h"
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
#include "sdk/core/deeplinks/deep_linking_manager.h"
#include "sdk/core/files/main_thread_executor.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/devtools/devtools.h"
#include "sdk/devtools/snapshots/game_snapshot_controller.h"

namespace app {

int FirstScene() {
    int first = -1;
    for (const auto& scene : engine::Scenes::All()) {
        if (first < 0 || scene.index < first) first = scene.index;
    }
    return first;
}

void ConnectSnapshotsToGame() {
    // The loaded world-change log would otherwise be written over the restored one when the scene is left.
    Kestrune::SavedDataManager::GameSnapshotController::OnSavedDataReplacedEvent.Add(
        engine::Callback<>(engine::kNoOwner, [] { game::MapData::Reset(); }));
}

void StartGame(const Options& options, const StartMode& mode) {
    engine::Files::SetDataFolder(options.data_dir);
    engine::Http::SetOffline(options.server.empty());
    ApplyBuildSettings(options);
    RegisterAndroidPlayer();
    RegisterToolsPlugin();
    RegisterBrowserPlugin();
    Kestrune::DeepLinks::PlatformLinks::absoluteURL = options.launch_url;

    // Without a sound card the device fails to open with a warning, and the game plays silently.
    engine::Audio::Open({.output = mode.sound_device ? engine::AudioOutput::Device : engine::AudioOutput::Silent});

    std::uint64_t seed = mode.seed;
    if (seed == 0) seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine::Application::Launch({
        .first_scene = mode.first_scene == -2 ? FirstScene() : mode.first_scene,
        .seed = seed,
        .wall_start = mode.wall_start,
        .before_first_scene =
            [] {
                Kestrune::Utils::Debug::InstallDevTools();
                ConnectSnapshotsToGame();
            },
        .after_first_scene =
            [] {
                Kestrune::MainThreadExecutor::Init();
                // The entry component has started the store in the loader scene; a launch into another scene has not.
                Kestrune::SavedData::Init();
                Kestrune::Utils::Debug::BuildDevToolsObject();
            },
    });
}

}  // namespace app
