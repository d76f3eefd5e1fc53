#pragma once

// Places the characters the player has unlocked on the main map as friends, one beside each building with a
// character placeholder. In the map scene.

#include "game/core/engine_names.h"

namespace game {

class UnlocketNPCsManager : public Component {
public:
    std::string current_skin_name;
    std::vector<std::string> added_skin_names;

    // Where the friends may be placed.
    std::vector<Vec3> GetDestinationPoints();
    // Puts the next unlocked character at the point.
    void AddCharToMap(Vec3 _point);

private:
    void OnStart() override;
};

}  // namespace game
