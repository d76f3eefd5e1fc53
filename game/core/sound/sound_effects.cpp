/*
 * Plays the scene's sounds through a set of audio sources and steers their volumes. OnStart
 * records the volumes some sources came with, reads the player's switches and starts the music;
 * after that, other code asks for sounds and OnUpdate sets the volumes from two levels, fade for
 * leaving the scene and world_level for the pause panel. Calls that start an effect, loop, step or
 * dialog do nothing while sounds are off, but the stopping calls still work.
 */
#include "game/core/sound/sound_effects.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/static_reset.h"
#include "engine/core/time.h"
#include "game/core/hud/ui_system.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

namespace {

using S = SceneList::SCENE_INDEX;

constexpr float kBabbleMinimum = 0.4f;  // seconds a dialog babbles at least
constexpr float kSandFromZ = 20;        // the beach begins here on the map
constexpr float kFadeOut = 0.45f;       // seconds: as long as the picture's fade to the next scene

// Which of a sound's takes plays draws from a stream of its own: a footstep waits for its last one to end, which the
// audio worker's speed decides, and sounds may be switched off, so neither may shift what the play draws next.
engine::RandomStream take_random{0x50d};
const engine::StaticReset kResetTakeRandom(take_random);

S SceneType() { return GameManager::itself ? GameManager::itself->scene_type : S::MAIN_MAP; }

void Enable(const Ref<engine::AudioSource>& source, bool enabled) {
    if (source) source->SetEnabled(enabled);
}

}  // namespace

void SoundEffects::OnStart() {
    // Recorded before OnUpdate first writes lowered volumes back into the sources. Read later, an
    // already lowered volume would be taken for the full one.
    if (soundtrack_source) music_volume = soundtrack_source->volume;
    if (ambient_forest) forest_volume = ambient_forest->volume;
    if (activity_source) activity_volume = activity_source->volume;
    // SetSoundtrack plays only if soundtrack_on is set, so the switches are read first.
    RefreshSettings();
    SetSoundtrack();
    for (const Clip& clip : made_ahead)
        if (clip) clip->Prepare();
    loop_audio_sources.clear();
    if (audio_source) {
        audio_source->clip = dialog_clip;
        audio_source->loop = true;
    }
    if (const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence()) player_transform = &player->object();
    SetAmbientEnabled(sounds_on && SceneType() == S::MAIN_MAP);
}

void SoundEffects::SetAmbientEnabled(bool enabled) {
    Enable(ambient_forest, enabled);
    Enable(ambient_beach, enabled);
    Enable(ambient_river, enabled);
}

void SoundEffects::RefreshSettings() {
    soundtrack_on = Kestrune::SavedData::GetIntOrDefault(MUSIC_KEY, 1) == 1;
    sounds_on = Kestrune::SavedData::GetIntOrDefault(SOUND_KEY, 1) == 1;
    Enable(soundtrack_source, soundtrack_on);
    // Switching it off stopped the music, and the source does not start again on enable by itself.
    if (soundtrack_on && soundtrack_source && soundtrack_source->clip && !soundtrack_source->IsPlaying())
        soundtrack_source->Play();
    if (!sounds_on && SceneType() == S::MAIN_MAP) SetAmbientEnabled(false);
    // Off means off at once, also for the tap on the switch itself.
    if (!sounds_on && effects_source) effects_source->Stop();
}

void SoundEffects::SetSoundtrack() {
    if (!soundtrack_source) return;
    switch (SceneType()) {
        case S::START_SCREEN:
        case S::CHARACTER_SELECTION:
        case S::CAR_SELECTION:
        case S::PET_SELECTION: soundtrack_source->clip = intro_music; break;
        case S::RACE_MINIGAME:
        case S::TENNIS_MINIGAME:
        case S::ZUM_ZUM_MINIGAME:
        case S::SHIP_RACE_MINIGAME: soundtrack_source->clip = minigame_music; break;
        case S::MAIN_MAP: soundtrack_source->clip = main_map_music; break;
        // A scene not named above gets the indoor music, and so does a newly added one until it
        // has a case.
        default: soundtrack_source->clip = inside_music; break;
    }
    soundtrack_source->loop = true;
    // With the music off the source is disabled; RefreshSettings starts this clip when it is switched back on.
    if (soundtrack_on) soundtrack_source->Play();
}

void SoundEffects::PlayInScene(Clip SoundEffects::*clip) {
    if (!GameManager::itself || !GameManager::itself->sound_effects) return;
    SoundEffects& sounds = *GameManager::itself->sound_effects;
    sounds.PlayOneShot(sounds.*clip);
}

void SoundEffects::PlayOneShot(const Clip& clip) {
    if (!sounds_on || !clip || !effects_source) return;
    const double now = engine::Time::RealNow();
    // A clip's first start is entered as now and plays at once. Later calls are measured from the
    // last accepted start: after one at 10.00, a call at 10.04 is dropped and leaves the time
    // alone, and one at 10.07 plays. Real time keeps the gap independent of the game's time scale.
    const auto [last, first] = last_starts.try_emplace(clip->Id(), now);
    if (!first && now - last->second < kRestartGap) return;
    last->second = now;
    effects_source->PlayOneShot(clip);
}

void SoundEffects::FadeOut() { fading = true; }

