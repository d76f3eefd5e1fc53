/*
 * Moves obstacles between a hidden pool and a list of active ones, and carries the active ones
 * towards the runner at the scroll speed plus their own. Init collects them from the manager's
 * children and sets the shared instance; until then the other static methods return without doing
 * anything or are not reached. Spawning draws at random from the pool and activates at a depth.
 * OnStep hands an obstacle back through AddObstacleToPool once it passes its own limit, and
 * clearing the track takes the same way back.
 */
#include "game/minigames/runner/obstacles_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/minigames/runner/runner_manager.h"

namespace game {

namespace {

constexpr float kGroundY = 0.02f;
constexpr float kRowOffset = 4;

float Speed() { return RunnerManager::instance ? RunnerManager::instance->speed : 0; }

}  // namespace

// Both lists are emptied first, so a second call does not enter an obstacle twice. Children
// without an Obstacle are hidden too, but never enter the pool.
void ObstaclesManager::Init() {
    instance = engine::Scenes::Find<ObstaclesManager>();
    if (!instance) return;
    ObstaclesManager& manager = *instance;
    manager.m_obstaclesPool.clear();
    manager.m_activeObstacles.clear();
    for (const Ref<Object>& child : manager.object().Children()) {
        if (const Ref<Obstacle> obstacle = child->Get<Obstacle>()) manager.m_obstaclesPool.push_back(obstacle);
        child->SetActive(false);
    }
}

Ref<Obstacle> ObstaclesManager::RandomFromPool() {
    std::vector<Ref<Obstacle>>& pool = instance->m_obstaclesPool;
    if (pool.empty()) return {};
    // Relies on Int leaving out its upper bound: an index equal to the size would read past the
    // end.
    return pool[engine::Random().Int(0, static_cast<int>(pool.size()))];
}

void ObstaclesManager::Activate(const Ref<Obstacle>& obstacle, Vec3 position) {
    // Leaving the pool here keeps the obstacle from being drawn again for the same row. The
    // position is set before activation, so it does not show up at its old place.
    std::erase(instance->m_obstaclesPool, obstacle);
    obstacle->object().SetPosition(position);
    obstacle->object().SetActive(true);
    instance->m_activeObstacles.push_back(obstacle);
}

void ObstaclesManager::SpawnObstacles(float depth, float& offset) {
    // An empty pool (all obstacles out, or a scene that gave none) places nothing.
    if (!instance) return;
    const int count = engine::Random().Int(1, 4);
    const int firstLane = engine::Random().Int(-1, 2);
    const Ref<Obstacle> first = RandomFromPool();
    if (!first) return;
    if (first->bigChunk) {
        Activate(first, {0, kGroundY, depth});
        // With the default limit of -7 the caller gets an offset of 7.
        offset = std::abs(first->zPositionToDisable);
        return;
    }
    // Lanes run from -1 to 1, and the row is cut at the right edge. A count of 3 from lane 0 fills
    // lanes 0 and 1, at x 0 and 1.5.
    for (int i = 0; i < count && firstLane + i <= 1; ++i) {
        // A fresh draw for each lane: the first draw only decided whether a big chunk comes alone,
        // so it need not be the one placed.
        const Ref<Obstacle> obstacle = RandomFromPool();
        if (!obstacle) break;
        // A big chunk cannot share a row, so drawing one ends it and leaves offset as the caller
        // passed it.
        if (obstacle->bigChunk) return;
        Activate(obstacle, {OBSTACLE_LANE_WIDTH * static_cast<float>(firstLane + i), kGroundY, depth});
    }
    offset = kRowOffset;
}

void ObstaclesManager::ClearAllObstacles() {
    if (!instance) return;
    // A copy, because AddObstacleToPool erases from the active list during the loop.
    const std::vector<Ref<Obstacle>> active = instance->m_activeObstacles;
    for (const Ref<Obstacle>& obstacle : active) AddObstacleToPool(obstacle);
}

// Taken by value, so erasing the list entry a caller passed cannot change the reference used
// below.
void ObstaclesManager::AddObstacleToPool(Ref<Obstacle> obstacle) {
    if (!instance || !obstacle) return;
    std::erase(instance->m_activeObstacles, obstacle);
    obstacle->object().SetActive(false);
    std::vector<Ref<Obstacle>>& pool = instance->m_obstaclesPool;
    // An obstacle returned twice is still pooled once; a duplicate would be drawn twice as often
    // and could be placed while already out.
    if (std::find(pool.begin(), pool.end(), obstacle) == pool.end()) pool.push_back(obstacle);
}

void ObstaclesManager::OnStep() {
    const float step = engine::Time::Delta();
    // Over a copy: an obstacle that leaves the list must not make the next one miss its move.
    const std::vector<Ref<Obstacle>> active = m_activeObstacles;
    // The crash stops everything: a pumpkin rolling on at its own speed would roll through the fallen runner and the
    // camera that looks at it.
    const bool crashed =
        RunnerManager::instance && RunnerManager::instance->m_runnerState == RunnerManager::RUNNER_STATE::END_SCREEN;
    for (const Ref<Obstacle>& obstacle : active) {
        if (!obstacle) continue;
        // Being stopped takes away only its own speed; it still scrolls with the track. At speed
        // 8, own speed 2 and a step of 0.02 it moves 0.2 units.
        const float own = obstacle->isStopped || crashed ? 0 : obstacle->movementSpeed;
        Object& body = obstacle->object();
        body.Move({0, 0, -(Speed() + own) * step});
        if (body.Position().z < obstacle->zPositionToDisable) AddObstacleToPool(obstacle);
    }
}

// ---- Obstacle

void Obstacle::OnCreate() {
    m_rigidbody = object().Get<engine::Rigidbody>();
    if (!m_rigidbody) m_rigidbody = &object().Add<engine::Rigidbody>();
    // OnStep moves the object directly, so physics must neither push it nor let it fall.
    m_rigidbody->is_kinematic = true;
    m_rigidbody->use_gravity = false;
    if (movementSpeedMin != 0 || movementSpeedMax != 0)
        movementSpeed = engine::Random().Float(movementSpeedMin, movementSpeedMax);
}

void Obstacle::OnTriggerEnter(engine::Collider& other) {
    if (other.object().layer != engine::Layer::IgnoreRaycast()) isStopped = true;
}

}  // namespace game
