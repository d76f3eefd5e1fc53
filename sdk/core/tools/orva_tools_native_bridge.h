#pragma once

// The native tools plugin as the tools component sees it. On Android the calls go to the plugin's bridge class;
// the substitutes answer locally. Without a reachable plugin every operation gives its no-plugin value and no
// answer event ever comes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kestrune {

class InstallTrackerData;

class IOrvaToolsNativeBridge {
public:
    virtual ~IOrvaToolsNativeBridge() = default;

    // The plugin may address engine messages to the object of that name.
    virtual void Init(const std::string& event_object_name) = 0;
    virtual void SetDebugMode(bool enabled) = 0;
    virtual void SetValue(const std::string& key, const std::string& value) = 0;
    virtual std::string GetValue(const std::string& key, const std::string& default_value) = 0;
    virtual void RemoveValue(const std::string& key) = 0;
    virtual bool ContainsDataInPackage(const std::string& data) = 0;
    virtual std::string GetDeviceLanguage() = 0;
    // Answered by a "receivedDeviceAppSetId" event.
    virtual void RequestDeviceId() = 0;
    // Answered by a "receivedInstallReferer" event.
    virtual void RequestInstallReferer() = 0;
    virtual void SetProductionAppId(const std::string& production_app_id) = 0;
    virtual void SetPlatformName(const std::string& platform_name) = 0;
    // Answered by a "receivedAsyncValue" event with operation "get".
    virtual void GetValueAsync(const std::string& key, const std::string& default_value) = 0;
    // Answered by a "receivedAsyncValue" event with operation "set".
    virtual void SetValueAsync(const std::string& key, const std::string& value) = 0;
    virtual void RemoveValueAsync(const std::string& key) = 0;
    virtual std::optional<std::string> GetSharedStoragePath() = 0;
    virtual std::string encryptAES256(const std::string& data) = 0;
    virtual std::string decryptAES256(const std::string& data) = 0;
    virtual std::optional<std::string> GetInstalledAppsString() = 0;
    virtual int GetCurrentlyUsedMemory() = 0;   // megabytes
    virtual int GetTotalAvailableMemory() = 0;  // megabytes
    virtual std::optional<std::string> GetSharedPrefsValue(const std::string& key) = 0;
    // A JSON array of install trackers, or nothing.
    virtual std::optional<std::string> GetInstallTrackerByTarget(const std::string& target) = 0;
    virtual void SaveInstallTracker(const InstallTrackerData& data) = 0;
    virtual void RemoveInstallTackerByTarget(const std::string& target) = 0;
    virtual void RemoveInstallTackerBySource(const std::string& source) = 0;
    virtual void RemoveInstallTackerOlderThan(std::int64_t unix_seconds) = 0;
};

}  // namespace Kestrune
