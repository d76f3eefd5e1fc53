/*
 * Checks how command line arguments become options and how the data folder is prepared. Both
 * report trouble through an error text that is empty on success, so the tests look at that text
 * first or at nothing else. The folder tests work on the real file system inside a temporary
 * folder and rely on POSIX permissions.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <fstream>

#include "tests/support/engine_fixture.h"

namespace {

using app::ParseOptions;

TEST(Options, ReadsEveryOption) {
    // Covers both spellings, a value as the next argument and one after "=". The server address
    // goes in with a trailing slash and is expected back without it.
    const auto parsed = ParseOptions(
        {"--data-dir", "/tmp/x", "--size=1024x768", "--server", "http://127.0.0.1:8080/", "pebblebrook://open/map"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.data_dir, "/tmp/x");
    EXPECT_EQ(parsed.options.width, 1024);
    EXPECT_EQ(parsed.options.height, 768);
    EXPECT_EQ(parsed.options.server, "http://127.0.0.1:8080");
    EXPECT_EQ(parsed.options.launch_url, "pebblebrook://open/map");
    EXPECT_FALSE(parsed.options.help);
}

TEST(Options, DefaultsMeanOfflineAt720p) {
    const auto parsed = ParseOptions({});
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.server, "");
    EXPECT_EQ(parsed.options.width, 1280);
    EXPECT_EQ(parsed.options.height, 720);
}

TEST(Options, BadArgumentsGiveOneLine) {
    // The cases include well-formed input that is still refused: 10x10 parses as a size, and two
    // addresses are each valid alone. A missing value and an empty one both count as errors.
    const std::vector<std::vector<std::string>> cases = {
        {"--size", "big"}, {"--size", "10x10"}, {"--server", "ftp://x"}, {"--server"},
        {"--frobnicate"},  {"not-a-url"},       {"a://b", "c://d"},      {"--data-dir="},
    };
    for (const auto& arguments : cases) {
        const auto parsed = ParseOptions(arguments);
        EXPECT_NE(parsed.error, "") << arguments[0];
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << parsed.error;
    }
}

TEST(Options, HelpNamesEveryOption) {
    EXPECT_TRUE(ParseOptions({"--help"}).options.help);
    for (const char* name : {"--data-dir", "--size", "--server", "--help"}) {
        EXPECT_NE(app::UsageText().find(name), std::string::npos) << name;
    }
}

TEST(DataFolder, IsMadePrivate) {
    tests::TempFolder temp;
    const auto folder = app::PrepareDataFolder((temp.path() / "saves").string());
    ASSERT_EQ(folder.error, "");
    struct stat info {};
    ASSERT_EQ(::stat(folder.path.c_str(), &info), 0);
    // The mask drops the file type bits that stat also reports, leaving only the permissions to
    // compare.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(DataFolder, UnwritableFolderIsAnError) {
    // Permission bits do not hold root back, so the folder would be made and the test would fail
    // for no reason.
    if (::geteuid() == 0) GTEST_SKIP() << "root can write anywhere";
    tests::TempFolder temp;
    ::chmod(temp.path().c_str(), 0500);
    const auto folder = app::PrepareDataFolder((temp.path() / "saves").string());
    ::chmod(temp.path().c_str(), 0700);
    EXPECT_NE(folder.error, "");
}

TEST(DataFolder, AFileInTheWayIsAnError) {
    tests::TempFolder temp;
    { std::ofstream(temp.path() / "file") << "x"; }
    EXPECT_NE(app::PrepareDataFolder((temp.path() / "file").string()).error, "");
    // Here the file stands in the middle of the path, so the folder cannot be created below it.
    EXPECT_NE(app::PrepareDataFolder((temp.path() / "file" / "below").string()).error, "");
}

}  // namespace
