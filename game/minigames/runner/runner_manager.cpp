/*
 * Runs a runner match from start to podium, with speed and m_runnerState as the values that
 * obstacles, scenery and player read through the instance. Each step outside the end screen
 * updates coins and scenery, then speed, distance, boss timer and bend. A full timer only raises
 * isReadyForBoss; the scenery loop answers by calling SetBossSegment. Death goes through
 * SetEndScreen to a pop-up that leads to ContinuePlaying or ExitScene, while a win goes through
 * SetWinScreen and a short wait to ExitScene.
 */
#include "game/minigames/runner/runner_manager.h"

#include <algorithm>
#include <unordered_map>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vertex_bend.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/manager/game_manager.h"
#include "game/core/pets/pet_manager.h"
#include "game/core/pets/player_pet.h"
#include "game/core/player/player_controller.h"
#include "game/minigames/podium/podium_scene.h"
#include "game/minigames/runner/boss_runner.h"
#include "game/minigames/runner/coins_manager.h"
#include "game/minigames/runner/obstacles_manager.h"
#include "game/minigames/runner/runner_background_loop.h"
#include "game/minigames/runner/runner_player_controller.h"
#include "game/minigames/ui/lives_pop_up.h"
#include "game/world/characters/character.h"
#include "game/world/resources/resource_system.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

namespace {

constexpr Vec2 kStartCurvature{-0.003f, 0.002f};
constexpr float kCurvatureLegSeconds = 10;
constexpr float kRampRate = 0.5f;  // ramp progress a second: a ramp lasts 2 seconds
constexpr float kRampGain = 1;     // units a second added by one ramp
// The boss segment's camera looks back along the track at the runner and the boss behind it.
constexpr Vec3 kBossViewPosition{0, 2.4f, 15};
constexpr Vec3 kBossViewEuler{1.75f, 180, 0};

Ref<PlayerCameraController> Camera() { return PlayerCameraController::itself; }

void SetCountersActive(bool state) {
    if (ResourceSystem::itself) ResourceSystem::itself->SetResourceUIActive(state);
}

// Both are needed: a listed shading alone does not count unless the material has opted in to
// bending.
bool UsesShading(const std::vector<engine::Shading>& shadings, const engine::Material& material) {
    return material.vertex_bend && std::find(shadings.begin(), shadings.end(), material.shading) != shadings.end();
}

}  // namespace

void RunnerManager::OnStart() {
    instance = this;
    // A stored step off the ladder would make the boss's timer negative: it is kept on the ladder.
    level = std::clamp(Kestrune::SavedData::GetIntOrDefault(PodiumScene::RUNNER_KEY, 1), 0,
                       PodiumScene::TOTAL_RACE_LEVELS - 1);

    m_coinsMgr = object().Get<CoinsManager>();
    m_bgMgr = object().Get<RunnerBackgroundLoop>();
    m_player = GameManager::ReturnPlayerRefrence();
    if (m_player) {
        Object& character = m_player->object();
        m_runnerController = &character.Add<RunnerPlayerController>();
        if (m_playerPositionCont) GameManager::SetCustomPlayerPosition(m_playerPositionCont->Position());
        character.SetRotation({});
        m_player->ChangeState(PlayerController::PLAYER_STATE::RUNNING_IN_PLACE, true);
        // RunnerPlayerController moves the character from here on, so the usual controller is
        // switched off once it has set the running state.
        m_player->SetEnabled(false);
    }

    curvatureStart = curvatureTarget = currentCurvature = kStartCurvature;
    // A finished leg: the first RefreshCurvature picks a new target at once and starts from
    // kStartCurvature without a jump.
    curvatureDeltaTime = 1;

    // Level 2 gives 2 * 15 + 45 = 75 seconds. It must be known before the slider takes it as its
    // maximum.
    bossSegmentTimer = static_cast<float>(level) * 15 + BOSS_SEGMENT_DELAY;
    if (m_progressSlider) {
        m_progressSlider->SetRange({.min = 0, .max = bossSegmentTimer});
        m_progressSlider->SetValue(0, false);
    }

    CollectCurvedMaterials();

    m_boss = BossRunner::Init();
    ObstaclesManager::Init();

    if (m_playerShadow && m_runnerController) m_runnerController->SetPlayerShadow(m_playerShadow);
    m_pet = PetManager::m_currentPetSelected;
    if (m_pet) {
        PlayerPet& pet = *m_pet;
        pet.SetRunningInPlace();
        pet.object().SetRotation({});
        // The pet is placed by code, so physics must not move it as well.
        if (pet.m_rigidbody) pet.m_rigidbody->is_kinematic = true;
        if (m_player) pet.object().SetPosition(m_player->object().Position() - Vec3{0.5f, 0, 0.5f});
        if (m_petShadow) pet.m_petShadow = m_petShadow->Get<engine::SpriteRenderer>();
    } else if (m_petShadow) {
        m_petShadow->SetActive(false);
    }
    if (m_metersText) m_metersText->SetText("0m");
}

