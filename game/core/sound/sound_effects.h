#pragma once

// The scene's sound player: music, ambient beds, footsteps, the dialog babble, one-shots and loops. Made from the
// "Soundtrack" template at scene set-up and reached through GameManager::itself->sound_effects.

#include <cstdint>
#include <unordered_map>

#include "game/core/engine_names.h"

namespace game {

class BathSounds;

class SoundEffects : public Component {
public:
    static constexpr const char* MUSIC_KEY = "MusicEnabled";
    static constexpr const char* SOUND_KEY = "SoundEnabled";

    // Sources
    Ref<engine::AudioSource> audio_source;  // the dialog babble
    Ref<engine::AudioSource> soundtrack_source;
    Ref<engine::AudioSource> effects_source;
    Ref<engine::AudioSource> activity_source;
    Ref<engine::AudioSource> foot_step_source;
    Ref<engine::AudioSource> ambient_forest;
    Ref<engine::AudioSource> ambient_beach;
    Ref<engine::AudioSource> ambient_river;

    // Music and babble
    Clip intro_music, main_map_music, inside_music, minigame_music;
    Clip dialog_clip;

    // Effects; the vectors are played one at random.
    Clip ui_click, ui_collect;
    std::vector<Clip> char_pickup;
    Clip ui_contruct, ui_build, char_eats, popup_in, popup_out;
    Clip fishing_start, fishing_floater_hit, fishing_bite, fishing_hooked, fishing_waiting_to_pull, fishing_pull,
        fishing_catch;
    Clip quest_complete, item_received;
    std::vector<Clip> wood_cutting;
    Clip tree_falls, wood_collect;
    std::vector<Clip> stone_cutting;
    Clip stone_explodes, stone_collect;
    std::vector<Clip> grass_footsteps, sand_footsteps, wood_footsteps;
    Clip car_enter, car_engine, car_tyres, cooking, building_starts, not_enought_resources;
    Clip butterfly_net_swing, butterfly_catched;
    Clip photo_zoom, photo_button, photo_made, photo_stored;
    std::vector<Clip> tennis_hit_ball;
    Clip tennis_ball_bounces, tennis_misses, tennis_cheer, tennis_boo, tennis_win, tennis_lose, tennis_versus;
    Clip podium_jump_up, podium_jump_down, podium_reward, podium_reward_finished;
    Clip boost_pick_up, boost_rocket, boost_speed, boost_mine, boost_rocket_explotion, boost_bomb_explotion;
    Clip race_finish, game_countdown, game_go;
    Clip zum_jump_in, zum_close_boxes, zum_correct, zum_wrong, zum_empty;
    Clip car_new_wheels, car_new_color;
    std::vector<Clip> car_new_selected;

    Ref<BathSounds> bath_sounds;
    // Set by content: the few short sounds that play as a scene opens, made once the scene's music is asked for. Asked
    // for first then, one would wait behind the new scene's music and beds and be dropped (the mission's reward on the
    // way out of the garden).
    std::vector<Clip> made_ahead;

    // The player's switches, from "MusicEnabled" and "SoundEnabled".
    bool soundtrack_on = true;
    bool sounds_on = true;

    // One of the current scene's clips by field, when the scene has a sound player:
    // PlayInScene(&SoundEffects::popup_in).
    static void PlayInScene(Clip SoundEffects::*clip);
    // Once on the effects source, when sounds are on; not again within kRestartGap of that clip's last start, so
    // that a burst of pieces landing together rings as a patter rather than piling up into a clipped roar.
    static constexpr double kRestartGap = 0.06;  // seconds
    void PlayOneShot(const Clip& clip);
    // One of the clips, uniformly at random, when sounds are on.
    void PlayRandomOneShot(const std::vector<Clip>& clips);
    // The single activity loop (photo zoom, waiting for a bite).
    void StartActivityLoop(const Clip& clip);
    void StoptActivityLoop();
    // Any number of loops at once, keyed by clip.
    void StartLoopSound(const Clip& clip);
    void StopLoopSound(const Clip& clip);
    // The babble while a dialog types.
    void StartDialog();
    void StopDialog();
    // Each physics step while the player runs: grass, sand or wood by place.
    void PlayFootStep();
    // Re-reads the music and sound switches.
    void RefreshSettings();
    // Chooses and starts the scene's music.
    void SetSoundtrack();
    // The music and the beds fade out with the picture as the scene is left.
    void FadeOut();

    // The world's loops (the beds, the furniture's water, an activity's hum, the cars' engines) at this share of
    // their volume: they fade out under the pause panel, as the world's other sounds stop with it, and back after.
    float WorldLevel() const { return world_level; }

    // The ambient beds' volumes at a place on the map: the river along x = 0, the beach from z = 20.
    static float RiverVolume(Vec3 position);
    static float BeachVolume(Vec3 position);

private:
    void OnStart() override;
    void OnUpdate() override;
    void SetAmbientEnabled(bool enabled);

    float dialog_timer = 0;
    bool play_dialog = false;
    float music_volume = 0;
    float forest_volume = 0;
    float activity_volume = 0;
    float fade = 1;  // 1 until the scene is left, then down to 0
    float world_level = 1;
    bool fading = false;
    std::vector<Ref<engine::AudioSource>> loop_audio_sources;
    Ref<Object> player_transform;
    std::unordered_map<std::uint64_t, double> last_starts;  // by clip id, in real seconds
};

// The clips of the bath and toilet furniture.
class BathSounds : public Component {
public:
    Clip bath_water_in, bath_water_loop, bath_water_out, bath_jump_out, bath_bubbles, bath_sponge, bath_shower;
    Clip wc_lid, wc_action, wc_flush;
};

}  // namespace game
