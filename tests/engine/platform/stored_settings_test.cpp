/*
 * Checks a store of named int, float and string settings that lives in memory and is written as a
 * JSON file in the fixture's data folder. The tests change values through static calls, then look
 * at memory, at the file on disk or at what Relaunch loads back. The store is shared state, so a
 * result depends on which sets, saves and relaunches came before it.
 */
#include "engine/platform/stored_settings.h"

#include <sys/stat.h>

#include "engine/platform/files.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace tests;

class StoredSettingsTest : public EngineTest {
protected:
    std::filesystem::path File() const { return data_folder.path() / StoredSettings::kFileName; }

    // A replaced file has a new inode, so an unchanged one proves nothing was written.
    ino_t Inode() const {
        // The word "struct" is needed because a function is also called stat. A missing file gives
        // 0, so a caller must rule out 0 before comparing two results.
        struct stat info {};
        return stat(File().c_str(), &info) == 0 ? info.st_ino : 0;
    }
};

TEST_F(StoredSettingsTest, KeepsEachTypeApart) {
    StoredSettings::SetInt("BuildingId", 7);
    StoredSettings::SetFloat("Volume", 0.1f);
    StoredSettings::SetString("Name", "Pip");
    EXPECT_EQ(StoredSettings::GetInt("BuildingId"), 7);
    EXPECT_EQ(StoredSettings::GetFloat("Volume"), 0.1f);
    EXPECT_EQ(StoredSettings::GetString("Name"), "Pip");

    // Another type, or a missing key, gives the fallback.
    EXPECT_EQ(StoredSettings::GetInt("Volume", -1), -1);
    // Numbers are not converted between types: the stored int 7 read as a float gives the fallback
    // -1, not 7.
    EXPECT_EQ(StoredSettings::GetFloat("BuildingId", -1), -1);
    EXPECT_EQ(StoredSettings::GetString("BuildingId", "none"), "none");
    EXPECT_EQ(StoredSettings::GetInt("Missing", 3), 3);

    EXPECT_TRUE(StoredSettings::HasKey("Name"));
    StoredSettings::DeleteKey("Name");
    EXPECT_FALSE(StoredSettings::HasKey("Name"));
    StoredSettings::DeleteAll();
    EXPECT_FALSE(StoredSettings::HasKey("BuildingId"));
}

TEST_F(StoredSettingsTest, SurvivesARelaunch) {
    StoredSettings::SetInt("BuildingId", 12);
    StoredSettings::SetFloat("Volume", 1.f);
    StoredSettings::SetString("Name", "héllo \"quoted\"");
    ASSERT_TRUE(StoredSettings::Save());
    StoredSettings::SetInt("Unsaved", 5);  // shutdown saves what is pending
    Relaunch();
    EXPECT_EQ(StoredSettings::GetInt("BuildingId"), 12);
    EXPECT_EQ(StoredSettings::GetFloat("Volume"), 1.f);
    // Quotes and a two-byte letter have to survive being escaped into JSON and read back.
    EXPECT_EQ(StoredSettings::GetString("Name"), "héllo \"quoted\"");
    EXPECT_EQ(StoredSettings::GetInt("Unsaved"), 5);

    // A relaunch re-reads the file rather than keeping what was in memory.
    Files::WriteText(File(), R"({"BuildingId":99})");
    // Nothing is pending here, so the shutdown half of the relaunch must leave the hand-written
    // file alone.
    Relaunch();
    EXPECT_EQ(StoredSettings::GetInt("BuildingId"), 99);
    EXPECT_FALSE(StoredSettings::HasKey("Name"));
}

TEST_F(StoredSettingsTest, WritesOnlyWhenSomethingChanged) {
    EXPECT_TRUE(StoredSettings::Save());
    EXPECT_FALSE(Files::Exists(File()));  // nothing to write yet

    StoredSettings::SetInt("BuildingId", 1);
    ASSERT_TRUE(StoredSettings::Save());
    const ino_t written = Inode();
    // With 0 here the file could not be read by stat, and the inode comparisons below would prove
    // nothing.
    ASSERT_NE(written, 0u);

    StoredSettings::SetInt("BuildingId", 1);  // the same value again
    StoredSettings::DeleteKey("Missing");
    // Setting 1 over 1 and deleting an absent key change nothing, so neither may mark the store as
    // unsaved.
    EXPECT_FALSE(StoredSettings::HasUnsavedChanges());
    EXPECT_TRUE(StoredSettings::Save());
    EXPECT_EQ(Inode(), written);

    StoredSettings::SetInt("BuildingId", 2);
    ASSERT_TRUE(StoredSettings::Save());
    EXPECT_NE(Inode(), written);
}

TEST_F(StoredSettingsTest, UnreadableFileStartsEmpty) {
    Files::WriteText(File(), "{ not json");
    Relaunch();
    EXPECT_FALSE(StoredSettings::HasKey("anything"));
    // Gives Save a pending change. Without one it would have nothing to write and the broken text
    // would stay on disk.
    StoredSettings::SetInt("BuildingId", 2);
    ASSERT_TRUE(StoredSettings::Save());
    EXPECT_EQ(Files::ReadText(File()).value().find("not json"), std::string::npos);
    EXPECT_TRUE(log.Has("unreadable"));
}

TEST_F(StoredSettingsTest, AFailedSaveIsReportedAndStaysPending) {
    StoredSettings::SetInt("BuildingId", 3);
    Files::MakeFolders(File());  // a folder in the file's place
    log.ExpectError("stored settings were not saved");
    EXPECT_FALSE(StoredSettings::Save());
    EXPECT_TRUE(StoredSettings::HasUnsavedChanges());
    Files::DeleteTree(File());
    // The value 3 is still pending from the failed attempt, so this succeeds without another
    // SetInt.
    EXPECT_TRUE(StoredSettings::Save());
    EXPECT_FALSE(StoredSettings::HasUnsavedChanges());
}

}  // namespace
