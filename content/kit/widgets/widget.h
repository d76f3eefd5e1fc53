#pragma once

// The styled widgets and the compact way to write a screen with them. A Widget is a light handle on one UI object of
// a canvas: its functions make a styled child inside it and give a handle on that, so a screen reads as a recipe:
//
//   kit::Screen screen(root);
//   kit::Widget panel = screen.Panel({.place = {.size = {640, 420}}});
//   panel.Title("Hello!");
//   panel.Button("🏠", "Home", {.place = {.anchor = {0.5f, 0}, .position = {0, 40}}}).OnClick({*this, &Shop::Home});
//
// Sizes are canvas units of a canvas that matches the screen's height at 720 units, so a unit is a pixel at 720 rows
// whatever the width. Touch targets are never smaller than kMinTarget and text never smaller than kMinText.
// The objects belong to the canvas's tree; a Widget holds only Refs and may be copied freely.

#include <memory>
#include <string>

#include "content/kit/widgets/widget_colors.h"
#include "engine/core/callback.h"
#include "engine/core/object.h"
#include "engine/ui/text_layout.h"

namespace engine {
class RectTransform;
class Texture;
}  // namespace engine

namespace kit {

inline constexpr float kMinTarget = 72;  // canvas units, the smallest thing a finger must hit
inline constexpr float kMinText = 22;    // canvas units

// Where a widget sits in its parent: a point of the parent (0..1 each way from the bottom left), an offset from it,
// and a size, in canvas units. The widget's own pivot is at the same point, so {.anchor = {1, 1}} puts its top-right
// corner in the parent's top-right corner. A zero size takes the widget's usual size.
struct Place {
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 position{};
    engine::Vec2 size{};
};

struct PanelOptions {
    Place place{.size = {720, 440}};
    engine::Color color = widget_colors::kPanel;
    float radius = 40;
    bool pop_in = true;
};

struct ButtonOptions {
    Place place;  // usual size: 240 x 96, or 96 x 96 for an icon button
    engine::Color color = widget_colors::kGo;
    float text_size = 34;
    float icon_size = 48;
    bool coin = false;  // the kit's coin for the picture, for a button that hands out coins
};

struct LabelOptions {
    Place place;  // usual size: the parent's width less 48, and one line
    float size = 30;
    engine::Color color = widget_colors::kInk;
    engine::Alignment alignment = engine::Alignment::MiddleCenter;
    bool shadow = false;  // a soft drop under light text on colour
};

struct ProgressOptions {
    Place place;  // usual size: 360 x 44
    engine::Color color = widget_colors::kGold;
    std::string icon;   // an emoji at the left end; empty for none
    std::string label;  // over the bar, such as "3 / 5"
};

struct CounterOptions {
    Place place;       // usual size: 190 x 72
    std::string icon;  // an emoji; empty draws a gold coin
};

enum class TailSide { Left, Bottom, Right };

struct BubbleOptions {
    Place place;  // usual size: 520 x 150
    TailSide tail = TailSide::Left;
    float tail_at = 0.5f;  // along its side, 0..1 from the bottom or left
    float text_size = 32;
};

struct CardOptions {
    Place place;  // usual size: 180 x 220
    std::string icon;
    std::string name;
    bool locked = false;  // dims the picture and shows a padlock
    bool ticked = false;  // shows a tick: owned, picked or done
    engine::Color color = widget_colors::kPanel;
};

class Widget {
public:
    // `content` is where children go, such as a button's face that dips with it; by default the object itself.
    explicit Widget(engine::Object& object);
    Widget(engine::Object& object, engine::Object& content);

    engine::Object& object() const;
    engine::Object& content() const;
    engine::RectTransform& Rect() const;
    explicit operator bool() const { return static_cast<bool>(object_); }
    // A component of the widget's object, such as its kit::ProgressBar; throws when it has none.
    template <class T>
    T& Get() const {
        return *object().Get<T>();
    }

    // Containers. A panel is a fat rounded card with an outline and a drop shadow that pops in with an overshoot.
    Widget Panel(const PanelOptions& options = {});
    // A ribbon across the top edge with the title in it; the widget should keep 40 units free above itself.
    Widget Title(std::string text, engine::Color color = widget_colors::kRibbon);
    // An empty rectangle, for grouping and placing.
    Widget Area(const Place& place, std::string name = "Area");
    // Rectangles that line up the widgets made in them, keeping their sizes, centred and `spacing` units apart.
    Widget Row(const Place& place, float spacing = 24);
    Widget Column(const Place& place, float spacing = 24);

    Widget Label(std::string text, const LabelOptions& options = {});
    // A colour emoji; the place's height gives its size, 64 by default.
    Widget Icon(std::string emoji, const Place& place = {});
    // A round slot for a portrait: an emoji now, or a rendered picture later through SetPortrait.
    Widget Portrait(std::string emoji, const Place& place = {});
    void SetPortrait(std::shared_ptr<const engine::Texture> picture) const;

    // Buttons: picture first, word second. All dip while held and answer on release.
    Widget Button(std::string icon, std::string label, const ButtonOptions& options = {});
    Widget IconButton(std::string icon, const ButtonOptions& options = {});
    // A round red button with a cross, in the top-right corner unless placed elsewhere.
    Widget CloseButton(const Place& place = {.anchor = {1, 1}, .position = {14, 14}});
    // A card for an item: its picture, its name, a padlock while locked and a tick when ticked. It is a button.
    Widget Card(const CardOptions& options);

    // Controls.
    Widget ProgressBar(float value, const ProgressOptions& options = {});
    // A switch that slides its knob between the two pictures: sound on and off.
    Widget Switch(bool on, std::string icon_on = "🔊", std::string icon_off = "🔇", const Place& place = {});
    Widget Counter(int value, const CounterOptions& options = {});
    Widget Bubble(std::string line, const BubbleOptions& options = {});
    // A big word with sparkles flying out of it, which goes away by itself after a moment: "Hello!", "Well done!".
    Widget Burst(std::string word, const Place& place = {});

    // What the widget's button, card or switch does.
    Widget& OnClick(engine::Callback<> action);
    Widget& OnSwitch(engine::Callback<bool> action);

protected:
    engine::Ref<engine::Object> object_;
    engine::Ref<engine::Object> content_;
};

}  // namespace kit
