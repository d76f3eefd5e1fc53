#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event_list.h"

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string trace;  // where an exception was caught; usually empty
};

// Any thread may write to the log.
class Log {
public:
    static void Write(LogLevel level, std::string message, std::string trace = {});

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    // From inside a catch block.
    static void CurrentException(std::string_view where);

    // Raised on the main thread for each line, at the start of the next frame.
    static EventList<const LogLine&> captured;
    static void DeliverCaptured();
    // Drops lines that wait for delivery: a launch does not hear what was logged while no app ran.
    static void DropCaptured();

    // Replaces printing to standard error; empty restores it. Called under a lock, on the writer's thread.
    static void SetSink(std::function<void(const LogLine&)> sink);
};

// The safety net around each hook, routine step and message: an exception is logged and the frame goes on.
template <class F>
void Guarded(std::string_view where, F&& function) {
    try {
        function();
    } catch (...) {
        Log::CurrentException(where);
    }
}

}  // namespace engine
