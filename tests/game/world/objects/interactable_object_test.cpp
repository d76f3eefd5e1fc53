#include "game/world/objects/interactable_object.h"

#include <algorithm>

#include "tests/game/support/game_fixture.h"

namespace tests {
namespace {

using game::InteractableObject;

class InteractableObjectTest : public GameTest {};

// The list is searched once when read, not at every start: it must still hold every started one, inactive ones and
// those made later included, and drop the destroyed.
TEST_F(InteractableObjectTest, TheListHoldsEveryInteractableOfTheSceneWhenRead) {
    const auto holds = [](const InteractableObject& wanted) {
        const auto& all = InteractableObject::ReturnAllInteractables();
        return std::any_of(all.begin(), all.end(), [&](const auto& ref) { return ref.get() == &wanted; });
    };
    auto& first = NewObject("First").Add<InteractableObject>();
    auto& second = NewObject("Second").Add<InteractableObject>();
    RunFrames(1);
    EXPECT_TRUE(holds(first));
    EXPECT_TRUE(holds(second));

    second.object().SetActive(false);
    Object& later = NewObject("Later");
    auto& third = later.Add<InteractableObject>();
    RunFrames(1);
    EXPECT_TRUE(holds(second));
    EXPECT_TRUE(holds(third));

    const std::size_t before = InteractableObject::ReturnAllInteractables().size();
    engine::DestroyNow(&first.object());
    InteractableObject::RefreshInteractableObjects();
    EXPECT_EQ(InteractableObject::ReturnAllInteractables().size(), before - 1);
}

}  // namespace
}  // namespace tests