void SoundEffects::PlayRandomOneShot(const std::vector<Clip>& clips) {
    if (!sounds_on || clips.empty()) return;
    PlayOneShot(clips[take_random.Int(0, static_cast<int>(clips.size()))]);
}

void SoundEffects::StartActivityLoop(const Clip& clip) {
    if (!sounds_on || !activity_source) return;
    activity_source->clip = clip;
    activity_source->loop = true;
    activity_source->Play();
}

void SoundEffects::StoptActivityLoop() {
    if (!activity_source) return;
    activity_source->Stop();
    activity_source->clip = nullptr;
    activity_source->loop = false;
}

void SoundEffects::StartLoopSound(const Clip& clip) {
    if (!sounds_on || !clip) return;
    // One source per clip: starting a clip that already loops is ignored, so a single
    // StopLoopSound ends it however often it was started.
    const bool playing = std::ranges::any_of(
        loop_audio_sources, [&](const Ref<engine::AudioSource>& source) { return source && source->clip == clip; });
    if (playing) return;
    auto& source = object().Add<engine::AudioSource>();
    source.clip = clip;
    source.loop = true;
    source.Play();
    loop_audio_sources.push_back(&source);
}

void SoundEffects::StopLoopSound(const Clip& clip) {
    const auto found = std::ranges::find_if(
        loop_audio_sources, [&](const Ref<engine::AudioSource>& source) { return source && source->clip == clip; });
    if (found == loop_audio_sources.end()) return;
    // Copied out first, since erase makes found invalid and the source must still be stopped and
    // destroyed. Once off the list, OnUpdate no longer sets its volume.
    const Ref<engine::AudioSource> source = *found;
    loop_audio_sources.erase(found);
    source->Stop();
    engine::Destroy(Ref<Component>(source.get()));
}

void SoundEffects::StartDialog() {
    if (!sounds_on || !audio_source) return;
    dialog_timer = 0;
    play_dialog = true;
    audio_source->Play();
}

// Only lowers the flag. OnUpdate pauses the babble once it has run for more than kBabbleMinimum
// since StartDialog, so a dialog stopped after 0.1 seconds is heard for about 0.3 more.
void SoundEffects::StopDialog() { play_dialog = false; }

void SoundEffects::PlayFootStep() {
    // A step still sounding blocks the next, so the length of the clip sets the pace, not the rate
    // of the calls.
    if (!sounds_on || !foot_step_source || foot_step_source->IsPlaying()) return;
    const S scene = SceneType();
    const bool outdoors = scene == S::TENNIS_MINIGAME || scene == S::MAIN_MAP;
    const float z = player_transform ? player_transform->Position().z : 0;
    // Indoors is wood. Outdoors, z up to and including 20 is grass and beyond it sand; with no
    // player z is 0, so grass.
    const std::vector<Clip>& steps = !outdoors ? wood_footsteps : z <= kSandFromZ ? grass_footsteps : sand_footsteps;
    if (steps.empty()) return;
    foot_step_source->clip = steps[take_random.Int(0, static_cast<int>(steps.size()))];
    foot_step_source->loop = false;
    foot_step_source->Play();
}

float SoundEffects::RiverVolume(Vec3 position) {
    // Full at x = 0 and falling evenly to silence 10 units to either side: x = -4 gives 0.6.
    return std::abs(position.x) <= 10 ? 1 - std::abs(position.x) / 10 : 0;
}

float SoundEffects::BeachVolume(Vec3 position) {
    // Rises evenly from 0 at z = 20 to 1 at z = 30 and stays there: z = 25 gives 0.5.
    return position.z >= kSandFromZ ? (std::min(position.z, 30.f) - kSandFromZ) / 10 : 0;
}

void SoundEffects::OnUpdate() {
    const float delta = engine::Time::Delta();
    if (play_dialog) {
        dialog_timer += delta;
    } else if (audio_source && audio_source->IsPlaying()) {
        dialog_timer += delta;
        if (dialog_timer > kBabbleMinimum) {
            audio_source->Pause();
            audio_source->loop = false;
        }
    }

    // Unscaled time, so the levels keep moving while the game's time is slowed or stopped. A frame
    // of 0.045 seconds moves them by 0.1.
    const float step = engine::Time::UnscaledDelta() / kFadeOut;
    if (fading) {
        fade = std::max(fade - step, 0.f);
        if (soundtrack_source) soundtrack_source->volume = music_volume * fade;
    }
    const bool paused = UISystem::currentMenuState == UISystem::MENU_STATE::PAUSE;
    world_level = paused ? std::max(world_level - step, 0.f) : std::min(world_level + step, 1.f);
    // The two levels multiply: both at a half leave the beds at a quarter. The music follows fade
    // alone, and the activity and keyed loops follow world_level alone.
    const float world = fade * world_level;
    if (ambient_forest) ambient_forest->volume = forest_volume * world;
    if (activity_source) activity_source->volume = activity_volume * world_level;
    for (const Ref<engine::AudioSource>& loop : loop_audio_sources)
        if (loop) loop->volume = world_level;
    // The river and the beach have no recorded volume; theirs comes from the player's place on the
    // map, so elsewhere there is nothing to set.
    if (SceneType() != S::MAIN_MAP || !player_transform) return;
    const Vec3 position = player_transform->Position();
    if (ambient_river) ambient_river->volume = RiverVolume(position) * world;
    if (ambient_beach) ambient_beach->volume = BeachVolume(position) * world;
}

}  // namespace game
