// The races' finish board marks the player's row with the player's name, keeping the row's place mark.

#include "engine/core/scenes.h"
#include "engine/ui/text.h"
#include "game/minigames/checkpoint_race/race_manager.h"
#include "game/minigames/race/new_race_manager.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

using RaceFinishBoardTest = EngineTest;

// Each place from 1 to 4 is written into the place text, and the row at index place - 1 is
// expected to carry the mark: place 2 reads child 1 and compares it with the silver entry. The
// row's old name is put back after each pass, so one place's mark doesn't linger into the next.
TEST_F(RaceFinishBoardTest, ThePlayersRowSaysYouAfterItsPlaceMark) {
    Relaunch(Scenes::IndexOf("RaceMinigame"));
    RunFrames(3);
    game::NewRaceManager* race = game::NewRaceManager::itself.get();
    ASSERT_TRUE(race && race->scoreboard && race->place_text);
    const char* const marked[] = {"🥇  You", "🥈  You", "🥉  You", "🏁  You"};
    for (int place = 1; place <= 4; ++place) {
        Object& row = race->scoreboard->Child(place - 1);
        Text& name = *row.Child(1).Get<Text>();
        const std::string was = name.GetText();
        race->place_text->SetText(std::to_string(place));
        game::MarkThePlayersRow(race->scoreboard, race->place_text, race->score_color);
        EXPECT_EQ(name.GetText(), marked[place - 1]);
        name.SetText(was);
    }
}

}  // namespace
}  // namespace tests
