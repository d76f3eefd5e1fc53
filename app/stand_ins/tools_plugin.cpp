/*
 * Answers the SDK's static Java calls for stored values, install trackers and device facts out of
 * one shared plugin object. Its values, trackers and app set id are held in memory and written
 * back to one JSON file after each change, and getInstance reads that file in again. Plain getters
 * return their result directly, while the async and request methods do their work on the calling
 * thread and queue only the answer. Those answers go to the listener, which has to be set before
 * the queued job runs.
 */
#include "app/stand_ins/tools_plugin.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "engine/platform/crypto.h"
#include "engine/platform/dates.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/java.h"
#include "engine/platform/json.h"
#include "engine/platform/workers.h"
#include "sdk/core/tools/tools_utils.h"

namespace app {
namespace {

using engine::JavaArg;
using engine::JavaArgs;
using engine::JavaValue;
using engine::Json;

constexpr std::string_view kFileName = "tools_plugin.json";
// What the desktop build's manifest declares.
const std::set<std::string, std::less<>> kManifest = {"android.permission.INTERNET",
                                                      "android.permission.ACCESS_NETWORK_STATE"};
// What a store reports for an install that no campaign brought.
constexpr std::string_view kOrganicReferrer = "utm_source=(not%20set)&utm_medium=(none)";

// One mutex guards all the data and the listener. It is not recursive, so a method that holds it
// may call Persist, which takes no lock, but none of the public methods.
class ToolsPlugin {
public:
    // Loaded from the data folder of the launch that first asks for it.
    void Open() {
        const std::lock_guard guard(lock_);
        path_ = engine::Files::DataPath(kFileName);
        // Emptied before reading, so nothing from an earlier launch with another data folder
        // carries over. A missing or unparsable file then simply means starting empty.
        store_.clear();
        trackers_.clear();
        app_set_id_.clear();
        const std::optional<std::string> text = engine::Files::ReadText(path_);
        const std::optional<Json> saved = text ? Json::Parse(*text) : std::nullopt;
        if (!saved) return;
        for (const auto& [key, value] : (*saved)["store"].members()) {
            store_[key] = value.AsString();
        }
        for (const Json& tracker : (*saved)["trackers"].items()) trackers_.push_back(tracker);
        app_set_id_ = (*saved)["app_set_id"].AsString();
    }

    void SetListener(engine::JavaRef listener) {
        const std::lock_guard guard(lock_);
        listener_ = std::move(listener);
    }

    void Set(const std::string& key, const std::string& value) {
        const std::lock_guard guard(lock_);
        store_[key] = value;
        // Each change rewrites the whole file while the lock is held, so the file follows the
        // memory in order, and other callers wait for the write.
        Persist();
    }
    std::optional<std::string> Get(const std::string& key) {
        const std::lock_guard guard(lock_);
        const auto found = store_.find(key);
        if (found == store_.end()) return std::nullopt;
        return found->second;
    }
    void Remove(const std::string& key) {
        const std::lock_guard guard(lock_);
        store_.erase(key);
        Persist();
    }

    std::string AppSetId() {
        const std::lock_guard guard(lock_);
        // Made on the first request and saved at once, so later launches on the same data folder
        // give the same id.
        if (app_set_id_.empty()) {
            app_set_id_ = engine::NewGuid();
            Persist();
        }
        return app_set_id_;
    }

    void SaveTracker(const std::string& text) {
        std::optional<Json> tracker = Json::Parse(text);
        // Checked before anything is touched: bad text throws back to the caller and leaves the
        // list and the file unchanged.
        if (!tracker || !tracker->IsObject()) throw engine::JavaError("saveInstallTrackerData: not a JSON object");
        const std::lock_guard guard(lock_);
        trackers_.push_back(*std::move(tracker));
        Persist();
    }
    std::string TrackersFor(const std::string& target) {
        const std::lock_guard guard(lock_);
        Json found = Json::MakeArray();
        for (const Json& tracker : trackers_) {
            if (tracker["target"].AsString() == target) found.Append(tracker);
        }
        // The matches come back as the text of a JSON array, in the order they were saved. No
        // match gives an empty string rather than "[]", which the bridge relies on to answer null.
        return found.empty() ? std::string() : found.Dump();
    }
    template <class Match>
    void RemoveTrackers(Match match) {
        const std::lock_guard guard(lock_);
        // The predicate runs with the lock held, so it must not call back into the plugin. The
        // file is written even when nothing matched.
        std::erase_if(trackers_, match);
        Persist();
    }

