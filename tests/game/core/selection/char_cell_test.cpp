#include "game/core/selection/char_cell.h"

#include "game/core/player/skin.h"
#include "game/core/selection/char_model.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/game/support/game_fixture.h"

namespace tests {
namespace {

using game::CharCell;
using Kestrune::SavedData;

class CharCellTest : public GameTest {
protected:
    // The wardrobe's cell of an ad-locked character, filled with the character's stored unlock value.
    CharCell& CellOf(std::string_view stored) {
        SetScene(game::SceneList::SCENE_INDEX::CHARACTER_SELECTION);
        SavedData::SetString("BLUE_char_unlocked", std::string(stored));
        Object& entry = NewObject("Blue");
        entry.Add<game::Skin>().m_skin = game::Skin::CHARACTER_SKIN::BLUE;
        auto& model = entry.Add<game::CharModel>();
        model.locked_with_ad = true;
        Object& cell_object = NewObject("Cell_BLUE");
        auto& cell = cell_object.Add<CharCell>();
        cell.locked_icon = cell_object.AddChild("Padlock");
        cell.locked_icon->SetActive(false);
        cell.Init(model, nullptr);
        return cell;
    }
};

TEST_F(CharCellTest, TheWardrobePadlocksOnlyACharacterNotYetUnlocked) {
    struct Case {
        const char* stored;
        bool padlocked;
    };
    // 1: an ad watched or chosen here; 2: its present opened in the gift picker; anything else is not an unlock.
    for (const Case c : {Case{"0", true}, {"1", false}, {"2", false}, {"7", true}, {"-1", true}, {"yes", true}}) {
        CharCell& cell = CellOf(c.stored);
        EXPECT_EQ(cell.state == CharCell::CELL_STATE::LOCKED, c.padlocked) << c.stored;
        EXPECT_EQ(cell.locked_icon->IsActiveSelf(), c.padlocked) << c.stored;
    }
}

}  // namespace
}  // namespace tests
