/*
 * Checks the rules behind rocks, the record of collected kinds and the photo album. The rock tests
 * call static functions and need no scene, while the collection and album fixtures build on
 * EngineTest and work with state that outlives a single object: saved data, photo files on disk
 * and a static pointer. Each of those fixtures prepares that state before its tests run, and the
 * results are read back from the saved text or the files as well as from memory.
 */
#include <set>

#include "engine/platform/files.h"
#include "engine/platform/image.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/hud/ui_system.h"
#include "game/world/collection/collection_manager.h"
#include "game/world/nature/rock.h"
#include "game/world/photo/album.h"
#include "game/world/photo/photo_mode.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

using game::CollectionManager;
using game::Rock;
using Kind = CollectionManager::COLLECTION_OBJECT_TYPE;

TEST(RockStages, ThreeStagesOverSixHits) {
    // Indexed by hit - 1, so the table needs an entry for each point of MAX_HEALTH; a higher
    // maximum would read past its end.
    const int expected[] = {0, 1, 1, 1, 2, 2};  // after hits 1..6
    for (int hit = 1; hit <= Rock::MAX_HEALTH; ++hit) {
        EXPECT_EQ(Rock::StageForHealth(Rock::MAX_HEALTH - hit, 3), expected[hit - 1]) << "hit " << hit;
    }
    EXPECT_EQ(Rock::StageForHealth(-1, 3), 2) << "a car's blow stays on the last stage";
    EXPECT_EQ(Rock::StageForHealth(3, 0), 0) << "a rock without stages";
}

TEST(RockLoot, RandomIsTwoOrThreeAndCustomIsExact) {
    // Comparing the whole set checks both sides: no draw falls outside 2 and 3, and both turn up
    // within 200 draws.
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Rock::LootCount(0));
    EXPECT_EQ(seen, (std::set<int>{2, 3}));
    EXPECT_EQ(Rock::LootCount(5), 5);
}

class CollectionRecordTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Kestrune::SavedData::Init();
        // The pointer is static and outlives a test; cleared, it makes Init load from the saved
        // data instead of keeping the list of the test before.
        CollectionManager::itself = nullptr;
    }
};

TEST_F(CollectionRecordTest, NewKindsAreSavedAtOnceAndKnownOnesChangeNothing) {
    CollectionManager::Init();
    // Starts as the opposite of the expected answer, so the call has to write it.
    bool known = true;
    CollectionManager::AddCollectionObject({Kind::Butterfly, "Sunny", 0, 1}, known);
    EXPECT_FALSE(known);
    CollectionManager::AddCollectionObject({Kind::Fish, "Carp", 0, 3}, known);
    EXPECT_FALSE(known) << "the same index of another type is another kind";
    CollectionManager::AddCollectionObject({Kind::Butterfly, "Sunny again", 0, 2}, known);
    EXPECT_TRUE(known);
    EXPECT_EQ(Kestrune::SavedData::GetJSON("Collection"),
              R"({"m_collectionObjects":[{"objectType":0,"name":"Sunny","index":0,"weight":1},)"
              R"({"objectType":1,"name":"Carp","index":0,"weight":3}]})");

    // A new run reads it back; a loaded one is kept.
    CollectionManager::itself = nullptr;
    CollectionManager::Init();
    ASSERT_EQ(CollectionManager::itself->m_collectionObjects.size(), 2u);
    // The empty name and the weight 0 do not matter: type and index alone decide.
    EXPECT_TRUE(CollectionManager::CheckIfUnlockedType({Kind::Fish, "", 0, 0}));
    // Emptied in memory without saving: an Init that loaded again would bring the two entries
    // back.
    CollectionManager::itself->m_collectionObjects.clear();
    CollectionManager::Init();
    EXPECT_TRUE(CollectionManager::itself->m_collectionObjects.empty());
}

// Slots 0 and 2 hold photos; the album's close button also leaves photo mode, so the player can walk on.
class AlbumTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Bitmap picture{.width = 4, .height = 3, .rgba = std::vector<std::uint8_t>(4 * 3 * 4, 200)};
        for (const int slot : {0, 2}) {
            ASSERT_TRUE(engine::Files::WriteBytes(game::Album::PhotoPath(slot), *engine::EncodeJpeg(picture)));
        }
        Object& root = NewObject("Photo");
        photo = &root.Add<game::PhotoMode>();
        Object& albumObject = NewObject("Album");
        album = &albumObject.Add<game::Album>();
        for (int slot = 0; slot < game::Album::SLOT_COUNT; ++slot) {
            Object& button = albumObject.AddChild("Slot");
            button.Add<engine::RawImage>();
            album->m_photosButtons.push_back(&button.Add<engine::Button>());
            button.AddChild("photoEmpty");
            button.AddChild("Delete").Add<engine::Button>();
        }
        album->m_closeButton = &albumObject.AddChild("Close").Add<engine::Button>();
        album->m_albumToggleButton = &albumObject.AddChild("Toggle").Add<engine::Button>();
        album->m_album = &albumObject.AddChild("Panel");
        // The slots, buttons and panel are all in place before these frames run, so the album
        // starts with complete references.
        RunFrames(2);
    }
    Ref<game::PhotoMode> photo;
    Ref<game::Album> album;
};

TEST_F(AlbumTest, TheNextPhotoGoesToTheFirstEmptySlotAndADeleteFreesItsFile) {
    EXPECT_TRUE(album->IsSlotFull(0));
    EXPECT_FALSE(album->IsSlotFull(1));
    EXPECT_EQ(album->FindFreeSlot(), 1);
    album->ClearPhoto(2);
    EXPECT_FALSE(engine::Files::Exists(game::Album::PhotoPath(2)));
    EXPECT_FALSE(album->IsSlotFull(2));
    album->ClearPhoto(2);  // gone already: nothing happens
    EXPECT_TRUE(album->IsSlotFull(0));
}

TEST_F(AlbumTest, ClosingTheAlbumLeavesPhotoMode) {
    photo->SetPhotoModeActive(true);
    album->SetAlbumActive(true);
    EXPECT_EQ(game::PhotoMode::ReturnState(), game::PhotoMode::PHOTO_MODE_STATE::ALBUM);
    album->m_closeButton->on_click.Invoke();
    EXPECT_EQ(game::PhotoMode::ReturnState(), game::PhotoMode::PHOTO_MODE_STATE::DISABLED);
    EXPECT_NE(game::UISystem::currentMenuState, game::UISystem::MENU_STATE::PHOTO_MODE);
}

TEST(AlbumReset, ClearAllPhotosDeletesTheNineFiles) {
    TempFolder folder;
    engine::Files::SetDataFolder(folder.path());
    // Plain text will do, since clearing goes by path and does not need a readable picture; no
    // Album exists here either, as ClearAllPhotos is static.
    for (int slot = 0; slot < game::Album::SLOT_COUNT; ++slot)
        engine::Files::WriteText(game::Album::PhotoPath(slot), "x");
    game::Album::ClearAllPhotos();
    for (int slot = 0; slot < game::Album::SLOT_COUNT; ++slot)
        EXPECT_FALSE(engine::Files::Exists(game::Album::PhotoPath(slot)));
}

}  // namespace
}  // namespace tests
