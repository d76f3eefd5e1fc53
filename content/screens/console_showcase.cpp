// Pictures of the developer console, one per tab, with a little of what a tester would find in each.

#include <chrono>
#include <filesystem>
#include <string>

#include "content/kit/showcase.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "sdk/analytics/quorlet/quorlet_wrapper.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/core/services/sdk_debug.h"
#include "sdk/devtools/console/console.h"
#include "sdk/devtools/console/console_button.h"
#include "sdk/devtools/console/debug_console.h"
#include "sdk/devtools/integration_tests/integration_test_controller.h"
#include "sdk/devtools/snapshots/game_snapshot_controller.h"

namespace {

namespace console = Kestrune::Utils::Debug::Console;
using Kestrune::SDKDebug::ServiceName;

// Opens the console on its first frame, once the console has started, and shows one tab.
class TabOpener : public engine::Component {
public:
    explicit TabOpener(std::string tab) : tab_(std::move(tab)) {}

private:
    void OnUpdate() override {
        console::DebugConsole& debug_console = *console::DebugConsole::instance;
        debug_console.Show();
        debug_console.ShowUnlockField();
        console::Console& tabs = *debug_console.console;
        if (!tabs.buttons_enabled) tabs.ShowHideButtons();
        bool found = false;
        for (std::size_t i = 0; i < tabs.custom_tabs_buttons.size(); ++i) {
            if (tabs.custom_tabs_buttons[i]->buttonName != tab_) continue;
            tabs.ShowCustomTab(tabs.custom_tabs[i]);
            found = true;
        }
        // A service adds its tab once it has started.
        if (!found) return;
        if (tab_ == "General") debug_console.OnInputFieldChange("performance");
        // The first attempt would come after 5 s.
        if (tab_ == "Integration tests") debug_console.object().Get<console::IntegrationTestController>()->RunAttempt();
        engine::Destroy(engine::Ref<engine::Component>(*this));
    }

    std::string tab_;
};

// The app's start-up list has already built the console. The tabs of the services start the SDK's own first scene
// beneath it, with its packaged configuration and the desktop ad plugin.
void ShowConsoleTab(const std::string& tab, bool with_services = false) {
    Kestrune::SDKDebug::InitDebugService(ServiceName::OrvaAds);
    Kestrune::SDKDebug::InitDebugService(ServiceName::Quorlet);
    Kestrune::SDKDebug::InitDebugService(ServiceName::DeepLinking);
    Kestrune::SavedData::SetInt("SDKDebugging_OrvaAds_enabled", 1);
    Kestrune::SDKDebug::Log(ServiceName::OrvaAds, "Rewarded video loaded for location 'shop_coins'");
    Kestrune::SDKDebug::Log(ServiceName::OrvaAds, "Interstitial requested, waiting for fill");
    Kestrune::SDKDebug::Log(ServiceName::Quorlet, "Batch of 12 events sent");
    engine::Log::Info("Scene 'Town' loaded in 0.42 s");
    engine::Log::Warning("Texture 'pebble_path' is larger than 1024 px");
    engine::Log::Info("Mission 'Find the lost kitten' started");
    Kestrune::SavedData::SetString("progress", "level 3");
    if (tab != "General") Kestrune::SavedData::SetInt("orva_perfomance_monitor_enabled", 0);
    // The same picture on every run: the analytics id a first run draws at random is given, and the snapshots are
    // dated by the game's clock rather than by when their files were written.
    Kestrune::SavedData::SetString(Kestrune::QuorletPackage::QuorletWrapper::PSEUDO_ID_LONG_SAVE_KEY,
                                   "6101939902419789");
    using Kestrune::SavedDataManager::GameSnapshotController;
    for (const char* name : {"after the first race", "bakery built"}) {
        GameSnapshotController::CreateSnapshotLocal(name);
        std::error_code ignored;
        std::filesystem::last_write_time(GameSnapshotController::snapshots_folder_path() / name,
                                         std::chrono::file_clock::from_sys(engine::Time::WallClock()), ignored);
    }
    engine::Object& opener = engine::NewObject("TabOpener");
    opener.Add<TabOpener>(tab);
    if (with_services) {
        engine::Scenes::KeepAcrossLoads(opener);
        engine::Scenes::Load(0);
    }
}

const kit::ShowcaseScreen kAds{"console-ads", [] { ShowConsoleTab("Ads", true); }};
const kit::ShowcaseScreen kStats{"console-stats", [] { ShowConsoleTab("Stats", true); }};
const kit::ShowcaseScreen kOrvaAds{"console-orva-ads", [] { ShowConsoleTab("OrvaAds", true); }};
const kit::ShowcaseScreen kQuorlet{"console-quorlet", [] { ShowConsoleTab("Quorlet", true); }};
const kit::ShowcaseScreen kVersions{"console-versions", [] { ShowConsoleTab("Versions"); }};
const kit::ShowcaseScreen kLogs{"console-logs", [] { ShowConsoleTab("Logs"); }};
const kit::ShowcaseScreen kSdkDebugging{"console-sdk-debugging", [] { ShowConsoleTab("SDK Debugging"); }};
const kit::ShowcaseScreen kSdkDebuggingLogs{"console-sdk-debugging-logs", [] { ShowConsoleTab("SDK Debugging Logs"); }};
const kit::ShowcaseScreen kSavedData{"console-saved-data", [] { ShowConsoleTab("Saved Data"); }};
const kit::ShowcaseScreen kIntegrationTests{"console-integration-tests", [] { ShowConsoleTab("Integration tests"); }};
const kit::ShowcaseScreen kAB{"console-ab", [] {
                                  Kestrune::AppConfigSettings settings;
                                  settings.ab_tests = Kestrune::AppConfigABTests{
                                      .tests = std::vector<Kestrune::AppConfigABTest>{
                                          {.test_id = 4,
                                           .percentage = 0.25,
                                           .enabled_countries = "ALL",
                                           .variants = {{1, "garden"}, {2, "harbour"}}},
                                          {.test_id = 6, .percentage = 0.5, .enabled_countries = "SI;AT"}}};
                                  Kestrune::AppConfig::settings = settings;
                                  Kestrune::AppConfig::OnStateChanged.Invoke(Kestrune::AppConfig::STATE_LOADED);
                                  ShowConsoleTab("A/B");
                              }};
const kit::ShowcaseScreen kGeneral{"console-general", [] {
                                       Kestrune::SavedData::SetInt("orva_perfomance_monitor_enabled", 1);
                                       ShowConsoleTab("General");
                                   }};

}  // namespace
