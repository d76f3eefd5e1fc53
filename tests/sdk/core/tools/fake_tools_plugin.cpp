/*
 * Plays the Java side of the tools bridge for tests by registering Java classes whose static
 * methods all lead to one recorder. The recorder logs each call as text, then answers from an
 * in-memory store and preset fields. Asynchronous answers are packed as JSON and delivered to the
 * registered listener on a separate thread. One lock guards the call log and the listener, and it
 * has to be released before an event is sent.
 */
#include "tests/sdk/core/tools/fake_tools_plugin.h"

#include <fmt/format.h>

#include "engine/platform/json.h"
#include "sdk/core/tools/tools_utils.h"

namespace tests {
namespace {

using Kestrune::Tools::Utils;

// Strings are quoted and integers carry their width, so a log entry tells the text "1" from int 1
// and long 1. An empty value and a null object both become null, and a string array shows no
// contents.
std::string Describe(const engine::JavaValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) return "null";
            if constexpr (std::is_same_v<T, bool>) return v ? "true" : "false";
            if constexpr (std::is_same_v<T, std::int32_t>) return fmt::format("int {}", v);
            if constexpr (std::is_same_v<T, std::int64_t>) return fmt::format("long {}", v);
            if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) return fmt::format("{}", v);
            if constexpr (std::is_same_v<T, std::string>) return "\"" + v + "\"";
            if constexpr (std::is_same_v<T, std::vector<std::string>>) return "String[]";
            if constexpr (std::is_same_v<T, engine::JavaRef>) return v ? v->ClassName() : "null";
        },
        value);
}

std::string Text(const engine::JavaArgs& args, std::size_t index) { return engine::JavaArg<std::string>(args, index); }

}  // namespace

FakeToolsPlugin::FakeToolsPlugin() {
    engine::Java::Register({.name = "android.content.Context"});
    engine::Java::Register({.name = "android.app.Activity",
                            .methods = {{"getApplicationContext", [](engine::JavaObject&, const engine::JavaArgs&) {
                                             return engine::JavaValue(engine::Java::New("android.content.Context"));
                                         }}}});
    // The Activity object is created while this argument is being built, so its class is
    // registered first. The Context is created only when getApplicationContext is called.
    engine::Java::Register({.name = std::string(Utils::ENGINE_PLAYER_CLASS),
                            .static_fields = {{"currentActivity", engine::Java::New("android.app.Activity")}}});

    engine::JavaClass bridge{.name = std::string(Utils::ANDROID_NATIVE_BRIDGE_CLASS)};
    // Only the names listed here reach the recorder. A new bridge method has to be added to this
    // list, and to Record as well if it must return something other than an empty value.
    for (const char* method : {"getInstance",
                               "setEventObjectName",
                               "setEventDispatcherListener",
                               "init",
                               "initAnrWatchdog",
                               "setDebugMode",
                               "setValue",
                               "getValue",
                               "removeValue",
                               "containsDataInPackage",
                               "getDeviceLanguage",
                               "requestDeviceId",
                               "requestInstallReferer",
                               "setProductionAppId",
                               "setPlatformName",
                               "getValueAsync",
                               "setValueAsync",
                               "removeValueAsync",
                               "getInstalledAppsString",
                               "getCurrentlyUsedMemory",
                               "getTotalAvailableMemory",
                               "getSharedPrefsValue",
                               "getInstallTrackerByTarget",
                               "saveInstallTrackerData",
                               "removeInstallTrackerByTarget",
                               "removeInstallTrackerBySource",
                               "removeInstallTrackerOlderThan"}) {
        bridge.static_methods[method] = [this, name = std::string(method)](const engine::JavaArgs& args) {
            return Record(name, args);
        };
    }
    engine::Java::Register(std::move(bridge));
}

FakeToolsPlugin::~FakeToolsPlugin() {
    // Destroying a thread that has not been joined ends the program. Joining first also lets
    // pending events finish while the Java classes are still registered.
    for (std::thread& thread : threads_) thread.join();
    for (std::string_view name : {Utils::ANDROID_NATIVE_BRIDGE_CLASS, Utils::ENGINE_PLAYER_CLASS}) {
        engine::Java::Unregister(name);
    }
    engine::Java::Unregister("android.app.Activity");
    engine::Java::Unregister("android.content.Context");
}

