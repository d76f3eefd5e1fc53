#pragma once

// Small building blocks for the SDK's screens, with the warm colours they share. The kit's styled widgets replace
// these once they land.

#include <string>

#include "engine/core/color.h"
#include "engine/core/maths.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace content::ui {

inline constexpr engine::Color kSky = engine::Color::Hex(0xbfe3f0);
inline constexpr engine::Color kSand = engine::Color::Hex(0xf2d49b);
inline constexpr engine::Color kSandShade = engine::Color::Hex(0xd9a86c);
inline constexpr engine::Color kBrook = engine::Color::Hex(0x3f8fd2);
inline constexpr engine::Color kFoam = engine::Color::Hex(0xd8f1fb);
inline constexpr engine::Color kLeaf = engine::Color::Hex(0x5cb85c);
inline constexpr engine::Color kInk = engine::Color::Hex(0x3a2f4a);
inline constexpr engine::Color kPaper = engine::Color::Hex(0xfff4de);
inline constexpr engine::Color kBerry = engine::Color::Hex(0xe0566b);

// A white rounded rectangle, sliced so that it keeps its corners at any size; tint it with the image's colour.
engine::Image& Rounded(engine::Object& object, engine::Color color);

// A child with a rectangle placed at one anchor point of its parent.
engine::Object& Box(engine::Object& parent, std::string name, engine::Vec2 anchor, engine::Vec2 position,
                    engine::Vec2 size);
// Centred text that fills its object.
void Label(engine::Object& object, std::string text, float size, engine::Color color);
// A rounded-looking button: an outlined panel with a drop shadow and a label. The object carries the Button.
engine::Object& PushButton(engine::Object& parent, std::string name, engine::Vec2 anchor, engine::Vec2 position,
                           engine::Vec2 size, std::string label, engine::Color face);

}  // namespace content::ui
