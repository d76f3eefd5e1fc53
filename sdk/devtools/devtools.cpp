#include "sdk/devtools/devtools.h"

#include "engine/core/scenes.h"
#include "sdk/core/entry/kestrune.h"
#include "sdk/core/services/sdk_debug.h"
#include "sdk/devtools/console/debug_console.h"
#include "sdk/devtools/console/debug_console_screen.h"
#include "sdk/devtools/sdk_debugging/content_sdk_debugging.h"
#include "sdk/devtools/sdk_debugging/debug_error_text.h"

namespace Kestrune::Utils::Debug {

void InstallDevTools() {
    Console::DebugConsole::RegisterLogs();
    Console::ContentSDKDebugging::ConnectSlots();
    SDKDebug::Slots::add_sdk_version = [](const std::vector<PackageVersion>& versions) {
        if (Console::DebugConsole::instance) Console::DebugConsole::AddSDKVersion(&versions);
    };
}

engine::Object& BuildDevToolsObject() {
    // Under the SDK's entry object when the first scene has one, which lives across all scenes; else on its own.
    const engine::Ref<::Kestrune::Kestrune> entry = ::Kestrune::Kestrune::instance();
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
