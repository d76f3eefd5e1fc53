/*
 * Wraps a line in a colour tag and hands it to the SDK log as a function that returns the finished
 * text.
 */
#include "sdk/analytics/quorlet/quorlet_logger.h"

#include "sdk/core/services/sdk_debug.h"

namespace Kestrune::QuorletPackage {

void Logger::Log(std::string_view text, std::string_view color) {
    SDKDebug::LogFormattedString(SDKDebug::ServiceName::Quorlet,
                                 [line = fmt::format("<color=#{0}>{1}</color>", color, text)] { return line; });
}

bool Logger::InfoEnabled() { return SDKDebug::Slots::ConsoleOpen(); }

}  // namespace Kestrune::QuorletPackage
