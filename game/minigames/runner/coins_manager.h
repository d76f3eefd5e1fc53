#pragma once

// The runner's pooled coin rows.

#include "game/core/engine_names.h"

namespace game {

class RunnerCoin;

class CoinsManager : public Component {
public:
    static constexpr int COINS_POOL_SIZE = 20;

    static inline Ref<CoinsManager> instance;

    Prefab m_coinObject;

    void UpdateCoins();
    void AddToPool(Ref<RunnerCoin> coin);
};

class RunnerCoin : public Component {
public:
    // Trigger "Enable".
    Ref<engine::Animator> m_animator;

    void SetAnimatorSpeed(float speed);
    void SetObjectInActive();
};

}  // namespace game
