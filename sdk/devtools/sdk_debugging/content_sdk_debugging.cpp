#include "sdk/devtools/sdk_debugging/content_sdk_debugging.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "engine/core/object.h"
#include "engine/core/static_reset.h"
#include "engine/platform/dates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/devtools/log_tabs/content_text.h"
#include "sdk/devtools/sdk_debugging/sdk_debugging_log_entry.h"

namespace Kestrune::Utils::Debug::Console {

using engine::Ref;

Ref<ContentSDKDebugging> ContentSDKDebugging::instance;

namespace {

std::vector<Ref<SDKDebuggingEntry>> g_entries;
std::vector<Ref<SDKDebuggingLogEntry>> g_log_entries;

const engine::StaticReset kReset{[] {
    ContentSDKDebugging::logQueue().clear();
    ContentSDKDebugging::activated_debug_services().clear();
    g_entries.clear();
    g_log_entries.clear();
}};

bool IsMember(int id) {
    const auto& entries = engine::EnumEntries<SDKDebug::ServiceName>();
    return std::any_of(entries.begin(), entries.end(),
                       [id](const auto& entry) { return static_cast<int>(entry.value) == id; });
}

std::string NameOf(int id) { return engine::EnumName(static_cast<SDKDebug::ServiceName>(id)); }

}  // namespace

std::deque<SDKLog>& ContentSDKDebugging::logQueue() {
    static std::deque<SDKLog> queue;
    return queue;
}

std::vector<SDKDebug::ServiceName>& ContentSDKDebugging::activated_debug_services() {
    static std::vector<SDKDebug::ServiceName> services;
    return services;
}

void ContentSDKDebugging::InitDebugService(SDKDebug::ServiceName _service_name) {
    if (instance) instance->InitDebugEntry(_service_name);
    activated_debug_services().push_back(_service_name);
}

void ContentSDKDebugging::Log(SDKDebug::ServiceName _service_name, std::string _message) {
    logQueue().push_front(
        {.service_name = _service_name, .message = std::move(_message), .date = engine::Time::WallClock()});
}

void ContentSDKDebugging::LogFormattedString(SDKDebug::ServiceName _service_name,
                                             std::function<std::string()> _message) {
    logQueue().push_front(
        {.service_name = _service_name, .formattedMessage = std::move(_message), .date = engine::Time::WallClock()});
}

void ContentSDKDebugging::DrainLogQueue(ContentText& _tab) {
    std::deque<SDKLog>& queue = logQueue();
    while (!queue.empty()) {
        const SDKLog line = std::move(queue.back());
        queue.pop_back();
        _tab.AddLog(line.Message() + "\n" + engine::FormatLocal(line.date, "yyyy-MM-dd HH:mm:ss.fff") + "\n",
                    LogType::Error, static_cast<int>(line.service_name));
    }
}

void ContentSDKDebugging::ConnectSlots() {
    SDKDebug::Slots::init_debug_service = &InitDebugService;
    SDKDebug::Slots::log = [](SDKDebug::ServiceName service, const std::string& message) { Log(service, message); };
    SDKDebug::Slots::log_formatted = &LogFormattedString;
}

void ContentSDKDebugging::Init() {
    if (instance) {
        duplicate_ = true;
        engine::Destroy(Ref<engine::Component>(*this));
        return;
    }
    instance = *this;
    for (SDKDebug::ServiceName service : activated_debug_services()) InitDebugEntry(service);
}

void ContentSDKDebugging::OnEnable() {
    if (scroll_rect) scroll_rect->SetNormalizedPosition({0, scroll_rect->NormalizedPosition().y});
}

void ContentSDKDebugging::OnDestroy() {
    if (!duplicate_ && instance.get() == this) instance = {};
}

void ContentSDKDebugging::InitDebugEntry(SDKDebug::ServiceName _service_name) {
    const int id = static_cast<int>(_service_name);
    if (!IsMember(id) || !row_template) return;
    engine::Object& row = engine::Instantiate(row_template, tList);
    row.Get<SDKDebuggingEntry>()->Init(id);
}

const std::vector<Ref<SDKDebuggingEntry>>& SDKDebuggingEntry::instances() {
    std::erase_if(g_entries, [](const Ref<SDKDebuggingEntry>& row) { return !row; });
    return g_entries;
}

std::string SDKDebuggingEntry::SavedKey() const { return "SDKDebugging_" + NameOf(filter) + "_enabled"; }

void SDKDebuggingEntry::Init(int _filter) {
    g_entries.push_back(*this);
    filter = _filter;
    if (textTitle) textTitle->SetText(NameOf(filter));
    isEnabled = SavedData::GetIntOrDefault(SavedKey(), 0) == 1;
    ShowState();
    if (btn) btn->on_click.Add(*this, &SDKDebuggingEntry::Toggle);
}

void SDKDebuggingEntry::Toggle() {
    isEnabled = !isEnabled;
    SavedData::SetInt(SavedKey(), isEnabled ? 1 : 0);
    ShowState();
    for (const Ref<SDKDebuggingLogEntry>& line : SDKDebuggingLogEntry::instances()) {
        if (line && line->filter == filter) line->object().SetActive(isEnabled);
    }
}

void SDKDebuggingEntry::ShowState() {
    if (textButton) textButton->SetText(isEnabled ? "Enabled" : "Disabled");
    if (img) img->SetColor(isEnabled ? kOn : kOff);
}

void SDKDebuggingEntry::OnDestroy() {
    std::erase_if(g_entries, [this](const Ref<SDKDebuggingEntry>& row) { return !row || row.get() == this; });
}

const std::vector<Ref<SDKDebuggingLogEntry>>& SDKDebuggingLogEntry::instances() {
    std::erase_if(g_log_entries, [](const Ref<SDKDebuggingLogEntry>& row) { return !row; });
    return g_log_entries;
}

void SDKDebuggingLogEntry::Init(int _filter) {
    filter = _filter;
    bool found = false;
    bool visible = false;
    for (const Ref<SDKDebuggingEntry>& row : SDKDebuggingEntry::instances()) {
        if (row->filter != filter) continue;
        found = true;
        visible = row->isEnabled;
    }
    object().SetActive(found && visible);
    g_log_entries.push_back(*this);
}

void SDKDebuggingLogEntry::OnDestroy() {
    std::erase_if(g_log_entries, [this](const Ref<SDKDebuggingLogEntry>& row) { return !row || row.get() == this; });
}

}  // namespace Kestrune::Utils::Debug::Console
