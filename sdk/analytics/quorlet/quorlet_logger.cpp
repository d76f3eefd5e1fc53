#include "sdk/analytics/quorlet/quorlet_logger.h"

#include "sdk/ads/services/ad_reporting_slots.h"
#include "sdk/core/services/sdk_debug.h"

namespace Kestrune::QuorletPackage {

void Logger::Log(std::string_view text, std::string_view color) {
    SDKDebug::LogFormattedString(SDKDebug::ServiceName::Quorlet, fmt::format("<color=#{0}>{1}</color>", color, text));
}

bool Logger::InfoEnabled() { return AdConsoleSlots::ConsoleOpen(); }

}  // namespace Kestrune::QuorletPackage
