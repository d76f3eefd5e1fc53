/*
 * Drives a scene from creation to exit. OnCreate resets time, may redirect to the resume scene and
 * initialises the systems that scene_type calls for; OnStart then records the scene and runs the
 * callback left by the previous one. A move goes from GoToNextScene through a transition animation
 * to LoadNextScene, which saves and loads the index kept in next_scene_index. OnUpdate counts time
 * and fades the time scale. The cached player, the pending callback and the pause flag are static,
 * so they carry over between scenes.
 */
#include "game/core/manager/game_manager.h"

#include "game/world/collection/collection_manager.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/application.h"
#include "engine/core/scenes.h"
#include "engine/core/static_reset.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/ui/ui_events.h"
#include "game/core/grid/ocuppied_zone.h"
#include "game/core/grid/world_generator.h"
#include "game/core/grid/world_grid.h"
#include "game/core/hud/ui_system.h"
#include "game/core/manager/ads_handler.h"
#include "game/core/manager/scene_holders.h"
#include "game/core/player/player_controller.h"
#include "game/core/player/player_position_data.h"
#include "game/core/sound/analytics_wrapper.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/world_changes/map_data.h"
#include "game/minigames/cars/car_controller.h"
#include "game/minigames/podium/minigame_button.h"
#include "game/minigames/podium/podium_scene.h"
#include "game/world/building/building_data.h"
#include "game/world/building_ui/building_ui.h"
#include "game/world/missions/mission_manager.h"
#include "game/world/path_tiles/path_tile_manager.h"
#include "game/world/resources/inventory.h"
#include "game/world/resources/resource_system.h"
#include "sdk/ads/scheduler/ad_services.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

namespace {

using S = SceneList::SCENE_INDEX;

Ref<PlayerController> m_playerController;
// The hierarchy in which the last search found no player: a scene without one asks every frame, and the search can
// only turn one up once the hierarchy has changed.
std::optional<std::uint64_t> no_player_in;

// The mini-game whose visit unlocks a chooser entry; the race counts as the car picker.
std::optional<S> VisitedMinigame(S scene) {
    switch (scene) {
        case S::CAR_SELECTION:
        case S::RACE_MINIGAME: return S::CAR_SELECTION;
        case S::TENNIS_MINIGAME: return S::TENNIS_MINIGAME;
        case S::ZUM_ZUM_MINIGAME: return S::ZUM_ZUM_MINIGAME;
        default: return std::nullopt;
    }
}

}  // namespace

// Dropping the cached player together with the remembered hierarchy version makes the next lookup
// search afresh.
const engine::StaticReset GameManager::kReset{[] {
    timeSpentOffMap = 0;
    m_playerController = {};
    no_player_in.reset();
    gameMode = GAME_MODE::STORYLINE;
    isPaused = false;
    m_onTransitionCallback = {};
}};

Ref<PlayerController> GameManager::ReturnPlayerRefrence() {
    if (m_playerController) return m_playerController;
    if (no_player_in == engine::HierarchyVersion()) return {};
    m_playerController = engine::Scenes::Find<PlayerController>();
    if (!m_playerController) {
        no_player_in = engine::HierarchyVersion();
        return {};
    }
    no_player_in.reset();
    // Cached before Init, which looks the player up again through here.
    m_playerController->Init();
    return m_playerController;
}

void GameManager::OnCreate() {
    // The loader opens the store before any game scene; a game scene opened first (a desktop start on it) opens it
    // here.
    Kestrune::SavedData::Init();
    // A scene left under the pause panel or in slow motion would open frozen or slowed, with nothing to undo it.
    engine::Time::SetScale(1);
    // Slow motion scales the physics step along with time, so both have to go back together.
    engine::Time::SetStep(engine::Time::kDefaultStep);
    gameMode = GAME_MODE::STORYLINE;
    // The handler survives scene loads, so one is made only when none exists yet.
    if (!AdsHandler::itself) {
        if (const Ref<Object> ads = engine::Templates::Load("AdsHandler"))
            engine::Instantiate(ads).name = "Ads_Handler";
    }
    // Nothing returns here, so set-up of this scene goes on even when another scene has been asked
    // for. In the editor the opened scene stays.
    if (!engine::Device::IsEditor()) LoadSceneByIndex();
    itself = this;
    if (const Ref<Object> soundtrack = engine::Templates::Load("Soundtrack")) {
        sound_effects = engine::Instantiate(soundtrack).Get<SoundEffects>();
    }
    engine::Application::SetTargetFrameRate(60);
    // Needed for every scene type, because LoadNextScene and OnAppQuit save the map data whatever
    // the scene is.
    MapData::Init();

    switch (scene_type) {
        case S::START_SCREEN:
        case S::CHARACTER_SELECTION: break;
        case S::PODIUM:
            Inventory::Init();
            PetManager::Init();
            InitResourceSystem();
            PodiumScene::Init();
            break;
        default:
            Inventory::Init();
            // Tennis goes without the grid, the path tiles and the generator but still gets the
            // HUD and the other systems below.
            if (scene_type != S::TENNIS_MINIGAME) {
                WorldGrid::Init();
                PathTileManager::Init();
                WorldGenerator::Init();
            }
            InitResourceSystem();
            UISystem::Init();
            CollectionManager::Init();
            PetManager::Init();
            BuildingData::LoadBuildingsData();
            OcuppiedZone::SetOccupiedZones();
            MissionManager::Init();
            break;
    }
    isMobile = engine::Device::IsMobile();
}

