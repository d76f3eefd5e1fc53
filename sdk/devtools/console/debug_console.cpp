/*
 * Runs the console's life: it builds the default tabs, opens and closes the screen, runs typed
 * commands and routes captured log lines. Enough counted actions bring up the input field for a
 * limited time. Text entered there opens the console if its SHA-512 digest is a known one, runs a
 * command allowed while locked, or else closes the field. Lines captured while the console is
 * closed wait in a queue that Show empties. AddTab and AddCommand go through the one instance, so
 * it must exist before they are called.
 */
#include "sdk/devtools/console/debug_console.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/core/static_reset.h"
#include "engine/platform/crypto.h"
#include "engine/platform/dates.h"
#include "engine/platform/device.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/core/utils/orva_logger.h"
#include "sdk/devtools/console/action_button.h"
#include "sdk/devtools/console/console.h"
#include "sdk/devtools/console/console_input.h"
#include "sdk/devtools/integration_tests/content_integration_test.h"
#include "sdk/devtools/integration_tests/integration_test_controller.h"
#include "sdk/devtools/log_tabs/content_text.h"
#include "sdk/devtools/saved_data_tab/content_saved_data.h"
#include "sdk/devtools/sdk_debugging/content_sdk_debugging.h"
#include "sdk/devtools/service_tabs/content_ab.h"
#include "sdk/devtools/service_tabs/content_ads.h"
#include "sdk/devtools/service_tabs/content_general.h"
#include "sdk/devtools/service_tabs/content_stats.h"

namespace Kestrune::Utils::Debug::Console {

using engine::Ref;

constexpr std::string_view kDefaultKey =
    "c3e9a0f27b58d614c3e9a0f27b58d614c3e9a0f27b58d614c3e9a0f27b58d614c3e9a0f27b58d614c3e9a0f27b58d614c3e9a0f27b58d614c3"
    "e9a0f27b58d614";

std::string DebugConsole::KEY{kDefaultKey};
Ref<DebugConsole> DebugConsole::instance;
engine::EventList<> DebugConsole::OnShow;
engine::EventList<> DebugConsole::OnHide;

namespace {

// Kept outside the object so that HandleLogs and console_open can read it even when there is no
// console.
bool g_console_open = false;
// The digests added beside KEY.
std::vector<std::string> g_added_hash_keys;
// Lines captured while the console cannot take them, oldest at the front.
std::deque<DebugLog> logsQueue;

const engine::StaticReset kReset{[] {
    g_console_open = false;
    g_added_hash_keys.clear();
    logsQueue.clear();
    DebugConsole::OnShow.RemoveAll();
    DebugConsole::OnHide.RemoveAll();
}};

// Without a space, find returns npos and substr gives the whole text: "help" stays "help" and
// "cmd_name 5" gives "cmd_name". A leading space gives an empty word.
std::string FirstWord(const std::string& text) { return text.substr(0, text.find(' ')); }

// The result points into the vector, so it holds only until the list next changes.
const DebugConsoleCommand* FindCommand(const std::vector<DebugConsoleCommand>& list, const std::string& name) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& each) { return each.command == name; });
    return found == list.end() ? nullptr : &*found;
}

// Keeps names unique within a list. Registering a name again replaces its entry in place, so it
// keeps its position in the help text.
void Upsert(std::vector<DebugConsoleCommand>& list, const DebugConsoleCommand& command) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const auto& each) { return each.command == command.command; });
    if (found == list.end()) {
        list.push_back(command);
    } else {
        *found = command;
    }
}

}  // namespace

bool DebugConsole::console_open() { return g_console_open; }

Ref<engine::Object> DebugConsole::AddTab(std::string _name, Ref<engine::Object> _tab) {
    return instance->console->AddTab(std::move(_name), _tab);
}

void DebugConsole::RemoveTab(std::string_view _name) { instance->console->RemoveTab(_name); }