// Gathers the scene's own bending materials first, then gives the characters bent copies and adds
// those. Inactive renderers count too, so objects hidden at the start bend correctly when they
// appear.
void RunnerManager::CollectCurvedMaterials() {
    m_materials.clear();
    const auto add = [this](const SharedMaterial& material) {
        if (material && std::find(m_materials.begin(), m_materials.end(), material) == m_materials.end())
            m_materials.push_back(material);
    };
    for (const Ref<engine::MeshRenderer>& renderer :
         engine::Scenes::FindAll<engine::MeshRenderer>(engine::Search::IncludeInactive)) {
        for (const SharedMaterial& material : renderer->materials) {
            if (material && UsesShading(m_curvedShader, *material)) add(material);
        }
    }
    // Without a listed shading there is none to force onto the characters, and front() below would
    // have nothing to return.
    if (m_curvedShader.empty()) return;
    // Characters share their materials with every other scene, so they bend through copies of their own.
    std::unordered_map<const engine::Material*, SharedMaterial> bent;
    const auto bend = [&](const SharedMaterial& material) -> SharedMaterial {
        if (!material) return material;
        // Looked up by the source material, so meshes that shared one material go on sharing one
        // copy. The lookup makes an empty entry on first sight, and the reference fills it.
        SharedMaterial& copy = bent[material.get()];
        if (!copy) {
            copy = material->Copy();
            copy->shading = m_curvedShader.front();
            copy->vertex_bend = true;
        }
        return copy;
    };
    std::vector<Ref<Object>> characters;
    for (const Ref<Character>& character : Character::m_allKittens) {
        // The list outlives the scenes that filled it.
        if (character) characters.push_back(&character->object());
    }
    if (m_player) characters.push_back(&m_player->object());
    if (m_pet) characters.push_back(&m_pet->object());
    for (const Ref<Object>& character : characters) {
        for (const Ref<engine::MeshRenderer>& renderer :
             character->GetAllInChildren<engine::MeshRenderer>(engine::Search::IncludeInactive)) {
            // By reference, because the assignment must replace the renderer's own slot and not a
            // local copy.
            for (SharedMaterial& material : renderer->materials) {
                material = bend(material);
                add(material);
            }
        }
    }
}

// Takes in materials after the start-up scan. Nulls and duplicates are skipped, as in that scan,
// since RefreshCurvature uses the entries without a null check.
void RunnerManager::AddMaterialToCurvedList(const std::vector<SharedMaterial>& materials) {
    for (const SharedMaterial& material : materials) {
        if (material && std::find(m_materials.begin(), m_materials.end(), material) == m_materials.end())
            m_materials.push_back(material);
    }
}

void RunnerManager::OnStep() {
    // The end screen freezes distance, boss timer, speed ramp and bend, so a continued run picks
    // them up where they stood.
    if (m_runnerState == RUNNER_STATE::END_SCREEN) return;
    const float step = engine::Time::Delta();
    if (m_coinsMgr) m_coinsMgr->UpdateCoins();
    if (m_bgMgr) m_bgMgr->UpdateBackground();
    IncreaseSpeed(step);

    bossTimerDelta += step;
    runningDistance += speed * step;
    if (m_metersText) m_metersText->SetText(std::to_string(static_cast<int>(runningDistance)) + "m");
    // The timer runs on past its limit while the boss waits for a piece boundary, so the slider
    // value is clamped to full.
    if (m_progressSlider) m_progressSlider->SetValue(std::clamp(bossTimerDelta, 0.f, bossSegmentTimer), false);
    if (bossTimerDelta > bossSegmentTimer) isReadyForBoss = true;
    RefreshCurvature(step);
}

