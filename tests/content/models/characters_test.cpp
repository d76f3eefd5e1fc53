#include "content/models/characters.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "engine/animation/animator.h"
#include "tests/support/engine_fixture.h"

namespace models {
namespace {

using namespace engine;

class CharactersTest : public tests::EngineTest {};

TEST_F(CharactersTest, EachSkinIsNamedAfterItAndDiffersInShape) {
    std::set<std::string> shapes;
    for (int skin = 0; skin < kSkinCount; ++skin) {
        const CharacterLook look = SkinLook(skin);
        EXPECT_EQ(look.name, kSkinNames[skin]);
        // What shows in silhouette: hair, ears, hat, tail, head, build and what the look wears by default.
        shapes.insert(fmt::format("{} {} {} {} {} {} {} {} {} {} {}", static_cast<int>(look.hair),
                                  static_cast<int>(look.ears), static_cast<int>(look.hat), static_cast<int>(look.tail),
                                  look.robot, look.belly, look.outfit.hat, look.outfit.glasses, look.outfit.top,
                                  look.outfit.pants, look.outfit.shoes));
        const int triangles = CharacterModel(look).TriangleCount();
        std::printf("%s: %d triangles\n", look.name.c_str(), triangles);
        // A round head and face that shade softly, and still a small share of the 40,000 triangles a view may draw.
        EXPECT_LE(triangles, 1800) << look.name;
    }
    EXPECT_EQ(shapes.size(), static_cast<std::size_t>(kSkinCount));
}

TEST_F(CharactersTest, HoldsEveryToolHiddenInTheRightHandPointingForward) {
    Object& character = NewObject("Character");
    AddPlayerCharacter(character, 4);
    RunFrames(1);
    for (const char* name : rig::kTools) {
        Ref<Object> tool = character.Find(std::string("Body/ArmR/HandR/") + name);
        ASSERT_TRUE(tool) << name;
        EXPECT_FALSE(tool->IsActiveSelf()) << name;
        // Carried leaning forward, where the character faces.
        EXPECT_GT(Dot(tool->Up(), character.Forward()), 0.5f) << name;
    }
    for (int i = 0; i < 5; ++i) {
        std::printf("%s: %d triangles\n", rig::kTools[i], Tool(i).TriangleCount());
        EXPECT_LE(Tool(i).TriangleCount(), 200) << rig::kTools[i];
    }
}

// The game drives the player by these; each must lead somewhere and back to standing, raising its blow.
TEST_F(CharactersTest, EveryTriggerPlaysItsMoveAndReturnsToIdle) {
    struct Case {
        const char* trigger;
        const char* state;
        bool calls_back;
        // Work swings go on until "Interrupt".
        bool repeats = false;
    };
    const Case cases[] = {
        {"Mining", "Mining", true, true},
        {"CuttingTree", "CuttingTree", true, true},
        {"Catch", "Catch", true},
        {"Happy", "Happy", true},
        {"ShowButterfly", "ShowButterfly", false},
        {"Eat", "Eat", false},
        {"Jump", "Jump", false},
        {"Spin", "Spin", false},
        {"Dance", "Dance", false},
        {"WaveOnce", "kitten_wave_once", false},
        {"Clap", "kitten_clap", false},
        {"Dressup", "kitten_dress_up", false},
        {"Throw", "Throw", false},
    };
    Object& character = NewObject("Character");
    AddPlayerCharacter(character, 0);
    Animator& animator = *character.Get<Animator>();
    RunFrames(2);
    for (const Case& c : cases) {
        const int warned = log.Count("no receiver takes clip event 'Callback'");
        animator.SetTrigger(c.trigger);
        EXPECT_TRUE(RunUntil([&] { return animator.CurrentState() == c.state; }, 0.5)) << c.trigger;
        if (c.repeats) {
            RunSeconds(3);
            EXPECT_EQ(animator.CurrentState(), c.state) << c.trigger << " stopped swinging";
            EXPECT_GE(log.Count("no receiver takes clip event 'Callback'"), warned + 2) << c.trigger;
            animator.SetTrigger("Interrupt");
        }
        ASSERT_TRUE(RunUntil([&] { return animator.CurrentState() == "Idle"; }, 4)) << c.trigger;
        // With no receiver on the player, the event shows in the log as unheard.
        EXPECT_EQ(log.Count("no receiver takes clip event 'Callback'") > warned, c.calls_back) << c.trigger;
    }
}

TEST_F(CharactersTest, CarriesThenWalksWithTheItemUntilThrownOrDropped) {
    Object& character = NewObject("Character");
    AddPlayerCharacter(character, 1);
    Animator& animator = *character.Get<Animator>();
    RunFrames(2);
    animator.SetTrigger("Pickup");
    ASSERT_TRUE(RunUntil([&] { return animator.CurrentState() == "IdleWithItem"; }, 2));
    animator.SetFloat("Speed", 2);
    ASSERT_TRUE(RunUntil([&] { return animator.CurrentState() == "WalkWithItem"; }, 1));
    animator.SetTrigger("Interrupt");
    ASSERT_TRUE(RunUntil([&] { return animator.CurrentState() == "Walk"; }, 1));
    animator.SetFloat("Speed", 0);
    animator.SetTrigger("Pickup");
    ASSERT_TRUE(RunUntil([&] { return animator.CurrentState() == "IdleWithItem"; }, 2));
    animator.SetTrigger("Throw");
    ASSERT_TRUE(RunUntil([&] { return animator.CurrentState() == "Idle"; }, 2));
}

// The jet ski and the pony seat their rider, who leans into the turns the mount steers and jumps off at the end.
TEST_F(CharactersTest, RidesSeatedLeansIntoTurnsAndJumpsOff) {
    Object& character = NewObject("Character");
    AddPlayerCharacter(character, 2);
    Animator& animator = *character.Get<Animator>();
    const Object& body = *character.Find("Body");
    RunFrames(2);
    animator.SetTrigger("SitOnBike");
    ASSERT_TRUE(RunUntil([&] { return animator.CurrentState() == "SitOnBike"; }, 0.5));
    RunSeconds(0.3);
    EXPECT_LT(body.LocalPosition().y, rig::kBody.y - 0.08f) << "the rider stands on the seat";
    for (const auto& [angle, state] : {std::pair{1.f, "RideLeanLeft"}, {-1.f, "RideLeanRight"}, {0.f, "SitOnBike"}}) {
        animator.SetFloat("Angle", angle);
        EXPECT_TRUE(RunUntil([&] { return animator.CurrentState() == state; }, 0.5)) << angle;
    }
    animator.SetTrigger("QuickJump");
    EXPECT_TRUE(RunUntil([&] { return animator.CurrentState() == "Idle"; }, 2));
    EXPECT_FALSE(log.Has("has no")) << "the mounts drive a parameter the rider lacks";
}

// The podium and the gift box carry a character through the air: it hangs until told it has landed, then squashes.
TEST_F(CharactersTest, JumpHangsInTheAirAndSquashesOnLanding) {
    Object& character = NewObject("Character");
    AddPlayerCharacter(character, 3);
    Animator& animator = *character.Get<Animator>();
    Object& body = *character.Find("Body");
    RunFrames(2);
    animator.SetTrigger("JumpStart");
    RunSeconds(2);
    EXPECT_EQ(animator.CurrentState(), "InAir");
    animator.SetTrigger("JumpLand");
    float flattest = 1;
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames(1);
        flattest = std::min(flattest, body.LocalScale().y);
    }
    EXPECT_LT(flattest, 0.9f);
    ASSERT_TRUE(RunUntil([&] { return animator.CurrentState() == "Idle"; }, 2));
}

// Legwear must swing with the legs, or shoes would float beside the feet.
TEST_F(CharactersTest, LegwearSwingsWithTheLegs) {
    Object& character = NewObject("Character");
    CharacterLook look = SkinLook(4);
    look.outfit.shoes = 1;
    AddCharacter(character, look, PlayerGraphRef());
    Animator& animator = *character.Get<Animator>();
    animator.SetFloat("Speed", 2);
    float swing = 0, apart = 0;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        for (const char* side : {"L", "R"}) {
            const Object& leg = *character.Find(std::string("Body/Leg") + side);
            const Object& boot = *character.Find(std::string("Body/Shoes/Wellies/") + side);
            swing = std::max(swing, 1 - leg.Up().y);
            apart =
                std::max({apart, 1 - glm::dot(leg.Up(), boot.Up()), glm::distance(leg.Position(), boot.Position())});
        }
    }
    EXPECT_GT(swing, 0.05f);
    EXPECT_LT(apart, 1e-3f);
    EXPECT_FALSE(log.Has("is not there"));
}

}  // namespace
}  // namespace models
