#pragma once

// The developer error overlay: a large red outlined line at the bottom of the safe area. It can be raised only while
// the console is open and then stays until Close, even after the console closes. The component is added on first use
// to the SDK's entry object (the host), which owns it.

#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/ui/text_layout.h"

namespace Kestrune::Utils {

class GUIUtils {
public:
    // The text drawn in the outline colour one pixel left, right, down and up, then in its own colour on top.
    static void OutlinedLabel(const engine::Rect& _position, std::string_view _text,
                              const engine::TextStyle& _text_style, engine::Color _text_color,
                              engine::Color _outline_color);
};

}  // namespace Kestrune::Utils

namespace Kestrune::Utils::Debug {

class DebugErrorText : public engine::Component {
public:
    static constexpr std::string_view DEFAULT_TEXT = "Check console for errors!";
    static constexpr float FONT_SIZE = 48;  // pixels
    static constexpr engine::Color TEXT_COLOR{1, 0, 0, 1};

    // Where the overlay is added; the start-up list sets it to the SDK's entry object.
    static engine::Ref<engine::Object> host;
    static engine::Ref<DebugErrorText> instance;

    // Only while the console is open; a null text keeps the last one.
    static void Show(const std::string* _text);
    static void Close();
    static const std::string& labelError();
    // Built on first use.
    static const engine::TextStyle& labelStyle();

private:
    void OnLateUpdate() override;
    static DebugErrorText* Instance();
};

}  // namespace Kestrune::Utils::Debug
