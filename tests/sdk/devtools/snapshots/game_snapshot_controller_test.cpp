/*
 * Checks local snapshots of the game's data folder: taking, replacing, listing, loading and
 * deleting them, and the zip helper. Each test fills a temporary data folder, calls the static
 * controller and then looks at the files, the saved values and the events raised. The fixture
 * collects the text of every message event, so a test can compare the whole sequence. Loading is a
 * reset followed by a copy back, so several tests check that a refusal comes before the reset and
 * that excluded paths are left alone by both.
 */
#include "sdk/devtools/snapshots/game_snapshot_controller.h"

#include <gtest/gtest.h>

#include "engine/platform/files.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/devtools/snapshots/zip_utils.h"
#include "tests/sdk/support/sdk_fixture.h"

namespace tests {
namespace {

namespace fs = std::filesystem;
using Kestrune::SavedData;
using Kestrune::SavedDataManager::GameSnapshot;
using Kestrune::SavedDataManager::GameSnapshotController;
using Kestrune::SavedDataManager::Message;

class GameSnapshotTest : public SdkTest {
protected:
    // SavedData is initialised first, since the tests write to it straight away. The handler
    // captures the fixture and fills its message list.
    GameSnapshotTest() {
        SavedData::Init();
        GameSnapshotController::MessageEvent.Add(
            Callback<const Message&>(kNoOwner, [this](const Message& message) { messages.push_back(message.text); }));
    }

    static fs::path Data() { return Files::DataFolder(); }
    static void Put(const std::string& relative, const std::string& text) {
        fs::create_directories((Data() / relative).parent_path());
        WriteFile(Data() / relative, text);
    }
    // Lists what a snapshot contains. A snapshot that can't be listed gives an empty result, so a
    // check that something is absent means little unless another check finds an entry.
    static std::vector<std::string> SnapshotEntries(const std::string& name) {
        std::vector<std::string> entries;
        const auto listed = Files::List(GameSnapshotController::snapshots_folder_path() / name);
        if (!listed) return entries;
        for (const Files::Entry& entry : *listed) {
            // The generic form uses forward slashes on every platform, so the expected names can
            // be written one way.
            entries.push_back(entry.path.generic_string());
        }
        return entries;
    }
    static bool Has(const std::vector<std::string>& list, const std::string& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }

