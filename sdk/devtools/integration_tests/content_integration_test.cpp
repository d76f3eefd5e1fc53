/*
 * Shows test verdicts as expandable rows and keeps a countdown line and the tab button's badge in
 * step with them. A batch of result lines enters through UpdateTestResult, where the first line is
 * the header that picks the badge colour and the row to reuse, and the whole batch becomes that
 * row's coloured text. UpdateTimer either stores a new countdown or, at -1 and below, shows the
 * passed message and clears the badge. While UpdateTestResult_State is false both return at once,
 * so a batch given during a pause is dropped, not queued.
 */
#include "sdk/devtools/integration_tests/content_integration_test.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "sdk/devtools/console/console.h"
#include "sdk/devtools/console/console_button.h"
#include "sdk/devtools/console/debug_console.h"

namespace Kestrune::Utils::Debug::Console {

using engine::Ref;
using Result = IntegrationTestResult::Result;

void IntegrationTestEntry::Init(std::string _text) {
    fullText = std::move(_text);
    const std::size_t end = fullText.find('\n');
    const std::string first = end == std::string::npos || end == 0 ? fullText : fullText.substr(0, end);
    // The name keeps the colour markup: a header "Compliant Test" gives
    // "<color=#00FF00FF>Compliant Test</color>", 39 characters. UpdateTestResult therefore looks
    // for the header inside the name instead of comparing the two.
    TestName = engine::FirstCharacters(first, static_cast<int>(NAME_LENGTH));
    if (text) text->SetText(showFull ? fullText : TestName);
    if (button) {
        // Init runs again whenever a row is reused, so the earlier handler goes first; two
        // handlers would flip showFull twice per tap and leave the row as it was.
        button->on_click.Remove(*this);
        button->on_click.Add(*this, &IntegrationTestEntry::Toggle);
    }
}

void IntegrationTestEntry::OnStart() { FitHeight(); }

void IntegrationTestEntry::Toggle() {
    showFull = !showFull;
    if (text) text->SetText(showFull ? fullText : TestName);
    FitHeight();
}

void IntegrationTestEntry::FitHeight() {
    if (!text) return;
    const float height = text->PreferredHeight() + 8;
    if (Ref<engine::LayoutElement> element = object().Get<engine::LayoutElement>()) {
        element->SetHeight({.min = height, .preferred = height});
    }
}

const std::map<Result, std::string>& ContentIntegrationTest::logColors() {
    // Red, green, blue and alpha in hex, matching the COLOR_ constants: 0.92 * 255 is about 235,
    // or EB, and 0.016 * 255 about 4, or 04. UpdateTestResult reads this with at(), which throws
    // for a result that has no colour here.
    static const std::map<Result, std::string> colors = {
        {Result::Failed, "FF0000FF"}, {Result::Succeeded, "00FF00FF"}, {Result::Warning, "FFEB04FF"}};
    return colors;
}

Ref<ConsoleButton> ContentIntegrationTest::Button() {
    // Looked up on demand and then kept; the result is empty while there is no DebugConsole, so
    // callers test it.
    if (!consoleButton && DebugConsole::instance) {
        consoleButton = DebugConsole::instance->console->GetButtonForTab("Integration tests");
    }
    return consoleButton;
}

void ContentIntegrationTest::OnEnable() {
    ShowCountdown();
    engine::Canvas::UpdateAll();
    if (scrollRect) scrollRect->SetNormalizedPosition({0, 0});
}

void ContentIntegrationTest::UpdateTestResult(const std::vector<IntegrationTestResult>& _test_result) {
    if (!UpdateTestResult_State || _test_result.empty()) return;
    const IntegrationTestResult& header = _test_result.front();
    if (Ref<ConsoleButton> button = Button()) {
        // A warning must not repaint a failure, so it counts only while HasError is unset. A
        // succeeded header leaves the badge alone.
        if (header.result == Result::Warning && !button->HasError) {
            button->SetWarningColor(COLOR_WARNING);
            button->SetWarningEnabled(true);
        }
        if (header.result == Result::Failed) {
            button->HasError = true;
            button->SetWarningColor(COLOR_FAILED);
            button->SetWarningEnabled(true);
        }
    }
    Ref<IntegrationTestEntry> entry;
    for (const Ref<IntegrationTestEntry>& each : integration_test_entries) {
        if (each && engine::Contains(each->TestName, header.text)) {
            entry = each;
            break;
        }
    }
    if (!entry) {
        entry = engine::Instantiate(entry_template, transform_content_list).Get<IntegrationTestEntry>();
        integration_test_entries.push_back(entry);
    }
    std::string text;
    for (const IntegrationTestResult& line : _test_result) {
        text += "<color=#" + logColors().at(line.result) + ">" + line.text + "</color>\n";
    }
    entry->Init(std::move(text));
    const float height = rt ? rt->Size().y : 0;
    // Position 0 is the bottom. With rt 800 high the limit is 40 / 800 = 0.05, so a reader who has
    // scrolled further up is not pulled down.
    if (scrollRect && height > 0 && scrollRect->NormalizedPosition().y <= 40 / height) {
        engine::Canvas::UpdateAll();
        scrollRect->SetNormalizedPosition({scrollRect->NormalizedPosition().x, 0});
    }
}

void ContentIntegrationTest::UpdateTimer(float _timer) {
    if (!UpdateTestResult_State || !status) return;
    // The controller's timer dips just below zero when an attempt is due, so -0.02 is still a
    // countdown; -1 is what it sends once all tests pass.
    if (_timer <= -1) {
        countdown_.reset();
        status->SetText("All integration tests passed");
        if (Ref<ConsoleButton> button = Button()) {
            button->HasError = false;
            button->SetWarningEnabled(false);
        }
        return;
    }
    countdown_ = _timer;
    // The countdown changes every frame; a hidden label gets it when the tab opens.
    if (status->object().IsActive()) ShowCountdown();
}

void ContentIntegrationTest::ShowCountdown() {
    if (!status || !countdown_) return;
    // Ties to even, as the default number format rounds.
    const double rounded = std::nearbyint(static_cast<double>(*countdown_) * 100) / 100;
    // In the default rounding mode 2.125 becomes 212.5, then 212, and is shown as 2.12.
    status->SetText(fmt::format("Time till next attempt: {}", rounded));
}

void ContentIntegrationTest::ClearWarningIndicator() {
    // HasError stays set, so after a failure a mere warning does not light the badge again.
    if (Ref<ConsoleButton> button = Button()) button->SetWarningEnabled(false);
}

}  // namespace Kestrune::Utils::Debug::Console
