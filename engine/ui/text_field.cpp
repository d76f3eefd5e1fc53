/*
 * Edits a string from typed text and keys, and shows it through a separate text component with a
 * caret image. One field at a time has the focus, held in focused_field; Focus ends the edit of
 * the previous one. Changes to the string go through SetText, which enforces the options, then
 * refreshes the display through ShowText and PlaceCaret. The caret counts characters, not bytes,
 * and is converted with ByteOf where the UTF-8 string is cut or measured.
 */
#include "engine/ui/text_field.h"

#include "engine/core/object.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_events.h"

namespace engine {

namespace {

constexpr float kCaretWidth = 3;

Ref<TextField> focused_field;  // a Ref dies with its target, so it needs no reset

// Typed control characters other than a line break are dropped.
std::string Printable(std::string_view typed, bool multi_line) {
    std::string kept;
    for (char32_t code : DecodeUtf8(typed)) {
        if (code == '\r') code = '\n';
        if ((code < 0x20 && !(code == '\n' && multi_line)) || code == 0x7f) continue;
        kept += EncodeUtf8(std::u32string(1, code));
    }
    return kept;
}

// The byte where the character at `index` starts.
std::size_t ByteOf(std::string_view text, int index) { return FirstCharacters(text, index).size(); }

}  // namespace

void TextField::SetOptions(const TextFieldOptions& options) {
    options_ = options;
    // Applies the new limit and line rule to the text already there, without an event.
    SetText(text_, false);
    // Masking may have changed while the text didn't, and SetText returns early in that case.
    ShowText();
}

void TextField::SetText(std::string text, bool notify) {
    if (options_.character_limit > 0 && CharacterCount(text) > options_.character_limit) {
        text = FirstCharacters(text, options_.character_limit);
    }
    // Swaps one character for one, so the limit applied above still holds.
    if (!options_.multi_line) text = ReplaceAll(text, "\n", " ");
    if (text == text_) return;
    text_ = std::move(text);
    // A shorter text may leave the caret beyond its end, where ByteOf has no character to find.
    caret_ = std::min(caret_, CharacterCount(text_));
    ShowText();
    if (notify) on_value_changed.Invoke(text_);
}

void TextField::Focus() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    // Ends the other edit before focused_field is overwritten; its EndEdit clears the shared
    // reference only while it still names that field.
    if (focused_field && focused_field.get() != this) focused_field->EndEdit();
    focused_field = this;
    caret_ = CharacterCount(text_);
    blink_ = 0;
    if (!IsSelected()) UiEvents::SetSelected(&object());
    ShowText();
}

void TextField::EndEdit() {
    if (!focused_) return;
    // Cleared before the event, so a handler that causes another EndEdit returns at once and
    // on_end_edit fires once per edit.
    focused_ = false;
    if (focused_field.get() == this) focused_field = nullptr;
    ShowText();
    on_end_edit.Invoke(text_);
}

Ref<TextField> TextField::Focused() { return focused_field; }

void TextField::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsRunning()) Focus();
}

void TextField::OnDeselect() {
    Selectable::OnDeselect();
    EndEdit();
}

void TextField::ShowText() {
    if (text_component) {
        // What the player types shows as typed, never as markup.
        if (text_component->Style().rich_text) {
            // Done only while markup is on, as SetStyle forces a new layout each time.
            TextStyle style = text_component->Style();
            style.rich_text = false;
            text_component->SetStyle(style);
        }
        std::string shown = text_;
        // One mask character per typed character, so caret_ fits the masked text as well.
        if (options_.password) shown = EncodeUtf8(std::u32string(CharacterCount(text_), options_.mask_character));
        text_component->SetText(std::move(shown));
    }
    if (placeholder) placeholder->SetEnabled(text_.empty());
    // Comes last because the caret is measured on the text just set.
    PlaceCaret();
}