void DebugConsole::AddCommand(std::string _name, std::string _description,
                              DebugConsoleCommand::CommandCallback _callback, bool _enable_on_locked_console) {
    const DebugConsoleCommand command{std::move(_name), std::move(_description), std::move(_callback)};
    // Such a command goes into both lists, because the locked list is searched only while the
    // console is closed and the full list only while it is open.
    if (_enable_on_locked_console) Upsert(instance->locked_command_list_, command);
    Upsert(instance->command_list_, command);
}

// All versions share one row, one per line. A null list adds no row, while an empty one logs an
// empty text.
void DebugConsole::AddSDKVersion(const std::vector<PackageVersion>* _package_versions) {
    if (!_package_versions) return;
    std::string row;
    for (const PackageVersion& version : *_package_versions) row += version.ToString() + "\n";
    instance->console->LogVersion(row);
}

// OnCreate sets content_ads along with the Ads tab, so without that tab the info is dropped.
void DebugConsole::UpdateLastAdInfo(const std::string& _ad_network, const std::string& _ad_type, bool _reward_given) {
    if (!instance->console->content_ads) return;
    instance->console->content_ads->UpdateLastAdInfo("Last completed ad info:\nAd network: " + _ad_network +
                                                     "\nAd type: " + _ad_type +
                                                     "\nReward given: " + (_reward_given ? "True" : "False") + "\n");
}

// Takes a digest in the form that ComputeHash returns, not the text to be typed. KEY counts
// towards the limit, since HashKeys includes it.
void DebugConsole::AddHashKey(std::string _hashKey) {
    if (HashKeys().size() >= MAX_HASH_KEYS) {
        OrvaLogger::LogWarning("Can`t add more than 5 hashKeys");
        return;
    }
    g_added_hash_keys.push_back(std::move(_hashKey));
}

// Rebuilt on each call, so a changed KEY takes effect at once. The reference is to one shared
// vector: the next call overwrites what an earlier caller still holds.
const std::vector<std::string>& DebugConsole::HashKeys() {
    static std::vector<std::string> keys;
    keys.clear();
    keys.push_back(KEY);
    keys.insert(keys.end(), g_added_hash_keys.begin(), g_added_hash_keys.end());
    return keys;
}

void DebugConsole::RegisterLogs() { engine::Log::captured.Add(engine::Callback<const engine::LogLine&>(HandleLogs)); }

void DebugConsole::HandleLogs(const engine::LogLine& _line) {
    DebugLog log(_line.message, _line.trace, ToLogType(_line.level));
    if (g_console_open && instance && instance->console) {
        instance->console->HandleLog(log);
    } else {
        logsQueue.push_back(std::move(log));
    }
}

// Hashes the bytes exactly as given, without trimming, so a trailing space yields another digest.
// The 64 bytes of SHA-512 become 128 hex digits.
std::string DebugConsole::ComputeHash(std::string_view _data) {
    return engine::ToHex(engine::Sha512(engine::AsBytes(_data)));
}

