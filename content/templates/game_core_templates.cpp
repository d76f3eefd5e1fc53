// The templates that every game scene's manager instantiates: the scene's sound player and the ads placeholder.

#include <string>
#include <utility>
#include <vector>

#include "content/kit/synth/sound_library.h"
#include "content/sounds/bath_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/templates.h"
#include "game/core/manager/ads_handler.h"
#include "game/core/sound/sound_effects.h"

namespace content {

namespace {

using engine::AudioSource;
using engine::Object;
using game::Clip;
using game::SoundEffects;
using kit::synth::SoundLibrary;

// Shorthand that lets the tables and loops below speak in plain sound names.
Clip Sound(const char* name) { return SoundLibrary::Clip(name); }

// Puts the source on a child of its own, named for its role, and keeps it silent until something
// plays it. The reference is to the component on that child, so callers may store its address
// while root exists.
AudioSource& Source(Object& root, const char* name, float volume, bool loop = false) {
    auto& source = root.AddChild(name).Add<AudioSource>();
    source.volume = volume;
    source.loop = loop;
    source.play_on_enable = false;
    return source;
}

// Off until the sound player turns it on where it is heard (the map), so that no other scene makes its clip.
AudioSource& Bed(Object& root, const char* name, const char* clip, float volume) {
    // Source leaves play_on_enable off; the lines below turn it back on and then disable the
    // component. From then on, enabling it is all that is needed to start the loop.
    AudioSource& source = Source(root, name, volume, true);
    source.clip = Sound(clip);
    source.play_on_enable = true;
    source.SetEnabled(false);
    return source;
}

// Each clip of the sound player and the sound it plays.
const std::pair<Clip SoundEffects::*, const char*> kClips[] = {
    {&SoundEffects::intro_music, "music_intro"},
    {&SoundEffects::main_map_music, "music_meadow"},
    {&SoundEffects::inside_music, "music_inside"},
    {&SoundEffects::minigame_music, "music_minigame"},
    {&SoundEffects::dialog_clip, "dialog_babble"},
    {&SoundEffects::ui_click, "ui_tap"},
    {&SoundEffects::ui_collect, "coin"},
    {&SoundEffects::ui_contruct, "ui_contruct"},
    {&SoundEffects::ui_build, "ui_build"},
    {&SoundEffects::char_eats, "char_eats"},
    {&SoundEffects::popup_in, "pop_in"},
    {&SoundEffects::popup_out, "popup_out"},
    {&SoundEffects::fishing_start, "fishing_start"},
    {&SoundEffects::fishing_floater_hit, "fishing_floater_hit"},
    {&SoundEffects::fishing_bite, "fishing_bite"},
    {&SoundEffects::fishing_hooked, "fishing_hooked"},
    {&SoundEffects::fishing_waiting_to_pull, "fishing_waiting_to_pull"},
    {&SoundEffects::fishing_pull, "fishing_pull"},
    {&SoundEffects::fishing_catch, "fishing_catch"},
    {&SoundEffects::quest_complete, "quest_complete"},
    {&SoundEffects::item_received, "reward_sparkle"},
    {&SoundEffects::tree_falls, "tree_falls"},
    {&SoundEffects::wood_collect, "wood_collect"},
    {&SoundEffects::stone_explodes, "stone_explodes"},
    {&SoundEffects::stone_collect, "stone_collect"},
    {&SoundEffects::car_enter, "car_enter"},
    {&SoundEffects::car_engine, "car_engine"},
    {&SoundEffects::car_tyres, "car_tyres"},
    {&SoundEffects::cooking, "cooking"},
    {&SoundEffects::building_starts, "building_starts"},
    {&SoundEffects::not_enought_resources, "not_enought_resources"},
    {&SoundEffects::butterfly_net_swing, "whoosh"},
    {&SoundEffects::butterfly_catched, "butterfly_catched"},
    {&SoundEffects::photo_zoom, "photo_zoom"},
    {&SoundEffects::photo_button, "photo_button"},
    {&SoundEffects::photo_made, "photo_made"},
    {&SoundEffects::photo_stored, "photo_stored"},
    {&SoundEffects::tennis_ball_bounces, "tennis_ball_bounces"},
    {&SoundEffects::tennis_misses, "tennis_misses"},
    {&SoundEffects::tennis_cheer, "tennis_cheer"},
    {&SoundEffects::tennis_boo, "tennis_boo"},
    {&SoundEffects::tennis_win, "tennis_win"},
    {&SoundEffects::tennis_lose, "tennis_lose"},
    {&SoundEffects::tennis_versus, "tennis_versus"},
    {&SoundEffects::podium_jump_up, "podium_jump_up"},
    {&SoundEffects::podium_jump_down, "podium_jump_down"},
    {&SoundEffects::podium_reward, "podium_reward"},
    {&SoundEffects::podium_reward_finished, "podium_reward_finished"},
    {&SoundEffects::boost_pick_up, "boost_pick_up"},
    {&SoundEffects::boost_rocket, "boost_rocket"},
    {&SoundEffects::boost_speed, "boost_speed"},
    {&SoundEffects::boost_mine, "boost_mine"},
    {&SoundEffects::boost_rocket_explotion, "boost_rocket_explotion"},
    {&SoundEffects::boost_bomb_explotion, "boost_bomb_explotion"},
    {&SoundEffects::race_finish, "race_finish"},
    {&SoundEffects::game_countdown, "game_countdown"},
    {&SoundEffects::game_go, "game_go"},
    {&SoundEffects::zum_jump_in, "zum_jump_in"},
    {&SoundEffects::zum_close_boxes, "zum_close_boxes"},
    {&SoundEffects::zum_correct, "zum_correct"},
    {&SoundEffects::zum_wrong, "zum_wrong"},
    {&SoundEffects::zum_empty, "zum_empty"},
    {&SoundEffects::car_new_wheels, "car_new_wheels"},
    {&SoundEffects::car_new_color, "car_new_color"},
};

// The clips picked from at random.
const std::pair<std::vector<Clip> SoundEffects::*, std::vector<const char*>> kClipSets[] = {
    {&SoundEffects::char_pickup, {"char_pickup_1", "char_pickup_2"}},
    {&SoundEffects::wood_cutting, {"wood_cutting_1", "wood_cutting_2"}},
    {&SoundEffects::stone_cutting, {"stone_cutting_1", "stone_cutting_2"}},
    {&SoundEffects::grass_footsteps, {"footstep_grass", "footstep_grass_2"}},
    {&SoundEffects::sand_footsteps, {"footstep_sand_1", "footstep_sand_2"}},
    {&SoundEffects::wood_footsteps, {"footstep_wood_1", "footstep_wood_2"}},
    {&SoundEffects::tennis_hit_ball, {"tennis_hit_ball_1", "tennis_hit_ball_2"}},
    {&SoundEffects::car_new_selected, {"car_new_selected_1", "car_new_selected_2"}},
};

// The sources come first, then the clips from the two tables, then the bath sounds. The sources
// sit on children of root, so the whole sound player is one object tree that is instantiated and
// removed together.
void BuildSoundtrack(Object& root) {
    auto& s = root.Add<SoundEffects>();
    // Separate sources let speech, music, effects, activities and steps overlap, with a volume for
    // each. Music and Activity loop; Babble, Effects and Footsteps do not.
    s.audio_source = &Source(root, "Babble", 0.5f);
    s.soundtrack_source = &Source(root, "Music", 0.45f, true);
    s.effects_source = &Source(root, "Effects", 0.9f);
    s.activity_source = &Source(root, "Activity", 0.6f, true);
    s.foot_step_source = &Source(root, "Footsteps", 0.35f);
    s.ambient_forest = &Bed(root, "AmbientForest", "ambient_forest", 0.25f);
    // The beach and river beds begin at volume 0, so enabling one is not enough to hear it: its
    // volume must be raised too. The forest bed begins at 0.25.
    s.ambient_beach = &Bed(root, "AmbientBeach", "ambient_beach", 0);
    s.ambient_river = &Bed(root, "AmbientRiver", "ambient_river", 0);

    // A row pairs a pointer to a SoundEffects field with a sound's name, and s.*field writes to
    // that field: the ui_collect row sets s.ui_collect to the sound called coin. A new single clip
    // needs its field and one row, no other code here; a field without a row is left as the
    // component made it.
    for (const auto& [field, name] : kClips) s.*field = Sound(name);
    // Clips are appended, not assigned, so they keep the table's order: wood_footsteps receives
    // footstep_wood_1 and then footstep_wood_2.
    for (const auto& [field, names] : kClipSets) {
        for (const char* name : names) (s.*field).push_back(Sound(name));
    }
    // What plays as a scene opens: the reward on arriving from the garden, the car starting the race and its count.
    for (const char* name : {"quest_complete", "reward_sparkle", "coin", "car_enter", "game_countdown", "game_go"})
        s.made_ahead.push_back(Sound(name));
    // Built on the same root and remembered by address, so that the sound player can reach it.
    s.bath_sounds = &content::sounds::AddBathSounds(root);
}

// Constructed during static initialisation, which is what makes the name Soundtrack available;
// BuildSoundtrack then fills in whatever root it is given.
const engine::Template kSoundtrack{"Soundtrack", BuildSoundtrack};
// Adds nothing but the component: the object gets no look, sound or child here.
const engine::Template kAdsHandler{"AdsHandler", [](Object& root) { root.Add<game::AdsHandler>(); }};

}  // namespace

}  // namespace content
