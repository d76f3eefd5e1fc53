#pragma once

// The hidden developer console: a tap gesture and an access code open it, or it reopens at start when it was left
// open. It captures the engine log from start-up, queues it while closed, and holds the tab manager, the command
// table and the field holder. One live instance, on the console's root object, which the start-up list builds and
// keeps across scene loads; other packages reach it only through the statics.

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "sdk/core/utils/package_version.h"
#include "sdk/devtools/console/debug_log.h"

namespace engine {
class Text;
class TextField;
}  // namespace engine

namespace Kestrune::Utils::Debug::Console {

class Console;
class Input;

class DebugConsole : public engine::Component {
public:
    static constexpr std::string_view KEY_SAVED_STATE = "debug_console_enabled";
    static constexpr int CLICK_THRESHOLD = 7;
    static constexpr double INPUT_ACTIVATION_LIMIT = 15;  // seconds of unscaled time
    static constexpr int MAX_HASH_KEYS = 5;
    // The SHA-512 digest (lower-case hex) of the build's access code; the build settings replace it.
    static std::string KEY;

    static engine::Ref<DebugConsole> instance;
    static engine::EventList<> OnShow;
    static engine::EventList<> OnHide;

    engine::Ref<Console> console;
    engine::Ref<Input> input;
    engine::Ref<engine::TextField> input_field;
    engine::Ref<engine::Object> consoleContainer;
    engine::Ref<engine::Text> txtGameInfo;
    // Prototypes of the default tabs.
    engine::Ref<engine::Object> tab_ads;
    engine::Ref<engine::Object> tab_versions;
    engine::Ref<engine::Object> tab_logs;
    engine::Ref<engine::Object> tab_stats;
    engine::Ref<engine::Object> tab_sdk_debugging;
    engine::Ref<engine::Object> tab_sdk_debugging_logs;
    engine::Ref<engine::Object> tab_integration_tests;
    engine::Ref<engine::Object> tab_saved_data;
    engine::Ref<engine::Object> tab_general;
    engine::Ref<engine::Object> tab_ab;

    static bool console_open();
    bool console_active() const { return console_open(); }
    bool input_active() const { return input_active_; }
    double input_timeout() const { return input_timeout_; }

    // These five need the console to exist.
    static engine::Ref<engine::Object> AddTab(std::string _name, engine::Ref<engine::Object> _tab);
    static void RemoveTab(std::string_view _name);
    static void AddCommand(std::string _name, std::string _description, DebugConsoleCommand::CommandCallback _callback,
                           bool _enable_on_locked_console);
    static void AddSDKVersion(const std::vector<PackageVersion>* _package_versions);
    // The Ads tab's last completed ad.
    static void UpdateLastAdInfo(const std::string& _ad_network, const std::string& _ad_type, bool _reward_given);
    // At most MAX_HASH_KEYS digests; works at any time.
    static void AddHashKey(std::string _hashKey);
    static const std::vector<std::string>& HashKeys();

    // The start-up hook: captures the engine log from now on.
    static void RegisterLogs();
    static std::string ComputeHash(std::string_view _data);

    const std::vector<DebugConsoleCommand>& command_list() const { return command_list_; }
    const std::vector<DebugConsoleCommand>& locked_command_list() const { return locked_command_list_; }

    void Show();
    void Close(const std::string& _command = {});
    void ShowUnlockField();
    void TryShow();
    void OnInputFieldChange(const std::string& _entered_text);
    void ListAllCommands(const std::string& _full_command);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void UpdateGameInfo();
    static void HandleLogs(const engine::LogLine& _line);

    std::vector<DebugConsoleCommand> command_list_;
    std::vector<DebugConsoleCommand> locked_command_list_;
    bool input_active_ = false;
    double input_timeout_ = 0;
    std::string application_text;
    std::string sb;
    bool duplicate_ = false;
};

}  // namespace Kestrune::Utils::Debug::Console