void GameManager::InitResourceSystem() {
    // The search covers inactive objects too; a scene without a resource system keeps an empty
    // reference.
    m_resourceSystem = engine::Scenes::Find<ResourceSystem>(engine::Search::IncludeInactive);
    if (m_resourceSystem) m_resourceSystem->Init();
}

void GameManager::LoadSceneByIndex() {
    // With MALL saved as the resume scene, opening BAKERY loads index 15, while opening PODIUM
    // redirects nowhere.
    if (const auto resume = SceneList::ResumeRedirect(scene_type)) engine::Scenes::Load(static_cast<int>(*resume));
}

void GameManager::OnStart() {
    time_in_scene = 0;
    if (AdsHandler::itself) AdsHandler::itself->ShowInterstitial();
    isInSlowMO = false;
    AnalyticsWrapper::TrackSceneStart(engine::Scenes::ActiveName());
    // An unset isSet stores this manager's own scene. It must come after the redirect in OnCreate:
    // written earlier, the resume scene would equal the current one and no redirect would happen.
    SceneList::SetSceneData({.isSet = false});
    PathTileManager::RefreshPath();
    if (scene_type != S::CHARACTER_SELECTION && scene_type != S::RACE_MINIGAME && scene_type != S::PODIUM &&
        scene_type != S::MAIN_MAP && BuildingUI::itself) {
        BuildingUI::itself->SetBuildingUIOff(true, false);
    }
    if (m_onTransitionCallback) {
        // Moved out and cleared before the call, so a callback that starts another transition can
        // store a new one without losing it.
        const OnTransitionToSceneDelegate callback = std::move(m_onTransitionCallback);
        m_onTransitionCallback = {};
        callback();
    }
    if (const auto visited = VisitedMinigame(scene_type)) {
        // The race is stored under its chooser entry: visiting RACE_MINIGAME sets the
        // CAR_SELECTION key to 1.
        Kestrune::SavedData::SetInt(engine::EnumName(*visited) + MinigameButton::SCENE_SAVE_KEY, 1);
    }
}

void GameManager::FreezeForAd() {
    // On an iPhone an ad does not pause the game, so three mini-games hold their time while one shows.
    if (engine::Device::PlatformName() != "IPhonePlayer") return;
    if (scene_type != S::RACE_MINIGAME && scene_type != S::TENNIS_MINIGAME && scene_type != S::ZUM_ZUM_MINIGAME) return;
    const bool ad_showing = Kestrune::AdServices::state() == Kestrune::AdServices::STATE_SHOWING_AD;
    // Acts only when the ad state changes, so the time scale is not overwritten on every frame.
    if (ad_showing == showing_ad) return;
    showing_ad = ad_showing;
    engine::Time::SetScale(ad_showing ? 0 : 1);
}

void GameManager::OnUpdate() {
    FreezeForAd();
    const float delta = engine::Time::Delta();
    time_in_scene += delta;
    if (scene_type != S::MAIN_MAP) timeSpentOffMap += delta;
    if (engine::Input::KeyDown(engine::Key::Escape)) engine::Application::Quit();

    if (!isInSlowMO) return;
    // Progress runs from 0 to 1 in scaled time: a multiplier of 2 completes it after half a scaled
    // second.
    slowMoDeltaTime = std::clamp(slowMoDeltaTime + delta * slowMoSpeedMultiplier, 0.f, 1.f);
    // Going from 1 to 0.2, a curve value of 0.5 gives 1 + (0.2 - 1) * 0.5 = 0.6.
    const float scale = slowMoStartPoint + (slowMoTarget - slowMoStartPoint) *
                                               std::clamp(m_slowMoAnimationCurve.Evaluate(slowMoDeltaTime), 0.f, 1.f);
    engine::Time::SetScale(scale);
    // Shrinking the step with the scale keeps the number of physics steps per real second about
    // the same, so slow motion does not turn jerky.
    engine::Time::SetStep(scale * engine::Time::kDefaultStep);
    if (slowMoDeltaTime >= 1) {
        isInSlowMO = false;
        slowMoDeltaTime = 0;
        // The state is cleared before the call, so the callback may start another change through
        // SetGameTime and have it kept.
        const OnGameTimeChangeFinish finish = std::move(m_onSlowMoFinish);
        m_onSlowMoFinish = {};
        finish();
    }
}