// Starts a ramp every ten seconds, each adding one unit a second over two seconds. From 8 the
// speed is 9 after about 12 seconds, and 14 after about 62. The timer also counts during a ramp,
// so ramps start ten seconds apart, not twelve.
void RunnerManager::IncreaseSpeed(float step) {
    // Reaching the maximum also ends a ramp under way, which matters when the start speed is not a
    // whole number.
    if (speed >= MAX_SPEED || m_runnerState == RUNNER_STATE::END_SCREEN) return;
    speedIncreaseTimer += step;
    if (speedIncreaseTimer >= SPEED_INCREASE_DURATION) {
        startSpeedTarget = speed;
        speedIncreaseLerpDelta = 0;
        speedIncreaseTimer = 0;
        isSpeedIsIncreasing = true;
    }
    if (!isSpeedIsIncreasing) return;
    speedIncreaseLerpDelta = engine::Clamp01(speedIncreaseLerpDelta + step * kRampRate);
    // Worked out from the ramp's start and not added up step by step. This also lets a ramp cut
    // off by a death go on after a continue without a jump in speed.
    speed = startSpeedTarget + speedIncreaseLerpDelta * kRampGain;
    if (speedIncreaseLerpDelta >= 1) isSpeedIsIncreasing = false;
}

void RunnerManager::RefreshCurvature(float step) {
    // The exact comparison holds because Clamp01 returns 1 itself at the end of a leg. The new leg
    // starts from the bend reached, so the track never snaps; a step of 0.02 then advances it by
    // 0.002.
    if (curvatureDeltaTime == 1) {
        curvatureStart = currentCurvature;
        curvatureTarget = {engine::Random().Float(MIN_CURVATURE, MAX_CURVATURE), engine::Random().Float(-0.01f, 0.01f)};
        curvatureDeltaTime = 0;
    } else {
        curvatureDeltaTime = engine::Clamp01(curvatureDeltaTime + step / kCurvatureLegSeconds);
    }
    currentCurvature = engine::Lerp(curvatureStart, curvatureTarget, curvatureDeltaTime);
    for (const SharedMaterial& material : m_materials) {
        material->SetFloat("_Curvature", currentCurvature.x);
        material->SetFloat("_Corner", currentCurvature.y);
    }
    // What the renderer bends every opted-in material by: down by the curvature, sideways by the corner.
    engine::VertexBend::Current().amount = {currentCurvature.y, currentCurvature.x, 0};
}

void RunnerManager::PlaceBossCamera() {
    if (Camera()) Camera()->SetToCinematicCamera(kBossViewPosition, engine::Euler(kBossViewEuler), {}, true, 0.5f);
}

void RunnerManager::SetBossSegment(bool state) {
    if (m_progressSlider) m_progressSlider->object().SetActive(false);
    SetCountersActive(false);
    if (state) {
        // The camera now looks back at the pieces behind the runner, so they must travel further
        // before they jump ahead.
        if (m_bgMgr) m_bgMgr->sampleRefreshPosition = -60;
        PlaceBossCamera();
        m_runnerState = RUNNER_STATE::BOSS_SEGMENT;
        ObstaclesManager::ClearAllObstacles();
        BossRunner::SpawnBoss();
        return;
    }
    if (m_bgMgr) m_bgMgr->sampleRefreshPosition = -15;
    if (Camera()) Camera()->ReturnToStartingPositionRotation();
    m_runnerState = RUNNER_STATE::RUNNING_FORWARD;
    // Clears both the time and the flag, or the boss would be due again at the next piece
    // boundary.
    bossTimerDelta = 0;
    isReadyForBoss = false;
}

bool RunnerManager::TryForBossSegment() {
    if (isReadyForBoss) SetBossSegment(true);
    // SetBossSegment(true) leaves the flag set, so the result still tells the caller that the
    // segment was begun.
    return isReadyForBoss;
}

