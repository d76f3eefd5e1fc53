#pragma once

// The small shared types of the event-analytics service: send results, event kinds, device classes, rule settings
// and an event's parameters.

#include <boost/describe.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Kestrune::QuorletPackage {

enum class SendResult {
    Success = 0,
    SuccessTrimmed = 1,
    FailedSessionTooLong = 2,
    FailedEventTypeDisabled = 3,
    FailedEventConfigDoesNotExist = 4,
    FailedEventDisabled = 5,
    FailedEventPercentage = 6,
    FailedEventTrackLimitsReached = 7,
    FailedThrottleLimitsReached = 8,
    FailedParameterCountExceeded = 9,
    FailedServerError = 10,
};
BOOST_DESCRIBE_ENUM(SendResult, Success, SuccessTrimmed, FailedSessionTooLong, FailedEventTypeDisabled,
                    FailedEventConfigDoesNotExist, FailedEventDisabled, FailedEventPercentage,
                    FailedEventTrackLimitsReached, FailedThrottleLimitsReached, FailedParameterCountExceeded,
                    FailedServerError)

enum class EventType { defaultEvent = 0, customEvent = 1 };

namespace DI {
enum class DeviceType { phone = 0, tablet = 1, desktop = 2 };
BOOST_DESCRIBE_ENUM(DeviceType, phone, tablet, desktop)
}  // namespace DI

struct KeyValue {
    std::string k;
    std::string v;
};

// An event's parameters in the order they were added; a missing value is left out of the JSON but still counts.
using EventParameters = std::vector<std::pair<std::string, std::optional<std::string>>>;

}  // namespace Kestrune::QuorletPackage
