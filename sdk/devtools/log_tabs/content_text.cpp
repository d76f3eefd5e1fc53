/*
 * Fills and trims a list of text rows, keeps the view at the newest one, and turns rows into text
 * for the clipboard or a file. Captured messages enter through AddLog(const DebugLog&), which
 * folds a repeat into the last row or makes a new row through the other AddLog. PrintLog takes the
 * longer way through the console's HandleLog. OnUpdate does what is spread over frames: trimming,
 * draining the SDK queue and finishing a scroll. The export methods read the row list that all
 * text tabs share, where only is_debug_log separates SDK rows from the rest.
 */
#include "sdk/devtools/log_tabs/content_text.h"

#include "engine/core/object.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/dates.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/files/file_wrapper.h"
#include "sdk/core/services/entry_slots.h"
#include "sdk/core/utils/orva_logger.h"
#include "sdk/devtools/console/console.h"
#include "sdk/devtools/console/console_button.h"
#include "sdk/devtools/console/debug_console.h"
#include "sdk/devtools/log_tabs/log_entry.h"
#include "sdk/devtools/sdk_debugging/content_sdk_debugging.h"
#include "sdk/devtools/sdk_debugging/sdk_debugging_log_entry.h"

namespace Kestrune::Utils::Debug::Console {

using engine::Ref;

namespace {

// The view counts as at the bottom while it is within this many units of it.
constexpr float kBottomThreshold = 40;

// Empty while there is no DebugConsole, so callers test the result before use.
Ref<Console> TheConsole() { return DebugConsole::instance ? DebugConsole::instance->console : Ref<Console>(); }

}  // namespace

Ref<LogEntry> ContentText::AddLog(std::string _text, LogType _color, int _filter) {
    engine::Object& row = engine::Instantiate(row_template, transform_content_list);
    Ref<LogEntry> entry = row.Get<LogEntry>();
    // The flag set here is what GetContentText selects by, so a row with a service id is exported
    // with the SDK logs and one with -1 with the ordinary logs.
    if (_filter >= 0) {
        row.Add<SDKDebuggingLogEntry>().Init(_filter);
        entry->is_debug_log = true;
    }
    // log_colors has five slots, so the value of _color has to lie between 0 and 4.
    entry->Init(std::move(_text), log_colors[static_cast<std::size_t>(_color)]);
    const float height = rt ? rt->Size().y : 0;
    // Position 0 is the bottom, and the threshold is turned into a fraction of the view: 40 / 800
    // = 0.05. A height of 0 is ruled out first, as it would divide by zero.
    if (scrollRect && height > 0 && scrollRect->NormalizedPosition().y <= kBottomThreshold / height) {
        PinToBottom();
        // Pins again on the next three updates, because a row fits its height once more in
        // LogEntry::OnStart, after this call.
        shouldScrollDown = 3;
    }
    return entry;
}

void ContentText::AddLog(const DebugLog& _log) {
    // The message comes first because a collapsed row shows just the first line; trace, scene and
    // time appear when it is opened.
    std::string text = _log.logString + "\n" + _log.stackTrace + _log.sceneName + "\n" +
                       engine::FormatLocal(_log.time, "yyyy-MM-dd HH:mm:ss.fff") + "\n";
    // A row trimmed away ends the fold.
    if (lastDebugLog && lastLogEntry && lastDebugLog->logString == _log.logString &&
        lastDebugLog->stackTrace == _log.stackTrace) {
        // Only message and trace are compared, and only with the latest message: A, A, B, A gives
        // a row A counted 2, a row B and a new row A. The text is replaced so that the row shows
        // the latest scene and time, while its colour stays that of the first.
        lastLogEntry->IncreaseCounter();
        lastLogEntry->UpdateText(std::move(text));
        return;
    }
    lastLogEntry = AddLog(std::move(text), _log.type, -1);
    lastDebugLog = _log;
}

void ContentText::PrintLog(const std::string& _text) {
    if (Ref<Console> console = TheConsole()) console->HandleLog(DebugLog(_text, "", LogType::Log));
}

void ContentText::OnEnable() {
    // Drained before scrolling, so that rows waiting in the queue are part of the layout when the
    // view goes to the bottom.
    if (isSDKLogs) ContentSDKDebugging::DrainLogQueue(*this);
    PinToBottom();
    // PinToBottom keeps the horizontal position; opening the tab resets that as well.
    if (scrollRect) scrollRect->SetNormalizedPosition({0, 0});
    shouldScrollDown = 3;
}

void ContentText::OnUpdate() {
    // Immediate, so that the count is right within the frame.
    while (transform_content_list && transform_content_list->ChildCount() > rows_limit) {
        // Child 0 goes first: with 53 rows and a limit of 50, three are removed from the front. A
        // deferred destroy would leave ChildCount unchanged and this loop would not end.
        engine::DestroyNow(Ref<engine::Object>(transform_content_list->Child(0)));
    }
    if (isSDKLogs) ContentSDKDebugging::DrainLogQueue(*this);
    if (shouldScrollDown > 0) {
        --shouldScrollDown;
        PinToBottom();
    }
}

void ContentText::PinToBottom() {
    // The layout has to be current first, or position 0 would refer to the content's height before
    // the latest rows.
    engine::Canvas::UpdateAll();
    if (scrollRect) {
        scrollRect->SetNormalizedPosition({scrollRect->NormalizedPosition().x, 0});
    }
}

std::string ContentText::GetContentText(bool debug) {
    std::string text;
    for (const Ref<LogEntry>& row : LogEntry::instances()) {
        // Takes in the rows of all text tabs, in creation order, with their full text even when
        // collapsed. Fold counts are not written out.
        if (row && row->is_debug_log == debug) text += row->full_text + "\n";
    }
    return text;
}

std::string ContentText::GetLogsText() {
    const auto flag = [](bool value) { return value ? "True" : "False"; };
    // These values are printed before the rows are collected, so that the lines HandleLog adds to
    // the tab can be part of the returned text. Without loaded settings the three lines are
    // skipped, and a missing state function is reported as 0.
    if (AppConfig::settings) {
        PrintLog(std::string("AppConfig.settings.ads_enabled: ") + flag(AppConfig::settings->ads_enabled));
        PrintLog(std::string("AppConfig.settings.rewarded_ads_enabled: ") +
                 flag(AppConfig::settings->rewarded_ads_enabled));
        PrintLog(std::string("AppConfig.settings.interstitial_ads_enabled: ") +
                 flag(AppConfig::settings->interstitial_ads_enabled));
    }
    PrintLog("AdServices.state: " +
             std::to_string(EntrySlots::ad_services_state ? EntrySlots::ad_services_state() : 0));
    return GetContentText(false);
}

void ContentText::ChangePauseState() {
    Ref<Console> console = TheConsole();
    if (!console) return;
    console->logsActive = !console->logsActive;
    // The label names what the next tap will do, not the current state.
    if (stop_button_text) stop_button_text->SetText(console->logsActive ? "Pause Logs" : "Continue Logs");
}

void ContentText::ClearWarningIndicator() {
    if (Ref<Console> console = TheConsole()) {
        if (Ref<ConsoleButton> button = console->LogsConsoleButton()) button->SetWarningEnabled(false);
    }
}

void ContentText::CopyLogs(bool debug_logs) {
    // The text is taken before the message below is logged, so the copy does not contain its own
    // confirmation.
    engine::Clipboard::SetText(debug_logs ? GetContentText(true) : GetLogsText());
    OrvaLogger::Log("Logs were coppied");
}

std::string ContentText::ExportFileName(bool debug_logs) {
    // For a bundle id com.example.app at 09:05 this gives "_com.example.app_09:05_logs.txt", or
    // "_sdk_logs.txt" at the end for SDK rows.
    return "_" + engine::Device::App().bundle_id + "_" + engine::FormatLocal(engine::Time::WallClock(), "HH:mm") +
           (debug_logs ? "_sdk_logs" : "_logs") + ".txt";
}

void ContentText::SaveLogs(bool debug_logs) {
    std::string content = debug_logs ? GetContentText(true) : GetLogsText();
    const std::string path = engine::Files::DataPath(ExportFileName(debug_logs)).string();
    // The text is collected up front and the callback holds just its own copy of the path, so the
    // write does not depend on this tab still existing when it finishes.
    FileWrapper::WriteFileAsync(path, std::move(content),
                                OnFileSavedCallback(engine::kNoOwner, [path](FileTaskCode code) {
                                    if (code == FileTaskCode::Success) {
                                        OrvaLogger::Log("Logs were saved in: " + path);
                                    } else {
                                        OrvaLogger::LogError("Logs could not be saved in: " + path);
                                    }
                                }));
}

}  // namespace Kestrune::Utils::Debug::Console
