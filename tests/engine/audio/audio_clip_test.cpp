/*
 * Follows sound clips through their life: made from given samples or by a generator, ready or
 * failed, emptied, made again and released. Some tests count the generator's runs in an atomic, as
 * it runs on a worker thread, and call Wait before they read what it made. Being ready and having
 * samples are separate things: a clip can be ready with its samples gone, or ready and failed.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>

#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

// Launched, so that what the tests log is delivered and checked within them.
class AudioClipTest : public tests::EngineTest {};

TEST_F(AudioClipTest, ReadyClipsKnowTheirShapeWhateverTheFormat) {
    struct Case {
        Pcm pcm;
        std::size_t frames;
        float seconds;
        float second_sample;
    };
    // Samples are interleaved, so frames are samples divided by channels, 6 / 2 = 3 in the last
    // case, and At(1) is the second channel of the first frame in stereo. A 16-bit sample is
    // divided by 32768: -16384 reads as -0.5.
    const Case cases[] = {
        {{.channels = 1, .sample_rate = 100, .samples = std::vector<float>{0, 0.5f, 0, 0}}, 4, 0.04f, 0.5f},
        {{.channels = 2, .sample_rate = 100, .samples = std::vector<float>{0, -1, 0, 0}}, 2, 0.02f, -1},
        {{.channels = 2, .sample_rate = 22050, .samples = std::vector<std::int16_t>{0, -16384, 0, 0, 0, 0}},
         3,
         3 / 22050.f,
         -0.5f},
    };
    for (const Case& c : cases) {
        const auto clip = AudioClip::FromPcm("clip", c.pcm);
        EXPECT_TRUE(clip->IsReady());
        EXPECT_FALSE(clip->Failed());
        EXPECT_EQ(clip->FrameCount(), c.frames);
        EXPECT_FLOAT_EQ(clip->Length(), c.seconds);
        EXPECT_EQ(clip->Channels(), c.pcm.channels);
        EXPECT_FLOAT_EQ(clip->pcm().At(1), c.second_sample);
    }
}

TEST_F(AudioClipTest, SamplesThatCannotPlayFailTheClip) {
    log.ExpectError("cannot be played");
    // Three channels, a rate of zero, and five samples that leave a stereo frame half filled.
    const Pcm bad[] = {{.channels = 3, .samples = std::vector<float>(6)},
                       {.channels = 1, .sample_rate = 0, .samples = std::vector<float>(6)},
                       {.channels = 2, .samples = std::vector<float>(5)}};
    for (const Pcm& pcm : bad) {
        const auto clip = AudioClip::FromPcm("bad", pcm);
        EXPECT_TRUE(clip->Failed());
        EXPECT_EQ(clip->FrameCount(), 0u);
    }
    // The same from a generator.
    const auto generated = AudioClip::Generated("bad", [] { return Pcm{.channels = 0}; });
    generated->Wait();
    EXPECT_TRUE(generated->Failed());
}

TEST_F(AudioClipTest, GeneratedClipIsMadeOnceOnlyWhenAskedFor) {
    std::atomic<int> made = 0;
    const auto clip = AudioClip::Generated("lazy", [&made] {
        ++made;
        return Pcm{.sample_rate = 1000, .samples = std::vector<float>(500, 0.f)};
    });
    EXPECT_FALSE(clip->IsReady());
    EXPECT_EQ(clip->Length(), 0);
    EXPECT_EQ(made, 0);

    clip->Prepare();
    // Two calls to Prepare and five waiters, one of them this thread, share a single run of the
    // generator.
    clip->Prepare();
    std::vector<std::thread> waiters;
    for (int i = 0; i < 4; ++i) waiters.emplace_back([&] { clip->Wait(); });
    clip->Wait();
    for (std::thread& waiter : waiters) waiter.join();
    EXPECT_TRUE(clip->IsReady());
    EXPECT_EQ(made, 1);
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
    EXPECT_EQ(clip->name(), "lazy");
}

TEST_F(AudioClipTest, SamplesLetGoAreMadeAgainTheSameAndTheClipStaysAsItWas) {
    std::atomic<int> made = 0;
    const auto clip = AudioClip::Generated("again", [&made] {
        ++made;
        // At one frame a second, six stereo samples make a 3 s sound, long enough to be let go,
        // unlike the short one at the end.
        return Pcm{.channels = 2, .sample_rate = 1, .samples = std::vector<std::int16_t>{1, 2, 3, 4, 5, 6}};
    });
    EXPECT_FALSE(clip->LetSamplesGo()) << "not made";
    clip->Wait();
    // A copy, because the clip's own samples are about to go.
    const Pcm first = clip->pcm();
    EXPECT_TRUE(clip->HasSamples());
    EXPECT_TRUE(clip->LetSamplesGo());
    EXPECT_FALSE(clip->LetSamplesGo());
    EXPECT_FALSE(clip->HasSamples());
    EXPECT_TRUE(clip->IsReady());
    EXPECT_EQ(clip->FrameCount(), 3u);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_FLOAT_EQ(clip->Length(), 3);
    EXPECT_EQ(clip->pcm().FrameCount(), 0u);

    clip->RemakeSamples();
    clip->Wait();
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(clip->HasSamples());
    EXPECT_EQ(clip->pcm().samples, first.samples);
    clip->Wait();
    EXPECT_EQ(made, 2) << "made again while it held them";

    // Released, it is made anew from nothing; so is one let go of by the last launch in this process.
    EXPECT_TRUE(clip->Release());
    EXPECT_EQ(clip->Length(), 0);
    // Wait starts the making itself, with no Prepare before it.
    clip->Wait();
    EXPECT_EQ(made, 3);
    EXPECT_TRUE(clip->LetSamplesGo());
    Relaunch();
    EXPECT_FALSE(clip->IsReady());

    // Given samples cannot be made again, and a short sound's are kept, so they stay.
    const auto given = AudioClip::FromPcm("given", first);
    const auto short_one = AudioClip::Generated("short", [] { return Pcm{.samples = std::vector<float>(4410)}; });
    short_one->Wait();
    for (const auto& kept : {given, short_one}) {
        EXPECT_FALSE(kept->LetSamplesGo()) << kept->name();
        EXPECT_TRUE(kept->HasSamples()) << kept->name();
    }
}

TEST_F(AudioClipTest, GeneratorRunsOnTheWorkerAndItsFailureIsLogged) {
    log.ExpectError("could not be made: no notes");
    std::promise<std::thread::id> ran_on;
    // The return type is spelled out because a body that just throws would be deduced as void.
    const auto clip = AudioClip::Generated("worker", [&ran_on]() -> Pcm {
        ran_on.set_value(std::this_thread::get_id());
        throw std::runtime_error("no notes");
    });
    clip->Prepare();
    // Blocks until the generator has run, and comes before Wait to show that Prepare alone sets it
    // going.
    EXPECT_NE(ran_on.get_future().get(), std::this_thread::get_id());
    clip->Wait();
    EXPECT_TRUE(clip->Failed());
    // Ready means that the making is over, not that it succeeded.
    EXPECT_TRUE(clip->IsReady());
    EXPECT_NE(AudioClip::Generated("other", nullptr)->Id(), clip->Id());
}

}  // namespace
}  // namespace engine
