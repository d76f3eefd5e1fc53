/*
 * Checks how the pieces placed in a house scene and a stored furniture record are merged, and how
 * choices are written back. A test first creates its pieces and, where needed, the record, because
 * FurnitureData::Init reads both when it fills the shared instance. The results are then read from
 * the instance's two name lists, the flags on each piece's CharModel and the text in SavedData.
 */
#include "game/world/home/furniture_data.h"

#include "engine/core/scenes.h"
#include "game/core/selection/char_model.h"
#include "game/world/home/furniture_item.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/game/support/game_fixture.h"

namespace tests {
namespace {

using game::CharModel;
using game::FurnitureData;
using game::FurnitureItem;
using Kestrune::SavedData;
using Names = std::vector<std::string>;

class FurnitureDataTest : public GameTest {
protected:
    FurnitureDataTest() { SetScene(game::SceneList::SCENE_INDEX::MAIN_HOUSE); }

    // The model carries the flags and the item the name that a record lists; m_CharModel joins
    // them. The model is returned so a test can see what Init did to its flags.
    CharModel& Piece(const std::string& name, bool selected, bool locked) {
        Object& object = NewObject(name);
        auto& model = object.Add<CharModel>();
        model.isSelected = selected;
        model.locked_with_ad = locked;
        auto& item = object.Add<FurnitureItem>();
        item.itemName = name;
        item.m_CharModel = &model;
        return model;
    }
};

TEST_F(FurnitureDataTest, AFirstVisitFreesThePiecesThatNeedNoAdAndWritesNothing) {
    Piece("Bed_0", true, false);
    Piece("Bed_1", false, false);
    CharModel& fancy = Piece("Bed_2", true, true);
    FurnitureData::Init();
    EXPECT_TRUE(FurnitureData::instance->IsFirstTimeLoad());
    EXPECT_EQ(FurnitureData::instance->unlockedFurnitures, (Names{"Bed_0", "Bed_1"}));
    // Bed_2 is selected in the scene but still needs an ad, so it enters neither list.
    EXPECT_EQ(FurnitureData::instance->selectedFurnitures, (Names{"Bed_0"}));
    EXPECT_TRUE(fancy.locked_with_ad);
    EXPECT_FALSE(SavedData::HasKey("FurnitureData"));
}

TEST_F(FurnitureDataTest, AStoredRecordUnlocksAndChoosesItsPiecesAndLeavesNewOnesAsTheSceneHasThem) {
    SavedData::SetJSON("FurnitureData", R"({"selectedFurnitures":["Bed_2"],"unlockedFurnitures":["Bed_0","Bed_2"]})");
    CharModel& first = Piece("Bed_0", true, false);
    CharModel& fancy = Piece("Bed_2", false, true);
    CharModel& added = Piece("Lamp_0", true, false);  // came after the record was written
    FurnitureData::Init();
    EXPECT_FALSE(FurnitureData::instance->IsFirstTimeLoad());
    // The record has Bed_0 as unlocked but not selected, which overrides the scene's selection.
    EXPECT_FALSE(first.isSelected);
    EXPECT_FALSE(fancy.locked_with_ad);
    EXPECT_TRUE(fancy.isSelected);
    EXPECT_TRUE(added.isSelected);
    EXPECT_FALSE(FurnitureData::instance->IsUnlocked(*added.object().Get<FurnitureItem>()));
}

// A stored text that is not a record of furniture must not lock or hide what the scene shows: it counts as none.
TEST_F(FurnitureDataTest, StoredTextThatIsNotARecordIsTreatedAsNone) {
    // The third and fourth texts each contain one well-formed list, yet Bed_1 must not appear in
    // the results: a record is taken whole or not at all.
    const char* bad[] = {
        "not json at all",
        "[\"Bed_1\"]",
        R"({"selectedFurnitures":5,"unlockedFurnitures":["Bed_1"]})",
        R"({"selectedFurnitures":["Bed_1"],"unlockedFurnitures":[7]})",
        "\"Bed_1\"",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        SavedData::SetJSON("FurnitureData", text);
        CharModel& piece = Piece("Bed_0", true, false);
        FurnitureData::Init();
        ASSERT_TRUE(FurnitureData::instance);
        EXPECT_TRUE(FurnitureData::instance->IsFirstTimeLoad());
        EXPECT_EQ(FurnitureData::instance->unlockedFurnitures, (Names{"Bed_0"}));
        EXPECT_EQ(FurnitureData::instance->selectedFurnitures, (Names{"Bed_0"}));
        // The next pass creates another Bed_0, so this one must be gone before Init looks at the
        // scene again.
        engine::DestroyNow(Ref<Object>(&piece.object()));
    }
}

TEST_F(FurnitureDataTest, ChoicesKeepEachNameOnceAndAreWrittenAtOnce) {
    // Bed_0 is stored twice as selected, so a single DeselectItem has to leave no copy behind.
    SavedData::SetJSON("FurnitureData", R"({"selectedFurnitures":["Bed_0","Bed_0"],"unlockedFurnitures":["Bed_0"]})");
    Piece("Bed_0", false, false);
    CharModel& other = Piece("Bed_1", false, false);
    FurnitureData::Init();
    FurnitureData& data = *FurnitureData::instance;
    const FurnitureItem& bed = *other.object().Get<FurnitureItem>();
    data.SetUnlocked(bed);
    data.SetUnlocked(bed);
    data.SetSelected(bed);
    data.DeselectItem(*Scenes::FindByName("Bed_0")->Get<FurnitureItem>());
    data.SaveFurniture();
    // Selected goes from Bed_0 twice to just Bed_1; unlocked gains Bed_1 once despite two calls.
    EXPECT_EQ(SavedData::GetJSON("FurnitureData"),
              R"({"selectedFurnitures":["Bed_1"],"unlockedFurnitures":["Bed_0","Bed_1"]})");
    RelaunchGame(game::SceneList::SCENE_INDEX::MAIN_HOUSE);
    EXPECT_EQ(SavedData::GetJSON("FurnitureData"),
              R"({"selectedFurnitures":["Bed_1"],"unlockedFurnitures":["Bed_0","Bed_1"]})")
        << "the choice was not on disk";
}

}  // namespace
}  // namespace tests
