/*
 * Checks which addresses are handed to the system's opener and how that program is started. One
 * test switches on recording and compares the accepted addresses, the other really starts a fake
 * xdg-open found through PATH and reads back the arguments it was given.
 */
#include "engine/platform/system_browser.h"

#include <sys/stat.h>

#include <cstdlib>
#include <thread>

#include "engine/platform/files.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace tests;

using SystemBrowserTest = EngineTest;

TEST_F(SystemBrowserTest, OpensOnlyWebAndMailUrls) {
    SystemBrowser::SetRecording(true);
    for (const char* url : {"https://example.com/privacy?lang=en", "http://example.com", "mailto:help@example.com"}) {
        EXPECT_TRUE(SystemBrowser::Open(url)) << url;
    }
    // Covers other schemes, web and mail schemes with nothing after them, text that starts like a
    // command-line option, a line break and empty text.
    for (const char* url : {"javascript:alert(1)", "file:///etc/passwd", "http://", "mailto:", "-x https://a.b",
                            "https://a.b/\nrm", "intent://x", ""}) {
        EXPECT_FALSE(SystemBrowser::Open(url)) << url;
    }
    EXPECT_EQ(SystemBrowser::Recorded(), (std::vector<std::string>{"https://example.com/privacy?lang=en",
                                                                   "http://example.com", "mailto:help@example.com"}));
    Relaunch();
    EXPECT_TRUE(SystemBrowser::Recorded().empty());
}

TEST_F(SystemBrowserTest, SpawnsTheOpenerWithTheUrlAsOneArgument) {
    // A stand-in opener first on the search path writes down what it was given.
    const auto bin = data_folder.path() / "bin";
    const auto record = data_folder.path() / "opened.txt";
    Files::MakeFolders(bin);
    // The script writes the argument count and the first argument to a .part file, then renames
    // it, so the polling loop below cannot read a half-written record.
    Files::WriteText(bin / "xdg-open",
                     fmt::format("#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '{}.part'\nmv '{}.part' '{}'\n",
                                 record.string(), record.string(), record.string()));
    chmod((bin / "xdg-open").c_str(), 0755);
    const std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin.string() + ":" + old_path).c_str(), 1);

    // A shell would split this at the semicolon and expand ${IFS} and $(id). Passed as a single
    // argument it arrives unchanged, and the record starts with "1|".
    const std::string url = "https://example.com/?a=1;touch${IFS}pwned&b=$(id)";
    const bool opened = SystemBrowser::Open(url);
    // Restored before the assertion, which leaves the test at once when it fails.
    setenv("PATH", old_path.c_str(), 1);
    ASSERT_TRUE(opened);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!Files::Exists(record) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(Files::ReadText(record), "1|" + url);
    EXPECT_FALSE(Files::Exists("pwned"));
}

}  // namespace
