#pragma once

// The SDK's logger. Every SDK service writes through it; each line goes straight to the engine's log (any thread) as
// the tag, ": " and the message, so the developer console captures it.

#include <fmt/format.h>

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace engine {
class Object;
}

namespace Kestrune {

namespace Logging {
// A flag set; -1 enables every type.
enum LogType : int { Info = 1, Warning = 2, Error = 4, Format = 8, Exception = 16 };
}  // namespace Logging

// Which log types a game enables. Read from the packaged text asset "LogConfig" ({"selectedlogType": n}) when there
// is one. The logger's own writes do not consult it.
struct LogConfig {
    int selectedlogType = -1;

    bool IsLogTypeEnabled(int type) const { return (selectedlogType & type) == type; }
};

class OrvaLogger {
public:
    // An empty tag leaves the line beginning with ": ". A context object is named in the line's trace.
    static void Log(std::string_view message, std::string_view tag = {}, engine::Ref<engine::Object> context = {});
    static void LogWarning(std::string_view message, std::string_view tag = {},
                           engine::Ref<engine::Object> context = {});
    static void LogError(std::string_view message, std::string_view tag = {}, engine::Ref<engine::Object> context = {});
    static void LogException(const std::exception& error, engine::Ref<engine::Object> context = {});

    template <class... Args>
    static void LogFormat(engine::LogLevel type, fmt::format_string<Args...> format, Args&&... args) {
        engine::Log::Write(type, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    // Loaded once, on first use.
    static const LogConfig& GetLogConfig();

private:
    static void Write(engine::LogLevel level, std::string_view message, std::string_view tag,
                      engine::Ref<engine::Object> context);
};

}  // namespace Kestrune
