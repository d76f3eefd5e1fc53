#pragma once

// The one palette everything in the world and on screen is painted from: warm, saturated, never pure black or white.
// Shading goes towards kShadow (a cool violet-blue), never towards grey; Shade() and Lighten() do that consistently.

#include "engine/core/color.h"

namespace kit::palette {

using engine::Color;

// Ground and plants
inline constexpr Color kGrass = Color::Hex(0x7cc443);
inline constexpr Color kGrassDark = Color::Hex(0x4f9a3a);
inline constexpr Color kLeafGreen = Color::Hex(0x46a83e);
inline constexpr Color kLeafLight = Color::Hex(0x9ad448);
inline constexpr Color kBark = Color::Hex(0x8a5a3a);
inline constexpr Color kWood = Color::Hex(0xc98a4e);
inline constexpr Color kSand = Color::Hex(0xf2d38a);
inline constexpr Color kSoil = Color::Hex(0xa86e44);
inline constexpr Color kStone = Color::Hex(0xa9a3b8);
inline constexpr Color kStoneDark = Color::Hex(0x7d7796);

// Water and sky
inline constexpr Color kWater = Color::Hex(0x3fb6e0);
inline constexpr Color kWaterDeep = Color::Hex(0x2a84c4);
inline constexpr Color kFoam = Color::Hex(0xe4f6f4);
inline constexpr Color kSky = Color::Hex(0x8fd3f5);

// Buildings
inline constexpr Color kRoofRed = Color::Hex(0xe0503c);
inline constexpr Color kRoofBlue = Color::Hex(0x4a7fd4);
inline constexpr Color kWall = Color::Hex(0xfbe7c6);
inline constexpr Color kWallPink = Color::Hex(0xf7b8a8);
inline constexpr Color kWindow = Color::Hex(0x9ee0f0);
inline constexpr Color kCream = Color::Hex(0xfff3dc);

// Skin and hair
inline constexpr Color kSkinLight = Color::Hex(0xffd6b0);
inline constexpr Color kSkinMedium = Color::Hex(0xe0a878);
inline constexpr Color kSkinDark = Color::Hex(0x9c6444);
inline constexpr Color kCheek = Color::Hex(0xff8f8a);
inline constexpr Color kHairBrown = Color::Hex(0x7a4326);
inline constexpr Color kHairBlond = Color::Hex(0xf5c04a);

// Cloth and bright accents
inline constexpr Color kRed = Color::Hex(0xf0433a);
inline constexpr Color kOrange = Color::Hex(0xff9a2e);
inline constexpr Color kYellow = Color::Hex(0xffd23f);
inline constexpr Color kBlue = Color::Hex(0x3d8ee8);
inline constexpr Color kPurple = Color::Hex(0x9a62d8);
inline constexpr Color kPink = Color::Hex(0xff7fb0);
inline constexpr Color kTeal = Color::Hex(0x2fc4a8);

// Darks and lights that stand in for black and white
inline constexpr Color kInk = Color::Hex(0x3a2a4a);        // eyes, outlines
inline constexpr Color kHighlight = Color::Hex(0xfffaf0);  // eye glints, sparkles
inline constexpr Color kShadow = Color::Hex(0x4a4a8a);     // what shade leans towards

// Towards kShadow by `amount` (0..1), keeping some of the colour's own saturation.
Color Shade(Color c, float amount);
// Towards kCream by `amount` (0..1).
Color Lighten(Color c, float amount);

}  // namespace kit::palette
