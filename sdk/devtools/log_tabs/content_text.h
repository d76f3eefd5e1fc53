#pragma once

// A console tab that is a list of text rows: Versions, Logs and SDK Debugging Logs. The Logs tab folds a message that
// repeats the last one into a counter; every text tab keeps at most rows_limit rows, follows the newest row while
// the view is at the bottom, and can copy or export its text. Owned by the tab's object.

#include <array>
#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "sdk/devtools/console/debug_log.h"

namespace engine {
class RectTransform;
class ScrollView;
class Text;
}  // namespace engine

namespace Kestrune::Utils::Debug::Console {

class ConsoleButton;
class LogEntry;

class ContentText : public engine::Component {
public:
    engine::Ref<engine::Object> transform_content_list;
    engine::Ref<engine::Object> row_template;  // a prototype carrying a LogEntry
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::Text> stop_button_text;  // may be missing
    std::array<engine::Color, 5> log_colors{};   // by LogType
    int rows_limit = 50;
    bool isSDKLogs = false;

    // `_filter` is an SDK service id, or -1 for none.
    engine::Ref<LogEntry> AddLog(std::string _text, LogType _color, int _filter);
    // Adds or folds a captured message.
    void AddLog(const DebugLog& _log);
    // Routes a text through the console as a captured message, so that it obeys the pause and the folding.
    static void PrintLog(const std::string& _text);

    static std::string GetContentText(bool debug);
    std::string GetLogsText();

    void ChangePauseState();
    void ClearWarningIndicator();
    void CopyLogs(bool debug_logs);
    void SaveLogs(bool debug_logs);

    static std::string ExportFileName(bool debug_logs);

private:
    void OnEnable() override;
    void OnUpdate() override;
    void PinToBottom();

    int shouldScrollDown = 0;
    std::optional<DebugLog> lastDebugLog;
    engine::Ref<LogEntry> lastLogEntry;
};

}  // namespace Kestrune::Utils::Debug::Console
