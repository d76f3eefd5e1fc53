/*
 * Runs a text row that switches between a short first line and its full text, and keeps the
 * program-wide list of rows from which ContentText builds its exports. Init enters the row in that
 * list and sets both texts; after that, Toggle, UpdateText and IncreaseCounter change what is
 * shown, and OnDestroy takes the row out again. The height is fitted anew after a toggle, because
 * the two texts differ in size.
 */
#include "sdk/devtools/log_tabs/log_entry.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/screen.h"
#include "engine/core/static_reset.h"
#include "engine/core/strings.h"
#include "engine/platform/clipboard.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Kestrune::Utils::Debug::Console {

namespace {
std::vector<engine::Ref<LogEntry>> g_instances;
const engine::StaticReset kReset{[] { g_instances.clear(); }};
}  // namespace

const std::vector<engine::Ref<LogEntry>>& LogEntry::instances() {
    // Emptied references are dropped on each call. The caller gets the shared list itself, so rows
    // must not be created or destroyed while looping over it.
    std::erase_if(g_instances, [](const engine::Ref<LogEntry>& row) { return !row; });
    return g_instances;
}

std::string LogEntry::ShortText(const std::string& _text) {
    const std::size_t end = _text.find('\n');
    const std::string first = end == std::string::npos || end == 0 ? _text : _text.substr(0, end);
    // Counting decoded characters, not bytes, keeps the cut from splitting a multi-byte one: 100
    // letters of two bytes each stay whole.
    const std::u32string characters = engine::DecodeUtf8(first);
    const std::string cut = engine::EncodeUtf8(std::u32string_view(characters).substr(0, SHORT_TEXT_LENGTH));
    // A line of 99 characters is returned as it is; one of exactly 100 loses nothing but still
    // gets the dots.
    return characters.size() >= SHORT_TEXT_LENGTH ? cut + "..." : cut;
}

void LogEntry::OnCreate() {
    if (button) button->on_click.Add(*this, &LogEntry::Toggle);
}

void LogEntry::Init(std::string _text, engine::Color _color) {
    // A second Init must not list the row twice, or an export would contain its text twice.
    if (!listed_) {
        g_instances.push_back(*this);
        listed_ = true;
    }
    full_text = std::move(_text);
    short_text = ShortText(full_text);
    if (engine::Screen::Height() > engine::Screen::Width() && text && rt) {
        text->SetSize(12);
        // In portrait the width shrinks on each call, 1000 to 700 and then 490, so Init is meant
        // to run once per row; UpdateText changes the text later.
        rt->SetSizeDelta({rt->SizeDelta().x * 0.7f, rt->SizeDelta().y});
    }
    if (text) {
        text->SetColor(_color);
        text->SetText(short_text);
    }
    FitHeight();
}

void LogEntry::OnStart() { FitHeight(); }

void LogEntry::OnDestroy() {
    std::erase_if(g_instances, [this](const engine::Ref<LogEntry>& row) { return !row || row.get() == this; });
}

void LogEntry::Toggle() {
    show_full = !show_full;
    if (text) text->SetText(show_full ? full_text : short_text);
    FitHeight();
}

void LogEntry::IncreaseCounter() {
    if (!counter_text) return;
    // The count starts at 1 for the original message, so the first repeat shows 2. A row without a
    // counter label does not count.
    ++counter;
    counter_text->SetText(std::to_string(counter));
    counter_text->object().SetActive(true);
}

void LogEntry::UpdateText(std::string _text) {
    full_text = std::move(_text);
    // The short text is left alone because a folded repeat has the same message and so the same
    // first line; a collapsed row needs no redraw.
    if (show_full && text) text->SetText(full_text);
}

void LogEntry::CopyToClipboard() {
    if (copy_button_text) copy_button_text->SetText("Coppied!");
    engine::Clipboard::SetText(full_text);
    StartRoutine(RestoreCopyLabel());
}

engine::Routine LogEntry::RestoreCopyLabel() {
    co_await engine::Seconds(3);
    // The label is tested again because it may have been destroyed during the three seconds.
    if (copy_button_text) copy_button_text->SetText("Copy");
}

void LogEntry::FitHeight() {
    if (!text) return;
    const float height = text->PreferredHeight() + 10;
    // A row with a LayoutElement asks its parent layout for the height; otherwise the rect is
    // sized directly. A text 20 high gives 30 either way.
    if (engine::Ref<engine::LayoutElement> element = object().Get<engine::LayoutElement>()) {
        element->SetHeight({.min = height, .preferred = height});
    } else {
        engine::RectOf(object()).SetSize(1, height);
    }
}

}  // namespace Kestrune::Utils::Debug::Console
