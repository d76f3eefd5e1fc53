#pragma once

// Tools bridges that answer without the plugin: OrvaToolsDummy for runs without it (a device id a second later, an
// empty referrer at once), OrvaToolsIOS for iPhone builds (nothing at all).

#include "sdk/core/tools/orva_tools_native_bridge.h"

namespace Kestrune {

// iPhone builds: no plugin at all.
class OrvaToolsIOS : public IOrvaToolsNativeBridge {
public:
    void Init(const std::string&) override {}
    void SetDebugMode(bool) override {}
    void SetValue(const std::string&, const std::string&) override {}
    std::string GetValue(const std::string&, const std::string& default_value) override { return default_value; }
    void RemoveValue(const std::string&) override {}
    bool ContainsDataInPackage(const std::string&) override { return false; }
    std::string GetDeviceLanguage() override { return {}; }
    void RequestDeviceId() override {}
    void RequestInstallReferer() override {}
    void SetProductionAppId(const std::string&) override {}
    void SetPlatformName(const std::string&) override {}
    void GetValueAsync(const std::string&, const std::string&) override {}
    void SetValueAsync(const std::string&, const std::string&) override {}
    void RemoveValueAsync(const std::string&) override {}
    std::optional<std::string> GetSharedStoragePath() override { return std::nullopt; }
    std::string encryptAES256(const std::string&) override { return {}; }
    std::string decryptAES256(const std::string&) override { return {}; }
    std::optional<std::string> GetInstalledAppsString() override { return std::nullopt; }
    int GetCurrentlyUsedMemory() override { return -1; }
    int GetTotalAvailableMemory() override { return -1; }
    std::optional<std::string> GetSharedPrefsValue(const std::string&) override { return std::nullopt; }
    std::optional<std::string> GetInstallTrackerByTarget(const std::string&) override { return std::nullopt; }
    void SaveInstallTracker(const InstallTrackerData&) override {}
    void RemoveInstallTackerByTarget(const std::string&) override {}
    void RemoveInstallTackerBySource(const std::string&) override {}
    void RemoveInstallTackerOlderThan(std::int64_t) override {}
};

// Runs without the plugin: answers as the iPhone bridge does, but for these.
class OrvaToolsDummy : public OrvaToolsIOS {
public:
    static constexpr std::string_view INSTALLED_APP = "com.kestrune.sample.otherapp";

    std::string GetValue(const std::string&, const std::string&) override { return {}; }
    // "DummyDeviceId", a second later, on the main thread.
    void RequestDeviceId() override;
    // An empty record at once, which saves nothing.
    void RequestInstallReferer() override;
    std::optional<std::string> GetInstalledAppsString() override { return std::string(INSTALLED_APP); }
    int GetCurrentlyUsedMemory() override;
    int GetTotalAvailableMemory() override;
    // Logs the record.
    void SaveInstallTracker(const InstallTrackerData& data) override;
};

}  // namespace Kestrune
