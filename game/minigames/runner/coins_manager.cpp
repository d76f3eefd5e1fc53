/*
 * Keeps a fixed stock of coins moving towards the player in rows. OnStart makes the copies, hides
 * them and lays the first row; after that UpdateCoins has to be called each frame to move the
 * coins and add a row when few are left. A coin returns to the pool when it passes depth 0 or when
 * the player touches it, which also pays it out. While the runner is running forward, a new row
 * also asks for obstacles behind it.
 */
#include "game/minigames/runner/coins_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/sound/sound_effects.h"
#include "game/minigames/runner/obstacles_manager.h"
#include "game/minigames/runner/runner_manager.h"
#include "game/world/resources/inventory.h"
#include "game/world/resources/resource_system.h"

namespace game {

namespace {

constexpr int kRowBelowActive = 9;  // a new row comes when no more coins than this are on the track
constexpr float kRowGap = 6;
constexpr float kNearestRow = 60;
constexpr float kFarthestRow = 100;
constexpr float kCoinSpacing = 2;
constexpr float kObstacleGap = 4;

float Speed() { return RunnerManager::instance ? RunnerManager::instance->speed : 0; }

}  // namespace

void CoinsManager::OnStart() {
    instance = this;
    m_coinsPool.clear();
    m_coinsActive.clear();
    if (m_coinObject) {
        for (int i = 0; i < COINS_POOL_SIZE; ++i) {
            Object& copy = engine::Instantiate(m_coinObject);
            if (RunnerManager::instance) {
                std::vector<SharedMaterial> materials;
                for (const Ref<engine::MeshRenderer>& renderer :
                     copy.GetAllInChildren<engine::MeshRenderer>(engine::Search::IncludeInactive)) {
                    materials.insert(materials.end(), renderer->materials.begin(), renderer->materials.end());
                }
                RunnerManager::instance->AddMaterialToCurvedList(materials);
            }
            copy.SetActive(false);
            // A copy without a RunnerCoin stays hidden and is never handed out.
            if (const Ref<RunnerCoin> coin = copy.Get<RunnerCoin>()) m_coinsPool.push_back(coin);
        }
    }
    SpawnCoinsRow();
}

void CoinsManager::SpawnCoinsRow() {
    // The row starts 6 past the last spawned depth, held between 60 and 100: 0 gives 60, 70.4
    // gives 76, 130 gives 100.
    const float start = std::clamp(std::trunc(m_lastObjectZSpawned) + kRowGap, kNearestRow, kFarthestRow);
    const int lane = engine::Random().Int(-1, 2);
    const int count = engine::Random().Int(3, 8);
    for (int i = 0; i < count && !m_coinsPool.empty(); ++i) {
        const Ref<RunnerCoin> coin = m_coinsPool.front();
        m_coinsPool.erase(m_coinsPool.begin());
        const float depth = start + kCoinSpacing * static_cast<float>(i);
        coin->object().SetPosition({COIN_LANE_WIDTH * static_cast<float>(lane), 0, depth});
        coin->object().SetActive(true);
        // Each coin spins a little slower than the one before it, the fifth at 0.86, so the row
        // does not turn in step.
        coin->SetAnimatorSpeed(1 - 0.035f * static_cast<float>(i));
        m_coinsActive.push_back(coin);
        m_lastObjectZSpawned = depth;
    }
    if (RunnerManager::instance &&
        RunnerManager::instance->m_runnerState == RunnerManager::RUNNER_STATE::RUNNING_FORWARD) {
        float offset = 0;
        // Five coins from 76 end at 84 and put the obstacles at 10 + 76 + 4 = 90. What
        // SpawnObstacles leaves in offset pushes the next row back.
        ObstaclesManager::SpawnObstacles(static_cast<float>(count) * kCoinSpacing + start + kObstacleGap, offset);
        m_lastObjectZSpawned += offset;
    }
}

void CoinsManager::UpdateCoins() {
    const float step = Speed() * engine::Time::Delta();
    // Over a copy: a coin that leaves the list must not make the next one miss its move.
    const std::vector<Ref<RunnerCoin>> coins = m_coinsActive;
    for (const Ref<RunnerCoin>& coin : coins) {
        if (!coin) continue;
        Object& body = coin->object();
        body.Move({0, 0, -step});
        if (body.Position().z < 0) {
            // The slower spin from the row is undone before the coin is pooled.
            coin->SetAnimatorSpeed(1);
            coin->SetObjectInActive();
            AddToPool(coin);
        }
    }
    if (static_cast<int>(m_coinsActive.size()) <= kRowBelowActive) SpawnCoinsRow();
}

// Only moves the coin between the lists; hiding it is up to the caller. A coin already pooled is
// not added again, or it could be placed twice.
void CoinsManager::AddToPool(Ref<RunnerCoin> coin) {
    if (!coin) return;
    std::erase(m_coinsActive, coin);
    if (std::find(m_coinsPool.begin(), m_coinsPool.end(), coin) == m_coinsPool.end()) m_coinsPool.push_back(coin);
}

// ---- RunnerCoin

void RunnerCoin::OnEnable() {
    if (m_animator) m_animator->SetTrigger("Enable");
}

void RunnerCoin::SetAnimatorSpeed(float speed) {
    if (m_animator) m_animator->speed = speed;
}

void RunnerCoin::SetObjectInActive() { object().SetActive(false); }

void RunnerCoin::OnTriggerEnter(engine::Collider& other) {
    // A coin that is already hidden pays nothing, so a second contact does not count.
    if (other.object().layer != engine::Layer("Player") || !object().IsActive()) return;
    if (CoinsManager::instance) CoinsManager::instance->AddToPool(this);
    if (ResourceSystem::itself) {
        ResourceSystem::itself->RefreshLoot(ResourceSystem::RESOURCE_TYPE::COIN, 1);
    } else {
        // Without a resource system the coin goes straight into the inventory, which is set up
        // here if needed.
        if (!Inventory::itself) Inventory::Init();
        Inventory::itself->AddItem(ResourceSystem::RESOURCE_TYPE::COIN, 1);
    }
    SoundEffects::PlayInScene(&SoundEffects::ui_collect);
    SetObjectInActive();
}

}  // namespace game