    // From the plugin's own thread, as on a phone.
    void Answer(std::string key, std::string value) {
        // The strings are moved into the job, since the caller's own are gone by the time it runs.
        // The serial queue keeps answers in the order they were requested.
        answers_.Push([this, key = std::move(key), value = std::move(value)] {
            engine::JavaRef listener;
            {
                const std::lock_guard guard(lock_);
                // Taken as a copy so that the call below runs without the lock; a listener may
                // then use the plugin's methods without blocking itself.
                listener = listener_;
            }
            if (!listener) return;
            try {
                listener->Call("sendToEngine", {Json(Json::Object{{"key", key}, {"value", value}}).Dump()});
            } catch (const engine::JavaError&) {
                // No main-thread executor yet: the event is lost, as on a phone.
            }
        });
    }
    void AnswerAsync(const std::string& operation, const std::string& key, const std::string& value) {
        // The answer is JSON inside JSON: this object is dumped to text, which Answer then puts
        // under "value" beside the key "receivedAsyncValue". The receiver has to parse twice.
        Answer("receivedAsyncValue",
               Json(Json::Object{{"operation", operation}, {"key", key}, {"value", value}}).Dump());
    }

private:
    // The caller must already hold lock_.
    void Persist() {
        // Until Open has set the path, changes stay in memory only, and Open then discards them.
        if (path_.empty()) return;
        Json store = Json::MakeObject();
        for (const auto& [key, value] : store_) store.Set(key, value);
        const Json saved(Json::Object{{"store", store}, {"trackers", Json(trackers_)}, {"app_set_id", app_set_id_}});
        engine::Files::WriteText(path_, saved.Dump(1));
    }

