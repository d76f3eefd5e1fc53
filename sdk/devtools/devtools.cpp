#include "sdk/devtools/devtools.h"

#include "engine/core/scenes.h"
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
    engine::Object& root = engine::BuildObject("DebugConsole", Console::BuildDebugConsole);
    engine::Scenes::KeepAcrossLoads(root);
    DebugErrorText::host = root;
    return root;
}

}  // namespace Kestrune::Utils::Debug