// Returns a copy, so a test can walk through the log while other threads keep adding to it.
std::vector<std::string> FakeToolsPlugin::Calls() {
    const std::lock_guard guard(lock);
    return calls_;
}

// Matching is by plain prefix: "getValue" also finds calls to getValueAsync, while "getValue("
// finds only the direct reads.
std::vector<std::string> FakeToolsPlugin::CallsTo(const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& call : Calls()) {
        if (call.starts_with(prefix)) found.push_back(call);
    }
    return found;
}

// The listener is picked when the event is sent, not when the thread runs, and an event without a
// listener is dropped silently. Each event has its own thread, so two events sent in a row may
// arrive in either order.
void FakeToolsPlugin::Send(std::string event_text) {
    engine::JavaRef listener;
    {
        const std::lock_guard guard(lock);
        listener = listener_;
    }
    threads_.emplace_back([listener, event_text = std::move(event_text)] {
        if (listener) listener->Call("sendToEngine", {event_text});
    });
}

void FakeToolsPlugin::SendEvent(const std::string& key, const std::string& value) {
    Send(engine::Json(engine::Json::Object{{"key", key}, {"value", value}}).Dump());
}

// The call is logged before it is answered, so it shows up in the log even when the answer is
// empty. The lock can be released early because some answers send an event.
engine::JavaValue FakeToolsPlugin::Record(std::string_view method, const engine::JavaArgs& args) {
    std::string call = std::string(method) + "(";
    for (std::size_t i = 0; i < args.size(); ++i) call += (i ? ", " : "") + Describe(args[i]);
    call += ")";
    std::unique_lock guard(lock);
    calls_.push_back(call);
    // The result is JSON text inside the event's own JSON, so the receiver parses twice. The lock
    // is released before SendEvent because Send takes the same one.
    const auto answer_async = [&](const std::string& operation, const std::string& key, const std::string& value) {
        const engine::Json inner(engine::Json::Object{{"operation", operation}, {"key", key}, {"value", value}});
        guard.unlock();
        SendEvent("receivedAsyncValue", inner.Dump());
    };

    if (method == "getInstance") return engine::Java::New("android.app.Activity");
    // This and the two store updates below do not return. They continue to the empty answer at the
    // end.
    if (method == "setEventDispatcherListener") listener_ = engine::JavaArg<engine::JavaRef>(args, 0);
    if (method == "setValue") store[Text(args, 0)] = Text(args, 1);
    if (method == "removeValue") store.erase(Text(args, 0));
    if (method == "getValue") {
        // A preset answer wins over the store, but only for direct reads, since getValueAsync does
        // not look at it.
        if (get_value_answer) return *get_value_answer;
        const auto found = store.find(Text(args, 0));
        // The second argument is the default: getValue("k", "d") gives "d" until "k" is set.
        return found == store.end() ? Text(args, 1) : found->second;
    }
    if (method == "getValueAsync") {
        const auto found = store.find(Text(args, 0));
        // The value is copied out before the lock is released, so the store is not read
        // afterwards. The call itself returns empty and the value arrives only through the event.
        answer_async("get", Text(args, 0), found == store.end() ? Text(args, 1) : found->second);
        return {};
    }
    if (method == "setValueAsync") {
        store[Text(args, 0)] = Text(args, 1);
        answer_async("set", Text(args, 0), Text(args, 1));
        return {};
    }
    if (method == "requestInstallReferer") {
        // Copied under the lock, since the event is sent after it is released.
        const std::string text = referrer;
        guard.unlock();
        SendEvent("receivedInstallReferer", text);
        return {};
    }
    if (method == "containsDataInPackage") return true;
    if (method == "getDeviceLanguage") return language;
    if (method == "getCurrentlyUsedMemory" || method == "getTotalAvailableMemory") return std::int32_t{512};
    if (method == "getInstallTrackerByTarget") return trackers;
    if (method == "getInstalledAppsString" || method == "getSharedPrefsValue") return std::string("answer");
    // Methods without an answer above end here. requestDeviceId is one of them: it is logged but
    // sends no event by itself.
    return {};
}

}  // namespace tests
