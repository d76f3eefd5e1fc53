#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <future>
#include <numbers>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/sound_measures.h"

namespace engine {
namespace {

using tests::Channel;
using tests::RmsOf;

constexpr int kRate = 44100;
constexpr float kQuiet = 1e-4f;

Pcm Sine(float hz, float seconds, int channels = 1) {
    const int frames = static_cast<int>(seconds * kRate);
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c)
            samples.push_back(0.5f * std::sin(2 * std::numbers::pi_v<float> * hz * i / kRate));
    }
    return {.channels = channels, .sample_rate = kRate, .samples = std::move(samples)};
}

std::shared_ptr<AudioClip> Tone(float hz = 440, float seconds = 1) {
    return AudioClip::FromPcm("tone", Sine(hz, seconds));
}

class AudioSourceTest : public tests::EngineTest {
protected:
    AudioSourceTest() { EXPECT_EQ(Audio::Open({.output = AudioOutput::Loopback}), AudioOutput::Loopback); }

    // A source that does not play until told to.
    AudioSource& Speaker(std::shared_ptr<AudioClip> clip, Vec3 position = {}) {
        Object& object = BuildObject("speaker", [clip](Object& root) {
            AudioSource& source = root.Add<AudioSource>();
            source.clip = clip;
            source.play_on_enable = false;
        });
        object.SetPosition(position);
        return *object.Get<AudioSource>();
    }

    static std::vector<float> Mix(float seconds) { return Audio::RenderMix(static_cast<int>(seconds * kRate)); }
    // The device glides to a new volume over a few milliseconds, so that changes never click: measure after that.
    static float Loudness(float seconds = 0.1f) {
        Mix(0.02f);
        return RmsOf(Mix(seconds));
    }
};

TEST_F(AudioSourceTest, PlayedClipReachesTheMixInEveryFormatAndStopSilencesIt) {
    std::vector<std::int16_t> ints;
    const Pcm floats = Sine(440, 1);
    for (float sample : std::get<std::vector<float>>(floats.samples)) ints.push_back(std::int16_t(sample * 32767));
    const std::shared_ptr<AudioClip> clips[] = {Tone(), AudioClip::FromPcm("stereo", Sine(440, 1, 2)),
                                                AudioClip::FromPcm("ints", {.samples = std::move(ints)})};
    for (const auto& clip : clips) {
        SCOPED_TRACE(clip->name());
        AudioSource& source = Speaker(clip);
        EXPECT_LT(Loudness(), kQuiet);
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_GT(Loudness(), 0.1f);
        source.Stop();
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_LT(Loudness(), kQuiet);
    }
}

TEST_F(AudioSourceTest, VolumeMuteAndTheListenerVolumeSilenceIt) {
    AudioSource& source = Speaker(Tone(440, 10));
    source.Play();
    const float full = Loudness();
    source.volume = 0.5f;
    RunFrames();
    EXPECT_NEAR(Loudness() / full, 0.5f, 0.02f);

    struct Case {
        float volume;
        bool mute;
        float listener;
    };
    for (const Case& c : {Case{0, false, 1}, Case{1, true, 1}, Case{1, false, 0}}) {
        source.volume = c.volume;
        source.mute = c.mute;
        AudioListener::SetVolume(c.listener);
        RunFrames();
        EXPECT_LT(Loudness(), kQuiet) << c.volume << c.mute << c.listener;
        EXPECT_TRUE(source.IsPlaying());
    }
    // Still playing unheard, so it picks up where its time has got to.
    const float before = source.PlaybackTime();
    RunSeconds(0.5);
    EXPECT_NEAR(source.PlaybackTime() - before, 0.5f, 0.02f);

    source.volume = 1;
    source.mute = false;
    AudioListener::SetVolume(1);
    RunFrames();
    EXPECT_NEAR(Loudness() / full, 1, 0.02f);
}

TEST_F(AudioSourceTest, ListenerVolumeIsKeptInRangeAndBackToOneAtLaunch) {
    AudioListener::SetVolume(3);
    EXPECT_EQ(AudioListener::Volume(), 1);
    AudioListener::SetVolume(-1);
    EXPECT_EQ(AudioListener::Volume(), 0);
    Relaunch();
    EXPECT_EQ(AudioListener::Volume(), 1);
}

