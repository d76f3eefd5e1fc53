#pragma once

// The chunky rounded look of the game's own screens, built from engine widgets until they move to the kit's: panels and
// buttons with an outline and a drop shadow, and big labels. Shared by the start screen, the HUD, the pause panel and
// the chooser.

#include <string>

#include "content/kit/palette/palette.h"
#include "engine/core/color.h"
#include "engine/core/event_list.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace content::game_ui {

// The screens' colours, from the one palette.
namespace colors {
inline constexpr engine::Color kSky = kit::palette::kSky;
inline constexpr engine::Color kCream = kit::palette::kCream;
inline constexpr engine::Color kSun = kit::palette::kYellow;
inline constexpr engine::Color kLeaf = kit::palette::kGrass;
inline constexpr engine::Color kBerry = kit::palette::kPink;
inline constexpr engine::Color kSea = kit::palette::kBlue;
inline constexpr engine::Color kPlum = kit::palette::kPurple;
inline constexpr engine::Color kCocoa = kit::palette::kInk;
inline constexpr engine::Color kShadow =
    engine::Color{0.29f, 0.29f, 0.54f, 0.35f};  // the palette's shadow, see-through
}  // namespace colors

// Canvas units across the narrowest screen, 4:3, on which every screen must still fit: for a Canvas here (at 16:9 it
// is 1280). The HUD's canvas keeps 720 rows instead, and is 960 wide at 4:3.
inline constexpr float kNarrowestWidth = 1100;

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

}  // namespace content::game_ui
