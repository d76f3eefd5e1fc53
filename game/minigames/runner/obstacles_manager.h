#pragma once

// The runner's pooled obstacles, its children.

#include "game/core/engine_names.h"

namespace game {

class Obstacle;

class ObstaclesManager : public Component {
public:
    static inline Ref<ObstaclesManager> instance;

    static void Init();
    static void SpawnObstacles(float depth, float offset);
    static void ClearAllObstacles();
    static void AddObstacleToPool(Ref<Obstacle> obstacle);
};

class Obstacle : public Component {
public:
    // Both 0 for a static obstacle. Units a second.
    float movementSpeedMin = 0;
    float movementSpeedMax = 0;
    // Fills the track and comes alone.
    bool bigChunk = false;
    bool isStopped = false;
    // The depth at which it returns to the pool.
    float zPositionToDisable = -7;

    bool ReturnIfBigChunk() const { return bigChunk; }
    float ReturnZPositionToDisable() const { return zPositionToDisable; }
};

}  // namespace game