TEST_F(AudioSourceTest, PitchChangesFrequencyAndSpeed) {
    AudioSource& source = Speaker(Tone(440, 10));
    for (float pitch : {1.f, 2.f, 0.5f}) {
        SCOPED_TRACE(pitch);
        source.pitch = pitch;
        source.Play();
        RunFrames();
        EXPECT_NEAR(tests::CrossingHz(Channel(Mix(0.5f), 0), kRate), 440 * pitch, 6 * pitch);
        RunSeconds(1);
        // 61 frames, give or take the one in which it started.
        EXPECT_NEAR(source.PlaybackTime(), pitch * 61 / 60, pitch / 60 + 0.01f);
    }
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheClip) {
    AudioSource& source = Speaker(Tone(440, 10));
    source.Play();
    source.PlayOneShot(Tone(660, 0.5f));
    source.PlayOneShot(Tone(990, 0.5f), 0.5f);
    const std::vector<float> left = Channel(Mix(0.2f), 0);
    const float clip = tests::ToneLevel(left, 440, kRate);
    EXPECT_GT(clip, 0.1f);
    EXPECT_NEAR(tests::ToneLevel(left, 660, kRate) / clip, 1, 0.1f);
    EXPECT_NEAR(tests::ToneLevel(left, 990, kRate) / clip, 0.5f, 0.1f);

    // A new Play restarts the clip and leaves the one-shots alone; Stop ends them all.
    source.Play();
    EXPECT_GT(tests::ToneLevel(Channel(Mix(0.1f), 0), 660, kRate), 0.05f);
    source.Stop();
    EXPECT_LT(Loudness(), kQuiet);

    // One-shots end by themselves, and the source stops playing with them.
    source.PlayOneShot(Tone(660, 0.2f));
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.3);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, LoopingClipLoopsAndOtherClipsEnd) {
    for (bool loop : {true, false}) {
        SCOPED_TRACE(loop);
        AudioSource& source = Speaker(Tone(440, 0.1f));
        source.loop = loop;
        source.Play();
        const std::vector<float> mix = Mix(0.5f);
        const float last = RmsOf(mix, 2 * static_cast<int>(0.4f * kRate));
        if (loop) {
            EXPECT_GT(last, 0.1f);
        } else {
            EXPECT_LT(last, kQuiet);
        }
        RunSeconds(0.25);
        EXPECT_EQ(source.IsPlaying(), loop);
        if (loop) {
            EXPECT_LT(source.PlaybackTime(), 0.1f);
        }
        source.Stop();
    }
}

