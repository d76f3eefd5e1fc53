#pragma once

#include <string>

#include "engine/core/event_list.h"
#include "engine/ui/selectable.h"

namespace engine {

class Text;
class Image;

struct TextFieldOptions {
    bool password = false;  // shows one mask character per character
    char32_t mask_character = U'*';
    int character_limit = 0;  // characters, 0 for none
    bool multi_line = false;  // Return types a line break instead of ending the edit
    float caret_blink_seconds = 0.5f;
    Color caret_color = Color::Hex(0x323232);
};

// A line of text the player types. A click focuses it; typed text, Backspace and Return come from engine::Input while
// focused. on_end_edit comes on Return or when focus is lost. The placeholder shows while it is empty.
class TextField final : public Selectable, public PointerClickHandler {
public:
    Ref<Text> text_component;
    Ref<Text> placeholder;
    EventList<const std::string&> on_value_changed;
    EventList<const std::string&> on_end_edit;

    const TextFieldOptions& Options() const { return options_; }
    void SetOptions(const TextFieldOptions& options);
    const std::string& GetText() const { return text_; }
    // Cut to the character limit; raises on_value_changed when it changes and notify is set.
    void SetText(std::string text, bool notify = true);

    bool IsFocused() const { return focused_; }
    // The field being typed into, if any, for a platform that shows a keyboard while there is one.
    static Ref<TextField> Focused();
    void Focus();
    void EndEdit();

    void OnPointerClick(const PointerEvent& event) override;
    void OnDeselect() override;

private:
    void OnStart() override;
    void OnDisable() override;
    void OnUpdate() override;
    void ShowText();
    void PlaceCaret();
    void Type(std::string_view typed);

    TextFieldOptions options_;
    std::string text_;
    bool focused_ = false;
    int caret_ = 0;
    float blink_ = 0;
    Ref<Image> caret_image_;
};

}  // namespace engine
