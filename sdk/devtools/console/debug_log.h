#pragma once

// One captured engine log line as the console keeps it, and the console's command record.

#include <string>

#include "engine/core/callback.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Kestrune::Utils::Debug::Console {

// The engine's log types, in the order that the rows' colours are indexed by.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

LogType ToLogType(engine::LogLevel level);

struct DebugLog {
    std::string sceneName;  // the active scene at capture
    engine::WallTime time;  // wall clock at capture
    std::string logString;
    std::string stackTrace;
    LogType type = LogType::Log;

    DebugLog(std::string _logString, std::string _stackTrace, LogType _type);
};

struct DebugConsoleCommand {
    // Receives the whole entered text.
    using CommandCallback = engine::Callback<const std::string&>;

    std::string command;
    std::string description;
    CommandCallback commandCallback;
};

}  // namespace Kestrune::Utils::Debug::Console
