#include "content/kit/synth/sound_library.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "tests/support/engine_fixture.h"

namespace kit::synth {
namespace {

// Launched, so that what the tests log is delivered and checked within them.
class SoundLibraryTest : public tests::EngineTest {};

engine::Pcm Beep() { return {.samples = std::vector<float>(441, 0.f)}; }

TEST_F(SoundLibraryTest, GivesOneClipANameMadeWhenFirstAskedFor) {
    int made = 0;
    SoundLibrary::Add("test_library_beep", [&made] {
        ++made;
        return Beep();
    });
    EXPECT_TRUE(SoundLibrary::Has("test_library_beep"));
    const auto names = SoundLibrary::Names();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_NE(std::find(names.begin(), names.end(), "test_library_beep"), names.end());
    EXPECT_EQ(made, 0);

    const auto clip = SoundLibrary::Clip("test_library_beep");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "test_library_beep");
    EXPECT_EQ(SoundLibrary::Clip("test_library_beep"), clip);
    clip->Wait();
    EXPECT_EQ(made, 1);
    EXPECT_FLOAT_EQ(clip->Length(), 0.01f);

    EXPECT_THROW(SoundLibrary::Add("test_library_beep", Beep), std::logic_error);
    EXPECT_FALSE(SoundLibrary::Has("nothing_by_this_name"));
    EXPECT_EQ(SoundLibrary::Clip("nothing_by_this_name"), nullptr);
    EXPECT_TRUE(log.Has("nothing_by_this_name"));
}

// Twelve seconds of a ramp, long enough to be let go of between scenes; the count of makings it was made by.
std::atomic<int> songs_made = 0;
engine::Pcm Song() {
    ++songs_made;
    engine::Pcm pcm{.sample_rate = 8000};
    std::vector<float> samples(12 * 8000);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(i % 800) / 800.f;
    pcm.samples = std::move(samples);
    return pcm;
}

// Music that one scene played and the next does not goes with the change, and is the same when played again; music
// that plays on goes nowhere, nor does a short sound.
TEST_F(SoundLibraryTest, LetsGoOfLongSoundsThatTheNewSceneDoesNotPlay) {
    SoundLibrary::Add("test_library_song", Song);
    SoundLibrary::Add("test_library_other_song", Song);
    const auto song = SoundLibrary::Clip("test_library_song");
    const auto other = SoundLibrary::Clip("test_library_other_song");
    SoundLibrary::Add("test_library_chirp", Beep);
    const auto beep = SoundLibrary::Clip("test_library_chirp");
    ASSERT_TRUE(song && other && beep);
    const auto play = [](const std::shared_ptr<engine::AudioClip>& clip) {
        return [clip] {
            auto& source = engine::NewObject("Music").Add<engine::AudioSource>();
            source.clip = clip;
            source.loop = true;
        };
    };
    engine::Scenes::Register({.index = 92, .name = "Song", .build = play(song)});
    engine::Scenes::Register({.index = 93, .name = "OtherSong", .build = play(other)});
    engine::Scenes::Register({.index = 94, .name = "Quiet", .build = [] {}});

    engine::Scenes::Load(92);
    RunFrames(1);
    song->Wait();
    beep->Wait();
    const std::vector<float> first = std::get<std::vector<float>>(song->pcm().samples);
    songs_made = 0;
    RunFrames(5);
    EXPECT_TRUE(song->IsReady()) << "the song went while it played";

    // Made, but not waited for with Wait, which would make again the samples of one that has started playing.
    const auto wait_until_made = [](const std::shared_ptr<engine::AudioClip>& clip) {
        for (int waited = 0; waited < 10000 && !clip->IsReady(); ++waited) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    engine::Scenes::Load(93);
    RunFrames(1);
    wait_until_made(other);
    RunFrames(2);
    EXPECT_FALSE(song->IsReady()) << "the last scene's song stays made";
    EXPECT_TRUE(other->IsReady());
    EXPECT_TRUE(beep->IsReady()) << "a short sound went too";

    engine::Scenes::Load(92);
    RunFrames(1);
    wait_until_made(song);
    EXPECT_EQ(songs_made, 2);
    song->Wait();
    EXPECT_EQ(std::get<std::vector<float>>(song->pcm().samples), first);
    RunFrames(2);
    EXPECT_FALSE(other->IsReady());
    engine::Scenes::Load(94);
    RunFrames(3);
    EXPECT_FALSE(song->IsReady());
}

// A song that the last scene asked for and that is made only after the change goes once it is made.
TEST_F(SoundLibraryTest, LetsGoOfASongMadeAfterTheSceneThatAskedForItWent) {
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    SoundLibrary::Add("test_library_late_song", [open] {
        open.wait();
        return Song();
    });
    const auto song = SoundLibrary::Clip("test_library_late_song");
    engine::Scenes::Register({.index = 95, .name = "LateSong", .build = [song] {
                                  engine::NewObject("Music").Add<engine::AudioSource>().clip = song;
                              }});
    engine::Scenes::Register({.index = 96, .name = "Quiet", .build = [] {}});
    engine::Scenes::Load(95);
    RunFrames(2);
    EXPECT_TRUE(song->IsBeingMade());
    engine::Scenes::Load(96);
    RunFrames(3);
    gate.set_value();
    song->Wait();
    EXPECT_TRUE(RunUntil([&] { return !song->IsReady(); }, 2)) << "the song stays made for no one";
}

}  // namespace
}  // namespace kit::synth
