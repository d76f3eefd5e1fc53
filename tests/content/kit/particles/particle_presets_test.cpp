/*
 * Plays the ready-made particle effects in a scene and checks how they begin and end and what
 * their sprites look like. The bursts go through one loop over a table, each on a parent of its
 * own, while smoke is tested apart because it does not stop. The last test compares materials
 * between systems and reads the pixels of one sprite.
 */
#include "content/kit/particles/particle_presets.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/engine_fixture.h"

namespace kit {
namespace {

using namespace engine;

class ParticlePresetsTest : public tests::EngineTest {};

struct Preset {
    // Also the name that the child object made by the function must carry.
    std::string name;
    std::function<ParticleSystem&(Object&)> add;
};

const Preset kBursts[] = {
    {"SparkleBurst", AddSparkleBurst},
    {"DustPuff", AddDustPuff},
    {"Leaves", AddLeaves},
    {"StoneChips", AddStoneChips},
    {"Splash", AddSplash},
    {"Confetti", AddConfetti},
    {"Hearts", AddHearts},
};

TEST_F(ParticlePresetsTest, BurstsPlayOnceOnTheirOwnChildAndThenAreGone) {
    for (const Preset& preset : kBursts) {
        SCOPED_TRACE(preset.name);
        Object& parent = NewObject("Thing", {3, 0, 0});
        ParticleSystem& system = preset.add(parent);
        EXPECT_EQ(system.object().name, preset.name);
        EXPECT_TRUE(system.object().IsWithin(parent));
        ASSERT_FALSE(system.bursts.empty());
        RunFrames(2);
        // Two frames in, no particle has had time to die, so the whole first burst is counted.
        EXPECT_EQ(system.ParticleCount(), system.bursts[0].count);
        // A particle sent out at the very end of the duration may live for the longest lifetime,
        // so their sum is the latest end; 0.2 is a margin.
        RunSeconds(system.duration + system.lifetime.max + 0.2);
        EXPECT_FALSE(system.IsAlive());
    }
}

TEST_F(ParticlePresetsTest, SmokeKeepsComing) {
    Object& chimney = NewObject("Chimney");
    ParticleSystem& smoke = AddSmoke(chimney);
    RunFrames(2);
    EXPECT_GT(smoke.ParticleCount(), 0) << "a chimney should not start cold";
    RunSeconds(20);
    EXPECT_TRUE(smoke.IsPlaying());
    EXPECT_GT(smoke.ParticleCount(), 3);
}

TEST_F(ParticlePresetsTest, ShapedSpritesAreSharedAndSoftEdged) {
    Object& a = NewObject("A");
    Object& b = NewObject("B");
    const auto& first = AddHearts(a).material;
    const auto& second = AddHearts(b).material;
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    // A single material shared by all presets would pass the check above, so another shape must
    // have a different one.
    EXPECT_NE(first, AddSparkleBurst(a).material);
    const auto texture = first->GetTexture("texture");
    ASSERT_TRUE(texture);
    // Opaque in the middle of the heart, clear in the corners, with part-covered pixels on the edge.
    const int size = texture->Width();
    EXPECT_GT(texture->GetPixel(size / 2, size / 2).a, 0.9f);
    EXPECT_LT(texture->GetPixel(1, size - 2).a, 0.1f);
    bool partial = false;
    // Walks the middle row from the left to the first pixel that is neither clear nor opaque. A
    // hard-edged sprite would jump from one to the other and have none.
    for (int x = 0; x < size && !partial; ++x) {
        const float alpha = texture->GetPixel(x, size / 2).a;
        partial = alpha > 0.1f && alpha < 0.9f;
    }
    EXPECT_TRUE(partial);
}

}  // namespace
}  // namespace kit
