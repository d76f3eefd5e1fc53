/*
 * Keeps one live component in front of the native bridge and turns the plugin's text events into
 * C++ events and stored answers. OnCreate makes the bridge and the cipher, so the other instance
 * methods rely on it having run. Asynchronous reads and writes are queued per key; their routines
 * encipher on a worker, call the bridge, then look once a frame for the matching answer that
 * TryInvokeEvent put in received_async_values. The bridge, the initialized flag, that list and the
 * events are static, while the cipher and the queues belong to the component.
 */
#include "sdk/core/tools/orva_tools.h"

#include <atomic>
#include <stdexcept>

#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/core/static_reset.h"
#include "engine/platform/dates.h"
#include "engine/platform/workers.h"
#include "sdk/core/cipher/aes.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/core/services/analytics_slots.h"
#include "sdk/core/services/core_slots.h"
#include "sdk/core/services/sdk_debug.h"
#include "sdk/core/tools/orva_tools_android.h"
#include "sdk/core/utils/orva_logger.h"
#include "sdk/core/utils/system_utils.h"

namespace Kestrune {
namespace {

// 72 * 3600 = 259200 seconds, the age beyond which a first run discards install trackers.
constexpr std::int64_t kTrackerLifetimeSeconds = 72 * 3600;

engine::Ref<OrvaTools> live;
std::shared_ptr<IOrvaToolsNativeBridge> bridge;
bool is_initialized = false;
// TryInvokeEvent appends and TakeAnswer erases, so the order is that of arrival.
std::vector<Tools::OrvaToolsAsyncData> received_async_values;

// These statics outlive any component, so the reset drops handlers and answers that belong to the
// earlier run. Clearing is_initialized makes the next SetUp initialise its new bridge.
const engine::StaticReset kReset{[] {
    bridge.reset();
    is_initialized = false;
    received_async_values.clear();
    OrvaTools::onReceivedDeviceAppSetId.RemoveAll();
    OrvaTools::onReceivedANR.RemoveAll();
    OrvaTools::onReceivedInstallReferer.RemoveAll();
}};

// Runs on a worker; the routine polls `done` once a frame.
struct Ciphering {
    std::string result;
    // Guards result: the worker writes result first and sets this last, and a reader may touch
    // result only after loading true.
    std::atomic<bool> done{false};
};

// The job is shared by the worker and the waiting routine, so it stays alive whichever lets go of
// it last. Text and cipher are moved into the worker's closure, which therefore doesn't depend on
// the caller's variables.
std::shared_ptr<Ciphering> StartCiphering(std::shared_ptr<Cryptography::AES> aes, std::string text, bool encrypt,
                                          std::string fallback) {
    auto job = std::make_shared<Ciphering>();
    engine::Workers::Run([aes = std::move(aes), text = std::move(text), encrypt, fallback = std::move(fallback), job] {
        try {
            job->result = encrypt ? aes->Encrypt(text) : aes->Decrypt(text);
        } catch (const std::exception&) {
            // An exception must not leave the job unfinished, or the routine would wait forever;
            // the fallback becomes the result and done is still set.
            job->result = fallback;
        }
        // The atomic store publishes result to the thread that sees true. Setting it before the
        // try block would let the routine read a half-written string.
        job->done.store(true);
    });
    return job;
}

}  // namespace

Utils::ConcurrentEvent<const std::string&> OrvaTools::onReceivedDeviceAppSetId;
Utils::ConcurrentEvent<const std::string&> OrvaTools::onReceivedANR;
Utils::ConcurrentEvent<const InstallRefererData&> OrvaTools::onReceivedInstallReferer;

OrvaTools::OrvaTools() = default;
OrvaTools::~OrvaTools() = default;

engine::Ref<OrvaTools> OrvaTools::instance() { return live; }
const std::shared_ptr<IOrvaToolsNativeBridge>& OrvaTools::orvaTools() { return bridge; }
bool OrvaTools::isInitialized() { return is_initialized; }

const std::vector<Tools::OrvaToolsAsyncData>& OrvaTools::receivedAsyncValues() const { return received_async_values; }

// A temporary bridge is enough because this one call uses none of the Java references that Init
// gathers.
std::string OrvaTools::GetDeviceLanguage() { return OrvaToolsAndroid().GetDeviceLanguage(); }

void OrvaTools::OnCreate() {
    if (live) {
        // A second component on another object takes that whole object away. One on the same
        // object is left alone, since destroying the object would remove the live instance too.
        if (&live->object() != &object()) engine::Destroy(engine::Ref<engine::Object>(object()));
        return;
    }
    bridge = std::make_shared<OrvaToolsAndroid>();
    // Must come before SetUp: the Android bridge reads OrvaTools::instance() while initialising
    // and captures it as the receiver of plugin events.
    live = this;
    aes = std::make_shared<Cryptography::AES>();
    SetUp();
    engine::Scenes::KeepAcrossLoads(object());
}

void OrvaTools::SetUp() {
    if (!is_initialized) {
        received_async_values.clear();
        // Init goes first, because the Android bridge ignores the platform name and the app id
        // until its Java references are set.
        bridge->Init(object().name);
        bridge->SetPlatformName(Utils::PlatformUtils::GetCurrentPlatformName("android"));
        bridge->SetProductionAppId(CoreSlots::production_app_id ? CoreSlots::production_app_id() : std::string());
        // Set only after the bridge calls have returned, so an exception from them leaves the flag
        // false.
        is_initialized = true;
    }
    // Stands outside the condition, so it also runs when the bridge counts as initialised already;
    // the check itself stops on later runs.
    CheckFirstRunInstall();
}

// On the first run, reports an install that another source recorded for this app, then removes the
// record. The order matters: stale trackers go first so that they can't be reported, and the app's
// own go last because they are still to be read.
void OrvaTools::CheckFirstRunInstall() {
    if (!SavedData::first_run()) return;
    // With a clock of 1,000,000,000 the limit passed on is 999,740,800.
    RemoveInstallTackerOlderThan(engine::ToUnixSeconds(engine::Time::WallClock()) - kTrackerLifetimeSeconds);
    const std::string own = Utils::SystemUtils::GetBundleID();
    const std::optional<std::vector<InstallTrackerData>> trackers = GetInstallTrackerByTarget(own);
    // Only the first tracker is reported, even if several name this app; without a tracking slot
    // none is, yet the removal below still happens.
    if (trackers && !trackers->empty() && AnalyticsSlots::track_install) {
        AnalyticsSlots::track_install(trackers->front());
    }
    RemoveInstallTackerByTarget(own);
}

void OrvaTools::OnStart() {
    SDKDebug::InitDebugService(SDKDebug::ServiceName::OrvaTools);
    // Needs the bridge from OnCreate. A saved flag of 1 turns on the plugin's debug mode at start.
    if (SDKDebug::IsServiceInTestMode(SDKDebug::ServiceName::OrvaTools)) SetDebugMode(true);
}

void OrvaTools::SetDebugMode(bool enabled) { bridge->SetDebugMode(enabled); }

void OrvaTools::SetValue(const std::string& key, const std::string& value) {
    // Key and value are both enciphered, and GetValue enciphers the key afresh, so equal keys must
    // always give equal cipher text or the stored value can't be found.
    bridge->SetValue(aes->Encrypt(key), aes->Encrypt(value));
}

std::string OrvaTools::GetValue(const std::string& key, const std::string& default_value) {
    try {
        // The default travels unenciphered, so when the bridge hands it back it goes through
        // Decrypt like a stored value; if that throws, the handler returns the default.
        return aes->Decrypt(bridge->GetValue(aes->Encrypt(key), default_value));
    } catch (const std::exception&) {
        return default_value;
    }
}

void OrvaTools::RemoveValue(const std::string& key) {
    bridge->RemoveValue(key);
    bridge->RemoveValue(aes->Encrypt(key));
}

bool OrvaTools::ContainsDataInPackage(const std::string& data) { return bridge->ContainsDataInPackage(data); }

void OrvaTools::RequestDeviceId() { bridge->RequestDeviceId(); }

void OrvaTools::RequestInstallReferer() {
    // A saved referrer ends the request here and the plugin isn't asked again.
    if (const std::optional<InstallRefererData> saved = InstallRefererData::TryGetFromSavedData()) {
        onReceivedInstallReferer.Invoke(*saved);
        return;
    }
    bridge->RequestInstallReferer();
}

void OrvaTools::SetPlatformName(const std::string& name) { bridge->SetPlatformName(name); }
void OrvaTools::SetProductionAppId(const std::string& id) { bridge->SetProductionAppId(id); }
std::string OrvaTools::EncryptAES256(const std::string& data) { return bridge->encryptAES256(data); }
std::string OrvaTools::DecryptAES256(const std::string& data) { return bridge->decryptAES256(data); }
int OrvaTools::GetCurrentlyUsedMemory() { return bridge->GetCurrentlyUsedMemory(); }
int OrvaTools::GetTotalAvailableMemory() { return bridge->GetTotalAvailableMemory(); }
std::optional<std::string> OrvaTools::GetSharedPrefValue(const std::string& key) {
    return bridge->GetSharedPrefsValue(key);
}
std::optional<std::string> OrvaTools::GetSharedStoragePath() { return bridge->GetSharedStoragePath(); }
std::optional<std::string> OrvaTools::GetInstalledAppsString() { return bridge->GetInstalledAppsString(); }

std::optional<std::vector<InstallTrackerData>> OrvaTools::GetInstallTrackerByTarget(const std::string& target) {
    // The bridge hands over JSON text and the parsing happens here, so a bridge needs to know
    // nothing of the list type.
    return InstallTrackerData::ListFromJson(bridge->GetInstallTrackerByTarget(target));
}

void OrvaTools::SaveInstallTracker(const InstallTrackerData& data) { bridge->SaveInstallTracker(data); }
void OrvaTools::RemoveInstallTackerByTarget(const std::string& target) { bridge->RemoveInstallTackerByTarget(target); }
void OrvaTools::RemoveInstallTackerBySource(const std::string& source) { bridge->RemoveInstallTackerBySource(source); }
void OrvaTools::RemoveInstallTackerOlderThan(std::int64_t unix_seconds) {
    bridge->RemoveInstallTackerOlderThan(unix_seconds);
}

bool OrvaTools::OnMessage(const std::string& method, const std::string& text) {
    if (method != "OnReceiveNativeEvent") return false;
    // True means the method name was recognised, even if the text is then ignored or fails to
    // parse.
    OnReceiveNativeEvent(text);
    return true;
}

void OrvaTools::OnReceiveNativeEvent(const std::string& text) {
    if (text.empty()) return;
    try {
        const Tools::OrvaToolsEventData event = Tools::Utils::ParseEventJson(text);
        if (!event.key) return;
        TryInvokeEvent(*event.key, event.value);
    } catch (const std::exception& error) {
        // Parse errors end here, so a malformed event doesn't throw into the message dispatcher or
        // the plugin's listener.
        OrvaLogger::LogException(error);
    }
}

void OrvaTools::TryInvokeEvent(const std::string& key, const std::optional<std::string>& value) {
    try {
        if (key == EVENT_ON_RECEIVED_DEVICE_APP_SET_ID) {
            if (onReceivedDeviceAppSetId.HasHandlers()) onReceivedDeviceAppSetId.Invoke(value.value_or(""));
        } else if (key == EVENT_ON_RECEIVED_INSTALL_REFERER) {
            // Built before the handler check, so a bad referrer is logged below even when nobody
            // listens.
            const InstallRefererData referrer(value);
            if (onReceivedInstallReferer.HasHandlers()) onReceivedInstallReferer.Invoke(referrer);
        } else if (key == EVENT_ON_RECEIVED_VALUE_ASYNC) {
            if (!value) throw std::invalid_argument("an asynchronous answer without a value");
            // Nothing is called back here; the routine waiting for this key and operation finds
            // the entry when it next looks. A parse failure adds no entry.
            received_async_values.push_back(Tools::Utils::ParseAsyncJson(*value));
        } else if (key == EVENT_ON_RECEIVED_ANR) {
            if (onReceivedANR.HasHandlers()) onReceivedANR.Invoke(value.value_or(""));
        } else {
            OrvaLogger::LogWarning(
                fmt::format("Event not registered. Received Key = {}, Values = {}.", key, value.value_or("")));
        }
    } catch (const std::out_of_range&) {
        OrvaLogger::LogError(fmt::format("Failed invoking '{}' event. Too few event arguments provided.", key));
    } catch (const std::exception& error) {
        OrvaLogger::LogException(error);
    }
}

// The outer optional tells whether an answer was found, the inner one whether that answer carried
// a value. Matching the operation too keeps a "get" from consuming a "set" answer for the same
// key.
std::optional<std::optional<std::string>> OrvaTools::TakeAnswer(const std::string& enciphered_key,
                                                                const std::string& operation) {
    for (auto it = received_async_values.begin(); it != received_async_values.end(); ++it) {
        if (it->key == enciphered_key && it->operation == operation) {
            // Copied before the erase, which destroys the entry and invalidates the iterator; the
            // loop therefore returns at once.
            std::optional<std::string> value = it->value;
            received_async_values.erase(it);
            return value;
        }
    }
    return std::nullopt;
}

void OrvaTools::GetValueAsync(const std::string& key, engine::Callback<const std::string&> callback,
                              const std::string& default_value) {
    try {
        // Captures copies, because the operation may wait behind others long after the caller's
        // strings are gone.
        Queue(key, [this, key, callback, default_value] { return ReadRoutine(key, callback, default_value); });
    } catch (const std::exception&) {
        callback(default_value);
    }
}

void OrvaTools::SetValueAsync(const std::string& key, const std::string& value, engine::Callback<bool> callback) {
    try {
        Queue(key, [this, key, value, callback] { return WriteRoutine(key, value, callback); });
    } catch (const std::exception&) {
        // False comes from a failure to queue or start the operation; WriteRoutine itself reports
        // only true.
        callback(false);
    }
}

// The running operation stays at the front of its queue until it ends, so a size of 1 after the
// push means the key was idle. Two calls on one key give sizes 1 and 2: the first starts at once,
// the second is left for RunQueued.
void OrvaTools::Queue(const std::string& key, Operation operation) {
    auto& queue = pending_operations[key];
    queue.push_back(operation);
    if (queue.size() == 1) engine::StartTask(*this, RunQueued(key, std::move(operation)));
}

engine::Routine OrvaTools::RunQueued(std::string key, Operation operation) {
    engine::Routine body = operation();
    co_await body;
    // Looked up again after the wait, since other calls may have changed the map in the meantime.
    auto found = pending_operations.find(key);
    if (found == pending_operations.end()) co_return;
    // Popped only now, after the callback has run. A callback that queues the same key thus finds
    // the queue occupied, and its operation starts below instead of overlapping this one.
    found->second.pop_front();
    if (found->second.empty()) {
        // Idle keys are erased, so PendingKeys counts just the keys with work left.
        pending_operations.erase(found);
    } else {
        engine::StartTask(*this, RunQueued(key, found->second.front()));
    }
}

// Parameters are taken by value because the coroutine outlives the call that started it.
engine::Routine OrvaTools::ReadRoutine(std::string key, engine::Callback<const std::string&> callback,
                                       std::string default_value) {
    const std::shared_ptr<Ciphering> key_job = StartCiphering(aes, key, true, std::string());
    const std::function<bool()> key_done = [key_job] { return key_job->done.load(); };
    co_await engine::Until(key_done);
    const std::string enciphered_key = key_job->result;
    // The same enciphered text is sent and later searched for, so the plugin's answer has to carry
    // it back unchanged.
    bridge->GetValueAsync(enciphered_key, default_value);

    std::optional<std::string> taken;
    for (;;) {
        // Looks before waiting, so an answer already in the list costs no extra frame here.
        if (std::optional<std::optional<std::string>> answer = TakeAnswer(enciphered_key, "get")) taken = *answer;
        if (taken) break;
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
    // Deciphering runs on a worker as well; a text that can't be deciphered, such as a plain
    // default, yields default_value.
    const std::shared_ptr<Ciphering> value_job = StartCiphering(aes, *taken, false, default_value);
    const std::function<bool()> value_done = [value_job] { return value_job->done.load(); };
    co_await engine::Until(value_done);
    co_await engine::NextFrame();
    callback(value_job->result);
}

engine::Routine OrvaTools::WriteRoutine(std::string key, std::string value, engine::Callback<bool> callback) {
    const std::shared_ptr<Ciphering> key_job = StartCiphering(aes, key, true, std::string());
    const std::shared_ptr<Ciphering> value_job = StartCiphering(aes, value, true, std::string());
    // Both jobs start before the wait, so neither has to finish before the other begins.
    const std::function<bool()> both_done = [key_job, value_job] {
        return key_job->done.load() && value_job->done.load();
    };
    co_await engine::Until(both_done);
    const std::string enciphered_key = key_job->result;
    bridge->SetValueAsync(enciphered_key, value_job->result);
    while (!TakeAnswer(enciphered_key, "set")) co_await engine::NextFrame();
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    callback(true);
}

}  // namespace Kestrune
