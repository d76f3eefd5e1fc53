// A player's phone may kill the game at any moment, also halfway through writing the save. The writer below runs in
// a process of its own that is killed at random moments; the next launch must always find the last completed save.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "engine/core/strings.h"
#include "engine/platform/files.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/sdk/support/sdk_fixture.h"

namespace tests {
namespace {

using Kestrune::SavedData;

constexpr const char* kFolderVariable = "PEBBLEBROOK_WRITER_FOLDER";
constexpr const char* kWriterTest = "SavedDataKill.DISABLED_WriterSavesUntilKilled";
constexpr int kRounds = 200;

class SavedDataKill : public SdkTest {};

// Run only by the test below, in a child process: saves a growing step for ever and prints each step once its save
// is on disk.
TEST_F(SavedDataKill, DISABLED_WriterSavesUntilKilled) {
    const char* folder = std::getenv(kFolderVariable);
    if (!folder) GTEST_SKIP() << "started by TheNextLaunchHasTheLastCompletedSave";
    engine::Files::SetDataFolder(folder);
    SavedData::Init();
    for (int step = SavedData::GetInt("step", 0) + 1;; ++step) {
        SavedData::SetInt("step", step);
        // A value whose length changes, so that files of different sizes replace each other.
        SavedData::SetString("scribble", std::string(static_cast<std::size_t>(step % 700), 'x'));
        ASSERT_TRUE(SavedData::Save());
        SavedData::WaitForWrites();
        std::printf("%d\n", step);
        std::fflush(stdout);
    }
}

// The steps the writer confirmed before it died; the last is what the next launch must hold at least.
struct Writer {
    pid_t pid = -1;
    int output = -1;
};

Writer StartWriter(const std::filesystem::path& folder) {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipe_ends[1], STDOUT_FILENO);
        close(pipe_ends[0]);
        close(pipe_ends[1]);
        setenv(kFolderVariable, folder.c_str(), 1);
        const std::string filter = std::string("--gtest_filter=") + kWriterTest;
        execl("/proc/self/exe", "writer", filter.c_str(), "--gtest_also_run_disabled_tests", "--gtest_brief=1",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipe_ends[1]);
    return {pid, pipe_ends[0]};
}

// Everything the writer printed, once it is gone.
std::string Drain(int output) {
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(output, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    close(output);
    return text;
}

int LastStep(const std::string& printed) {
    int last = 0;
    for (const std::string& line : engine::Split(printed, '\n')) {
        // A line cut by the kill has no line feed after it and is not in this list's complete lines.
        if (const auto step = engine::ParseInt(line)) last = *step;
    }
    return last;
}

TEST_F(SavedDataKill, TheNextLaunchHasTheLastCompletedSave) {
    std::mt19937 random(20261229);
    std::uniform_int_distribution<int> delay_us(0, 40000);
    int confirmed = 0;
    for (int round = 0; round < kRounds; ++round) {
        const Writer writer = StartWriter(data_folder.path());
        ASSERT_GT(writer.pid, 0);
        // Wait for its first save of this round, then kill it at a random moment of the ones that follow.
        char first = 0;
        ASSERT_EQ(read(writer.output, &first, 1), 1) << "the writer printed nothing in round " << round;
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
        kill(writer.pid, SIGKILL);
        int status = 0;
        waitpid(writer.pid, &status, 0);
        const std::string printed = first + Drain(writer.output);
        const bool cut = printed.back() != '\n';
        const int last = LastStep(cut ? printed.substr(0, printed.rfind('\n') + 1) : printed);
        ASSERT_GE(last, confirmed) << "round " << round;
        confirmed = last;

        RelaunchApp();
        SavedData::Init();
        const int found = SavedData::GetInt("step", 0);
        // The save being written when the kill came may have landed whole, but nothing older than the last
        // confirmed one may come back.
        ASSERT_GE(found, confirmed) << "round " << round;
        ASSERT_LE(found, confirmed + 1) << "round " << round;
        ASSERT_EQ(SavedData::GetString("scribble").size(), static_cast<std::size_t>(found % 700)) << "round " << round;
        SavedData::WaitForWrites();
        confirmed = found;
        RelaunchApp();
    }
}

}  // namespace
}  // namespace tests
