#pragma once

// The "SDK Debugging" tab: one row per registered SDK service with a switch that sets the service's saved test mode
// and shows or hides its lines in the SDK log tab. Its statics hold the registrations and the SDK log from process
// start, before any console exists. The tab component is owned by its tab object; the rows by theirs.

#include <deque>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "sdk/devtools/sdk_debugging/sdk_log.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace Kestrune::Utils::Debug::Console {

class ContentText;

class ContentSDKDebugging : public engine::Component {
public:
    static engine::Ref<ContentSDKDebugging> instance;
    // Newest first.
    static std::deque<SDKLog>& logQueue();
    static std::vector<SDKDebug::ServiceName>& activated_debug_services();

    engine::Ref<engine::Object> row_template;  // a prototype carrying an SDKDebuggingEntry
    engine::Ref<engine::Object> tList;
    engine::Ref<engine::ScrollView> scroll_rect;

    static void InitDebugService(SDKDebug::ServiceName _service_name);
    static void Log(SDKDebug::ServiceName _service_name, std::string _message);
    static void LogFormattedString(SDKDebug::ServiceName _service_name, std::function<std::string()> _message);
    // Moves the queued lines, oldest first, into rows of the SDK log tab.
    static void DrainLogQueue(ContentText& _tab);
    // Fills the SDK core's slots.
    static void ConnectSlots();

    void Init();

private:
    void OnEnable() override;
    void OnDestroy() override;
    void InitDebugEntry(SDKDebug::ServiceName _service_name);

    bool duplicate_ = false;
};

class SDKDebuggingEntry : public engine::Component {
public:
    static const std::vector<engine::Ref<SDKDebuggingEntry>>& instances();
    static constexpr engine::Color kOn{0, 1, 0, 1};
    static constexpr engine::Color kOff{1, 0, 0, 1};

    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textButton;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> img;

    int filter = -1;
    bool isEnabled = false;

    void Init(int _filter);
    void Toggle();

private:
    void OnDestroy() override;
    void ShowState();
    std::string SavedKey() const;
};

}  // namespace Kestrune::Utils::Debug::Console
