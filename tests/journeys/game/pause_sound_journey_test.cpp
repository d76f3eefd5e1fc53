// The pause panel's sound and music switches as a child hears them in town: sound off silences the effects (the
// panel's own pop among them) and leaves the music playing; music off as well leaves silence; both on again, both are
// heard. By the river, the water's bed fades out under the panel with the rest of the world and comes back after it.

#include "engine/audio/audio_source.h"
#include "engine/core/scenes.h"
#include "tests/journeys/support/town_start.h"
#include "tests/support/sound_measures.h"

namespace tests {
namespace {

constexpr float kHeard = 0.02f;     // RMS: well above the mixer's rounding, well below any of the game's sounds
constexpr float kSilent = 0.0005f;  // RMS

class PauseSoundJourney : public TownJourney {
protected:
    PauseSoundJourney() { HearSound(); }

    // The town's music is made on the audio worker, which a journey's quick frames can outrun.
    void WaitForTheMusic(const char* source_name = "Music") {
        ASSERT_TRUE(WaitForThreads(
            [source_name] {
                const Ref<Object> music = Scenes::FindByName(source_name, Search::IncludeInactive);
                const Ref<engine::AudioSource> source = music ? music->Get<engine::AudioSource>() : nullptr;
                return source && source->clip && source->clip->IsReady();
            },
            30))
            << source_name << " was never made";
    }
    float Loudness(double seconds) { return RmsOf(Listen(seconds)); }
    // The closing pop, heard over whatever else plays: the loudness while it sounds, then once it has gone.
    std::pair<float, float> CloseThePanel() {
        EXPECT_TRUE(Tap("ResumeButton"));
        const float during = Loudness(0.3);
        Listen(0.5);
        return {during, Loudness(0.5)};
    }
    void OpenThePanel() {
        ASSERT_TRUE(Tap("PauseButton"));
        Listen(0.6);  // it pops in
    }
};

TEST_F(PauseSoundJourney, SoundOffSilencesTheEffectsAndNotTheMusicAndBothComeBack) {
    FreshInstallToTown();
    WaitForTheMusic();

    // Everything off but the sound first: the pop is heard, and nothing after it.
    OpenThePanel();
    ASSERT_TRUE(Tap("MusicButton"));
    Listen(0.5);
    ASSERT_TRUE(Tap("SoundButton"));
    EXPECT_LT(Loudness(1), kSilent) << "music and sound are off, yet something plays";
    ASSERT_TRUE(Tap("SoundButton"));
    auto [pop, after] = CloseThePanel();
    EXPECT_GT(pop, kHeard) << "with the sound on, the panel's pop is not heard";

    // Music on, sound off: the music plays, and the pop adds nothing to it.
    OpenThePanel();
    ASSERT_TRUE(Tap("MusicButton"));
    ASSERT_TRUE(Tap("SoundButton"));
    Listen(0.5);
    const float music = Loudness(1);
    EXPECT_GT(music, kHeard) << "sound off silenced the music";
    ASSERT_TRUE(Tap("MusicButton"));
    EXPECT_LT(Loudness(1), kSilent) << "music off as well still leaves something playing";
    ASSERT_TRUE(Tap("MusicButton"));
    Listen(0.5);
    std::tie(pop, after) = CloseThePanel();
    EXPECT_GT(after, kHeard) << "the music stopped with the panel";
    EXPECT_LT(pop, after * 1.25f + kSilent) << "the pop sounded with the sound off";

    // Both on again: the music plays and the pop stands out over it.
    OpenThePanel();
    ASSERT_TRUE(Tap("SoundButton"));
    Listen(0.5);
    EXPECT_GT(Loudness(1), kHeard);
    std::tie(pop, after) = CloseThePanel();
    EXPECT_GT(after, kHeard) << "the music is not heard with both switched on";
    EXPECT_GT(pop, after + kHeard) << "the pop is not heard over the music";
}

TEST_F(PauseSoundJourney, TheRiversBedFadesOutUnderThePanelAndComesBack) {
    ASSERT_TRUE(LaunchReturning({.position = Vec3{2.5f, 0, 0.5f}}));
    WaitForTheMusic("AmbientRiver");
    // The music off, so that what is left is the world's.
    OpenThePanel();
    ASSERT_TRUE(Tap("MusicButton"));
    CloseThePanel();
    const float river = Loudness(1);
    ASSERT_GT(river, kHeard) << "the river is not heard beside it";

    OpenThePanel();
    Listen(0.5);  // it fades with the picture's dim
    EXPECT_LT(Loudness(1), kSilent) << "the river plays on under the pause panel";
    CloseThePanel();
    EXPECT_GT(Loudness(1), river * 0.8f) << "the river did not come back after the pause";
}

}  // namespace
}  // namespace tests
