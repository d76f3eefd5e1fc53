/*
 * Extends the engine fixture for SDK tests: the base constructor has already launched the engine
 * when the settings are filled in and Prepare sets the data folder and app identity. The
 * destructor resets the shared settings, so they do not leak into the next test.
 */
#include "tests/sdk/support/sdk_fixture.h"

#include <fstream>
#include <sstream>
#include <thread>

#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "sdk/core/settings/sdk_settings.h"

namespace tests {

SdkTest::SdkTest() {
    Kestrune::SdkSettings& settings = Kestrune::SdkSettings::Current();
    settings.api_host.clear();
    settings.aes_salt = "test-salt/of/fifty/printable/ascii/characters!!!!!";
    // Sixteen characters, the size of one AES block.
    settings.aes_init_vector = "TestVector012345";
    settings.aes_password = "test password of fifty printable ascii characters.";
    Prepare();
}

SdkTest::~SdkTest() { Kestrune::SdkSettings::Current() = {}; }

void SdkTest::Prepare() {
    engine::Files::SetDataFolder(data_folder.path());
    engine::Device::SetApp({.bundle_id = "com.pebblebrook.test", .version = "1.2.3", .build_number = "7"});
}

void SdkTest::RelaunchApp() {
    Relaunch();
    Prepare();
}

bool SdkTest::RunUntilDone(const std::function<bool()>& condition, double max_real_seconds) {
    // The limit is real time, while each pass advances the game by a 1/60 s frame and sleeps at
    // least 1 ms. Ten real seconds can therefore cover up to some 167 seconds of game time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(max_real_seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A file that cannot be opened reads as empty text.
std::string SdkTest::ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void SdkTest::WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace tests
