#include "content/scenes/race_tracks.h"

#include "content/kit/palette/palette.h"

namespace content::race {

namespace {

namespace p = kit::palette;
using engine::Color;

std::vector<engine::Vec3> Flat(std::initializer_list<engine::Vec2> points) {
    std::vector<engine::Vec3> anchors;
    for (const engine::Vec2& point : points) anchors.push_back({point.x, 0, point.y});
    return anchors;
}

}  // namespace

const std::array<TrackTheme, kTrackCount>& Tracks() {
    static const std::array<TrackTheme, kTrackCount> tracks{{
        {"Meadow", p::kGrass, Color::Hex(0x8d8aa0), p::kRed,
         Flat({{0, 8},
               {0, 40},
               {12, 58},
               {32, 62},
               {50, 50},
               {56, 25},
               {56, -10},
               {50, -35},
               {32, -48},
               {12, -46},
               {0, -30}})},
        {"Beach", p::kSand, Color::Hex(0xc9a46a), p::kBlue,
         Flat({{0, 8},
               {0, 40},
               {-15, 60},
               {-40, 62},
               {-60, 45},
               {-62, 15},
               {-50, -15},
               {-30, -40},
               {-10, -45},
               {0, -30}})},
        {"Forest", p::kGrassDark, Color::Hex(0x9b7a5a), p::kYellow,
         Flat({{0, 8},
               {0, 40},
               {10, 60},
               {30, 64},
               {44, 50},
               {40, 30},
               {50, 12},
               {66, 2},
               {72, -20},
               {58, -42},
               {30, -50},
               {8, -45},
               {0, -30}})},
        {"Snow", Color::Hex(0xf4f8ff), Color::Hex(0x9fb3cc), p::kPurple,
         Flat({{0, 8},
               {0, 50},
               {14, 70},
               {34, 72},
               {46, 56},
               {46, 20},
               {46, -20},
               {40, -45},
               {22, -55},
               {6, -48},
               {0, -30}})},
        {"Candy", Color::Hex(0xffc6dd), Color::Hex(0xb08bd0), p::kPink,
         Flat({{0, 8},
               {0, 40},
               {-14, 58},
               {-36, 60},
               {-50, 44},
               {-48, 20},
               {-56, -6},
               {-60, -32},
               {-44, -50},
               {-18, -50},
               {0, -30}})},
        {"Desert", Color::Hex(0xf0b86a), Color::Hex(0xb0714a), p::kOrange,
         Flat({{0, 8},
               {0, 44},
               {8, 66},
               {28, 76},
               {52, 70},
               {62, 48},
               {56, 28},
               {70, 8},
               {78, -18},
               {66, -42},
               {40, -52},
               {16, -50},
               {0, -30}})},
    }};
    return tracks;
}

engine::Vec3 GridSlot(int slot) {
    const float side = slot % 2 == 0 ? -2.2f : 2.2f;
    return {side, 0, -2.f - 4.f * static_cast<float>(slot)};
}

}  // namespace content::race