void DebugConsole::OnCreate() {
    if (instance) {
        // The whole copy goes, or its screen would stay over the game with nothing behind it.
        duplicate_ = true;
        engine::Destroy(Ref<engine::Object>(object()));
        return;
    }
    // Set before the tabs are built, so code that runs during their creation can already reach the
    // console.
    instance = *this;
    // The default tabs, in strip order; a package that is not built in has no template.
    const std::pair<const char*, Ref<engine::Object>> tabs[] = {
        {"Ads", tab_ads},
        {"Versions", tab_versions},
        {"Logs", tab_logs},
        {"Stats", tab_stats},
        {"SDK Debugging", tab_sdk_debugging},
        {"SDK Debugging Logs", tab_sdk_debugging_logs},
        {"Integration tests", tab_integration_tests},
        {"Saved Data", tab_saved_data},
        {"General", tab_general},
        {"A/B", tab_ab},
    };
    for (const auto& [name, prototype] : tabs) {
        if (!prototype) continue;
        // The content refs below must come from this returned tab and not from the prototype.
        const Ref<engine::Object> tab = console->AddTab(name, prototype);
        // The name is a plain char pointer, on which == would compare addresses; the view compares
        // the characters.
        const std::string_view tab_name = name;
        if (tab_name == "Ads") console->content_ads = tab->Get<ContentAds>();
        if (tab_name == "Versions") console->content_versions = tab->Get<ContentText>();
        if (tab_name == "Stats") console->content_stats = tab->Get<ContentStats>();
        if (tab_name == "Logs") console->content_logs = tab->Get<ContentText>();
        if (tab_name == "SDK Debugging") console->content_sdk_debugging = tab->Get<ContentSDKDebugging>();
        if (tab_name == "SDK Debugging Logs") console->content_sdk_debugging_logs = tab->Get<ContentText>();
        if (tab_name == "Integration tests") {
            console->content_integration_tests = tab->Get<ContentIntegrationTest>();
            if (Ref<IntegrationTestController> controller = object().Get<IntegrationTestController>()) {
                controller->tab = console->content_integration_tests;
            }
        }
        // Its local half: the online half is a second panel beside it.
        if (tab_name == "Saved Data") {
            console->content_saved_data = tab->GetInChildren<ContentSavedData>(engine::Search::IncludeInactive);
        }
        if (tab_name == "General") console->content_general = tab->Get<ContentGeneral>();
        if (tab_name == "A/B") console->content_ab = tab->Get<ContentAB>();
    }
    // Done after the loop, so that the refs of all the tabs built there are stored before either
    // Init runs.
    if (console->content_general) console->content_general->Init();
    if (console->content_sdk_debugging) console->content_sdk_debugging->Init();
    PackageVersions::Init();
}

void DebugConsole::OnStart() {
    AddCommand("close", "Closes console", DebugConsoleCommand::CommandCallback(*this, &DebugConsole::Close), false);
    AddCommand("help", "List of all commands",
               DebugConsoleCommand::CommandCallback(*this, &DebugConsole::ListAllCommands), false);
    if (input_field) input_field->on_end_edit.Add(*this, &DebugConsole::OnInputFieldChange);

    // Reset by hand and not through Close, which would store 0 over the saved state that is read a
    // few lines below.
    g_console_open = false;
    input_active_ = false;
    input_timeout_ = 0;
    if (console) console->object().SetActive(false);
    if (consoleContainer) consoleContainer->SetActive(false);
    if (input) input->SetActive(false);
    // Show stores 1 and Close stores 0, so a console that was left open opens again at the next
    // start.
    if (SavedData::GetIntOrDefault(KEY_SAVED_STATE, 0) > 0) {
        Show();
        // The field was switched off just above and lies outside the container, so Show does not
        // bring it back.
        ShowUnlockField();
    }
}

void DebugConsole::OnDestroy() {
    // A duplicate going away must not mark the first console, which may be open, as closed.
    if (duplicate_) return;
    g_console_open = false;
}

void DebugConsole::OnUpdate() {
    if (g_console_open) UpdateGameInfo();
    TryShow();
    // The countdown applies only to the field on its own; once the console is open, nothing times
    // out.
    if (input_active_ && !g_console_open) {
        // Unscaled time keeps the countdown running when the game's time scale is zero.
        input_timeout_ -= engine::Time::UnscaledDelta();
        if (input_timeout_ <= 0) Close();
    }
}

void DebugConsole::TryShow() {
    if (input_active_ || ActionButton::ActionCounted < CLICK_THRESHOLD) return;
    // Cleared so that the next opening needs a full new round of actions.
    ActionButton::ActionCounted = 0;
    // Must come before input_active_ is set, because ShowUnlockField does nothing once that flag
    // is true.
    ShowUnlockField();
    input_active_ = true;
    input_timeout_ = INPUT_ACTIVATION_LIMIT;
}

void DebugConsole::ShowUnlockField() {
    if (!input_active_ && input) input->SetActive(true);
}

