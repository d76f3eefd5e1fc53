#pragma once

// The runner's pooled coin rows, on the runner manager's object. A coin is in the pool (hidden) or on the track.

#include "engine/physics/contacts.h"
#include "game/core/engine_names.h"

namespace game {

class RunnerCoin;

class CoinsManager : public Component {
public:
    static constexpr int COINS_POOL_SIZE = 20;
    static constexpr float COIN_LANE_WIDTH = 1.4f;

    static inline Ref<CoinsManager> instance;

    Prefab m_coinObject;
    std::vector<Ref<RunnerCoin>> m_coinsPool, m_coinsActive;
    // The depth the next row is placed after.
    float m_lastObjectZSpawned = 0;

    void UpdateCoins();
    void AddToPool(Ref<RunnerCoin> coin);
    void SpawnCoinsRow();

private:
    void OnStart() override;
};

class RunnerCoin : public Component, public engine::ContactReceiver {
public:
    // Trigger "Enable"; its speed is the spin's.
    Ref<engine::Animator> m_animator;

    void SetAnimatorSpeed(float speed);
    void SetObjectInActive();

private:
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