    std::vector<std::string> messages;
};

TEST_F(GameSnapshotTest, ASnapshotHoldsTheDataFolderLessTheExcludedPaths) {
    SavedData::SetString("progress", "level 3");
    SavedData::Save();  // still queued when the snapshot is taken
    Put("photos/album_1.jpg", "jpeg");
    Put("image_cache/thumb.png", "cached");
    Put("app_config.json", "{}");
    Put("sub/.DS_Store", "x");
    GameSnapshotController::CreateSnapshotLocal("first");

    const std::vector<std::string> entries = SnapshotEntries("first");
    EXPECT_TRUE(Has(entries, "saved_data.json"));
    EXPECT_TRUE(Has(entries, "photos/album_1.jpg"));
    EXPECT_FALSE(Has(entries, "image_cache"));  // emptied, then pruned
    EXPECT_FALSE(Has(entries, "image_cache/thumb.png"));
    EXPECT_FALSE(Has(entries, "app_config.json"));
    // The folder held nothing but the excluded .DS_Store, so it is dropped as empty, just like the
    // image cache.
    EXPECT_FALSE(Has(entries, "sub"));
    // The content is read as well, because the file's presence alone would not show that the
    // queued write had been finished before copying.
    EXPECT_NE(ReadFile(GameSnapshotController::snapshots_folder_path() / "first" / "saved_data.json").find("level 3"),
              std::string::npos);
}

// The file is deleted between the two calls. If the second snapshot were merely copied over the
// first, old_only.txt would still be in it.
TEST_F(GameSnapshotTest, SavingUnderAnExistingNameReplacesItWhole) {
    Put("old_only.txt", "old");
    GameSnapshotController::CreateSnapshotLocal("slot");
    fs::remove(Data() / "old_only.txt");
    GameSnapshotController::CreateSnapshotLocal("slot");
    EXPECT_FALSE(Has(SnapshotEntries("slot"), "old_only.txt"));
}

// A snapshot's name becomes a folder name, so it has to be exactly one path component. Names such
// as "." and ".." matter most: replacing an existing snapshot removes the old folder, and these
// would point at the snapshots folder itself or its parent. The "kept" snapshot is there to show
// that nothing was removed.
TEST_F(GameSnapshotTest, NamesThatAreNotOneFolderCreateAndDeleteNothing) {
    GameSnapshotController::CreateSnapshotLocal("kept");
    for (const std::string name : {".", "..", "a/b", "/abs", "../escape"}) {
        GameSnapshotController::CreateSnapshotLocal(name);
    }
    std::vector<std::string> names;
    for (const GameSnapshot& snapshot : GameSnapshotController::GetLocalSnapshots()) names.push_back(snapshot.name);
    EXPECT_EQ(names, std::vector<std::string>{"kept"});
    EXPECT_FALSE(fs::exists(Data() / "escape"));
    GameSnapshotController::CreateSnapshotLocal("");
    RunFrames();
    EXPECT_TRUE(log.Has("GameSnapshotController::CreateSnapshotLocal Empty game snapshot name provided"));
}

// Looking must have no side effects: a missing folder counts as no snapshots and is not created.
TEST_F(GameSnapshotTest, ListingWithoutTheFolderGivesNothingAndMakesNothing) {
    EXPECT_TRUE(GameSnapshotController::GetLocalSnapshots().empty());
    EXPECT_FALSE(fs::exists(GameSnapshotController::snapshots_folder_path()));
    EXPECT_FALSE(GameSnapshotController::GetLocalSnapshot("missing"));
}

TEST_F(GameSnapshotTest, LoadingBringsBackTheOldStateAndTellsTheGame) {
    SavedData::SetString("progress", "level 3");
    Put("photos/album_1.jpg", "first photo");
    Put("app_config.json", "config kept");
    GameSnapshotController::CreateSnapshotLocal("before");

    // Everything from here to the load has to disappear again: a changed value, a new key and a
    // new file.
    SavedData::SetString("progress", "level 9");
    SavedData::SetString("later_only", "yes");
    Put("photos/album_2.jpg", "later photo");
    SavedData::Save();
    int replaced = 0;
    GameSnapshotController::OnSavedDataReplacedEvent.Add(Callback<>(kNoOwner, [&] { ++replaced; }));

    // The controller looks the snapshot up by name and the result is dereferenced at once, which
    // relies on "before" having been created above.
    GameSnapshotController::LoadLocal(*GameSnapshotController::GetLocalSnapshot("before"));
    EXPECT_EQ(SavedData::GetString("progress"), "level 3");
    EXPECT_FALSE(SavedData::HasKey("later_only"));
    EXPECT_FALSE(fs::exists(Data() / "photos/album_2.jpg"));
    EXPECT_EQ(ReadFile(Data() / "photos/album_1.jpg"), "first photo");
    // This file is excluded from the snapshot and also spared by the reset, so it survives from
    // the live folder.
    EXPECT_EQ(ReadFile(Data() / "app_config.json"), "config kept");
    EXPECT_EQ(replaced, 1);
    // The order is part of the check: the reset is announced before the load is.
    EXPECT_EQ(messages, (std::vector<std::string>{"Saved data resetted", "Loaded 'before'"}));
    // The work folder may be missing or empty, but nothing staged may remain in it.
    EXPECT_FALSE(fs::exists(Data() / GameSnapshotController::FOLDER_NAME_WORK) &&
                 !fs::is_empty(Data() / GameSnapshotController::FOLDER_NAME_WORK));

    // After a relaunch the value has to come from the disk, which shows that the load changed the
    // file and not just the values in memory.
    RelaunchApp();
    SavedData::Init();
    EXPECT_EQ(SavedData::GetString("progress"), "level 3");
}

TEST_F(GameSnapshotTest, AMissingSnapshotOrABadStagedOneKeepsTheSave) {
    GameSnapshotController::CreateSnapshotLocal("gone");
    const GameSnapshot gone = *GameSnapshotController::GetLocalSnapshot("gone");
    // The record is copied beforehand, so it now points to a folder that no longer exists. The
    // load has to notice this before it resets anything.
    fs::remove_all(gone.path);
    SavedData::SetString("progress", "level 5");
    GameSnapshotController::LoadLocal(gone);
    EXPECT_EQ(messages, std::vector<std::string>{"Failed loading 'gone' snapshot. Path doesn't exist."});
    EXPECT_EQ(SavedData::GetString("progress"), "level 5");

    // A staged file that would land on a path the reset keeps is refused before anything is wiped.
    const fs::path staged = GameSnapshotController::NewWorkFolder();
    fs::create_directories(staged);
    WriteFile(staged / "app_config.json", "{}");
    log.ExpectError("excluded path");
    EXPECT_FALSE(GameSnapshotController::LoadStaged(staged));
    EXPECT_EQ(SavedData::GetString("progress"), "level 5");
    EXPECT_TRUE(fs::exists(Data() / "saved_data.json"));
}

// The excluded names are matched below the data folder only. If the whole path were tested, the
// parent called "cache" would exclude every file and the snapshot would be empty.
TEST_F(GameSnapshotTest, ADataFolderBelowAFolderNamedCacheStillSnapshotsEverything) {
    const fs::path nested = data_folder.path() / "cache" / "data";
    Files::SetDataFolder(nested);
    // SavedData has to be initialised again, because it was first set up for the previous folder.
    SavedData::Init(true);
    SavedData::SetString("progress", "level 4");
    SavedData::Save();
    GameSnapshotController::CreateSnapshotLocal("deep");
    EXPECT_TRUE(Has(SnapshotEntries("deep"), "saved_data.json"));

    SavedData::SetString("progress", "level 8");
    GameSnapshotController::LoadLocal(*GameSnapshotController::GetLocalSnapshot("deep"));
    EXPECT_EQ(SavedData::GetString("progress"), "level 4");
}

TEST_F(GameSnapshotTest, DeletingRaisesTheEventWithTheRecordGiven) {
    GameSnapshotController::CreateSnapshotLocal("doomed");
    // Fetched before the deletion, since afterwards it could not be looked up. The event has to
    // carry this same path and creation date although the folder is already gone.
    const GameSnapshot doomed = *GameSnapshotController::GetLocalSnapshot("doomed");
    std::vector<GameSnapshot> deleted;
    GameSnapshotController::OnSnapshotDeletedEvent.Add(
        Callback<const GameSnapshot&>(kNoOwner, [&](const GameSnapshot& snapshot) { deleted.push_back(snapshot); }));
    GameSnapshotController::RemoveSnapshot(doomed);
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted[0].path, doomed.path);
    EXPECT_EQ(deleted[0].creation_date, doomed.creation_date);
    EXPECT_FALSE(fs::exists(doomed.path));
}

TEST_F(GameSnapshotTest, ExtractingNeverOverwritesAndReportsAFailure) {
    Put("zipped/a.txt", "a");
    // The archive lies outside the folder being zipped, so it can't end up inside itself.
    const std::string archive = (data_folder.path() / "a.zip").string();
    ASSERT_TRUE(Kestrune::Utils::ZipUtils::Zip((Data() / "zipped").string(), archive, 6, false));
    const fs::path target = data_folder.path() / "out";
    EXPECT_TRUE(Kestrune::Utils::ZipUtils::Extract(archive, target.string()));
    EXPECT_EQ(ReadFile(target / "a.txt"), "a");
    log.ExpectError("ZipUtils::Extract, Failed unzipping archive with message: ");
    // The second run meets the a.txt written by the first. Extraction fails on the existing file
    // instead of replacing it, and the error is announced to the log first so that it doesn't
    // count as unexpected.
    EXPECT_FALSE(Kestrune::Utils::ZipUtils::Extract(archive, target.string()));
}

}  // namespace
}  // namespace tests