void RunnerManager::SetEndScreen(bool diedFromBoss) {
    // A second hit must not get through: it would store the zeroed speed as speedBeforeDeath and
    // open another pop-up.
    if (m_runnerState == RUNNER_STATE::END_SCREEN) return;
    m_runnerState = RUNNER_STATE::END_SCREEN;
    BossRunner::SetIdleState();
    if (m_runnerController) m_runnerController->Die();
    if (m_progressSlider) m_progressSlider->object().SetActive(false);
    speedBeforeDeath = speed;
    speed = 0;
    if (Ref<PlayerCameraController> camera = Camera()) {
        // After a death by the boss the camera stays where it is, in the boss segment's view.
        if (!diedFromBoss) {
            const float x = m_runnerController ? m_runnerController->object().Position().x : 0;
            // Further back than the runner's own knock-back point: 0.45 behind it, a camera looking ahead misses the
            // runner to its side and stands in the obstacle's way. High and far enough that the whole runner stands
            // below the offer's card.
            camera->SetToCinematicCamera({x + 0.65f, 1.7f, 0.4f}, engine::Euler({-1.95f, 0, 0}), {}, true, 0.5f);
        }
        camera->SetShakingStrength(1);
        camera->ShakeCamera();
    }
    // The first callback continues with the same cause of death, which decides the segment to
    // return to; the second leaves as a loss.
    LivesPopUp::CreatePopUp({object(), [this, diedFromBoss] { ContinuePlaying(diedFromBoss); }},
                            {object(), [this] { ExitScene(false); }}, "Continue running?", "Oh no!", false, false,
                            ResourceSystem::RESOURCE_TYPE::LIVE, 1);
}

// The end screen overwrote the state, so the cause of death chooses which one comes back. OnStep
// does nothing until it is set.
void RunnerManager::ContinuePlaying(bool diedFromBoss) {
    if (diedFromBoss) {
        m_runnerState = RUNNER_STATE::BOSS_SEGMENT;
    } else {
        m_runnerState = RUNNER_STATE::RUNNING_FORWARD;
        if (m_progressSlider) m_progressSlider->object().SetActive(true);
    }
    // Takes away the obstacle that was hit before Revive moves the runner back to its running
    // depth.
    ObstaclesManager::ClearAllObstacles();
    if (m_runnerController) m_runnerController->Revive();
    if (diedFromBoss) {
        // The end screen left the boss idle, and nothing but a missile would wake it: the fight resumes, seen from
        // the boss segment's own view.
        BossRunner::ResumeFight();
        PlaceBossCamera();
    } else if (Camera()) {
        Camera()->ReturnToStartingPositionRotation();
    }
    speed = speedBeforeDeath;
}

void RunnerManager::SetWinScreen() {
    // Besides stopping OnStep, this state makes SetEndScreen return early, so a late hit cannot
    // turn the win into a loss.
    m_runnerState = RUNNER_STATE::END_SCREEN;
    if (m_runnerController) m_runnerController->SetWinAnimation();
    if (m_pet) m_pet->StopWalking();
    if (m_winKonfeti) m_winKonfeti->SetActive(true);
    if (Ref<PlayerCameraController> camera = Camera()) {
        const float x = m_runnerController ? m_runnerController->object().Position().x : 0;
        camera->SetToCinematicCamera({x, 0.8f, 7}, camera->object().Rotation(), {}, true, 1);
    }
    StartRoutine(ExitAfterWin());
}

engine::Routine RunnerManager::ExitAfterWin() {
    co_await engine::Seconds(2);
    ExitScene(true);
}

void RunnerManager::ExitScene(bool won) {
    // The list is static and would carry this scene's characters into the next one.
    Character::m_allKittens.clear();
    // Also static, and set before the transition so that the podium scene can read the result.
    PodiumScene::wonMatch = won;
    PodiumScene::podiumType = PodiumScene::PODIUM_TYPE::RUNNER;
    if (GameManager::itself)
        GameManager::itself->TransitionToNextScene(static_cast<int>(SceneList::SCENE_INDEX::PODIUM));
}

}  // namespace game
