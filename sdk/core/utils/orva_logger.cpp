/*
 * Puts the tag in front of each message and passes it to the engine's log, and loads the log
 * configuration on demand. The tagged methods differ only in level and meet in Write, while
 * LogException has no tag and goes to the engine directly. The configuration is separate state:
 * nothing on the writing path reads it or takes its lock.
 */
#include "sdk/core/utils/orva_logger.h"

#include <mutex>

#include "engine/core/object.h"
#include "engine/core/static_reset.h"
#include "engine/platform/json.h"
#include "engine/platform/text_assets.h"

namespace Kestrune {
namespace {

std::optional<LogConfig> logConfig;
std::mutex config_lock;
const engine::StaticReset kReset{[] { logConfig.reset(); }};

LogConfig LoadLogConfig() {
    LogConfig config;
    const std::optional<std::string> text = engine::TextAssets::Load("LogConfig");
    // A missing asset or text that does not parse leaves the default -1, which enables every type:
    // -1 & 4 is 4.
    if (!text) return config;
    if (const std::optional<engine::Json> json = engine::Json::Parse(*text)) {
        config.selectedlogType = (*json)["selectedlogType"].AsInt(config.selectedlogType);
    }
    return config;
}

// Workers log too: only a set handle is looked at, and only objects on the main thread are.
std::string ContextTrace(const engine::Ref<engine::Object>& context) {
    if (!context.handle().IsSet()) return {};
    const engine::Object* object = context.get();
    // A set handle can still resolve to null, and the trace is then empty.
    return object ? "context: " + object->Path() : std::string();
}

}  // namespace

void OrvaLogger::Write(engine::LogLevel level, std::string_view message, std::string_view tag,
                       engine::Ref<engine::Object> context) {
    engine::Log::Write(level, fmt::format("{}: {}", tag, message), ContextTrace(context));
}

void OrvaLogger::Log(std::string_view message, std::string_view tag, engine::Ref<engine::Object> context) {
    Write(engine::LogLevel::Info, message, tag, context);
}

void OrvaLogger::LogWarning(std::string_view message, std::string_view tag, engine::Ref<engine::Object> context) {
    Write(engine::LogLevel::Warning, message, tag, context);
}

void OrvaLogger::LogError(std::string_view message, std::string_view tag, engine::Ref<engine::Object> context) {
    Write(engine::LogLevel::Error, message, tag, context);
}

void OrvaLogger::LogException(const std::exception& error, engine::Ref<engine::Object> context) {
    engine::Log::Write(engine::LogLevel::Exception, error.what(), ContextTrace(context));
}

const LogConfig& OrvaLogger::GetLogConfig() {
    // Held across both the check and the load, so two threads making the first call cannot both
    // load.
    const std::lock_guard lock(config_lock);
    if (!logConfig) logConfig = LoadLogConfig();
    return *logConfig;
}

}  // namespace Kestrune
