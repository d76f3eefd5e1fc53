#include "game/minigames/tennis/tennis.h"

#include "sdk/core/saved_data/saved_data.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

class TennisLadderStep : public EngineTest {};

// The saved step picks the opponent from a list: a damaged store must not index past it.
TEST_F(TennisLadderStep, StaysOnTheLadder) {
    Kestrune::SavedData::Init();
    const struct {
        int saved, opponents, expected;
    } cases[] = {{0, 6, 0}, {5, 6, 5}, {6, 6, 5}, {99, 6, 5}, {-3, 6, 0}, {4, 2, 1}, {2, 0, 0}};
    for (const auto& c : cases) {
        Kestrune::SavedData::SetInt("CurrentPlaceTennis", c.saved);
        EXPECT_EQ(game::Tennis::LadderStep(c.opponents), c.expected) << c.saved << " of " << c.opponents;
    }
}

}  // namespace
}  // namespace tests
