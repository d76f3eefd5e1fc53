/*
 * Adds pets to a scene and drives their animators through floats and triggers, as a game would,
 * then reads back the state name and the height scale of the "Body" part. Frames have to run
 * between setting a parameter and reading its effect, so state changes are waited for with a limit
 * instead of being expected at once.
 */
#include "content/models/pets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/animation/animator.h"
#include "tests/support/engine_fixture.h"

namespace models {
namespace {

using namespace engine;

class PetsTest : public tests::EngineTest {};

TEST_F(PetsTest, EveryPetKeepsItsBudgetAndHasEveryPartTheClipsMove) {
    // Pet types count from 1 but kPetNames from 0, hence the type - 1 below.
    for (int type = 1; type <= kPetCount; ++type) {
        const int triangles = PetModel(type).TriangleCount();
        std::printf("%s: %d triangles\n", std::string(kPetNames[type - 1]).c_str(), triangles);
        // Round enough to shade softly, and still a small share of the 40,000 triangles a view may draw.
        EXPECT_LE(triangles, 1500) << kPetNames[type - 1];
        Object& pet = NewObject(std::string(kPetNames[type - 1]));
        AddPet(pet, type);
    }
    // The pets are all still in the scene here, so one look at the log after these frames covers
    // every type.
    RunFrames(2);
    EXPECT_FALSE(log.Has("is not there"));
}

TEST_F(PetsTest, BreathesStandingWalksWithSpeedAndHops) {
    Object& pet = NewObject("Pet");
    AddPet(pet, 5);
    Animator& animator = *pet.Get<Animator>();
    Object& body = *pet.Find("Body");
    // Starting values lie outside the expected scales, so the first frame replaces both.
    float low = 2, high = 0;
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames(1);
        low = std::min(low, body.LocalScale().y);
        high = std::max(high, body.LocalScale().y);
    }
    EXPECT_EQ(animator.CurrentState(), "Idle");
    // Breathing is measured as a range: a scale moving between 0.99 and 1.02 spans 0.03 and
    // passes, while a still body gives 0.
    EXPECT_GT(high - low, 0.02f);

    animator.SetFloat("Speed", 3);
    ASSERT_TRUE(RunUntil([&] { return animator.CurrentState() == "Walk"; }, 1));
    animator.SetFloat("Speed", 0);
    ASSERT_TRUE(RunUntil([&] { return animator.CurrentState() == "Idle"; }, 1));
    animator.SetTrigger("Jump");
    ASSERT_TRUE(RunUntil([&] { return animator.CurrentState() == "Jump"; }, 0.5));
    // Nothing is set to end the hop, so Jump has to return to Idle by itself.
    ASSERT_TRUE(RunUntil([&] { return animator.CurrentState() == "Idle"; }, 2));
}

// The podium lifts the pet itself: the pet springs, waits in the air for as long as it takes, and squashes on landing.
TEST_F(PetsTest, PodiumJumpHangsUntilLandingThenSquashes) {
    for (int type : {1, 9, 11}) {
        Object& pet = NewObject("Pet");
        AddPet(pet, type);
        Animator& animator = *pet.Get<Animator>();
        Object& body = *pet.Find("Body");
        RunFrames(2);
        animator.SetTrigger("JumpStart");
        // JumpLand is held back for the whole wait, so InAir must last until it is told to end.
        RunSeconds(3);
        EXPECT_EQ(animator.CurrentState(), "InAir") << type;
        EXPECT_GT(body.LocalScale().y, 1.02f) << type;
        animator.SetTrigger("JumpLand");
        float flattest = 2;
        // The squash is brief, so the lowest scale over 20 frames is kept rather than one sampled
        // at a guessed moment.
        for (int frame = 0; frame < 20; ++frame) {
            RunFrames(1);
            flattest = std::min(flattest, body.LocalScale().y);
        }
        EXPECT_LT(flattest, 0.85f) << type;
        ASSERT_TRUE(RunUntil([&] { return animator.CurrentState() == "Idle"; }, 2)) << type;
        Destroy(pet);
    }
}

}  // namespace
}  // namespace models
