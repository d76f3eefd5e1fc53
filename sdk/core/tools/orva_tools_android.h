#pragma once

// The tools bridge on Android: each operation is a static call on the plugin's bridge class, and the plugin's events
// come back through a listener proxy. Made once by the tools component; lives for the process.

#include <memory>

#include "engine/platform/java.h"
#include "sdk/core/tools/orva_tools_native_bridge.h"

namespace Kestrune {

namespace Tools {
class IToolsListener;
}

class OrvaToolsAndroid : public IOrvaToolsNativeBridge {
public:
    static constexpr int WATCHDOG_TIMEOUT = 3000;  // milliseconds

    OrvaToolsAndroid();
    ~OrvaToolsAndroid() override;

    // Sets up the plugin on the first call; a failure to read the activity propagates.
    void Init(const std::string& event_object_name) override;
    void SetDebugMode(bool enabled) override;
    void SetValue(const std::string& key, const std::string& value) override;
    // A null or empty answer gives the default.
    std::string GetValue(const std::string& key, const std::string& default_value) override;
    void RemoveValue(const std::string& key) override;
    bool ContainsDataInPackage(const std::string& data) override;
    // Needs no set-up; a failure propagates.
    std::string GetDeviceLanguage() override;
    void RequestDeviceId() override;
    void RequestInstallReferer() override;
    void SetProductionAppId(const std::string& production_app_id) override;
    void SetPlatformName(const std::string& platform_name) override;
    void GetValueAsync(const std::string& key, const std::string& default_value) override;
    void SetValueAsync(const std::string& key, const std::string& value) override;
    void RemoveValueAsync(const std::string& key) override;
    std::optional<std::string> GetSharedStoragePath() override { return std::nullopt; }
    std::string encryptAES256(const std::string&) override { return {}; }
    std::string decryptAES256(const std::string&) override { return {}; }
    std::optional<std::string> GetInstalledAppsString() override;
    int GetCurrentlyUsedMemory() override;
    int GetTotalAvailableMemory() override;
    // The plugin's call takes no key.
    std::optional<std::string> GetSharedPrefsValue(const std::string& key) override;
    std::optional<std::string> GetInstallTrackerByTarget(const std::string& target) override;
    void SaveInstallTracker(const InstallTrackerData& data) override;
    void RemoveInstallTackerByTarget(const std::string& target) override;
    void RemoveInstallTackerBySource(const std::string& source) override;
    void RemoveInstallTackerOlderThan(std::int64_t unix_seconds) override;

private:
    void SetUp(const std::string& event_object_name);
    bool Ready() const { return nativeBridge && activity; }
    engine::JavaValue Call(std::string_view method, const engine::JavaArgs& args = {});

    engine::JavaRef activity;
    engine::JavaRef context;
    engine::JavaRef nativeBridge;
    std::unique_ptr<Tools::IToolsListener> listener;
};

}  // namespace Kestrune
