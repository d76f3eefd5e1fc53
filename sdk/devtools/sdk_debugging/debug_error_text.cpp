/*
 * Draws a line of outlined text on each late update while its component is enabled, and switches
 * that component on and off through static calls. Show and Close both go through Instance, which
 * adds a disabled component to the host when there is none; with neither a component nor a host,
 * both calls do nothing. The text is kept in a file-level string outside the component, so it
 * outlasts the component and returns to the default on a static reset.
 */
#include "sdk/devtools/sdk_debugging/debug_error_text.h"

#include "engine/core/object.h"
#include "engine/core/screen.h"
#include "engine/core/static_reset.h"
#include "engine/ui/overlay.h"
#include "sdk/devtools/console/debug_console.h"

namespace Kestrune::Utils {

void GUIUtils::OutlinedLabel(const engine::Rect& _position, std::string_view _text,
                             const engine::TextStyle& _text_style, engine::Color _text_color,
                             engine::Color _outline_color) {
    const engine::Vec2 offsets[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    // The outline copies go first because later labels cover earlier ones; the text drawn before
    // them would be partly hidden.
    for (const engine::Vec2& offset : offsets) {
        engine::Overlay::Label({_position.x + offset.x, _position.y + offset.y, _position.width, _position.height},
                               _text, _outline_color, _text_style);
    }
    engine::Overlay::Label(_position, _text, _text_color, _text_style);
}

}  // namespace Kestrune::Utils

namespace Kestrune::Utils::Debug {

engine::Ref<engine::Object> DebugErrorText::host;
engine::Ref<DebugErrorText> DebugErrorText::instance;

namespace {
std::string g_label{DebugErrorText::DEFAULT_TEXT};
const engine::StaticReset kReset{[] { g_label = DebugErrorText::DEFAULT_TEXT; }};
}  // namespace

const std::string& DebugErrorText::labelError() { return g_label; }

const engine::TextStyle& DebugErrorText::labelStyle() {
    static const engine::TextStyle style{.size = FONT_SIZE, .alignment = engine::Alignment::LowerCenter};
    return style;
}

DebugErrorText* DebugErrorText::Instance() {
    if (!instance && host) {
        instance = host->Add<DebugErrorText>();
        instance->SetEnabled(false);
    }
    return instance.get();
}

void DebugErrorText::Show(const std::string* _text) {
    // Fetched before the console check, so even a refused Show can create the component.
    DebugErrorText* overlay = Instance();
    if (!Console::DebugConsole::console_open() || !overlay) return;
    if (_text) g_label = *_text;
    overlay->SetEnabled(true);
}

void DebugErrorText::Close() {
    if (DebugErrorText* overlay = Instance()) overlay->SetEnabled(false);
}

void DebugErrorText::OnLateUpdate() {
    // Measured on each draw because Show may have changed the text; the two extra units match the
    // outline's one-pixel shift up and down.
    const engine::Vec2 size = engine::Overlay::Measure(g_label, FONT_SIZE);
    const engine::Rect safe = engine::Screen::SafeArea();
    GUIUtils::OutlinedLabel({0, 0, safe.width, size.y + 2}, g_label, labelStyle(), TEXT_COLOR,
                            engine::Color{0, 0, 0, 1});
}

}  // namespace Kestrune::Utils::Debug
