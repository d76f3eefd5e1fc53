/*
 * Turns engine log levels into the console's own types and stamps each captured line with its
 * scene and time.
 */
#include "sdk/devtools/console/debug_log.h"

#include "engine/core/scenes.h"

namespace Kestrune::Utils::Debug::Console {

LogType ToLogType(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Error: return LogType::Error;
        case engine::LogLevel::Warning: return LogType::Warning;
        case engine::LogLevel::Exception: return LogType::Exception;
        case engine::LogLevel::Info: break;
    }
    return LogType::Log;
}

// Scene and time are read here, so build the record when the line arrives, not when it is shown.
DebugLog::DebugLog(std::string _logString, std::string _stackTrace, LogType _type)
    : sceneName(engine::Scenes::ActiveName()),
      time(engine::Time::WallClock()),
      logString(std::move(_logString)),
      stackTrace(std::move(_stackTrace)),
      type(_type) {}

}  // namespace Kestrune::Utils::Debug::Console
