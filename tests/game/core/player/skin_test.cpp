/*
 * Loads characters through Skin::LoadSkin and checks that each is complete enough for the game to
 * drive: controller, tools, throw target and an animator with the expected triggers, states and
 * face layer. It also covers how the saved choice takes the place of DARK, and that two equal
 * characters do not blink together. The game reaches animator parts by name, so a renamed trigger
 * or state shows up here.
 */
#include "game/core/player/skin.h"

#include <set>

#include "engine/animation/animator.h"
#include "engine/core/templates.h"
#include "game/core/player/player_controller.h"
#include "game/core/player/player_tool_manager.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/game/support/game_fixture.h"

namespace tests {
namespace {

using game::Skin;
using CharacterSkin = Skin::CHARACTER_SKIN;

class SkinTest : public GameTest {};

TEST_F(SkinTest, EveryCharacterIsAWholePlayerWithTheAnimatorTheGameDrives) {
    std::set<std::string> loaded;
    for (const CharacterSkin skin :
         {CharacterSkin::GINGER, CharacterSkin::BLUE, CharacterSkin::DARK, CharacterSkin::CATTICORN, CharacterSkin::BOY,
          CharacterSkin::WALDO, CharacterSkin::POPPY, CharacterSkin::GIRL, CharacterSkin::ROBOT}) {
        SCOPED_TRACE(EnumName(skin));
        const Ref<Object> character = Skin::LoadSkin(skin, false);
        ASSERT_TRUE(character);
        EXPECT_EQ(character->Get<Skin>()->ReturnSkin(), skin);
        // Names are gathered in a set, so two skins that load the same character leave fewer than
        // nine entries at the end.
        loaded.insert(character->name);
        ASSERT_TRUE(character->Get<game::PlayerController>());
        const Ref<game::PlayerToolManager> tools = character->Get<game::PlayerToolManager>();
        // Asserted before the next line reaches through the rod, which would otherwise be followed
        // while null.
        ASSERT_TRUE(tools && tools->m_axe && tools->m_pickaxe && tools->m_net && tools->m_tennisRacket &&
                    tools->m_fishing_rod);
        EXPECT_GT(tools->m_fishing_rod->ChildCount(), 0) << "the rod's first child is its float";
        EXPECT_TRUE(character->Find("ShootTarget"));
        const Ref<Animator> animator = character->Get<Animator>();
        ASSERT_TRUE(animator);
        for (const char* trigger :
             {"Interrupt", "Mining", "CuttingTree", "Pickup", "Throw", "Catch", "ShowButterfly", "Happy", "Eat"}) {
            EXPECT_TRUE(animator->HasParameter(trigger)) << trigger;
        }
        EXPECT_TRUE(animator->HasParameter("Speed"));
        EXPECT_TRUE(animator->HasState("Walk") && animator->HasState("WalkWithItem"));
        // A negative index means that there is no such layer, so this comes before the index is
        // used to look for Blink.
        EXPECT_GE(animator->LayerIndex("Face"), 0);
        EXPECT_TRUE(animator->HasState("Blink", animator->LayerIndex("Face")));
    }
    EXPECT_EQ(loaded.size(), 9u);
}

TEST_F(SkinTest, DarkStandsForTheSavedChoiceOnlyWhenAsked) {
    Kestrune::SavedData::SetString("CharcaterName", "POPPY");
    EXPECT_EQ(Skin::LoadSkin(CharacterSkin::DARK, true)->Get<Skin>()->ReturnSkin(), CharacterSkin::POPPY);
    EXPECT_EQ(Skin::LoadSkin(CharacterSkin::DARK, false)->Get<Skin>()->ReturnSkin(), CharacterSkin::DARK);
    Kestrune::SavedData::SetString("CharcaterName", "NOBODY");
    // A stored name that matches no character gives an empty reference, not a default character,
    // so the caller has to check the result.
    EXPECT_FALSE(Skin::LoadSkin(CharacterSkin::DARK, true));
}

TEST_F(SkinTest, CharactersSideBySideBlinkOutOfStep) {
    // Same skin, loaded one right after the other: without an offset of its own for each, both
    // faces would be at the same point of the blink.
    const Ref<Object> first = Skin::LoadSkin(CharacterSkin::GIRL, false);
    const Ref<Object> second = Skin::LoadSkin(CharacterSkin::GIRL, false);
    RunFrames(1);
    const auto face_time = [](const Ref<Object>& character) {
        const Ref<Animator> animator = character->Get<Animator>();
        return animator->NormalisedTime(animator->LayerIndex("Face"));
    };
    // The first face is confirmed to be in Blink, so that the time compared next is a blink time
    // and not that of some other state.
    EXPECT_EQ(first->Get<Animator>()->CurrentState(first->Get<Animator>()->LayerIndex("Face")), "Blink");
    EXPECT_NE(face_time(first), face_time(second));
}

}  // namespace
}  // namespace tests
