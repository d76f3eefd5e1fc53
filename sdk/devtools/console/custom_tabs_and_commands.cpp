/*
 * Registers a sample tab and a sample command when the component starts, and does nothing if no
 * console exists by then.
 */
#include "sdk/devtools/console/custom_tabs_and_commands.h"

#include "engine/core/strings.h"
#include "sdk/core/utils/orva_logger.h"
#include "sdk/devtools/console/debug_console.h"

namespace Kestrune::Utils::Debug::Console {

void CustomTabsAndCommands::OnStart() {
    if (!DebugConsole::instance) return;
    if (tab) DebugConsole::AddTab("TAB_NAME", tab);
    DebugConsole::AddCommand("cmd_name", "Changes some variable",
                             DebugConsoleCommand::CommandCallback(*this, &CustomTabsAndCommands::ChangeSomeVariable),
                             false);
}

void CustomTabsAndCommands::ChangeSomeVariable(const std::string& _full_command) {
    // The text includes the command's own name, so one argument makes two parts: "cmd_name 5"
    // gives 2, while "cmd_name" gives 1 and logs the hint.
    if (engine::Split(_full_command, ' ').size() != 2) OrvaLogger::Log("This command uses 1 argument");
}

}  // namespace Kestrune::Utils::Debug::Console