// While locked, the whole entry is hashed but only its first word is looked up as a command, and a
// digest match wins over a command. While open, digests are not checked at all. Callbacks receive
// the full line, including the command's name.
void DebugConsole::OnInputFieldChange(const std::string& _entered_text) {
    const std::string entered = _entered_text;  // the field is cleared next, and the text may be its own
    if (input_field) input_field->SetText("", false);
    const std::string word = FirstWord(entered);
    if (!g_console_open) {
        const std::string digest = ComputeHash(entered);
        for (const std::string& key : HashKeys()) {
            if (key == digest) {
                Show();
                // Leaving at once matters: anything run by Show that calls HashKeys would rebuild
                // the vector this loop is walking.
                return;
            }
        }
        if (const DebugConsoleCommand* command = FindCommand(locked_command_list_, word)) {
            // Copied because the command may itself register commands, which can move the list's
            // elements and leave the pointer dangling. The open branch below copies for the same
            // reason.
            const DebugConsoleCommand::CommandCallback callback = command->commandCallback;
            callback(entered);
            return;
        }
        // Anything unknown shuts the field and clears the action count, so another try starts from
        // the beginning.
        Close();
        return;
    }
    // An entry that is empty or starts with a space has no first word and is ignored without a
    // message.
    if (word.empty()) return;
    if (const DebugConsoleCommand* command = FindCommand(command_list_, word)) {
        const DebugConsoleCommand::CommandCallback callback = command->commandCallback;
        callback(entered);
        return;
    }
    if (console && console->content_logs) {
        console->content_logs->AddLog("Command '" + word + "' not found, use 'help' to get all commands", LogType::Log,
                                      -1);
    }
}

void DebugConsole::Show() {
    if (g_console_open) return;
    if (consoleContainer) consoleContainer->SetActive(true);
    // Must be true before the queue is emptied. Otherwise a line logged while the loop runs would
    // go back into the queue, and the loop might never end.
    g_console_open = true;
    if (console) console->object().SetActive(true);
    SavedData::SetInt(KEY_SAVED_STATE, 1);
    OnShow.Invoke();
    while (!logsQueue.empty()) {
        const DebugLog log = std::move(logsQueue.front());
        // Removed before it is handled, so the handler works on its own copy and may cause the
        // queue to change.
        logsQueue.pop_front();
        if (console) console->HandleLog(log);
    }
}

// The unused string lets this serve as a command callback. It also runs when a locked field times
// out or gets an unknown entry, so OnHide can be raised without a Show before it; listeners must
// cope with that.
void DebugConsole::Close(const std::string&) {
    ActionButton::ActionCounted = 0;
    input_active_ = false;
    g_console_open = false;
    if (consoleContainer) consoleContainer->SetActive(false);
    if (console) console->object().SetActive(false);
    if (input) input->SetActive(false);
    SavedData::SetInt(KEY_SAVED_STATE, 0);
    OnHide.Invoke();
}

// Commands allowed while locked appear here too, since AddCommand puts them in the full list as
// well. The answer goes to the Logs tab, so without that tab nothing is printed.
void DebugConsole::ListAllCommands(const std::string&) {
    std::string text = "List of all available commands:";
    for (const DebugConsoleCommand& command : command_list_) {
        text += "\n'" + command.command + "' - " + command.description;
    }
    if (console && console->content_logs) console->content_logs->AddLog(text, LogType::Log, -1);
}

void DebugConsole::UpdateGameInfo() {
    if (!txtGameInfo) return;
    // The app's identity is fetched once and kept, as this method runs every frame while the
    // console is open.
    if (application_text.empty()) {
        const engine::AppIdentity app = engine::Device::App();
        application_text = "Game ID: " + app.bundle_id + ", v:" + app.version + "\n";
    }
    const float delta = engine::Time::UnscaledDelta();
    sb.clear();
    sb += application_text;
    sb += "Scene ID: " + engine::Scenes::ActiveName() + "\n";
    sb += "Current time: " + engine::FormatLocal(engine::Time::WallClock(), "yyyy-MM-dd HH:mm:ss.fff");
    // The rate of this one frame, cut to a whole number: a delta of 0.016 shows 62. A zero delta
    // shows 0, which avoids dividing by it.
    sb += "   FPS: " + std::to_string(delta > 0 ? static_cast<int>(1 / delta) : 0);
    txtGameInfo->SetText(sb);
}

void Input::SetActive(bool _state) { object().SetActive(_state); }

}  // namespace Kestrune::Utils::Debug::Console
