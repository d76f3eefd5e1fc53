/*
 * Turns two named clip events into one-shot sounds played through the game manager; any other
 * event name returns false.
 */
#include "game/minigames/podium/timer_sounds.h"

#include "game/core/manager/game_manager.h"
#include "game/core/sound/sound_effects.h"

namespace game {

namespace {

// With no game manager or sound effects the clip is skipped, though OnClipEvent still returns
// true.
void PlayOnce(const Clip& clip) {
    if (GameManager::itself && GameManager::itself->sound_effects)
        GameManager::itself->sound_effects->PlayOneShot(clip);
}

}  // namespace

void TimerSounds::PlayCount() { PlayOnce(count); }

void TimerSounds::PlayGo() { PlayOnce(go); }

bool TimerSounds::OnClipEvent(const engine::ClipEvent& event) {
    if (event.function == "PlayCount") {
        PlayCount();
        return true;
    }
    if (event.function == "PlayGo") {
        PlayGo();
        return true;
    }
    return false;
}

}  // namespace game
