#pragma once

// The console's "Integration tests" tab: one entry per test verdict, a countdown to the next attempt, and the tab
// button's badge coloured by the worst verdict. Owned by its tab object; entries by theirs.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "sdk/core/services/integration_test.h"

namespace engine {
class Button;
class RectTransform;
class ScrollView;
class Text;
}  // namespace engine

namespace Kestrune::Utils::Debug::Console {

class ConsoleButton;

class IntegrationTestEntry : public engine::Component {
public:
    static constexpr std::size_t NAME_LENGTH = 100;  // characters

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> text;
    std::string fullText;
    bool showFull = false;
    std::string TestName;

    void Init(std::string _text);

private:
    void OnStart() override;
    void Toggle();
    void FitHeight();
};

class ContentIntegrationTest : public engine::Component {
public:
    static constexpr engine::Color COLOR_FAILED{1, 0, 0, 1};
    static constexpr engine::Color COLOR_SUCCESS{0, 1, 0, 1};
    static constexpr engine::Color COLOR_WARNING{1, 0.92f, 0.016f, 1};

    engine::Ref<engine::Object> transform_content_list;
    engine::Ref<engine::Object> entry_template;  // a prototype carrying an IntegrationTestEntry
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::Text> status;
    bool UpdateTestResult_State = true;
    std::vector<engine::Ref<IntegrationTestEntry>> integration_test_entries;

    static const std::map<IntegrationTestResult::Result, std::string>& logColors();

    void UpdateTestResult(const std::vector<IntegrationTestResult>& _test_result);
    void UpdateTimer(float _timer);
    void TogglePause() { UpdateTestResult_State = !UpdateTestResult_State; }
    void ClearWarningIndicator();

private:
    void OnEnable() override;
    engine::Ref<ConsoleButton> Button();
    void ShowCountdown();

    engine::Ref<ConsoleButton> consoleButton;
    std::optional<float> countdown_;  // the last one given, shown or not
};

}  // namespace Kestrune::Utils::Debug::Console
