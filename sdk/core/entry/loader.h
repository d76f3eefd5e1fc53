#pragma once

// The loader scene's intro and hand-over: it loads the next scene in the background behind the intro animation and
// lets it appear when the animation has left its intro state, showing a progress bar if loading is not done by then.
// Content sets the fields. Also the scene's other small parts: the intro sound, the portrait fix and the marker.

#include <memory>
#include <string>

#include "engine/animation/clip_event_receiver.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Object;
struct SceneLoad;
}  // namespace engine

namespace Kestrune {

class ProgressBar;

class Loader : public engine::Component {
public:
    engine::Ref<engine::Object> progressBarHolder;
    engine::Ref<ProgressBar> progressBar;
    std::string sceneToLoad;  // empty: build index 1
    engine::Ref<engine::Animator> animator;
    std::string animName = "logo_intro";

    std::shared_ptr<engine::SceneLoad> asyncOperation;
    float progressValue = 0;  // 0..1
    float timer = 0;          // seconds since the load reached its activation point

    void OnProgressBarChange(float val);
    void OnProgressBarDone();

    // The scene it hands over to: `sceneToLoad` by name, else index 1, else the lowest registered index above 0
    // while the game has no scene 1. -1 when there is none.
    int NextSceneIndex() const;

private:
    void OnCreate() override;
    void OnUpdate() override;
    engine::Routine LoadRoutine();
    void ShowLoader();
};

// Plays the intro's sound when the intro animation calls PlayIntroSound.
class IntroSoundController : public engine::Component, public engine::ClipEventReceiver {
public:
    engine::Ref<engine::AudioSource> audioPlayer;
    std::shared_ptr<engine::AudioClip> intro;

    void PlayIntroSound();
    bool OnClipEvent(const engine::ClipEvent& event) override;
};

// Shrinks the logo's two parts on an upright portrait screen.
class OrientationFix : public engine::Component {
public:
    engine::Ref<engine::Object> emblem;
    engine::Ref<engine::Object> orva;

private:
    void OnStart() override;
};

// Marks the loader scene; no behaviour.
class IntroSceneController : public engine::Component {};

}  // namespace Kestrune