void TextField::PlaceCaret() {
    if (!text_component) return;
    // Made at the first focus, so a field that is never edited has no caret object.
    if (!caret_image_ && focused_) {
        Object& caret = text_component->object().AddChild("Caret");
        // Anchors and pivot at the lower left make the anchored position count from the text's
        // lower left corner, as the caret's foot does.
        RectOf(caret).SetAnchors({0, 0}, {0, 0}).SetPivot({0, 0});
        caret_image_ = caret.Add<Image>();
        caret_image_->SetRaycastTarget(false);
    }
    if (!caret_image_) return;
    const bool shown = focused_ && blink_ < options_.caret_blink_seconds;
    caret_image_->SetEnabled(shown);
    if (!shown) return;
    caret_image_->SetColor(options_.caret_color);
    const LaidOutText& layout = text_component->Layout();
    const std::string& visible = text_component->GetText();
    // The byte is taken in the visible text, not in text_: behind a mask character of three bytes,
    // caret 2 is at byte 6.
    LaidOutText::Caret caret = layout.CaretAt(static_cast<int>(ByteOf(visible, caret_)));
    if (layout.lines.empty()) {
        // An empty field: the caret stands where the first line would.
        const float size = text_component->Style().size;
        const Vec2 box = text_component->LocalRect().Size();
        // Reads the alignment as a grid of three columns, row by row from the top. Value 5 is
        // column 2 of row 1: the right edge, at mid height.
        const int column = static_cast<int>(text_component->Style().alignment) % 3;
        const int row = static_cast<int>(text_component->Style().alignment) / 3;
        caret = {{box.x * column / 2, row == 0 ? box.y - size : row == 1 ? (box.y - size) / 2 : 0}, size};
    }
    RectOf(caret_image_->object())
        .SetAnchoredPosition(caret.foot - Vec2(kCaretWidth / 2, 0))
        .SetSizeDelta({kCaretWidth, caret.height});
}

void TextField::Type(std::string_view typed) {
    const std::string kept = Printable(typed, options_.multi_line);
    if (kept.empty()) return;
    const int room = options_.character_limit > 0 ? options_.character_limit - CharacterCount(text_) : 1 << 30;
    // Cuts the typed text to the room left. Left to SetText, the cut would take the end of the
    // existing text when typing in the middle.
    const std::string taken = FirstCharacters(kept, std::max(room, 0));
    if (taken.empty()) return;
    std::string text = text_;
    text.insert(ByteOf(text, caret_), taken);
    // Moved before SetText, which clamps the caret to the new text and draws it there.
    caret_ += CharacterCount(taken);
    SetText(std::move(text));
}

void TextField::OnStart() {
    Selectable::OnStart();
    ShowText();
}

void TextField::OnDisable() {
    // Disabling in the middle of an edit still raises on_end_edit and gives up the focus.
    EndEdit();
    Selectable::OnDisable();
}

void TextField::OnUpdate() {
    Selectable::OnUpdate();
    if (!focused_) return;
    // A group above may have switched the field off during the edit.
    if (!IsInteractable()) return EndEdit();

    Type(Input::TypedText());
    if (Input::KeyDown(Key::Backspace) && caret_ > 0) {
        // Removes all bytes of one character: in "aé" with the caret at 2, it starts at byte 1 and
        // erases two bytes.
        const std::size_t from = ByteOf(text_, caret_ - 1);
        std::string text = text_;
        text.erase(from, ByteOf(text_, caret_) - from);
        --caret_;
        blink_ = 0;
        SetText(std::move(text));
    }
    // Restarting the blink keeps the caret visible while it moves.
    if (Input::KeyDown(Key::Left) && caret_ > 0) --caret_, blink_ = 0;
    if (Input::KeyDown(Key::Right) && caret_ < CharacterCount(text_)) ++caret_, blink_ = 0;
    if (Input::KeyDown(Key::Return)) {
        if (options_.multi_line) {
            Type("\n");
        } else {
            EndEdit();
            return;
        }
    }
    // Blinks on unscaled time: on for one period, off for the next.
    blink_ += Time::UnscaledDelta();
    // With a period of 0.5 seconds the caret shows from 0 to 0.5, hides until 1, then starts over.
    if (blink_ >= 2 * options_.caret_blink_seconds) blink_ = 0;
    PlaceCaret();
}

}  // namespace engine
