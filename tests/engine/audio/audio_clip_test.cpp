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

TEST_F(AudioClipTest, GeneratorRunsOnTheWorkerAndItsFailureIsLogged) {
    log.ExpectError("could not be made: no notes");
    std::promise<std::thread::id> ran_on;
    const auto clip = AudioClip::Generated("worker", [&ran_on]() -> Pcm {
        ran_on.set_value(std::this_thread::get_id());
        throw std::runtime_error("no notes");
    });
    clip->Prepare();
    EXPECT_NE(ran_on.get_future().get(), std::this_thread::get_id());
    clip->Wait();
    EXPECT_TRUE(clip->Failed());
    EXPECT_TRUE(clip->IsReady());
    EXPECT_NE(AudioClip::Generated("other", nullptr)->Id(), clip->Id());
}

}  // namespace
}  // namespace engine
