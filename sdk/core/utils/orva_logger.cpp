#include "sdk/core/utils/orva_logger.h"

#include <mutex>

#include "engine/core/object.h"
#include "engine/core/static_reset.h"
#include "engine/platform/json.h"
#include "engine/platform/text_assets.h"

namespace Kestrune {
namespace {

std::optional<LogConfig> log_config;
std::mutex log_config_lock;
const engine::StaticReset kReset{[] { log_config.reset(); }};

LogConfig LoadLogConfig() {
    LogConfig config;
    const std::optional<std::string> text = engine::TextAssets::Load("LogConfig");
    if (!text) return config;
    if (const std::optional<engine::Json> json = engine::Json::Parse(*text)) {
        config.selectedlogType = (*json)["selectedlogType"].AsInt(config.selectedlogType);
    }
    return config;
}

}  // namespace

void OrvaLogger::Write(engine::LogLevel level, std::string_view message, std::string_view tag,
                       engine::Ref<engine::Object> context) {
    // The context is named only on the main thread, where objects may be read.
    std::string trace;
    if (const engine::Object* object = context.get()) trace = "context: " + object->Path();
    engine::Log::Write(level, fmt::format("{}: {}", tag, message), std::move(trace));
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
    std::string trace;
    if (const engine::Object* object = context.get()) trace = "context: " + object->Path();
    engine::Log::Write(engine::LogLevel::Exception, error.what(), std::move(trace));
}

const LogConfig& OrvaLogger::GetLogConfig() {
    const std::lock_guard lock(log_config_lock);
    if (!log_config) log_config = LoadLogConfig();
    return *log_config;
}

}  // namespace Kestrune
