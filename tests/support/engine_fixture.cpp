/*
 * Ties the engine's life to a test object: each test launches the engine on its own temporary
 * folder, steps it by fixed frames and shuts it down at the end. The log watch and the folder are
 * members, so they exist before the constructor's launch and outlive the destructor's shutdown,
 * and errors logged in either are still caught.
 */
#include "tests/support/engine_fixture.h"

#include <cstdlib>

#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/platform/files.h"

namespace tests {

LogWatch::LogWatch() {
    Log::SetSink([this](const LogLine& line) {
        const std::lock_guard lock(mutex_);
        lines_.push_back(line);
        if (std::getenv("SHOW_LOG")) fmt::print("{}\n", line.message);
        const auto matches = [&](const std::string& part) { return Contains(line.message, part); };
        // With nothing expected none_of is true, so every error fails the test. An expectation
        // must be set before its error is logged.
        if (line.level >= LogLevel::Error && std::none_of(expected_.begin(), expected_.end(), matches)) {
            ADD_FAILURE() << "Unexpected error: " << line.message << ' ' << line.trace;
        }
    });
}

LogWatch::~LogWatch() {
    // The sink holds this object's address, so it is detached first.
    Log::SetSink({});
    for (const std::string& part : expected_) EXPECT_TRUE(Has(part)) << "Expected an error with: " << part;
}

void LogWatch::ExpectError(std::string part) {
    const std::lock_guard lock(mutex_);
    expected_.push_back(std::move(part));
}

int LogWatch::Count(std::string_view part) const {
    const std::lock_guard lock(mutex_);
    return std::count_if(lines_.begin(), lines_.end(),
                         [&](const LogLine& line) { return Contains(line.message, part); });
}

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "pebblebrook-XXXXXX";
    // mkdtemp replaces the six X characters in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

EngineTest::EngineTest() { Relaunch(); }

EngineTest::~EngineTest() { Application::Shutdown(); }

void EngineTest::Relaunch(int first_scene) {
    using namespace std::chrono;
    Application::Shutdown();
    Screen::Resize(1280, 720);
    Files::SetDataFolder(data_folder.path());
    Application::Launch({.first_scene = first_scene, .wall_start = sys_days{2026y / March / 14} + 9h});
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Application::Frame(kFrame);
}

// Rounds to whole frames: 0.5 s runs 30, 0.01 s runs 1 and 0.005 s runs none.
void EngineTest::RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, double max_seconds) {
    for (double waited = 0; !condition(); waited += kFrame) {
        if (waited >= max_seconds) return false;
        RunFrames();
    }
    return true;
}

}  // namespace tests
