#pragma once

// The names and event records that the tools component and its Android bridge share with the native plugin.

#include <optional>
#include <string>
#include <string_view>

namespace Kestrune::Tools {

// Every event text from the plugin: {"key": "...", "value": "..."}.
struct OrvaToolsEventData {
    std::optional<std::string> key;
    std::optional<std::string> value;
};

// The value of a "receivedAsyncValue" event. `key` is the enciphered key of the request; for "get", `value` is the
// stored value, enciphered.
struct OrvaToolsAsyncData {
    static inline const std::string EVENT_GET = "get";
    static inline const std::string EVENT_SET = "set";
    static inline const std::string EVENT_REMOVE = "remove";
    static inline const std::string EVENT_FILE_SET = "file_set";
    static inline const std::string EVENT_FILE_GET = "file_get";
    static inline const std::string EVENT_FILE_REMOVE = "file_remove";

    std::optional<std::string> operation;
    std::optional<std::string> key;
    std::optional<std::string> value;
};

class Utils {
public:
    static constexpr std::string_view ANDROID_NATIVE_BRIDGE_CLASS = "com.kestrune.tools.ToolsBridge";
    static constexpr std::string_view ANDROID_LISTENER_INTERFACE = "com.kestrune.tools.IToolsListener";
    // The engine's Android player, whose static "currentActivity" is the app's activity.
    static constexpr std::string_view ENGINE_PLAYER_CLASS = "com.pebblebrook.engine.EnginePlayer";

    // Members read by name; missing ones stay absent. Throws std::invalid_argument for text that is not a JSON
    // object.
    static OrvaToolsEventData ParseEventJson(std::string_view text);
    static OrvaToolsAsyncData ParseAsyncJson(std::string_view text);
};

}  // namespace Kestrune::Tools