void GameManager::SetGameTime(float gameTime, float slowMoMultiplier, OnGameTimeChangeFinish onSlowMoFinish) {
    slowMoTarget = gameTime;
    // Starting from the current scale lets a new change take over from a running one without a
    // jump.
    slowMoStartPoint = engine::Time::Scale();
    slowMoSpeedMultiplier = slowMoMultiplier;
    slowMoDeltaTime = 0;
    isInSlowMO = true;
    // Without a new callback, one still waiting from an interrupted change stays and runs when
    // this change ends.
    if (onSlowMoFinish) m_onSlowMoFinish = std::move(onSlowMoFinish);
}

void GameManager::TransitionToNextScene(int next_scene, OnTransitionToSceneDelegate callbackInNextScene) {
    // Overwrites whatever was stored, so passing no callback clears a pending one.
    m_onTransitionCallback = std::move(callbackInNextScene);
    GoToNextScene(next_scene);
}

void GameManager::GoToNextScene(int next_scene) {
    // Remembered because LoadNextScene takes no argument and usually runs later, from the
    // transition's clip event. The HUD's transition is tried first, then a Transition with an
    // animator found in the scene; with neither, the load happens at once.
    next_scene_index = next_scene;
    if (sound_effects) sound_effects->FadeOut();
    if (UISystem::itself) {
        UISystem::itself->PlayTransitionToNextScene();
        return;
    }
    if (const Ref<Transition> transition = engine::Scenes::Find<Transition>()) {
        transition->object().SetAsLastSibling();
        if (const Ref<engine::Animator> animator = transition->object().Get<engine::Animator>()) {
            animator->SetTrigger("play");
            return;
        }
    }
    LoadNextScene();
}

void GameManager::LoadNextScene() {
    // Has to precede the load, while the active index is still that of the scene being left.
    Kestrune::SavedData::SetInt(SceneList::LAST_SCENE_KEY, engine::Scenes::ActiveIndex());
    const std::string name = engine::EnumName(scene_type);
    AnalyticsWrapper::TrackTimeSpentInScene(name, time_in_scene);
    AnalyticsWrapper::TrackTotalVisitTimes(name);
    MapData::SaveData();
    Saveprogress();
    // Comes after the steps above so that the values they put in the store are written out with
    // it.
    Kestrune::SavedData::Save();
    engine::Scenes::Load(next_scene_index);
}

void GameManager::SetCarReference(Ref<CarController> car) { m_carController = car; }

void GameManager::SetCustomPlayerPosition(Vec3 /*targetPos*/) {}

void GameManager::UnlockAndSelectPet(PetManager::PET_TYPE petType) { PetManager::UnlockAndSelectNewPet(petType); }

bool GameManager::CheckIfClickIsValid() {
    if (engine::Device::IsMobile()) {
        const auto touches = engine::Input::Touches();
        // No touch at all counts as valid, and fingers after the first are ignored.
        return touches.empty() || !engine::UiEvents::FingerOverUi(touches.front().finger);
    }
    return !engine::UiEvents::PointerOverUi();
}

bool GameManager::CheckIfJoystickConnected() { return false; }

bool GameManager::CheckIfMobile() const { return isMobile; }

Ref<Object> GameManager::ReturnCustomStartPositionCont() const { return m_customPlayerStartPositionCont; }

void GameManager::SetAnimatorBoolForPlayerTrue(std::string boolName) {
    const Ref<PlayerController> player = ReturnPlayerRefrence();
    if (player && player->m_animator) player->m_animator->SetBool(boolName, true);
}

void GameManager::SetAnimatorBoolForPlayerFalse(std::string boolName) {
    const Ref<PlayerController> player = ReturnPlayerRefrence();
    if (player && player->m_animator) player->m_animator->SetBool(boolName, false);
}

void GameManager::Saveprogress() {
    // Elsewhere the call does nothing, so the stored map progress is not replaced from an interior
    // or a mini-game.
    if (scene_type != S::MAIN_MAP && scene_type != S::TUTORIAL) return;
    PathTileManager::SaveProgress();
    PlayerPositionData::SavePlayerPosition();
    if (m_carController) m_carController->SavePos();
}

void GameManager::OnAppPause(bool paused) {
    // Pause and focus loss can both be reported for one interruption; the second finds the state
    // unchanged and is dropped. Progress is saved on return as well as on leaving.
    if (paused == isPaused) return;
    isPaused = paused;
    Saveprogress();
}

void GameManager::OnAppFocus(bool focused) { OnAppPause(!focused); }

void GameManager::OnAppQuit() {
    // Does not go through OnAppPause, which would skip the save if the game were already paused.
    MapData::SaveData();
    Saveprogress();
    Kestrune::SavedData::Save();
}

}  // namespace game
