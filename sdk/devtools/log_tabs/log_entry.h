#pragma once

// One expandable text row of a console tab: it shows the first line of its text and the whole text when tapped, and
// counts repeats of a folded log message. Owned by its object under a tab's list; other packages' tabs reuse it.

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace engine {
class Button;
class Text;
class RectTransform;
}  // namespace engine

namespace Kestrune::Utils::Debug::Console {

class LogEntry : public engine::Component {
public:
    static constexpr std::size_t SHORT_TEXT_LENGTH = 100;  // characters

    // Every live row of every tab, in creation order.
    static const std::vector<engine::Ref<LogEntry>>& instances();

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> copy_button_text;
    engine::Ref<engine::Text> counter_text;  // may be missing
    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::Text> text;

    std::string full_text;
    std::string short_text;
    bool show_full = false;
    bool is_debug_log = false;
    int counter = 1;

    void Init(std::string _text, engine::Color _color = {1, 1, 1, 1});
    void IncreaseCounter();
    void UpdateText(std::string _text);
    void CopyToClipboard();
    void Toggle();

    // The first line (the whole text when it has no break or starts with one), cut to 100 characters, with "..."
    // when that line has 100 or more.
    static std::string ShortText(const std::string& _text);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void FitHeight();
    engine::Routine RestoreCopyLabel();

    bool listed_ = false;
};

}  // namespace Kestrune::Utils::Debug::Console
