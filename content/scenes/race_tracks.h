#pragma once

// The path race's six tracks: closed, flat loops that all pass the one start grid near the origin, heading +z, in
// the last tenth of their length. The road is kRoadHalfWidth to each side of its centre line.

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/maths.h"

namespace content::race {

inline constexpr float kRoadHalfWidth = 6;
inline constexpr int kTrackCount = 6;
inline constexpr int kLaps = 2;

struct TrackTheme {
    std::string_view name;
    engine::Color ground, road, kerb;
    std::vector<engine::Vec3> anchors;  // x, 0, z; the first is where the finish line lies
};

const std::array<TrackTheme, kTrackCount>& Tracks();

// Where the cars stand at the start, in two columns: the player's first, then the bots'.
inline constexpr int kGridSlots = 4;
engine::Vec3 GridSlot(int slot);

}  // namespace content::race
