// The town's sound as the sound player mixes it: where a bed is loudest, by the river or on the beach, it still sits
// under the music.

#include <gtest/gtest.h>

#include "content/kit/synth/sound_library.h"
#include "engine/audio/audio_source.h"
#include "engine/core/templates.h"
#include "game/core/sound/sound_effects.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/sound_measures.h"

namespace tests {
namespace {

float RmsOfClip(const std::shared_ptr<engine::AudioClip>& clip) {
    clip->Wait();
    const engine::Pcm& pcm = clip->pcm();
    std::vector<float> samples(pcm.FrameCount() * pcm.channels);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = pcm.At(i);
    return RmsOf(samples);
}

class SoundBalanceTest : public EngineTest {};

TEST_F(SoundBalanceTest, TheBedsAtTheirLoudestStayUnderTheTownsMusic) {
    const Ref<Object> soundtrack = engine::Templates::Load("Soundtrack");
    ASSERT_TRUE(soundtrack);
    const game::SoundEffects& sounds = *soundtrack->Get<game::SoundEffects>();
    const float music = RmsOfClip(sounds.main_map_music) * sounds.soundtrack_source->volume;
    ASSERT_GT(music, 0.02f);
    const struct {
        const char* bed;
        float loudest;  // the source's volume where the player hears it most
    } beds[] = {
        {"ambient_river", game::SoundEffects::RiverVolume({0, 0, 0})},
        {"ambient_beach", game::SoundEffects::BeachVolume({0, 0, 30})},
        {"ambient_forest", sounds.ambient_forest->volume},
    };
    for (const auto& [bed, loudest] : beds) {
        EXPECT_LT(RmsOfClip(kit::synth::SoundLibrary::Clip(bed)) * loudest, music * 0.8f)
            << bed << " drowns the music where it is loudest";
    }
}

}  // namespace
}  // namespace tests
