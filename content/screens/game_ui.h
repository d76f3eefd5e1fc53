#pragma once

// The chunky rounded look of the game's own screens, built from engine widgets: panels and buttons with an outline
// and a drop shadow, and big labels. Shared by the start screen, the HUD, the pause panel and the chooser.

#include <string>

#include "engine/core/color.h"
#include "engine/core/event_list.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace content::ui {

// The warm colours of the screens.
namespace colors {
inline constexpr engine::Color kSky = engine::Color::Hex(0x8fd3f4);
inline constexpr engine::Color kCream = engine::Color::Hex(0xfff3d6);
inline constexpr engine::Color kSun = engine::Color::Hex(0xffc93c);
inline constexpr engine::Color kLeaf = engine::Color::Hex(0x6cc551);
inline constexpr engine::Color kBerry = engine::Color::Hex(0xef5b7b);
inline constexpr engine::Color kSea = engine::Color::Hex(0x3fa7d6);
inline constexpr engine::Color kPlum = engine::Color::Hex(0x7b5ea7);
inline constexpr engine::Color kCocoa = engine::Color::Hex(0x5b3a29);
inline constexpr engine::Color kShadow = engine::Color::Hex(0x2e3a6b, 0.35f);
inline constexpr engine::Color kDusk = engine::Color::Hex(0x233a5e);
}  // namespace colors

// A white rounded rectangle for sliced images, tinted by the image's colour; corners of this radius in canvas units
// (half the height makes a pill, half a square's side a circle).
engine::Sprite RoundedSprite(float corner_radius = 24);

struct Place {
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 position;  // canvas units from the anchor
    engine::Vec2 size{200, 100};
};

// A screen canvas filling the screen, as a root.
engine::Object& Canvas(std::string name, int sort_order = 0);
// A rounded panel with an outline and a soft shadow.
engine::Object& Panel(engine::Object& parent, std::string name, Place place, engine::Color fill);
// A big label: Quicksand, centred; emoji welcome.
engine::Text& Label(engine::Object& parent, std::string text, float size, engine::Color color = colors::kCocoa);
// A rounded button with a shadow that dips when pressed; its label may be an emoji.
engine::Button& RoundButton(engine::Object& parent, std::string name, Place place, engine::Color fill,
                            std::string label, float label_size = 44);
// The same with a picture in place of the label.
engine::Button& IconButton(engine::Object& parent, std::string name, Place place, engine::Color fill,
                           const std::shared_ptr<const engine::Sprite>& icon);

}  // namespace content::ui
