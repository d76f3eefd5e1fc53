/*
 * Builds the Pip character, checks that its parts can be found by path, then drives its animator
 * through parameters and triggers over simulated frames and reads the outcome from states, step
 * counts and eye scale.
 */
#include "content/models/character_rig.h"

#include <gtest/gtest.h>

#include "content/kit/particles/footsteps.h"
#include "engine/animation/animator.h"
#include "tests/support/engine_fixture.h"

namespace models {
namespace {

using namespace engine;

class CharacterRigTest : public tests::EngineTest {};

TEST_F(CharacterRigTest, HasEveryPartTheClipsAddress) {
    Object& pip = NewObject("Pip");
    AddCharacter(pip, Pip());
    // Paths run from the character's root down, so renaming or reparenting a part fails here.
    for (const char* path : {"Body", "Body/Head", "Body/Head/Eyes", "Body/ArmL", "Body/ArmR", "Body/ArmR/HandR",
                             "Body/LegL", "Body/LegR"}) {
        EXPECT_TRUE(pip.Find(path)) << path;
    }
}

TEST_F(CharacterRigTest, WalksWhenSpeedRisesAndBlinks) {
    Object& pip = NewObject("Pip");
    AddCharacter(pip, Pip());
    Animator& animator = *pip.Get<Animator>();
    const int face = animator.LayerIndex("Face");
    ASSERT_GE(face, 0);
    RunFrames(2);
    EXPECT_EQ(animator.CurrentState(), "Idle");

    animator.SetFloat("Speed", 1.5f);
    RunFrames(2);
    // Two frames in, the change may still be blending, so Walk counts as current or next.
    EXPECT_TRUE(animator.CurrentState() == "Walk" || animator.NextState() == "Walk");
    RunSeconds(0.5);
    EXPECT_EQ(animator.CurrentState(), "Walk");
    // Each footfall is answered with dust.
    const kit::Footsteps& steps = *pip.Get<kit::Footsteps>();
    EXPECT_GE(steps.Steps(), 1);
    // A clip event nobody takes is logged with these words.
    EXPECT_EQ(log.Count("no receiver"), 0);
    animator.SetFloat("Speed", 0);
    RunSeconds(0.5);
    EXPECT_EQ(animator.CurrentState(), "Idle");

    // Blinks on its own within a few seconds, squashing the eyes and opening them again.
    Object& eyes = *pip.Find("Body/Head/Eyes");
    // Keeps the lowest height over 300 frames, as a single sample could miss a short blink.
    float least = 1;
    for (int frame = 0; frame < 60 * 5; ++frame) {
        RunFrames(1);
        least = std::min(least, eyes.LocalScale().y);
    }
    EXPECT_LT(least, 0.4f);
    // And at once when asked.
    RunSeconds(0.3);
    animator.SetTrigger("Blink");
    bool shut = false;
    // Stops at the first frame below half height; eight frames without one fail.
    for (int frame = 0; frame < 8 && !shut; ++frame) {
        RunFrames(1);
        shut = eyes.LocalScale().y < 0.5f;
    }
    EXPECT_TRUE(shut);
    RunSeconds(0.4);
    EXPECT_NEAR(eyes.LocalScale().y, 1, 0.05f);
}

}  // namespace
}  // namespace models
