#pragma once

// The palette's colours by the role they play on screens, so that every screen reads the same way.

#include "content/kit/palette/palette.h"

namespace kit::widget_colors {

using engine::Color;

inline constexpr Color kPanel = palette::kCream;
inline constexpr Color kPanelInset = palette::kWall;  // a well inside a panel
inline constexpr Color kInk = palette::kInk;          // text on light faces
inline constexpr Color kLight = palette::kHighlight;  // text and marks on coloured faces
inline constexpr Color kShadow = palette::kShadow.WithAlpha(0.38f);
inline constexpr Color kGo = palette::kGrass;      // yes, play, accept
inline constexpr Color kStop = palette::kRed;      // no, close
inline constexpr Color kNeutral = palette::kBlue;  // other buttons
inline constexpr Color kGold = palette::kYellow;   // coins, stars, locks
inline constexpr Color kRibbon = palette::kPink;   // titles
inline constexpr Color kTrack = palette::kSand;    // empty bars, switched-off toggles
inline constexpr Color kBubble = palette::kHighlight;

}  // namespace kit::widget_colors
