/*
 * Loads the next scene while the intro animation plays and holds its activation until the
 * animation is over and loading is ready. LoadRoutine writes progressValue and resets timer;
 * OnUpdate reads both to move the bar and to choose between releasing the scene directly and
 * showing the bar first. Both ways end in OnProgressBarDone, which lifts the hold. The small intro
 * sound and portrait scaling components work on their own.
 */
#include "sdk/core/entry/loader.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/maths.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "sdk/core/entry/progress_bar.h"
#include "sdk/core/utils/orva_logger.h"

namespace Kestrune {

int Loader::NextSceneIndex() const {
    if (!sceneToLoad.empty()) return engine::Scenes::IndexOf(sceneToLoad);
    // -1 stands for "none found yet". With indexes 0, 5 and 3 the result is 3; index 0 is never
    // chosen here.
    int lowest = -1;
    for (const engine::SceneDefinition& scene : engine::Scenes::All()) {
        if (scene.index == 1) return 1;
        if (scene.index > 0 && (lowest < 0 || scene.index < lowest)) lowest = scene.index;
    }
    return lowest;
}

void Loader::OnCreate() {
    if (progressBar) {
        progressBar->Refresh();
        progressBar->SetValue(progressValue);
    }
    if (progressBarHolder) progressBarHolder->SetActive(false);
    StartRoutine(LoadRoutine());
}

engine::Routine Loader::LoadRoutine() {
    co_await engine::NextFrame();
    const int index = NextSceneIndex();
    if (index < 0) {
        OrvaLogger::LogWarning("Loader: there is no scene to load after the intro");
        co_return;
    }
    asyncOperation = engine::Scenes::LoadInBackground(index);
    // Set before the routine first yields on this load, so the scene cannot appear over the intro.
    asyncOperation->allow_activation = false;
    while (!asyncOperation->done) {
        // Rescaled so that the activation point counts as full: half of kReady gives 0.5.
        progressValue = std::clamp(asyncOperation->progress / engine::SceneLoad::kReady, 0.f, 1.f);
        // The held load stops at its activation point; compare it as the float it is.
        if (asyncOperation->progress < engine::SceneLoad::kReady) {
            // Held near zero while loading, so the bar creeps towards its target; it only
            // accumulates once the load is ready.
            timer = 0;
        } else {
            progressValue = 1;
        }
        co_await engine::NextFrame();
    }
}

void Loader::OnUpdate() {
    // True once the animator has left the intro state while the holder is still hidden. ShowLoader
    // activates the holder and so closes this branch; from then on the bar's on_done releases the
    // scene. With loading already complete the holder stays hidden and the release is direct.
    if (animator && animator->CurrentState(0) != animName && progressBarHolder && !progressBarHolder->IsActiveSelf()) {
        if (progressValue < 1) {
            ShowLoader();
        } else {
            OnProgressBarDone();
        }
    }
    if (asyncOperation && !asyncOperation->done) {
        timer += engine::Time::Delta();
        if (progressBar) {
            // Moves from the shown value towards the target by timer as a fraction: from 0.2
            // towards 0.6 at 0.5 seconds gives 0.4. From one second on the fraction stays 1.
            progressBar->SetValue(engine::Lerp(progressBar->Value(), progressValue, std::clamp(timer, 0.f, 1.f)));
        }
    }
}

void Loader::ShowLoader() {
    progressBarHolder->SetActive(true);
    if (!progressBar) return;
    // Progress is below 1 when OnUpdate calls this, so setting the value before subscribing cannot
    // miss on_done.
    progressBar->SetValue(progressValue);
    progressBar->on_change.Add(*this, &Loader::OnProgressBarChange);
    progressBar->on_done.Add(*this, &Loader::OnProgressBarDone);
}

void Loader::OnProgressBarChange(float /*val*/) {}

void Loader::OnProgressBarDone() {
    if (asyncOperation) asyncOperation->allow_activation = true;
}

void IntroSoundController::PlayIntroSound() {
    if (!audioPlayer) return;
    audioPlayer->clip = intro;
    audioPlayer->Play();
}

// Returns true only for the event it acts on; other names are reported as not handled.
bool IntroSoundController::OnClipEvent(const engine::ClipEvent& event) {
    if (event.function != "PlayIntroSound") return false;
    PlayIntroSound();
    return true;
}

void OrientationFix::OnStart() {
    // Checked once at start, so a later rotation does not change the scale.
    if (engine::Screen::CurrentOrientation() != engine::Orientation::Portrait) return;
    for (const engine::Ref<engine::Object>& part : {emblem, orva}) {
        if (!part) continue;
        const engine::Vec3 scale = part->LocalScale();
        // Replaces x and y instead of multiplying them, and keeps the depth scale.
        part->SetLocalScale({0.3f, 0.3f, scale.z});
    }
}

}  // namespace Kestrune
