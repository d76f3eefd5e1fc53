// The runner's rules that its journeys only pass through: a missile that hits the boss in mid-sweep, obstacle rows
// when the pool has run dry, the list of the town's characters that outlives the town, and the pet alongside.

#include <optional>

#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/core/pets/pet_manager.h"
#include "game/core/pets/player_pet.h"
#include "game/core/player/player_controller.h"
#include "game/minigames/runner/boss_runner.h"
#include "game/minigames/runner/obstacles_manager.h"
#include "game/minigames/runner/runner_manager.h"
#include "game/minigames/runner/runner_player_controller.h"
#include "game/world/characters/character.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/game/support/game_fixture.h"

namespace tests {
namespace {

using game::BossRunner;
using game::ObstaclesManager;
using game::RunnerManager;
using BOSS = BossRunner::BOSS_STATE;

class RunnerRulesTest : public GameTest {
protected:
    void StartRunner() {
        Scenes::Load(Scenes::IndexOf("RunnerMinigame"));
        RunFrames(3);
        ASSERT_TRUE(RunnerManager::instance && BossRunner::instance && ObstaclesManager::instance);
    }
};

TEST_F(RunnerRulesTest, AMissileHitInMidSweepEndsTheSweepAndTheNextAttackSweepsAfresh) {
    StartRunner();
    BossRunner& boss = *BossRunner::instance;
    BossRunner::SpawnBoss();
    // Only the boss may end this run: the obstacles are taken off the track as they come.
    const auto clear_and = [](const std::function<bool()>& condition) {
        return [condition] {
            ObstaclesManager::ClearAllObstacles();
            return condition();
        };
    };
    // Into the sweep: 4 s to the attack, a third of its length to the laser, and a little of the sweep.
    ASSERT_TRUE(RunUntil(clear_and([&] { return boss.state == BOSS::ATTACKING; }), 5));
    ASSERT_TRUE(RunUntil(clear_and([&] { return boss.laserStart; }), 2));
    RunSeconds(0.3);
    ASSERT_GT(boss.laserLineDeltaTime, 0.1f);
    ASSERT_TRUE(boss.m_laserLine && boss.m_laserLine->object().IsActive());
    const int hearts = boss.health;

    BossRunner::GetDamage();
    EXPECT_EQ(boss.state, BOSS::IS_HIT);
    EXPECT_EQ(boss.health, hearts - 1);
    EXPECT_FALSE(boss.laserStart);
    EXPECT_FALSE(boss.m_laserLine->object().IsActive()) << "the beam stays up after the hit";
    EXPECT_EQ(boss.currentLane, -1);
    for (const Ref<Animator>& line : boss.m_dangerLines)
        EXPECT_FALSE(line->object().IsActive()) << "a lane stays marked";

    // The runner is not killed by the sweep that was cut short, and the next attack starts its laser at the start.
    ASSERT_TRUE(RunUntil(clear_and([&] { return boss.state == BOSS::ACTIVE; }), 5)) << "the hit boss never came back";
    EXPECT_NE(RunnerManager::instance->m_runnerState, RunnerManager::RUNNER_STATE::END_SCREEN);
    ASSERT_TRUE(RunUntil(clear_and([&] { return boss.laserStart; }), 8)) << "no later attack";
    EXPECT_LT(boss.laserLineDeltaTime, 0.05f) << "the next sweep picked up where the cut one stopped";
}

TEST_F(RunnerRulesTest, WithThePoolRunDryARowPlacesNothingAndKeepsTheOffset) {
    StartRunner();
    ObstaclesManager& manager = *ObstaclesManager::instance;
    const std::size_t all = manager.m_obstaclesPool.size() + manager.m_activeObstacles.size();
    ASSERT_GT(all, 0u);
    // Rows at a far depth until every obstacle is out.
    for (int row = 0; row < 200 && !manager.m_obstaclesPool.empty(); ++row) {
        float offset = 0;
        ObstaclesManager::SpawnObstacles(500 + 10.f * static_cast<float>(row), offset);
    }
    ASSERT_TRUE(manager.m_obstaclesPool.empty());

    float offset = 0;
    ObstaclesManager::SpawnObstacles(600, offset);
    EXPECT_EQ(offset, 0) << "an empty row moved the next coins back";
    EXPECT_EQ(manager.m_activeObstacles.size(), all);

    // Each obstacle is in exactly one list, shown when out and hidden in the pool, also after clearing.
    ObstaclesManager::ClearAllObstacles();
    EXPECT_TRUE(manager.m_activeObstacles.empty());
    EXPECT_EQ(manager.m_obstaclesPool.size(), all);
    for (const Ref<game::Obstacle>& obstacle : manager.m_obstaclesPool) EXPECT_FALSE(obstacle->object().IsActive());
}

// What a child dodges is what is drawn: each obstacle's model stands over its trigger, neither beside it nor shorter.
TEST_F(RunnerRulesTest, EveryObstacleIsDrawnOverItsTrigger) {
    StartRunner();
    const ObstaclesManager& manager = *ObstaclesManager::instance;
    std::vector<Ref<game::Obstacle>> all = manager.m_obstaclesPool;
    all.insert(all.end(), manager.m_activeObstacles.begin(), manager.m_activeObstacles.end());
    ASSERT_EQ(all.size(), 20u);
    for (const Ref<game::Obstacle>& obstacle : all) {
        const Object& piece = obstacle->object();
        SCOPED_TRACE(piece.name);
        const Ref<BoxCollider> trigger = piece.Get<BoxCollider>();
        ASSERT_TRUE(trigger);
        std::optional<Bounds> drawn;
        for (const Ref<MeshRenderer>& renderer : piece.GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
            const Bounds more = renderer->WorldBounds();
            drawn ? drawn->Include(more) : void(drawn = more);
        }
        ASSERT_TRUE(drawn);
        const float middle = piece.Position().x + trigger->center.x;
        EXPECT_NEAR(drawn->Center().x, middle, 0.15f);
        EXPECT_NEAR(drawn->Size().x, trigger->size.x, 0.35f);
    }
}

TEST_F(RunnerRulesTest, TheTownsGoneCharactersAreSkippedAndTheLiveOnesBendThroughCopies) {
    // A character of the scene before, whose object goes with that scene, and its material, shared with the world.
    const auto shared = std::make_shared<Material>();
    Object& gone = NewObject("TownFriend");
    gone.Add<MeshRenderer>().materials = {shared};
    gone.Add<game::Character>();
    ASSERT_EQ(game::Character::m_allKittens.size(), 1u);

    StartRunner();
    RunnerManager& runner = *RunnerManager::instance;
    EXPECT_FALSE(game::Character::m_allKittens.front()) << "the town's character outlived its scene";
    for (const std::shared_ptr<Material>& material : runner.m_materials) EXPECT_NE(material, shared);
    EXPECT_FALSE(shared->vertex_bend) << "a material shared with other scenes was bent";

    // The runner's own character bends through copies of its materials.
    ASSERT_TRUE(runner.m_player);
    for (const Ref<MeshRenderer>& renderer : runner.m_player->object().GetAllInChildren<MeshRenderer>()) {
        for (const std::shared_ptr<Material>& material : renderer->materials) {
            EXPECT_TRUE(material->vertex_bend) << renderer->object().Path();
            EXPECT_NE(std::find(runner.m_materials.begin(), runner.m_materials.end(), material),
                      runner.m_materials.end());
        }
    }
}

TEST_F(RunnerRulesTest, ThePetJumpsWithTheRunnerStopsWhenItFallsAndRunsOnAfter) {
    using Pet = game::PlayerPet;
    Kestrune::SavedData::SetJSON(game::PetManager::SAVE_KEY, R"({"currentPetTypeSelected":4,"petsUnlocked":[0,4]})");
    StartRunner();
    const Ref<Pet> pet = game::PetManager::m_currentPetSelected;
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->petState, Pet::PET_STATE::RUNNING_IN_PLACE);

    const Vec2 middle{Screen::Width() / 2.f, Screen::Height() / 2.f};
    InputFeed::TouchDown(0, middle);
    RunFrames();
    InputFeed::TouchMove(0, middle + Vec2{0, Screen::Width() / 4.f});
    RunFrames();
    InputFeed::TouchUp(0, middle);
    RunFrames();
    EXPECT_EQ(RunnerManager::instance->ReturnPlayerController()->jumpState,
              game::RunnerPlayerController::JUMP_STATE::IN_AIR);
    EXPECT_EQ(pet->jumpState, Pet::JUMP_STATE::IN_AIR) << "the pet stayed on the ground";
    RunSeconds(1);
    EXPECT_EQ(pet->jumpState, Pet::JUMP_STATE::ON_GROUND);

    RunnerManager::instance->SetEndScreen(false);
    ASSERT_TRUE(pet->m_animator);
    EXPECT_EQ(pet->m_animator->GetFloat("Speed"), 0);
    RunnerManager::instance->ContinuePlaying(false);
    EXPECT_EQ(pet->m_animator->GetFloat("Speed"), 1);
    EXPECT_EQ(pet->petState, Pet::PET_STATE::RUNNING_IN_PLACE);
}

}  // namespace
}  // namespace tests
