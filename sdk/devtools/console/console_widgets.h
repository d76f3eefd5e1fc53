#pragma once

// The console's plain, dense widgets. It is the one screen of the app meant for testers, so it has a readable
// default look and no styling of its own: flat panels, small text, square buttons.

#include <string>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class Image;
class Text;
class TextField;
class ScrollView;
class RectTransform;
}  // namespace engine

namespace Kestrune::Utils::Debug::Console::Widgets {

inline constexpr float kTextSize = 18;   // canvas units
inline constexpr float kRowHeight = 40;  // canvas units
inline constexpr engine::Color kPanel = engine::Color::Hex(0x1e2228, 0.94f);
inline constexpr engine::Color kButton = engine::Color::Hex(0x3a414c);
inline constexpr engine::Color kField = engine::Color::Hex(0xf0f0f0);
inline constexpr engine::Color kTextColor = engine::Color::Hex(0xf4f4f4);

// Sets the edges as offsets from the parent's matching edges, as (left, bottom) and (right, top).
void SetOffsets(engine::RectTransform& rect, engine::Vec2 anchor_min, engine::Vec2 anchor_max, engine::Vec2 offset_min,
                engine::Vec2 offset_max);

engine::Object& Panel(engine::Object& parent, std::string name, engine::Color color = kPanel);
engine::Text& Label(engine::Object& parent, std::string name, std::string text, float size = kTextSize);

struct LabelledButton {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> label;
};
// A flat button that its parent's layout sizes; width and height are its preferred size.
LabelledButton Button(engine::Object& parent, std::string name, std::string text, float width = 160,
                      float height = kRowHeight);

// A row of a tab that lays its children out left to right at their preferred widths, `height` tall; `padded` keeps
// them a few units off its edges.
engine::Object& Row(engine::Object& parent, std::string name, float height, bool padded = true);

engine::TextField& Field(engine::Object& parent, std::string name, std::string placeholder, bool password = false);

struct ScrollList {
    engine::Ref<engine::ScrollView> view;
    engine::Ref<engine::Object> content;  // a column that grows with its rows
};
// A vertical list that fills its parent.
ScrollList VerticalList(engine::Object& parent, std::string name, float spacing = 4);

}  // namespace Kestrune::Utils::Debug::Console::Widgets
