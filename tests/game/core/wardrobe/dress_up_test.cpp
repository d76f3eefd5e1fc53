/*
 * Checks the record of owned and worn items and the component that shows them on a character's
 * model. A model has five containers, and an item is worn when its child there is active. The
 * component reads the record in its first frames, or enters the model's preset items if its
 * character has no entry yet, and SelectItem then changes the record and stores it as JSON. Models
 * share one loaded record, so the tests relaunch the game to have it read from the saved data
 * again.
 */
#include "game/core/wardrobe/player_dress_up.h"

#include "engine/platform/json_record.h"
#include "game/core/wardrobe/dress_up_data.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/game/support/game_fixture.h"

namespace tests {
namespace {

using game::DressUpData;
using game::PlayerDressUp;
using Kestrune::SavedData;
using Skin = game::Skin::CHARACTER_SKIN;
using Type = DressUpData::ItemType;

TEST(DressUpDataTest, AddsEachIndexOnceAndKeepsEachCharactersOwnOutfit) {
    DressUpData data;
    data.AddItem(Skin::BLUE, Type::HATS, 2, 0);
    data.AddItem(Skin::GIRL, Type::HATS, 2, 0);
    data.AddItem(Skin::GIRL, Type::HATS, 1, 0);
    data.AddItem(Skin::GIRL, Type::CHAR, 5, 0);  // only makes the entry
    // Both characters added hat 2, but the list of owned items is shared and keeps an index once,
    // in the order of adding. What is worn is kept per character: 2 for BLUE, 1 for GIRL.
    EXPECT_EQ(data.hats_unlocked, (std::vector<int>{2, 1}));
    EXPECT_EQ(data.GetCurrent(Skin::BLUE, Type::HATS), 2);
    EXPECT_EQ(data.GetCurrent(Skin::GIRL, Type::HATS), 1);
    EXPECT_EQ(data.GetCurrent(Skin::GIRL, Type::CHAR), 0);
    EXPECT_TRUE(data.ChechIfOwned(Type::HATS, 1));
    EXPECT_FALSE(data.ChechIfOwned(Type::GLASSES, 1));
    EXPECT_FALSE(data.ChechIfOwned(Type::CHAR, 5));
    EXPECT_FALSE(data.CheckIfThereIsCurrentData(Skin::ROBOT));
    // Asking for a character without an entry creates one filled with zeros. That is why the check
    // before this line must come first, and why three entries are counted below.
    EXPECT_EQ(data.GetCurrent(Skin::ROBOT, Type::SHOES), 0);
    EXPECT_TRUE(data.CheckIfThereIsCurrentData(Skin::ROBOT));
    ASSERT_EQ(data.current_items.size(), 3u);
    // Pins the names and order of the stored fields. The character is stored as its number, so
    // renumbering the enum would change whose outfit an entry is.
    EXPECT_EQ(
        engine::ToJsonText(data.current_items[0]),
        R"({"skin_name":1,"current_hat":2,"current_glasses":0,"current_top":0,"current_pants":0,"current_shoes":0})");
}

class PlayerDressUpTest : public GameTest {
protected:
    // A model with three items in each category, wearing the given index in each (-1 for none).
    PlayerDressUp& Model(Skin skin, std::array<int, 5> worn) {
        Object& model = NewObject(std::string(engine::EnumName(skin)));
        auto& dress_up = model.Add<PlayerDressUp>();
        dress_up.player_skin = skin;
        // The order must match that of the worn indexes: hats, glasses, tops, pants, shoes.
        Ref<Object>* containers[] = {&dress_up.hats_cont, &dress_up.glasses_cont, &dress_up.tops_cont,
                                     &dress_up.pants_cont, &dress_up.shoes_cont};
        for (int category = 0; category < 5; ++category) {
            Object& container = model.AddChild("Category" + std::to_string(category));
            *containers[category] = container;
            // An index of -1 equals none of 0 to 2, so all three items stay inactive.
            for (int index = 0; index < 3; ++index) container.AddChild("Item").SetActive(index == worn[category]);
        }
        return dress_up;
    }
    // Lists the indexes of the active items; an empty list means that nothing is worn in that
    // category.
    static std::vector<int> Shown(const Ref<Object>& container) {
        std::vector<int> shown;
        for (int i = 0; i < container->ChildCount(); ++i) {
            if (container->Child(i).IsActiveSelf()) shown.push_back(i);
        }
        return shown;
    }
    // Reads the stored text and not the record in memory, so it shows what a later run would load.
    static DressUpData Stored() {
        return engine::FromJsonText<DressUpData>(SavedData::GetJSON(DressUpData::SAVE_KEY)).value();
    }
};

TEST_F(PlayerDressUpTest, AFirstRunRecordsThePresetItemsAndStoresThemWithTheFirstChoice) {
    PlayerDressUp& ginger = Model(Skin::GINGER, {1, -1, 0, 2, 0});
    RunFrames();
    // The presets are in the record by now, but nothing is stored until an item is chosen.
    EXPECT_FALSE(SavedData::HasKey(DressUpData::SAVE_KEY));
    const game::DressUpCurrentData& worn = ginger.GetData().GetCurrentData(Skin::GINGER);
    EXPECT_EQ(worn.current_hat, 1);
    EXPECT_EQ(worn.current_glasses, -1);
    EXPECT_EQ(ginger.GetData().pants_unlocked, (std::vector<int>{2}));

    ginger.SelectItem(Type::GLASSES, 2, 0);
    EXPECT_EQ(Shown(ginger.glasses_cont), (std::vector<int>{2}));
    const DressUpData stored = Stored();
    // Wearing no glasses was recorded as the item -1, so the chosen 2 comes second in the list.
    EXPECT_EQ(stored.glasses_unlocked, (std::vector<int>{-1, 2}));
    EXPECT_EQ(stored.current_items.at(0).current_glasses, 2);
    // The whole record is stored, so the preset hat goes along with the chosen glasses.
    EXPECT_EQ(stored.current_items.at(0).current_hat, 1);
}

TEST_F(PlayerDressUpTest, ModelsOfASceneShareOneRecordAndANewCharacterKeepsItsOwnPresets) {
    PlayerDressUp& ginger = Model(Skin::GINGER, {0, 0, 0, 0, 0});
    RunFrames();
    ginger.SelectItem(Type::HATS, 2, 0);
    PlayerDressUp& robot = Model(Skin::ROBOT, {1, -1, 1, 1, 1});
    RunFrames();
    EXPECT_TRUE(robot.GetData().ChechIfOwned(Type::HATS, 2)) << "owned items are shared by all characters";
    // Ginger's choice of hat 2 must not reach the robot, which keeps its preset hat 1.
    EXPECT_EQ(Shown(robot.hats_cont), (std::vector<int>{1}));
    robot.SelectItem(Type::SHOES, 2, 0);
    const DressUpData stored = Stored();
    ASSERT_EQ(stored.current_items.size(), 2u);
    EXPECT_EQ(stored.current_items[0].current_hat, 2);
    EXPECT_EQ(stored.current_items[1].current_hat, 1);
    EXPECT_EQ(stored.current_items[1].current_shoes, 2);
}

TEST_F(PlayerDressUpTest, TheNextSceneShowsOnlyTheSavedOutfitAndANoneItemShowsNothing) {
    PlayerDressUp& first = Model(Skin::DARK, {-1, 0, 0, 0, 0});
    RunFrames();
    first.SelectItem(Type::TOPS, 1, 0);
    RelaunchGame();
    // The presets differ from the saved outfit in hats, glasses and tops, so a preset left active
    // would show up below.
    PlayerDressUp& again = Model(Skin::DARK, {0, 1, 2, 0, 0});
    RunFrames();
    EXPECT_EQ(Shown(again.hats_cont), std::vector<int>{}) << "no hat was recorded";
    EXPECT_FALSE(log.Has(PlayerDressUp::NO_ITEM_LOG)) << "wearing no hat is not an index error";
    EXPECT_EQ(Shown(again.glasses_cont), (std::vector<int>{0}));
    EXPECT_EQ(Shown(again.tops_cont), (std::vector<int>{1}));

    SetScene(game::SceneList::SCENE_INDEX::CHARACTER_SELECTION);
    PlayerDressUp& wardrobe_model = Model(Skin::DARK, {2, 1, 2, 0, 0});
    RunFrames();
    EXPECT_EQ(Shown(wardrobe_model.tops_cont), (std::vector<int>{1})) << "the preset top was not replaced";
    EXPECT_EQ(Shown(wardrobe_model.glasses_cont), (std::vector<int>{0}));
}

TEST_F(PlayerDressUpTest, ADamagedSavesIndexShowsNothingInItsCategoryAndIsLogged) {
    DressUpData damaged;
    // There are three items in a category, so 7 lies past the end, and -5 is below the -1 that
    // means none. The fields not named here are 0, a valid item that must replace the preset 1.
    damaged.GetCurrentData(Skin::BLUE) = {.skin_name = Skin::BLUE, .current_hat = 7, .current_glasses = -5};
    SavedData::SetJSON(DressUpData::SAVE_KEY, engine::ToJsonText(damaged));
    PlayerDressUp& blue = Model(Skin::BLUE, {1, 1, 1, 1, 1});
    RunFrames();
    EXPECT_EQ(Shown(blue.hats_cont), std::vector<int>{});
    EXPECT_EQ(Shown(blue.glasses_cont), std::vector<int>{});
    EXPECT_EQ(Shown(blue.tops_cont), (std::vector<int>{0}));
    // One message for the hat and one for the glasses; the valid categories add none.
    EXPECT_EQ(log.Count(PlayerDressUp::NO_ITEM_LOG), 2);
}

TEST_F(PlayerDressUpTest, ChoosingAgainDuringThePopChangesTheRecordButSavesOnlyAfterIt) {
    PlayerDressUp& ginger = Model(Skin::GINGER, {0, 0, 0, 0, 0});
    ginger.object().SetPosition({1, 0, 2});
    RunFrames();
    ginger.SelectItem(Type::HATS, 1, 0);
    Object& hat = ginger.hats_cont->Child(1);
    EXPECT_EQ(hat.LocalScale(), Vec3(0)) << "the pop starts from nothing";
    // The first choice has already saved. Removing the key makes a second save visible.
    SavedData::DeleteKey(DressUpData::SAVE_KEY);
    ginger.SelectItem(Type::HATS, 1, 0);
    EXPECT_FALSE(SavedData::HasKey(DressUpData::SAVE_KEY));
    // Seventy frames are a little over a second, enough for the pop to finish at full size.
    RunFrames(70);
    EXPECT_EQ(hat.LocalScale(), Vec3(1));
    ginger.SelectItem(Type::HATS, 1, 0);
    EXPECT_TRUE(SavedData::HasKey(DressUpData::SAVE_KEY)) << "a finished pop lets the same hat pop and save again";
}

}  // namespace
}  // namespace tests
