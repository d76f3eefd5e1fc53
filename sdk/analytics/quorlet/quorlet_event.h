/*
 * Holds an event from the moment it is tracked until its result is known. Tracking sets the name,
 * parameters, clock reading and callbacks; the data common to all records is filled in shortly
 * before sending, and ToJson then writes both. The optional fields tell a value that isn't known
 * from an empty one. Callbacks stay outside the JSON and are run with InvokeResultAction.
 */
#pragma once

// One event of the event-analytics service and its JSON record. Records are pooled by the service and cleared when
// returned; each is held by exactly one place at a time: the cache, or the one request whose body carries it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/analytics/quorlet/quorlet_types.h"
#include "sdk/analytics/quorlet/static_json_builder.h"

namespace Kestrune {
// A forward declaration is enough, as the header only takes a pointer to it.
class InstallRefererData;
}

namespace Kestrune::QuorletPackage {

// Fields are public and plain; keeping eventParametersJson and eventParametersCount in step is
// left to SetEventParameters.
class QuorletEvent {
public:
    using ResultAction = std::function<void(SendResult)>;

    // The short names under which ToJson writes the fields; changing one changes what the server
    // receives.
    static constexpr std::string_view KEY_EVENT_NAME = "ev";
    static constexpr std::string_view KEY_TIMESTAMP = "t";
    static constexpr std::string_view KEY_INSTALL_TIMESTAMP = "it";
    static constexpr std::string_view KEY_USER_ID = "uid";
    static constexpr std::string_view KEY_SESSION_NUMBER = "sn";
    static constexpr std::string_view KEY_APP_ID = "aid";
    static constexpr std::string_view KEY_APP_VERSION_CODE = "av";
    static constexpr std::string_view KEY_COUNTRY = "c";
    static constexpr std::string_view KEY_COUNTRY_REGION = "cl";
    static constexpr std::string_view KEY_PLATFORM = "p";
    static constexpr std::string_view KEY_DEVICE_ID = "did";
    static constexpr std::string_view KEY_MAJOR_VERSION = "tpmaj";
    static constexpr std::string_view KEY_MINOR_VERSION = "tpmin";
    static constexpr std::string_view KEY_INSTALL_SOURCE_NAME = "istn";
    static constexpr std::string_view KEY_INSTALL_SOURCE_MEDIUM = "istm";
    static constexpr std::string_view KEY_INSTALL_SOURCE_SOURCE = "ists";
    static constexpr std::string_view KEY_AB_TEST_ID = "abid";
    static constexpr std::string_view KEY_AB_TEST_VARIANT_ID = "abv";
    static constexpr std::string_view KEY_DEVICE_TYPE = "dt";
    static constexpr std::string_view KEY_EVENT_PARAMETERS = "ep";
    static constexpr std::string_view KEY_USER_PARAMETERS = "up";

    // The one builder the package writes its parameters and records with.
    static StaticJsonBuilder& stringBuilder();

    std::int64_t timeStamp = 0;  // milliseconds on the service's time base
    // Milliseconds as decimal text.
    std::optional<std::string> installTimeStamp;
    // Also the time the throttle of the event's rule counts by.
    float realtimeSinceStartup = 0;  // service-clock seconds when tracked
    std::int64_t userID = 0;
    // Ready JSON, inserted into the record without quoting.
    std::optional<std::string> userParameters;
    std::int32_t sessionNumber = 0;
    std::optional<std::string> appID;
    std::int32_t appVersionCode = 0;
    std::optional<std::string> country;
    std::int32_t platform = 0;
    std::int32_t majorVersion = 0;
    std::int32_t minorVersion = 0;
    std::optional<std::string> installSourceName;
    std::optional<std::string> installSourceMedium;
    std::optional<std::string> installSourceSource;
    std::optional<std::string> deviceID;
    std::optional<std::string> eventName;
    // Both test fields are empty when the user is in no test.
    std::optional<std::int32_t> abTestId;
    std::optional<std::int32_t> abTestVariantId;
    DI::DeviceType deviceType = DI::DeviceType::phone;
    std::optional<std::string> eventParametersJson;
    // Compared with the rule's mp; includes parameters whose value is missing.
    std::int32_t eventParametersCount = 0;
    EventType eventType = EventType::defaultEvent;
    bool mandatoryEvent = false;
    // Makes a successful send report SuccessTrimmed.
    bool isTrimmed = false;

    std::string ToJson() const;
    void SetEventParameters(const EventParameters* parameters);
    void SetInstallSourceData(const InstallRefererData* data);

    void AddResultAction(ResultAction action);
    // Leaves the callbacks in place, so a second call would run them again unless RemoveEvents
    // came between.
    void InvokeResultAction(SendResult result);
    void RemoveEvents();
    void Dispose();

private:
    std::vector<ResultAction> SendResultAction;
};

}  // namespace Kestrune::QuorletPackage