    std::mutex lock_;
    engine::Files::Path path_;
    std::map<std::string, std::string> store_;
    Json::Array trackers_;
    std::string app_set_id_;
    engine::JavaRef listener_;
    // Last in the class, so it is destroyed before the lock and the listener that its jobs use.
    engine::SerialQueue answers_{"tools plugin"};
};

ToolsPlugin& Plugin() {
    static ToolsPlugin plugin;
    return plugin;
}

std::string Text(const JavaArgs& args, std::size_t index) {
    return engine::JavaAs<std::optional<std::string>>(index < args.size() ? args[index] : JavaValue{}).value_or("");
}

JavaValue Nothing(const JavaArgs&) { return {}; }

}  // namespace

void RegisterToolsPlugin() {
    using Method = engine::JavaStaticMethod;
    // The lookup happens right here on the calling thread, so the answer holds the value as it was
    // at the time of the call, even if a later set runs before the answer is delivered. An unknown
    // key answers with the second argument.
    const auto async_get = [](const JavaArgs& args) {
        const std::string key = Text(args, 0);
        Plugin().AnswerAsync("get", key, Plugin().Get(key).value_or(Text(args, 1)));
        return JavaValue{};
    };
    engine::JavaClass bridge{.name = std::string(Kestrune::Tools::Utils::ANDROID_NATIVE_BRIDGE_CLASS)};
    bridge.static_methods = std::map<std::string, Method, std::less<>>{
        {"getInstance",
         [](const JavaArgs& args) {
             JavaArg<engine::JavaRef>(args, 0);
             // Each getInstance call loads the file anew, which is how a new launch moves over to
             // its own data folder.
             Plugin().Open();
             return JavaValue(std::make_shared<engine::JavaObject>(
                 std::string(Kestrune::Tools::Utils::ANDROID_NATIVE_BRIDGE_CLASS)));
         }},
        {"setEventObjectName", Nothing},
        {"setEventDispatcherListener",
         [](const JavaArgs& args) {
             Plugin().SetListener(JavaArg<engine::JavaRef>(args, 0));
             return JavaValue{};
         }},
        {"init", Nothing},
        {"initAnrWatchdog", Nothing},
        {"setDebugMode", Nothing},
        {"setProductionAppId", Nothing},
        {"setPlatformName", Nothing},
        {"setValue",
         [](const JavaArgs& args) {
             Plugin().Set(Text(args, 0), Text(args, 1));
             return JavaValue{};
         }},
        {"getValue",
         [](const JavaArgs& args) { return JavaValue(Plugin().Get(Text(args, 0)).value_or(Text(args, 1))); }},
        {"removeValue",
         [](const JavaArgs& args) {
             Plugin().Remove(Text(args, 0));
             return JavaValue{};
         }},
        {"getValueAsync", async_get},
        {"setValueAsync",
         [](const JavaArgs& args) {
             Plugin().Set(Text(args, 0), Text(args, 1));
             // Queued after the store is updated, so whoever gets this answer can already read the
             // new value.
             Plugin().AnswerAsync("set", Text(args, 0), Text(args, 1));
             return JavaValue{};
         }},
        {"removeValueAsync",
         [](const JavaArgs& args) {
             Plugin().Remove(Text(args, 0));
             Plugin().AnswerAsync("remove", Text(args, 0), "");
             return JavaValue{};
         }},
        {"containsDataInPackage", [](const JavaArgs& args) { return JavaValue(kManifest.contains(Text(args, 0))); }},
        {"getDeviceLanguage", [](const JavaArgs&) { return JavaValue(engine::Device::LanguageTag()); }},
        {"requestDeviceId",
         [](const JavaArgs&) {
             // The id is fetched, and if need be created and saved, before the answer is queued,
             // so the worker thread only delivers it.
             Plugin().Answer("receivedDeviceAppSetId", Plugin().AppSetId());
             return JavaValue{};
         }},
        {"requestInstallReferer",
         [](const JavaArgs&) {
             Plugin().Answer("receivedInstallReferer", std::string(kOrganicReferrer));
             return JavaValue{};
         }},
        {"getInstalledAppsString", [](const JavaArgs&) { return JavaValue(std::string()); }},
        {"getCurrentlyUsedMemory",
         [](const JavaArgs&) {
             // Divided before the cast, so the 32-bit result holds whole megabytes: 300000000
             // bytes gives 286.
             return JavaValue(static_cast<std::int32_t>(engine::Device::UsedMemoryBytes() / (1024 * 1024)));
         }},
        {"getTotalAvailableMemory",
         [](const JavaArgs&) { return JavaValue(static_cast<std::int32_t>(engine::Device::SystemMemoryMegabytes())); }},
        {"getSharedPrefsValue", Nothing},
        {"getInstallTrackerByTarget",
         [](const JavaArgs& args) {
             const std::string found = Plugin().TrackersFor(Text(args, 0));
             // An empty result becomes a Java null, so the caller sees "no tracker" instead of an
             // empty text.
             return found.empty() ? JavaValue{} : JavaValue(found);
         }},
        {"saveInstallTrackerData",
         [](const JavaArgs& args) {
             Plugin().SaveTracker(Text(args, 0));
             return JavaValue{};
         }},
        {"removeInstallTrackerByTarget",
         [](const JavaArgs& args) {
             const std::string target = Text(args, 0);
             // Capturing by reference is enough, as the removal is finished before the call
             // returns.
             Plugin().RemoveTrackers([&](const Json& tracker) { return tracker["target"].AsString() == target; });
             return JavaValue{};
         }},
        {"removeInstallTrackerBySource",
         [](const JavaArgs& args) {
             const std::string source = Text(args, 0);
             Plugin().RemoveTrackers([&](const Json& tracker) { return tracker["source"].AsString() == source; });
             return JavaValue{};
         }},
        {"removeInstallTrackerOlderThan",
         [](const JavaArgs& args) {
             const std::int64_t cutoff = JavaArg<std::int64_t>(args, 0);
             // The limit itself is kept: with a cutoff of 1000, a tracker stamped 999 goes and one
             // stamped 1000 stays. One without a timestamp counts as 0 and goes for any positive
             // cutoff.
             Plugin().RemoveTrackers([&](const Json& tracker) { return tracker["timestamp"].AsInt64(0) < cutoff; });
             return JavaValue{};
         }},
    };
    engine::Java::Register(std::move(bridge));
}

}  // namespace app
