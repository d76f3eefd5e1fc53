#pragma once

// The runner's pooled obstacles, its children. An obstacle is in the pool (hidden) or on the track.

#include "engine/physics/contacts.h"
#include "game/core/engine_names.h"

namespace game {

class Obstacle;

class ObstaclesManager : public Component {
public:
    static constexpr float OBSTACLE_LANE_WIDTH = 1.5f;

    static inline Ref<ObstaclesManager> instance;

    std::vector<Ref<Obstacle>> m_obstaclesPool, m_activeObstacles;

    static void Init();
    // Places a row at that depth; offset gets how far the next coin row must keep back.
    static void SpawnObstacles(float depth, float& offset);
    static void ClearAllObstacles();
    static void AddObstacleToPool(Ref<Obstacle> obstacle);

private:
    void OnStep() override;
    static Ref<Obstacle> RandomFromPool();
    static void Activate(const Ref<Obstacle>& obstacle, Vec3 position);
};

class Obstacle : public Component, public engine::ContactReceiver {
public:
    // Both 0 for a static obstacle. Units a second.
    float movementSpeedMin = 0;
    float movementSpeedMax = 0;
    // Fills the track and comes alone.
    bool bigChunk = false;
    bool isStopped = false;
    // The depth at which it returns to the pool.
    float zPositionToDisable = -7;
    // Its own speed towards the runner, units a second.
    float movementSpeed = 0;
    Ref<engine::Rigidbody> m_rigidbody;

    bool ReturnIfBigChunk() const { return bigChunk; }
    float ReturnZPositionToDisable() const { return zPositionToDisable; }

private:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
