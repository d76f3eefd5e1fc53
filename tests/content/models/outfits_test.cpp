/*
 * Builds wardrobe items on their own and whole dressed characters, then checks the triangle count
 * of the first and which items are switched on in the second. Both tests address an item by a
 * category from 0 to 4 and an index below kItemsPerCategory.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "content/models/characters.h"
#include "tests/support/engine_fixture.h"

namespace models {
namespace {

using namespace engine;

class OutfitsTest : public tests::EngineTest {};

TEST_F(OutfitsTest, EveryItemKeepsItsBudgetOnEveryBuild) {
    for (int category = 0; category < 5; ++category) {
        for (int index = 0; index < kItemsPerCategory; ++index) {
            for (float belly : {1.f, 1.3f}) {
                const kit::Model& item = WardrobeItem(category, index, belly);
                // The counts are printed for the plain build only, so an item is listed once
                // though both builds are checked.
                if (belly == 1) std::printf("%s: %d triangles\n", item.name().c_str(), item.TriangleCount());
                EXPECT_GT(item.TriangleCount(), 0) << item.name();
                EXPECT_LE(item.TriangleCount(), 200) << item.name();
            }
        }
    }
}

// The wardrobe finds an item by its place in its container, and records what the model shows first as the default.
TEST_F(OutfitsTest, EachCharacterHasFourItemsPerCategoryShowingOnlyItsOwnOutfit) {
    for (int skin = 0; skin < kSkinCount; ++skin) {
        Object& character = NewObject(std::string(kSkinNames[skin]));
        AddPlayerCharacter(character, skin);
        const Outfit outfit = SkinLook(skin).outfit;
        // Must stay in the order of rig::kWardrobe, because the same category number indexes both.
        const int worn[] = {outfit.hat, outfit.glasses, outfit.top, outfit.pants, outfit.shoes};
        for (int category = 0; category < 5; ++category) {
            const Object& container = *character.Find(rig::kWardrobe[category]);
            // Asserted, not just expected, since the loop below asks for children up to this
            // count.
            ASSERT_EQ(container.ChildCount(), kItemsPerCategory) << rig::kWardrobe[category];
            for (int index = 0; index < kItemsPerCategory; ++index) {
                // With a worn hat of 2, child 2 must be active and the other hats inactive.
                EXPECT_EQ(container.Child(index).IsActiveSelf(), worn[category] == index)
                    << kSkinNames[skin] << " " << rig::kWardrobe[category] << " " << index;
            }
        }
    }
}

}  // namespace
}  // namespace models
