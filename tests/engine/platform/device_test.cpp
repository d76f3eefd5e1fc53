/*
 * Checks what the app can learn about its device and itself: platform, language, a lasting id,
 * reachability and app identity. The language comes from process-wide environment variables, so
 * the fixture saves them before a test and restores them after. Relaunching separates what is kept
 * in stored settings from what lasts for one run.
 */
#include "engine/platform/device.h"

#include <cstdlib>

#include "engine/platform/http.h"
#include "engine/platform/stored_settings.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace tests;

// Puts the locale variables back after each case.
class DeviceTest : public EngineTest {
protected:
    DeviceTest() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // An unset variable is kept as nullopt, apart from one set to an empty string, so the
            // destructor can restore either state.
            saved_.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~DeviceTest() override {
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            if (saved_[i]) {
                setenv(kNames[i], saved_[i]->c_str(), 1);
            } else {
                unsetenv(kNames[i]);
            }
        }
    }

    // A null argument unsets its variable, while an empty string sets it to empty.
    static void SetLocale(const char* all, const char* messages, const char* lang) {
        const char* values[] = {all, messages, lang};
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            if (values[i]) {
                setenv(kNames[i], values[i], 1);
            } else {
                unsetenv(kNames[i]);
            }
        }
    }

    // The order matters: saved_ and the values in SetLocale are matched to these names by index.
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

private:
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(DeviceTest, PresentsItselfAsAnAndroidHandheld) {
    EXPECT_EQ(Device::PlatformName(), "Android");
    EXPECT_FALSE(Device::IsEditor());
    EXPECT_TRUE(Device::OsVersion().starts_with("Android OS"));
    EXPECT_GT(Device::SystemMemoryMegabytes(), 0);
    EXPECT_GT(Device::UsedMemoryBytes(), 0);
}

TEST_F(DeviceTest, ReadsTheLanguageFromTheEnvironment) {
    const struct {
        const char* all;
        const char* messages;
        const char* lang;
        const char* code;
        const char* tag;
    } cases[] = {
        {nullptr, nullptr, "de_AT.UTF-8", "de", "de-AT"},
        {nullptr, "fr_CA", "de_AT.UTF-8", "fr", "fr-CA"},
        {"pt_BR.UTF-8@latin", "fr_CA", "de_AT", "pt", "pt-BR"},
        {nullptr, nullptr, "ja", "ja", "ja"},
        {nullptr, nullptr, "C.UTF-8", "en", "en-US"},
        {nullptr, nullptr, "POSIX", "en", "en-US"},
        {"", nullptr, nullptr, "en", "en-US"},
        {nullptr, nullptr, "1234", "en", "en-US"},
    };
    // LC_ALL wins over LC_MESSAGES, and that over LANG. Encoding and modifier are dropped, so
    // pt_BR.UTF-8@latin gives pt-BR; C, POSIX, an empty value or digits fall back to en-US.
    for (const auto& c : cases) {
        SetLocale(c.all, c.messages, c.lang);
        EXPECT_EQ(Device::LanguageCode(), c.code) << (c.lang ? c.lang : "");
        EXPECT_EQ(Device::LanguageTag(), c.tag) << (c.lang ? c.lang : "");
    }
}

TEST_F(DeviceTest, UniqueIdIsKeptInStoredSettings) {
    const std::string id = Device::UniqueId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(Device::UniqueId(), id);
    Relaunch();
    EXPECT_EQ(Device::UniqueId(), id);
    // The id lives in the stored settings, so clearing them makes the next call return a new one.
    StoredSettings::DeleteAll();
    EXPECT_NE(Device::UniqueId(), id);
}

TEST_F(DeviceTest, ReachabilityFollowsTheOfflineSwitch) {
    EXPECT_TRUE(Device::InternetReachable());
    Http::SetOffline(true);
    EXPECT_FALSE(Device::InternetReachable());
}

TEST_F(DeviceTest, AppIdentityIsSetAndResetWithTheApp) {
    Device::SetApp({.bundle_id = "com.pebblebrook.town", .version = "2.1.0", .build_number = "210"});
    EXPECT_EQ(Device::App().bundle_id, "com.pebblebrook.town");
    EXPECT_EQ(Device::App().build_number, "210");
    Relaunch();
    // A default-constructed AppIdentity holds the bundle id that a relaunch goes back to.
    EXPECT_EQ(Device::App().bundle_id, AppIdentity{}.bundle_id);
}

}  // namespace
