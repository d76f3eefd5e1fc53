#pragma once

// The spine of every game scene: one per scene, reached through GameManager::itself. It sets the scene's systems up
// in an order fixed by the scene type, counts time in the scene, runs slow motion, saves progress on pause and quit,
// and moves to the next scene through the HUD's transition. Owned by its scene object; the statics outlive scenes.

#include "game/core/engine_names.h"
#include "game/core/manager/scene_list.h"
#include "game/core/pets/pet_manager.h"

namespace engine {
class StaticReset;
}

namespace game {

class CarController;
class PlayerController;
class ResourceSystem;
class SoundEffects;

class GameManager : public Component {
public:
    enum class GAME_MODE { STORYLINE = 0, SANDOBX = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(GAME_MODE, STORYLINE, SANDOBX)

    using OnTransitionToSceneDelegate = Callback<>;
    using OnGameTimeChangeFinish = Callback<>;

    static constexpr bool MARKETING_BUILD = false;
    static constexpr bool SKIP_ADS = true;

    // Scaled seconds spent off the main map since the building timers last consumed them.
    static inline float timeSpentOffMap = 0;
    static inline GAME_MODE gameMode = GAME_MODE::STORYLINE;
    static inline Ref<GameManager> itself;
    static inline bool isPaused = false;

    SceneList::SCENE_INDEX scene_type = SceneList::SCENE_INDEX::MAIN_MAP;
    // Made at set-up; every component plays its sounds through it.
    Ref<SoundEffects> sound_effects;
    Ref<CarController> m_carController;
    // Shape of slow-motion changes over 0..1.
    Curve m_slowMoAnimationCurve = Curve::Linear();
    // On MAIN_MAP or TUTORIAL the player starts here instead of at the saved position.
    Ref<Object> m_customPlayerStartPositionCont;
    Ref<ResourceSystem> m_resourceSystem;

    // The scene's player, found and initialised on first use; none when the scene has none.
    static Ref<PlayerController> ReturnPlayerRefrence();
    // Starts the move to a scene; the callback runs once when the next scene's game manager starts.
    void TransitionToNextScene(int next_scene, OnTransitionToSceneDelegate callbackInNextScene = {});
    // The same, leaving any stored callback in place.
    void GoToNextScene(int next_scene);
    // Ends the move: records, saves and loads the next scene. Called at the end of the transition animation.
    void LoadNextScene();
    // Slow motion: the time scale goes to gameTime along the curve; the physics step follows it.
    void SetGameTime(float gameTime, float slowMoMultiplier, OnGameTimeChangeFinish onSlowMoFinish = {});
    // Registers the car whose position Saveprogress stores.
    void SetCarReference(Ref<CarController> car);
    // Has no effect.
    static void SetCustomPlayerPosition(Vec3 targetPos);
    // The pointer (on a handheld the first touch) is over no UI element.
    static bool CheckIfClickIsValid();
    // Always false: no gamepad is supported.
    static bool CheckIfJoystickConnected();
    bool CheckIfMobile() const;
    Ref<Object> ReturnCustomStartPositionCont() const;
    // Bound to events in scenes: a bool of the player's animator.
    void SetAnimatorBoolForPlayerTrue(std::string boolName);
    void SetAnimatorBoolForPlayerFalse(std::string boolName);
    // Bound in scenes; forwards to PetManager::UnlockAndSelectNewPet.
    void UnlockAndSelectPet(PetManager::PET_TYPE petType);
    // Stores map progress: path tiles, player and car positions on the map scenes.
    void Saveprogress();
    // The resume redirect, when the manager is created: a scene outside the not-to-interrupt list that is not the
    // saved resume scene loads the resume scene instead.
    void LoadSceneByIndex();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;
    void OnAppQuit() override;
    void InitResourceSystem();
    void FreezeForAd();

    static inline OnTransitionToSceneDelegate m_onTransitionCallback;
    static const engine::StaticReset kReset;
    OnGameTimeChangeFinish m_onSlowMoFinish;
    bool isMobile = false;
    int next_scene_index = 0;
    bool isInSlowMO = false;
    float slowMoTarget = 1;
    float slowMoStartPoint = 1;
    float slowMoSpeedMultiplier = 1;
    float slowMoDeltaTime = 0;
    float time_in_scene = 0;
    bool showing_ad = false;
};

}  // namespace game
