#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event_list.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"

namespace engine {

class Text;

struct DropdownOption {
    std::string text;
    std::optional<Sprite> image;
};

// How the open list looks, in canvas units of the dropdown's canvas. A styled dropdown replaces build_item.
struct DropdownListStyle {
    float item_height = 72;
    float max_height = 400;
    float padding = 6;
    Color panel_color = Color::Hex(0xfafafa);
    Color item_color = Color::Hex(0xfafafa);
    Color selected_color = Color::Hex(0xdce8f5);
    Color text_color = Color::Hex(0x323232);
    float text_size = 28;
    // Fills an item, whose object already has a RectTransform and a Button; the default adds an image and a label.
    std::function<void(Object& item, const DropdownOption& option, bool selected)> build_item;
};

// A button that opens a list of options over everything, under itself or above when there is no room below. Picking
// one sets the value and closes the list, as does a press outside it.
class Dropdown final : public Selectable, public PointerClickHandler {
public:
    Ref<Text> caption;
    Ref<Image> caption_image;
    DropdownListStyle list_style;
    EventList<int> on_value_changed;

    const std::vector<DropdownOption>& Options() const { return options_; }
    void SetOptions(std::vector<DropdownOption> options);
    int Value() const { return value_; }
    void SetValue(int value, bool notify = true);

    bool IsOpen() const { return static_cast<bool>(list_); }
    void Show();
    void Hide();
    // The open list's root, for styling and for finding its items; none while closed.
    Ref<Object> List() const { return list_; }

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ShowCaption();
    void Pick(int index);

    std::vector<DropdownOption> options_;
    int value_ = 0;
    Ref<Object> list_;
};

}  // namespace engine
