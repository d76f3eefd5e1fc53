#pragma once

// The player's saved position on the map, under "PlayerPosition". Static services over one loaded record.

#include <boost/describe.hpp>

#include "game/core/engine_names.h"

namespace game {

class PlayerPositionData {
public:
    static constexpr const char* SAVE_KEY = "PlayerPosition";

    static inline std::unique_ptr<PlayerPositionData> itself;

    float xPos = 0;
    float yPos = 0;
    float zPos = 0;

    static Vec3 GetPlayerPosition();
    // Stores the player's current position (map scenes, on progress saves).
    static void SavePlayerPosition();
};
BOOST_DESCRIBE_STRUCT(PlayerPositionData, (), (xPos, yPos, zPos))

}  // namespace game
