#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace tests {

using namespace engine;

inline constexpr double kFrame = 1.0 / 60;

// Collects the log while it lives, and fails the test for each error that was not expected.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    // Errors that contain this text are allowed from now on, and at least one must come.
    void ExpectError(std::string part);
    int Count(std::string_view part) const;
    bool Has(std::string_view part) const { return Count(part) > 0; }

private:
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
    std::vector<std::string> expected_;
};

// A fresh folder that goes away with the test.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The engine running headless with an empty world, a 1280x720 screen and a fixed clock and seed.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    // Shuts down and launches again with the same data folder.
    void Relaunch(int first_scene = -1);
    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    // False when the game time ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double max_seconds = 10);

    LogWatch log;
    TempFolder data_folder;
};

}  // namespace tests
