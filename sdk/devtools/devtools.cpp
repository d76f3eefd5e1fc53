/*
 * Connects the SDK core to the console through function slots and builds the console object. The
 * slots look up the live console on each call, so they can be filled before it exists; until then
 * the calls that need it do nothing. BuildDevToolsObject also gives the error overlay its host
 * object.
 */
#include "sdk/devtools/devtools.h"

#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "sdk/core/entry/kestrune.h"
#include "sdk/core/services/sdk_debug.h"
#include "sdk/devtools/console/console.h"
#include "sdk/devtools/console/debug_console.h"
#include "sdk/devtools/console/debug_console_screen.h"
#include "sdk/devtools/sdk_debugging/content_sdk_debugging.h"
#include "sdk/devtools/sdk_debugging/debug_error_text.h"
#include "sdk/devtools/service_tabs/content_ads.h"

namespace Kestrune::Utils::Debug {

void InstallDevTools() {
    Console::DebugConsole::RegisterLogs();
    Console::ContentSDKDebugging::ConnectSlots();
    using Console::DebugConsole;
    SDKDebug::Slots::add_sdk_version = [](const std::vector<PackageVersion>& versions) {
        if (DebugConsole::instance) DebugConsole::AddSDKVersion(&versions);
    };
    SDKDebug::Slots::console_exists = [] { return static_cast<bool>(DebugConsole::instance); };
    SDKDebug::Slots::console_open = &DebugConsole::console_open;
    SDKDebug::Slots::update_last_ad_info = [](const std::string& network, const std::string& type, bool completed) {
        if (DebugConsole::instance) DebugConsole::UpdateLastAdInfo(network, type, completed);
    };
    // The instance, its tab manager and the Ads tab can each be absent, so each is checked before
    // the refresh.
    SDKDebug::Slots::update_ads_info = [] {
        if (!DebugConsole::instance || !DebugConsole::instance->console) return;
        if (const engine::Ref<Console::ContentAds> tab = DebugConsole::instance->console->content_ads)
            tab->UpdateInfo();
    };
    SDKDebug::Slots::show_error_text = [](const std::string& text) { DebugErrorText::Show(&text); };
    SDKDebug::Slots::replace_tab = [](const std::string& name, const std::string& recipe) {
        // The prototype is loaded before the old tab is removed, so a recipe that fails to load
        // leaves the existing tab in place.
        const engine::Ref<engine::Object> prototype = engine::Templates::Load(recipe);
        if (!prototype || !DebugConsole::instance) return;
        DebugConsole::RemoveTab(name);
        DebugConsole::AddTab(name, prototype);
    };
}

engine::Object& BuildDevToolsObject() {
    // Under the SDK's entry object when the first scene has one, which lives across all scenes; else on its own.
    const engine::Ref<::Kestrune::Kestrune> entry = ::Kestrune::Kestrune::instance();
    // The entry object already outlives scene loads, so only the separate root below has to be
    // marked to be kept.
    if (entry) {
        DebugErrorText::host = entry->object();
        return engine::BuildObject("DebugConsole", Console::BuildDebugConsole, entry->object());
    }
    engine::Object& root = engine::BuildObject("DebugConsole", Console::BuildDebugConsole);
    engine::Scenes::KeepAcrossLoads(root);
    DebugErrorText::host = root;
    return root;
}

}  // namespace Kestrune::Utils::Debug
