// What a new player hears in the first minutes: each tap on a present and its opening, the music fading out with the
// picture into the next scene, the car picker's Play and the race's count, steps while walking by taps, the Mayor's
// babble while his line types, and the short sounds made before the first of them is asked for.

#include "content/kit/synth/sound_library.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "tests/journeys/support/mission_play.h"
#include "tests/support/sound_measures.h"

namespace tests {
namespace {

class FirstSoundsJourney : public MissionJourney {
protected:
    // Some voice plays the named sound, or is about to.
    static bool Heard(const char* sound) {
        const std::shared_ptr<engine::AudioClip> clip = kit::synth::SoundLibrary::Clip(sound);
        return clip && engine::Mixer::Holds(*clip);
    }
    // One of the sound player's sources, by its name.
    static bool Plays(const char* source) {
        const Ref<Object> found = Scenes::FindByName(source);
        const Ref<engine::AudioSource> audio = found ? found->Get<engine::AudioSource>() : nullptr;
        return audio && audio->IsPlaying();
    }
    // Whether `sound` started within `seconds` of game time.
    bool HeardWithin(const char* sound, double seconds) {
        return WaitUntil([&] { return Heard(sound); }, seconds);
    }
    void TapThePresent() {
        const Ref<Object> present = Scenes::FindByName("Gift_DARK");
        ASSERT_TRUE(present);
        const Vec3 pixel = Camera::Main()->WorldToScreenPoint(present->Position() + Vec3{0, 0.6f, 0});
        TapAt({pixel.x, pixel.y});
    }
};

TEST_F(FirstSoundsJourney, EachTapOnAPresentAndItsOpeningAreHeard) {
    Launch();
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kStartScreen; }, 30));
    WaitFrames(5);
    ASSERT_TRUE(Tap("StartButton"));
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kCharacterSelection && Scenes::FindByName("Gift_DARK"); }, 10));
    Wait(1.5);
    ASSERT_FALSE(Heard("pop_in"));
    for (int tap = 1; tap <= 3; ++tap) {
        TapThePresent();
        EXPECT_TRUE(HeardWithin("pop_in", 0.2)) << "tap " << tap << " on the present is not heard";
        Wait(0.6);
    }
    TapThePresent();
    EXPECT_TRUE(HeardWithin("reward_sparkle", 0.2)) << "the present opens without a sound";
}

TEST_F(FirstSoundsJourney, TheMusicFadesOutWithThePictureIntoTheNextScene) {
    HearSound();
    Launch();
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kStartScreen; }, 30));
    ASSERT_TRUE(WaitForThreads(
        [] {
            const auto clip = kit::synth::SoundLibrary::Clip("music_intro");
            return clip && clip->IsReady();
        },
        30))
        << "the music was never made";
    const float playing = RmsOf(Listen(1));
    ASSERT_GT(playing, 0.01f) << "the start screen's music is not heard";

    ASSERT_TRUE(Tap("StartButton"));
    // Frame by frame up to the change of scene; the frame that changes it has let the old scene's sounds go.
    std::vector<std::vector<float>> frames;
    while (frames.size() < 120 && ActiveScene() == kStartScreen) frames.push_back(Listen(1.0 / 60));
    ASSERT_NE(ActiveScene(), kStartScreen) << "Start did not lead on";
    ASSERT_GE(frames.size(), 10u);
    std::vector<float> before_the_change;
    for (std::size_t i = frames.size() - 4; i < frames.size() - 1; ++i)
        before_the_change.insert(before_the_change.end(), frames[i].begin(), frames[i].end());
    EXPECT_LT(RmsOf(before_the_change), playing * 0.1f) << "the music was cut off by the scene change, not faded";
}

TEST_F(FirstSoundsJourney, TheCarPickersPlayIsHeardAndTheRaceCountsIn) {
    FreshInstallToCarPicker();
    ASSERT_FALSE(HasFatalFailure());
    Wait(1);
    ASSERT_TRUE(Tap("PlayButton"));
    EXPECT_TRUE(HeardWithin("ui_tap", 0.1)) << "Play is tapped without a sound";
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kRace && PlayerCar(); }, 15)) << "Play did not start the race";
    EXPECT_TRUE(HeardWithin("game_countdown", 3)) << "the countdown's numbers are silent";
    EXPECT_TRUE(HeardWithin("game_go", 4)) << "the countdown's Go! is silent";
}

// What plays as a scene opens, such as the first mission's reward on arrival in the town from the garden, must be made
// already: it would wait behind the new scene's music and beds and be dropped.
TEST_F(FirstSoundsJourney, TheSoundsThatOpenASceneAreMadeBeforeTheyAreAskedFor) {
    Launch();
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kStartScreen; }, 30));
    const auto made = [] {
        for (const char* sound : {"quest_complete", "reward_sparkle", "coin", "car_enter", "game_countdown"}) {
            const auto clip = kit::synth::SoundLibrary::Clip(sound);
            if (!clip || !clip->IsReady()) return false;
        }
        return true;
    };
    EXPECT_TRUE(WaitForThreads(made, 20)) << "the reward's sounds are made only once asked for";
}

TEST_F(FirstSoundsJourney, StepsSoundOnAWalkByTapsAndTheMayorBabblesWhileHisLineTypes) {
    ASSERT_TRUE(LaunchReturning({.zoom = 3}));
    Wait(2);  // the camera glides over to the player
    ASSERT_EQ(Objective(), "Walk to the big tree");
    const Ref<Object> tree = Scenes::FindByName("BigTreeSpot");
    ASSERT_TRUE(tree);
    bool stepped = false;
    after_frame = [&] { stepped = stepped || Plays("Footsteps"); };
    TapWorld(*tree, 0);
    ASSERT_TRUE(WaitUntil([&] { return Objective() == "Say hello to the Mayor"; }, 15)) << "never got to the tree";
    after_frame = {};
    EXPECT_TRUE(stepped) << "the walk to the tree made no steps";

    const Ref<Object> mayor = Scenes::FindByName("Mayor");
    ASSERT_TRUE(mayor);
    ASSERT_TRUE(Approach(mayor, 0.6f));
    TapWorld(*mayor, 0.6f);
    ASSERT_TRUE(WaitUntil([&] { return Talking(); }, 15)) << "never got to the Mayor";
    EXPECT_TRUE(Plays("Babble")) << "the Mayor's line types without his babble";
    EXPECT_EQ(Line(), "Hello, little friend!");
    Wait(0.6);
    EXPECT_FALSE(Plays("Babble")) << "the babble goes on after the line is typed";
}

}  // namespace
}  // namespace tests
