#pragma once

// The game's one access point to the native tools plugin: device language, app-set id, install referrer, ANR
// reports, memory figures, manifest entries, an enciphered key/value store and the cross-promotion install trackers.
// The component sits in the loader scene, keeps a single instance and survives scene loads. It calls the plugin only
// through its bridge; the plugin's events reach OnReceiveNativeEvent on the main thread.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/component.h"
#include "engine/core/messages.h"
#include "sdk/core/install/install_referer_data.h"
#include "sdk/core/install/install_tracker_data.h"
#include "sdk/core/tools/orva_tools_native_bridge.h"
#include "sdk/core/tools/tools_utils.h"
#include "sdk/core/utils/concurrent_event.h"

namespace Kestrune {

namespace Cryptography {
class AES;
}

class OrvaTools : public engine::Component, public engine::MessageReceiver {
public:
    static constexpr std::string_view EVENT_ON_RECEIVED_DEVICE_APP_SET_ID = "receivedDeviceAppSetId";
    static constexpr std::string_view EVENT_ON_RECEIVED_INSTALL_REFERER = "receivedInstallReferer";
    static constexpr std::string_view EVENT_ON_RECEIVED_VALUE_ASYNC = "receivedAsyncValue";
    static constexpr std::string_view EVENT_ON_RECEIVED_ANR = "receivedANR";

    OrvaTools();
    ~OrvaTools() override;

    static engine::Ref<OrvaTools> instance();
    // The bridge in use, set when the first instance wakes.
    static const std::shared_ptr<IOrvaToolsNativeBridge>& orvaTools();
    static bool isInitialized();

    // Handlers may be added and removed from any thread; they run on the main thread, except the referrer's answer
    // from saved data, which runs inside RequestInstallReferer.
    static Utils::ConcurrentEvent<const std::string&> onReceivedDeviceAppSetId;
    static Utils::ConcurrentEvent<const std::string&> onReceivedANR;
    static Utils::ConcurrentEvent<const InstallRefererData&> onReceivedInstallReferer;

    // Asks a fresh Android bridge; works before any tools object exists. A failure propagates.
    static std::string GetDeviceLanguage();

    void SetDebugMode(bool enabled);
    [[deprecated(
        "AES.Decrypt and AES.Encrypt works bad with multithreading, inside uses lock if this is used on main thread "
        "ANR will ocur.")]] void
    SetValue(const std::string& key, const std::string& value);
    // Any failure on the way gives the default.
    [[deprecated(
        "AES.Decrypt and AES.Encrypt works bad with multithreading, inside uses lock if this is used on main thread "
        "ANR will ocur.")]] std::string
    GetValue(const std::string& key, const std::string& default_value);
    // Removes the pair under the plain key and the one SetValue stored under the enciphered key.
    void RemoveValue(const std::string& key);
    bool ContainsDataInPackage(const std::string& data);
    void RequestDeviceId();
    // Answered at once, inside the call, when a referrer was saved before.
    void RequestInstallReferer();
    void SetPlatformName(const std::string& name);
    void SetProductionAppId(const std::string& id);
    std::string EncryptAES256(const std::string& data);
    std::string DecryptAES256(const std::string& data);
    int GetCurrentlyUsedMemory();   // megabytes; -1 without a plugin
    int GetTotalAvailableMemory();  // megabytes; -1 without a plugin
    std::optional<std::string> GetSharedPrefValue(const std::string& key);
    std::optional<std::string> GetSharedStoragePath();
    std::optional<std::string> GetInstalledAppsString();

    // Operations on one key run one after another in call order; different keys overlap. Without a plugin they
    // never end.
    void GetValueAsync(const std::string& key, engine::Callback<const std::string&> callback,
                       const std::string& default_value);
    // The callback gets true once the plugin has confirmed the write.
    void SetValueAsync(const std::string& key, const std::string& value, engine::Callback<bool> callback = {});

    // Nothing for a null or empty answer.
    std::optional<std::vector<InstallTrackerData>> GetInstallTrackerByTarget(const std::string& target);
    void SaveInstallTracker(const InstallTrackerData& data);
    void RemoveInstallTackerByTarget(const std::string& target);
    void RemoveInstallTackerBySource(const std::string& source);
    void RemoveInstallTackerOlderThan(std::int64_t unix_seconds);

    // Every event of the plugin; an empty text or one without a key is ignored.
    void OnReceiveNativeEvent(const std::string& text);
    void TryInvokeEvent(const std::string& key, const std::optional<std::string>& value);

    // Answers not yet taken, oldest first.
    const std::vector<Tools::OrvaToolsAsyncData>& receivedAsyncValues() const;
    int PendingKeys() const { return static_cast<int>(pending_operations.size()); }

    bool OnMessage(const std::string& method, const std::string& text) override;

private:
    using Operation = std::function<engine::Routine()>;

    void OnCreate() override;
    void OnStart() override;

    void SetUp();
    void CheckFirstRunInstall();
    void Queue(const std::string& key, Operation operation);
    engine::Routine RunQueued(std::string key, Operation operation);
    engine::Routine ReadRoutine(std::string key, engine::Callback<const std::string&> callback,
                                std::string default_value);
    engine::Routine WriteRoutine(std::string key, std::string value, engine::Callback<bool> callback);
    std::optional<std::optional<std::string>> TakeAnswer(const std::string& enciphered_key,
                                                         const std::string& operation);

    std::shared_ptr<Cryptography::AES> aes;
    std::map<std::string, std::deque<Operation>> pending_operations;
};

}  // namespace Kestrune