TEST_F(AudioSourceTest, PlaysOnEnableAndStopsWhenDisabledOrDestroyed) {
    const auto clip = Tone(440, 10);
    Object& object = BuildObject("radio", [clip](Object& root) { root.Add<AudioSource>().clip = clip; });
    AudioSource& source = *object.Get<AudioSource>();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_GT(Loudness(), 0.1f);

    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(Loudness(), kQuiet);
    source.SetEnabled(true);
    EXPECT_GT(Loudness(), 0.1f);
    object.SetActive(false);
    EXPECT_LT(Loudness(), kQuiet);
    object.SetActive(true);
    EXPECT_GT(Loudness(), 0.1f);

    // Playing a disabled source does nothing but say so.
    source.SetEnabled(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(log.Has("disabled sound source"));
    source.SetEnabled(true);

    Destroy(Ref<Object>(object));
    RunFrames();
    EXPECT_LT(Loudness(), kQuiet);
}

TEST_F(AudioSourceTest, PauseAndTheAppsPauseHoldTheTime) {
    AudioSource& source = Speaker(Tone(440, 10));
    source.Play();
    RunSeconds(0.5);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    EXPECT_LT(Loudness(), kQuiet);
    const float held = source.PlaybackTime();
    RunSeconds(0.5);
    EXPECT_EQ(source.PlaybackTime(), held);
    source.UnPause();
    EXPECT_GT(Loudness(), 0.1f);
    EXPECT_NEAR(held, 0.5f, 0.03f);

    Application::SetPaused(true);
    EXPECT_LT(Loudness(), kQuiet);
    const float paused_at = source.PlaybackTime();
    RunSeconds(0.5);
    EXPECT_EQ(source.PlaybackTime(), paused_at);
    EXPECT_TRUE(source.IsPlaying());
    Application::SetPaused(false);
    RunFrames();
    EXPECT_GT(Loudness(), 0.1f);
    EXPECT_GT(source.PlaybackTime(), paused_at);

    // Stopping game time, as a pop-up or an ad does, leaves sound playing.
    Time::SetScale(0);
    const float before = source.PlaybackTime();
    RunSeconds(0.5);
    EXPECT_NEAR(source.PlaybackTime() - before, 0.5f, 0.02f);
}

TEST_F(AudioSourceTest, PlaybackTimeStartsAndSeeksTheClip) {
    // A clip that is silent for its first half.
    Pcm half = Sine(440, 1);
    auto& samples = std::get<std::vector<float>>(half.samples);
    std::fill(samples.begin(), samples.begin() + kRate / 2, 0.f);
    AudioSource& source = Speaker(AudioClip::FromPcm("half", half));
    source.SetPlaybackTime(0.6f);
    EXPECT_FLOAT_EQ(source.PlaybackTime(), 0.6f);
    source.Play();
    EXPECT_GT(Loudness(), 0.1f);
    source.SetPlaybackTime(0.1f);
    EXPECT_LT(Loudness(), kQuiet);
    EXPECT_NEAR(source.PlaybackTime(), 0.1f, 1e-6f);
}

// Listener at the origin looking along +z, so +x is on its right.
TEST_F(AudioSourceTest, PlacedSoundsPanFollowTheirObjectAndFadeWithDistance) {
    AudioSource& source = Speaker(Tone(440, 10), {4, 0, 0});
    source.spatial_blend = 1;
    source.Play();
    const auto sides = [] {
        const std::vector<float> mix = Mix(0.1f);
        return std::pair{RmsOf(Channel(mix, 0)), RmsOf(Channel(mix, 1))};
    };
    auto [left, right] = sides();
    EXPECT_GT(right, left * 2);

    source.object().SetPosition({-4, 0, 0});
    RunFrames();
    std::tie(left, right) = sides();
    EXPECT_GT(left, right * 2);

    // A listener turned round hears it on the other side.
    Object& head = NewObject("head");
    head.Add<AudioListener>();
    head.SetWorldEuler({0, 180, 0});
    RunFrames();
    EXPECT_EQ(AudioListener::Current(), head.Get<AudioListener>());
    std::tie(left, right) = sides();
    EXPECT_GT(right, left * 2);
    DestroyNow(Ref<Object>(head));

    // Logarithmic: half as loud at twice the distance, once past the minimum.
    source.object().SetPosition({0, 0, 2});
    RunFrames();
    const float near = Loudness();
    source.object().SetPosition({0, 0, 4});
    RunFrames();
    EXPECT_NEAR(Loudness() / near, 0.5f, 0.03f);
    source.rolloff = Rolloff::Linear;
    source.min_distance = 0;
    source.max_distance = 8;
    RunFrames();
    // Linear from 0 to 8 m: half way is half as loud as at the start, as loud as 2 m was before.
    EXPECT_NEAR(Loudness() / near, 1, 0.03f);

    // Flat: the same on both sides, at full volume, wherever it is.
    source.spatial_blend = 0;
    source.object().SetPosition({100, 0, 0});
    RunFrames();
    std::tie(left, right) = sides();
    EXPECT_NEAR(left, right, 1e-3f);
}

TEST_F(AudioSourceTest, WithoutADeviceEverythingStillRunsUnheard) {
    Audio::Close();
    EXPECT_EQ(Audio::Output(), AudioOutput::Silent);
    AudioSource& source = Speaker(Tone(440, 0.5f));
    source.Play();
    source.PlayOneShot(Tone(660, 1));
    RunSeconds(0.25);
    EXPECT_NEAR(source.PlaybackTime(), 0.25f, 0.03f);
    RunSeconds(0.5);
    EXPECT_TRUE(source.IsPlaying());  // the one-shot
    EXPECT_EQ(source.PlaybackTime(), 0);
    RunSeconds(0.5);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Audio::RenderMix(100), std::vector<float>(200, 0.f));

    // A source that plays on when the output opens is heard from then on.
    source.loop = true;
    source.Play();
    Audio::Open({.output = AudioOutput::Loopback});
    EXPECT_GT(Loudness(), 0.1f);
}

