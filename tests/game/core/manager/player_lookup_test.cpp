// The manager's player lookup remembers a miss only while the hierarchy stays as it was.

#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "tests/game/support/game_fixture.h"

namespace tests {
namespace {

using game::GameManager;
using game::PlayerController;

using PlayerLookupTest = GameTest;

TEST_F(PlayerLookupTest, APlayerThatTurnsUpAfterAMissIsFound) {
    Object& holder = NewObject("Holder");
    EXPECT_FALSE(GameManager::ReturnPlayerRefrence());
    EXPECT_FALSE(GameManager::ReturnPlayerRefrence());

    // Added to an object that was already there.
    PlayerController& added = holder.Add<PlayerController>();
    EXPECT_EQ(GameManager::ReturnPlayerRefrence().get(), &added);
    DestroyNow(&holder);
    EXPECT_FALSE(GameManager::ReturnPlayerRefrence());

    // Made inactive, then shown.
    Object& hidden = NewObject("Player");
    hidden.SetActive(false);
    PlayerController& player = hidden.Add<PlayerController>();
    EXPECT_FALSE(GameManager::ReturnPlayerRefrence());
    hidden.SetActive(true);
    EXPECT_EQ(GameManager::ReturnPlayerRefrence().get(), &player);
}

}  // namespace
}  // namespace tests
