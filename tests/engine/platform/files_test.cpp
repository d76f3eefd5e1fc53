#include "engine/platform/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/platform/text_assets.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace engine;
using tests::TempFolder;
namespace fs = std::filesystem;

std::vector<std::string> Names(const fs::path& folder, bool recursive = true) {
    std::vector<std::string> names;
    const auto entries = Files::List(folder, recursive);
    if (!entries) return {"(cannot list)"};
    for (const Files::Entry& entry : *entries) {
        names.push_back(entry.path.generic_string() + (entry.is_folder ? "/" : ""));
    }
    return names;
}

TEST(FilesTest, WritesAndReadsBackWithoutLeftovers) {
    TempFolder temp;
    const fs::path file = temp.path() / "save.json";
    ASSERT_TRUE(Files::WriteText(file, "first"));
    ASSERT_TRUE(Files::WriteText(file, "second, longer"));
    EXPECT_EQ(Files::ReadText(file), "second, longer");

    const std::vector<std::uint8_t> bytes = {0, 1, 255, 0, 10};
    const fs::path binary = temp.path() / "pixels.bin";
    ASSERT_TRUE(Files::WriteBytes(binary, bytes));
    EXPECT_EQ(Files::ReadBytes(binary), bytes);
    EXPECT_EQ(Files::Size(binary), 5);
    EXPECT_EQ(Names(temp.path()), (std::vector<std::string>{"pixels.bin", "save.json"}));
}

TEST(FilesTest, FailedReplaceKeepsTheOldFile) {
    TempFolder temp;
    const fs::path file = temp.path() / "store.txt";
    ASSERT_TRUE(Files::WriteText(file, "kept"));

    // A file-size limit makes the write fail part way, as a full disk would; it holds for root as well.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    std::string error;
    const bool written = Files::WriteText(file, std::string(64 * 1024, 'x'), &error);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_FALSE(written);
    EXPECT_NE(error.find("store.txt"), std::string::npos) << error;
    EXPECT_EQ(Files::ReadText(file), "kept");
    EXPECT_EQ(Names(temp.path()), (std::vector<std::string>{"store.txt"}));
}

TEST(FilesTest, ReportsFailures) {
    TempFolder temp;
    std::string error;
    EXPECT_FALSE(Files::WriteText(temp.path() / "missing" / "a.txt", "x", &error));
    EXPECT_FALSE(error.empty());

    Files::MakeFolders(temp.path() / "folder");
    error.clear();
    EXPECT_FALSE(Files::WriteText(temp.path() / "folder", "x", &error));  // cannot rename over a folder
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(Files::IsFolder(temp.path() / "folder"));

    EXPECT_FALSE(Files::ReadText(temp.path() / "nothing.txt", &error));
    EXPECT_NE(error.find("nothing.txt"), std::string::npos);
    EXPECT_FALSE(Files::ReadBytes(temp.path() / "folder"));
    EXPECT_EQ(Files::Size(temp.path() / "nothing.txt"), -1);
    EXPECT_EQ(Names(temp.path()), (std::vector<std::string>{"folder/"}));
}

TEST(FilesTest, AppendsDeletesAndMakesFolders) {
    TempFolder temp;
    const fs::path log = temp.path() / "log.txt";
    ASSERT_TRUE(Files::AppendText(log, "one\n"));
    ASSERT_TRUE(Files::AppendText(log, "two\n"));
    EXPECT_EQ(Files::ReadText(log), "one\ntwo\n");

    EXPECT_TRUE(Files::Delete(log));
    EXPECT_FALSE(Files::Exists(log));
    EXPECT_TRUE(Files::Delete(log));  // already gone

    ASSERT_TRUE(Files::MakeFolders(temp.path() / "a" / "b" / "c"));
    ASSERT_TRUE(Files::WriteText(temp.path() / "a" / "b" / "c" / "f.txt", "x"));
    EXPECT_FALSE(Files::Delete(temp.path() / "a"));  // a folder needs DeleteTree
    EXPECT_TRUE(Files::DeleteTree(temp.path() / "a"));
    EXPECT_FALSE(Files::Exists(temp.path() / "a"));
    EXPECT_TRUE(Files::DeleteTree(temp.path() / "a"));

    ASSERT_TRUE(Files::WriteText(temp.path() / "plain", "x"));
    std::string error;
    EXPECT_FALSE(Files::MakeFolders(temp.path() / "plain", &error));
    EXPECT_FALSE(error.empty());
}

TEST(FilesTest, CopiesFilesAndListsTrees) {
    TempFolder temp;
    const fs::path from = temp.path() / "from";
    Files::MakeFolders(from / "sub" / "deep");
    Files::WriteText(from / "a.txt", "abc");
    Files::WriteText(from / "sub" / "b.txt", "bb");
    Files::WriteText(from / "sub" / "deep" / "c.txt", "c");

    const std::vector<std::string> all = {"a.txt", "sub/", "sub/b.txt", "sub/deep/", "sub/deep/c.txt"};
    EXPECT_EQ(Names(from), all);
    EXPECT_EQ(Names(from, false), (std::vector<std::string>{"a.txt", "sub/"}));
    const auto entries = Files::List(from).value();
    EXPECT_EQ(entries[0].size, 3);
    EXPECT_FALSE(Files::List(temp.path() / "none"));

    // A link to a folder elsewhere is listed by its own name and not entered.
    Files::MakeFolders(temp.path() / "listed");
    fs::create_directory_symlink(from / "sub", temp.path() / "listed" / "link");
    EXPECT_EQ(Names(temp.path() / "listed"), (std::vector<std::string>{"link"}));

    const fs::path to = temp.path() / "to";
    Files::MakeFolders(to);
    ASSERT_TRUE(Files::Copy(from / "a.txt", to / "a.txt"));
    EXPECT_FALSE(Files::Copy(from / "a.txt", to / "a.txt", false));
    EXPECT_TRUE(Files::Copy(from / "sub" / "b.txt", to / "a.txt"));
    EXPECT_EQ(Files::ReadText(to / "a.txt"), "bb");
    EXPECT_FALSE(Files::Copy(from / "missing", to / "x"));
}

TEST(FilesTest, DataFolderIsMadeAndJoined) {
    TempFolder temp;
    const fs::path previous = Files::DataFolder();
    Files::SetDataFolder(temp.path() / "data");
    EXPECT_TRUE(Files::IsFolder(temp.path() / "data"));
    EXPECT_EQ(Files::DataPath("Photo-1.jpg"), temp.path() / "data" / "Photo-1.jpg");
    Files::SetDataFolder(previous);
}

TEST(TextAssetsTest, RegistersLoadsAndLists) {
    TextAssets::Register("Test/b.txt", "bee");
    TextAssets::Register("Test/a.txt", "ay");
    TextAssets::Register("Test/a.txt", "ay again");
    TextAssets::Register("Tests.txt", "other");
    EXPECT_EQ(TextAssets::Load("Test/a.txt"), "ay again");
    EXPECT_FALSE(TextAssets::Load("Test/c.txt"));
    EXPECT_EQ(TextAssets::List("Test/"), (std::vector<std::string>{"Test/a.txt", "Test/b.txt"}));
    for (const char* path : {"Test/a.txt", "Test/b.txt", "Tests.txt"}) TextAssets::Unregister(path);
    EXPECT_FALSE(TextAssets::Has("Test/a.txt"));
}

}  // namespace
