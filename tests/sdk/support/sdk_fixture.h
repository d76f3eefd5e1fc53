#pragma once

#include <filesystem>
#include <string>

#include <gmock/gmock.h>

#include "tests/support/engine_fixture.h"

namespace tests {

// The engine headless, with the SDK's data folder, app identity and cipher values of a test build.
class SdkTest : public EngineTest {
protected:
    SdkTest();
    ~SdkTest() override;

    // Shuts down and launches again on the same data folder, as a player reopening the app.
    void RelaunchApp();
    // Runs frames until the condition holds, giving workers, plugin threads and servers real time between frames.
    // False when the real time ran out first.
    [[nodiscard]] bool RunUntilDone(const std::function<bool()>& condition, double max_real_seconds = 10);
    std::filesystem::path DataFile(const std::string& name) const { return data_folder.path() / name; }
    static std::string ReadFile(const std::filesystem::path& path);
    static void WriteFile(const std::filesystem::path& path, const std::string& text);

private:
    void Prepare();
};

}  // namespace tests
