/*
 * Checks which source the sound player uses for a clip, and how loud it is, as the settings, the
 * scene, the pause panel and the player's position change. The fixture builds the player with its
 * sources and short made-up clips, and the tests then change one of those conditions and look at
 * the sources. A setting written before MakePlayer is picked up as the player starts; one changed
 * later is written to the saved data first and then applied with RefreshSettings. The last test
 * opens the loopback output and measures the mix itself.
 */
#include "game/core/sound/sound_effects.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "game/core/hud/ui_system.h"
#include "game/core/player/player_controller.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/game/support/game_fixture.h"
#include "tests/support/sound_measures.h"

namespace tests {
namespace {

using game::SoundEffects;
using Kestrune::SavedData;
using S = game::SceneList::SCENE_INDEX;
using game::Clip;

// Makes a clip by filling seconds times the sample rate with the constant 0.1, so 0.2 seconds
// gives a fifth of the rate in samples. The level is steady and above zero, which lets the
// loudness test compare mixes.
Clip MakeClip(const char* name, float seconds = 1) {
    engine::Pcm pcm;
    pcm.samples = std::vector<float>(static_cast<std::size_t>(seconds * pcm.sample_rate), 0.1f);
    return engine::AudioClip::FromPcm(name, std::move(pcm));
}

class SoundEffectsTest : public GameTest {
protected:
    // The "Soundtrack" object as content makes it: a source per job on children, a clip per name.
    SoundEffects& MakePlayer() {
        // The sources and clips are filled in inside the builder and the frame is run afterwards,
        // so the component finds them in place when it starts.
        Object& root = BuildObject("Soundtrack", [](Object& object) {
            auto& sounds = object.Add<SoundEffects>();
            // Each source gets a child of its own, which keeps the root free for the sources that
            // loops add.
            const auto source = [&object](const char* name) { return &object.AddChild(name).Add<AudioSource>(); };
            sounds.audio_source = source("Babble");
            sounds.soundtrack_source = source("Music");
            sounds.effects_source = source("Effects");
            sounds.activity_source = source("Activity");
            sounds.foot_step_source = source("Steps");
            sounds.ambient_forest = source("Forest");
            sounds.ambient_beach = source("Beach");
            sounds.ambient_river = source("River");
            // The beds bring their own clip and loop flag; the tests look at whether they are
            // enabled and at their volume.
            for (auto* source : {&sounds.ambient_forest, &sounds.ambient_beach, &sounds.ambient_river}) {
                (*source)->clip = MakeClip("bed", 4);
                (*source)->loop = true;
            }
            sounds.intro_music = MakeClip("intro");
            sounds.main_map_music = MakeClip("map");
            sounds.inside_music = MakeClip("inside");
            sounds.minigame_music = MakeClip("minigame");
            sounds.dialog_clip = MakeClip("babble", 2);
            sounds.ui_click = MakeClip("click", 0.1f);
            sounds.grass_footsteps = {MakeClip("grass", 0.2f)};
            sounds.sand_footsteps = {MakeClip("sand", 0.2f)};
            sounds.wood_footsteps = {MakeClip("wood", 0.2f)};
        });
        // The component starts in this frame. The tests expect the scene's music to be set after
        // it without a further call.
        RunFrames(1);
        return *root.Get<SoundEffects>();
    }
    // Counts the sources on the player's own object. The fixed ones sit on children and do not
    // count, so a fresh player gives 0 and a running loop gives 1.
    static int SourceCount(const SoundEffects& sounds) {
        return static_cast<int>(sounds.object().GetAll<AudioSource>().size());
    }
};

TEST_F(SoundEffectsTest, SoundOffSilencesEffectsAndTheMapsBedsButNotTheMusic) {
    // Written before the player is made, so that it starts with the sound already off.
    SavedData::SetInt(SoundEffects::SOUND_KEY, 0);
    SoundEffects& sounds = MakePlayer();
    sounds.PlayOneShot(sounds.ui_click);
    sounds.StartLoopSound(sounds.ui_click);
    sounds.StartDialog();
    EXPECT_FALSE(sounds.effects_source->IsPlaying());
    // A loop refused because the sound is off must not leave a source behind.
    EXPECT_EQ(SourceCount(sounds), 0);
    EXPECT_FALSE(sounds.audio_source->IsPlaying());
    EXPECT_TRUE(sounds.soundtrack_source->IsEnabled());
    EXPECT_TRUE(sounds.soundtrack_source->IsPlaying());
    EXPECT_EQ(sounds.soundtrack_source->clip, sounds.main_map_music);
    EXPECT_FALSE(sounds.ambient_river->IsEnabled());

    // Back on: effects at once, the beds only with the next scene.
    SavedData::SetInt(SoundEffects::SOUND_KEY, 1);
    sounds.RefreshSettings();
    sounds.PlayOneShot(sounds.ui_click);
    EXPECT_TRUE(sounds.effects_source->IsPlaying());
    EXPECT_FALSE(sounds.ambient_river->IsEnabled());
}

TEST_F(SoundEffectsTest, MusicOffDisablesTheMusicButKeepsTheScenesClip) {
    SoundEffects& sounds = MakePlayer();
    EXPECT_TRUE(sounds.ambient_beach->IsEnabled());
    SavedData::SetInt(SoundEffects::MUSIC_KEY, 0);
    sounds.RefreshSettings();
    EXPECT_FALSE(sounds.soundtrack_source->IsEnabled());
    // The clip stays on the disabled source, so there is something to play when the music is
    // turned on again.
    EXPECT_EQ(sounds.soundtrack_source->clip, sounds.main_map_music);
    sounds.PlayOneShot(sounds.ui_click);
    EXPECT_TRUE(sounds.effects_source->IsPlaying());
    // The beds go with the sound setting, not with the music setting.
    EXPECT_TRUE(sounds.ambient_beach->IsEnabled());
}

TEST_F(SoundEffectsTest, MusicOffStaysQuietThroughSceneChangesAndOnPlaysTheScenesMusic) {
    SavedData::SetInt(SoundEffects::MUSIC_KEY, 0);
    SoundEffects& sounds = MakePlayer();
    EXPECT_FALSE(sounds.soundtrack_source->IsEnabled());
    EXPECT_FALSE(sounds.soundtrack_source->IsPlaying());
    SetScene(S::TENNIS_MINIGAME);
    // The music is chosen by the current scene, so the scene has to be set before this call.
    sounds.SetSoundtrack();
    EXPECT_FALSE(sounds.soundtrack_source->IsPlaying());
    // A quiet source alone would not tell a play that was held back from one tried on a disabled
    // source; the log does.
    EXPECT_FALSE(log.Has("disabled sound source"));

    SavedData::SetInt(SoundEffects::MUSIC_KEY, 1);
    sounds.RefreshSettings();
    EXPECT_TRUE(sounds.soundtrack_source->IsPlaying());
    // The scene changed while the music was off, so the clip must be the minigame's and not the
    // map's from the start.
    EXPECT_EQ(sounds.soundtrack_source->clip, sounds.minigame_music);
}

TEST_F(SoundEffectsTest, EachSceneHasItsMusic) {
    const struct {
        S scene;
        // A pointer to member lets the table name the field before there is a player to read it
        // from.
        Clip SoundEffects::*music;
    } cases[] = {
        {S::START_SCREEN, &SoundEffects::intro_music},
        {S::PET_SELECTION, &SoundEffects::intro_music},
        {S::TENNIS_MINIGAME, &SoundEffects::minigame_music},
        {S::MAIN_MAP, &SoundEffects::main_map_music},
        {S::PODIUM, &SoundEffects::inside_music},
        {S::RUNNER_MINIGAME, &SoundEffects::inside_music},
    };
    // One player goes through the whole table, so a row also tests the change from the one before:
    // the second keeps the intro clip, the third swaps it for the minigame's.
    SoundEffects& sounds = MakePlayer();
    for (const auto& c : cases) {
        SetScene(c.scene);
        sounds.SetSoundtrack();
        EXPECT_EQ(sounds.soundtrack_source->clip, sounds.*c.music) << engine::EnumName(c.scene);
        EXPECT_TRUE(sounds.soundtrack_source->loop);
    }
}

TEST_F(SoundEffectsTest, ALoopPlaysOncePerClipAndStopsOnFirstStop) {
    SoundEffects& sounds = MakePlayer();
    const Clip water = MakeClip("water");
    sounds.StartLoopSound(water);
    sounds.StartLoopSound(water);
    EXPECT_EQ(SourceCount(sounds), 1);
    // With the sound turned off between start and stop, the stop must still clear away the loop.
    SavedData::SetInt(SoundEffects::SOUND_KEY, 0);
    sounds.RefreshSettings();
    sounds.StopLoopSound(water);
    sounds.StopLoopSound(water);
    // This clip was never started as a loop, so stopping it must change nothing, like the second
    // stop of the water.
    sounds.StopLoopSound(sounds.ui_click);
    RunFrames(1);
    EXPECT_EQ(SourceCount(sounds), 0);
}

// The furniture's water and an activity's hum go quiet with the world under the pause panel; the music plays on.
TEST_F(SoundEffectsTest, TheWorldsLoopsFadeUnderThePauseAndComeBack) {
    SoundEffects& sounds = MakePlayer();
    const Clip water = MakeClip("water");
    sounds.StartLoopSound(water);
    sounds.StartActivityLoop(MakeClip("hum"));
    // The water is the one source on the object itself, as the activity's hum plays on a child, so
    // the last entry is the water's.
    const auto loop = sounds.object().GetAll<AudioSource>().back();
    const float activity = sounds.activity_source->volume;
    const float music = sounds.soundtrack_source->volume;
    game::UISystem::currentMenuState = game::UISystem::MENU_STATE::PAUSE;
    RunFrames(6);  // a tenth of a second: on its way down
    EXPECT_GT(loop->volume, 0);
    EXPECT_LT(loop->volume, 1);
    RunFrames(60);
    EXPECT_EQ(loop->volume, 0);
    EXPECT_EQ(sounds.activity_source->volume, 0);
    EXPECT_EQ(sounds.soundtrack_source->volume, music);
    game::UISystem::currentMenuState = game::UISystem::MENU_STATE::NONE;
    RunFrames(60);
    EXPECT_EQ(loop->volume, 1);
    // Each source returns to its own level: the loop to 1, the activity to the volume read before
    // the pause.
    EXPECT_EQ(sounds.activity_source->volume, activity);
}

TEST_F(SoundEffectsTest, TheBedsFollowThePlayerOnTheMap) {
    // The river is full at x = 0, half as loud at 5 and silent at -12. The beach goes by z: silent
    // at 20, half at 25 and full at 35.
    const struct {
        Vec3 at;
        float river, beach;
    } cases[] = {
        {{0, 0, 0}, 1, 0},     {{5, 0, 0}, 0.5f, 0}, {{-12, 0, 0}, 0, 0},
        {{0, 0, 25}, 1, 0.5f}, {{0, 0, 35}, 1, 1},   {{0, 0, 20}, 1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(SoundEffects::RiverVolume(c.at), c.river) << c.at.x << " " << c.at.z;
        EXPECT_FLOAT_EQ(SoundEffects::BeachVolume(c.at), c.beach) << c.at.x << " " << c.at.z;
    }
    // At x = 5 and z = 25 both beds should stand at one half, so a volume left at 0 or 1 would be
    // noticed.
    Object& player = NewObject("Player", {5, 0, 25});
    player.Add<game::PlayerController>();
    SoundEffects& sounds = MakePlayer();
    RunFrames(1);
    EXPECT_FLOAT_EQ(sounds.ambient_river->volume, 0.5f);
    EXPECT_FLOAT_EQ(sounds.ambient_beach->volume, 0.5f);
}

TEST_F(SoundEffectsTest, StepsAreGrassSandOrWoodAndNeverOverlap) {
    Object& player = NewObject("Player");
    player.Add<game::PlayerController>();
    SoundEffects& sounds = MakePlayer();
    // On the map z decides: 20 is still grass and 20.1 is sand. In the bakery z = 30 gives wood,
    // so there the scene decides.
    const struct {
        S scene;
        float z;
        Clip expected;
    } cases[] = {
        {S::MAIN_MAP, 20, sounds.grass_footsteps[0]},
        {S::MAIN_MAP, 20.1f, sounds.sand_footsteps[0]},
        {S::TENNIS_MINIGAME, 30, sounds.sand_footsteps[0]},
        {S::BAKERY, 30, sounds.wood_footsteps[0]},
    };
    for (const auto& c : cases) {
        SetScene(c.scene);
        player.SetPosition({0, 0, c.z});
        // A step still sounding would keep its clip, as the end of this test shows, so the source
        // is stopped before each row.
        sounds.foot_step_source->Stop();
        sounds.PlayFootStep();
        EXPECT_EQ(sounds.foot_step_source->clip, c.expected) << engine::EnumName(c.scene) << " " << c.z;
    }
    // The last row left the wood step playing at z = 30. On the map that place calls for sand, so
    // an unchanged clip means the new step was dropped.
    const Clip playing = sounds.foot_step_source->clip;
    SetScene(S::MAIN_MAP);
    sounds.PlayFootStep();
    EXPECT_EQ(sounds.foot_step_source->clip, playing);
}

TEST_F(SoundEffectsTest, TheBabbleLastsAtLeastAMomentAndThenStopsLooping) {
    SoundEffects& sounds = MakePlayer();
    sounds.StartDialog();
    // Three frames are 0.05 seconds of babble. It still plays at 0.25 seconds and has ended by
    // 0.55, well before the end of the two-second clip, so it is the stop that ends it.
    RunFrames(3);
    sounds.StopDialog();
    RunSeconds(0.2);
    EXPECT_TRUE(sounds.audio_source->IsPlaying());
    RunSeconds(0.3);
    EXPECT_FALSE(sounds.audio_source->IsPlaying());
    EXPECT_FALSE(sounds.audio_source->loop);
}

// Twenty coins landing together would be twenty times as loud as one.
TEST_F(SoundEffectsTest, TheSameClipStartedAgainAtOnceIsHeardOnceAndAgainAfterAMoment) {
    ASSERT_EQ(engine::Audio::Open({.output = engine::AudioOutput::Loopback}), engine::AudioOutput::Loopback);
    SoundEffects& sounds = MakePlayer();
    // The music would add to the level measured below.
    sounds.soundtrack_source->Stop();
    const Clip coin = MakeClip("coin");
    const auto loudness = [] {
        engine::Audio::RenderMix(1000);  // past the device's glide to the new level
        return RmsOf(engine::Audio::RenderMix(2000));
    };
    sounds.PlayOneShot(coin);
    const float one = loudness();
    ASSERT_GT(one, 0.01f);
    // With the first one this makes twenty coins, yet the level may differ from a single coin's by
    // no more than 5 percent.
    for (int coins = 0; coins < 19; ++coins) sounds.PlayOneShot(coin);
    EXPECT_NEAR(loudness(), one, one * 0.05f) << "the same clip started again at once";
    // The gap is compared with the real clock, so frames are run until that clock has passed it
    // instead of counting them.
    const double started = engine::Time::RealNow();
    while (engine::Time::RealNow() - started <= SoundEffects::kRestartGap) RunFrames(1);
    sounds.PlayOneShot(coin);
    // The clip lasts a second, so the first coin is still sounding and a second one on top must
    // raise the level by more than a fifth.
    EXPECT_GT(loudness(), one * 1.2f) << "a coin a moment later is not heard";
}

}  // namespace
}  // namespace tests