// A long made sound's samples stay only where they are played: in the device once it has them, and nowhere with no
// device. A device that opens later, or again, has them made again and plays on from where the time has got to.
TEST_F(AudioSourceTest, MadeSoundsKeepTheirSamplesOnlyInTheDevice) {
    std::atomic<int> made = 0;
    const auto clip = AudioClip::Generated("hum", [&made] {
        ++made;
        return Sine(440, 3);
    });
    AudioSource& source = Speaker(clip);
    source.loop = true;
    // The worker makes them in real time, while no frame runs.
    const auto wait_for = [](const std::function<bool()>& condition) {
        for (int waited = 0; waited < 5000 && !condition(); ++waited) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    source.Play();
    wait_for([&] { return clip->IsReady(); });
    RunFrames();
    EXPECT_GT(Loudness(), 0.1f);
    EXPECT_FALSE(clip->HasSamples());
    EXPECT_FLOAT_EQ(clip->Length(), 3);

    Audio::Close();
    RunSeconds(0.5);
    Audio::Open({.output = AudioOutput::Loopback});
    EXPECT_LT(Loudness(), kQuiet) << "not made again yet";
    wait_for([&] { return clip->HasSamples(); });
    RunFrames();
    EXPECT_GT(Loudness(), 0.1f);
    EXPECT_EQ(made, 2);
    EXPECT_FALSE(clip->HasSamples());
    EXPECT_NEAR(source.PlaybackTime(), 0.5f, 0.05f);

    // Unheard, they go as soon as it plays; the clip's time runs on all the same.
    Audio::Close();
    const auto quiet = AudioClip::Generated("quiet hum", [] { return Sine(660, 3); });
    AudioSource& other = Speaker(quiet);
    other.Play();
    wait_for([&] { return quiet->IsReady(); });
    RunFrames();
    EXPECT_FALSE(quiet->HasSamples());
    RunSeconds(0.5);
    EXPECT_NEAR(other.PlaybackTime(), 0.5f, 0.05f);
    quiet->Wait();
    EXPECT_EQ(quiet->pcm().samples, Sine(660, 3).samples);
}

// A clip whose making waits until the test lets it go.
struct HeldClip {
    std::promise<void> release;
    std::shared_ptr<AudioClip> clip;

    HeldClip() {
        std::shared_future<void> go = release.get_future().share();
        clip = AudioClip::Generated("held", [go] {
            go.wait();
            return Sine(440, 1);
        });
    }
    std::shared_ptr<AudioClip> Finish() {
        release.set_value();
        clip->Wait();
        return clip;
    }
};

TEST_F(AudioSourceTest, ClipNotYetMadeStartsWhenReadyOrGoesStale) {
    {
        HeldClip held;
        AudioSource& source = Speaker(held.clip);
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        RunFrames(3);
        EXPECT_EQ(source.PlaybackTime(), 0);
        EXPECT_LT(Loudness(), kQuiet);
        held.Finish();
        RunFrames();
        EXPECT_GT(Loudness(), 0.1f);
        EXPECT_TRUE(source.IsPlaying());
        source.Stop();
    }
    {
        // A one-shot too late to belong to what caused it.
        HeldClip held;
        AudioSource& source = Speaker(nullptr);
        source.PlayOneShot(held.clip);
        RunSeconds(AudioSource::kMaxWait + 0.1);
        EXPECT_FALSE(source.IsPlaying());
        held.Finish();
        RunFrames();
        EXPECT_LT(Loudness(), kQuiet);
    }
    {
        // Music waits as long as it takes.
        HeldClip held;
        AudioSource& source = Speaker(held.clip);
        source.loop = true;
        source.Play();
        RunSeconds(1);
        EXPECT_TRUE(source.IsPlaying());
        held.Finish();
        RunFrames();
        EXPECT_GT(Loudness(), 0.1f);
    }
}

}  // namespace
}  // namespace engine
