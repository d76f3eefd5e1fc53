// The templates that every game scene's manager instantiates: the scene's sound player and the ads placeholder.

#include <string>

#include "content/kit/synth/sound_library.h"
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

Clip Sound(const char* name) { return SoundLibrary::Clip(name); }

std::vector<Clip> Sounds(std::initializer_list<const char*> names) {
    std::vector<Clip> clips;
    for (const char* name : names) clips.push_back(Sound(name));
    return clips;
}

AudioSource& Source(Object& root, const char* name, float volume, bool loop = false) {
    auto& source = root.AddChild(name).Add<AudioSource>();
    source.volume = volume;
    source.loop = loop;
    source.play_on_enable = false;
    return source;
}

AudioSource& Bed(Object& root, const char* name, const char* clip, float volume) {
    AudioSource& source = Source(root, name, volume, true);
    source.clip = Sound(clip);
    source.play_on_enable = true;
    return source;
}

void BuildSoundtrack(Object& root) {
    auto& s = root.Add<SoundEffects>();
    s.audio_source = &Source(root, "Babble", 0.5f);
    s.soundtrack_source = &Source(root, "Music", 0.45f, true);
    s.effects_source = &Source(root, "Effects", 0.9f);
    s.activity_source = &Source(root, "Activity", 0.6f, true);
    s.foot_step_source = &Source(root, "Footsteps", 0.35f);
    s.ambient_forest = &Bed(root, "AmbientForest", "ambient_forest", 0.25f);
    s.ambient_beach = &Bed(root, "AmbientBeach", "ambient_beach", 0);
    s.ambient_river = &Bed(root, "AmbientRiver", "ambient_river", 0);

    s.intro_music = Sound("music_intro");
    s.main_map_music = Sound("music_meadow");
    s.inside_music = Sound("music_inside");
    s.minigame_music = Sound("music_minigame");
    s.dialog_clip = Sound("dialog_babble");

    s.ui_click = Sound("ui_tap");
    s.ui_collect = Sound("coin");
    s.char_pickup = Sounds({"char_pickup_1", "char_pickup_2"});
    s.ui_contruct = Sound("ui_contruct");
    s.ui_build = Sound("ui_build");
    s.char_eats = Sound("char_eats");
    s.popup_in = Sound("pop_in");
    s.popup_out = Sound("popup_out");
    s.fishing_start = Sound("fishing_start");
    s.fishing_floater_hit = Sound("fishing_floater_hit");
    s.fishing_bite = Sound("fishing_bite");
    s.fishing_hooked = Sound("fishing_hooked");
    s.fishing_waiting_to_pull = Sound("fishing_waiting_to_pull");
    s.fishing_pull = Sound("fishing_pull");
    s.fishing_catch = Sound("fishing_catch");
    s.quest_complete = Sound("quest_complete");
    s.item_received = Sound("reward_sparkle");
    s.wood_cutting = Sounds({"wood_cutting_1", "wood_cutting_2"});
    s.tree_falls = Sound("tree_falls");
    s.wood_collect = Sound("wood_collect");
    s.stone_cutting = Sounds({"stone_cutting_1", "stone_cutting_2"});
    s.stone_explodes = Sound("stone_explodes");
    s.stone_collect = Sound("stone_collect");
    s.grass_footsteps = Sounds({"footstep_grass", "footstep_grass_2"});
    s.sand_footsteps = Sounds({"footstep_sand_1", "footstep_sand_2"});
    s.wood_footsteps = Sounds({"footstep_wood_1", "footstep_wood_2"});
    s.car_enter = Sound("car_enter");
    s.car_engine = Sound("car_engine");
    s.car_tyres = Sound("car_tyres");
    s.cooking = Sound("cooking");
    s.building_starts = Sound("building_starts");
    s.not_enought_resources = Sound("not_enought_resources");
    s.butterfly_net_swing = Sound("whoosh");
    s.butterfly_catched = Sound("butterfly_catched");
    s.photo_zoom = Sound("photo_zoom");
    s.photo_button = Sound("photo_button");
    s.photo_made = Sound("photo_made");
    s.photo_stored = Sound("photo_stored");
    s.tennis_hit_ball = Sounds({"tennis_hit_ball_1", "tennis_hit_ball_2"});
    s.tennis_ball_bounces = Sound("tennis_ball_bounces");
    s.tennis_misses = Sound("tennis_misses");
    s.tennis_cheer = Sound("tennis_cheer");
    s.tennis_boo = Sound("tennis_boo");
    s.tennis_win = Sound("tennis_win");
    s.tennis_lose = Sound("tennis_lose");
    s.tennis_versus = Sound("tennis_versus");
    s.podium_jump_up = Sound("podium_jump_up");
    s.podium_jump_down = Sound("podium_jump_down");
    s.podium_reward = Sound("podium_reward");
    s.podium_reward_finished = Sound("podium_reward_finished");
    s.boost_pick_up = Sound("boost_pick_up");
    s.boost_rocket = Sound("boost_rocket");
    s.boost_speed = Sound("boost_speed");
    s.boost_mine = Sound("boost_mine");
    s.boost_rocket_explotion = Sound("boost_rocket_explotion");
    s.boost_bomb_explotion = Sound("boost_bomb_explotion");
    s.race_finish = Sound("race_finish");
    s.game_countdown = Sound("game_countdown");
    s.game_go = Sound("game_go");
    s.zum_jump_in = Sound("zum_jump_in");
    s.zum_close_boxes = Sound("zum_close_boxes");
    s.zum_correct = Sound("zum_correct");
    s.zum_wrong = Sound("zum_wrong");
    s.zum_empty = Sound("zum_empty");
    s.car_new_wheels = Sound("car_new_wheels");
    s.car_new_color = Sound("car_new_color");
    s.car_new_selected = Sounds({"car_new_selected_1", "car_new_selected_2"});
}

const engine::Template kSoundtrack{"Soundtrack", BuildSoundtrack};
const engine::Template kAdsHandler{"AdsHandler", [](Object& root) { root.Add<game::AdsHandler>(); }};

}  // namespace

}  // namespace content
