/*
 * Turns one event record into its JSON text and reports the send result to the callbacks attached
 * to it. Parameters are serialised as soon as they are set and kept as text, which ToJson later
 * inserts into the whole record. Both steps write through the same builder, so neither may start
 * while the other is still writing.
 */
#include "sdk/analytics/quorlet/quorlet_event.h"

#include "engine/core/enum_names.h"
#include "engine/core/static_reset.h"
#include "sdk/core/install/install_referer_data.h"

namespace Kestrune::QuorletPackage {
namespace {

// Shared by all records; the hook below puts a fresh builder in its place.
StaticJsonBuilder g_builder;
const engine::StaticReset kReset{[] { g_builder = {}; }};

}  // namespace

StaticJsonBuilder& QuorletEvent::stringBuilder() { return g_builder; }

// Reset clears what the last user of the builder left. The key order here is the order in the
// record.
std::string QuorletEvent::ToJson() const {
    StaticJsonBuilder& json = stringBuilder();
    json.Reset();
    json.AddObjectStart();
    json.AddKeyValuePair(KEY_EVENT_NAME, eventName);
    json.AddKeyValuePair(KEY_TIMESTAMP, timeStamp);
    json.AddKeyValuePair(KEY_INSTALL_TIMESTAMP, installTimeStamp);
    json.AddKeyValuePair(KEY_USER_ID, userID);
    json.AddKeyValuePair(KEY_SESSION_NUMBER, sessionNumber);
    json.AddKeyValuePair(KEY_APP_ID, appID);
    json.AddKeyValuePair(KEY_APP_VERSION_CODE, appVersionCode);
    json.AddKeyValuePair(KEY_COUNTRY, country);
    json.AddKeyValuePair(KEY_PLATFORM, platform);
    json.AddKeyValuePair(KEY_DEVICE_ID, deviceID);
    json.AddKeyValuePair(KEY_MAJOR_VERSION, majorVersion);
    json.AddKeyValuePair(KEY_MINOR_VERSION, minorVersion);
    json.AddKeyValuePair(KEY_INSTALL_SOURCE_NAME, installSourceName);
    json.AddKeyValuePair(KEY_INSTALL_SOURCE_MEDIUM, installSourceMedium);
    json.AddKeyValuePair(KEY_INSTALL_SOURCE_SOURCE, installSourceSource);
    json.AddKeyValuePair(KEY_AB_TEST_ID, abTestId);
    json.AddKeyValuePair(KEY_AB_TEST_VARIANT_ID, abTestVariantId);
    json.AddKeyValuePair(KEY_DEVICE_TYPE, std::optional<std::string>(engine::EnumName(deviceType)));
    // Parameters are already JSON, so they go in as raw JSON and not as a quoted string.
    json.AddJsonString(KEY_EVENT_PARAMETERS, eventParametersJson);
    json.AddJsonString(KEY_USER_PARAMETERS, userParameters);
    json.AddObjectEnd();
    return json.GetJsonString();
}

// Null and empty are treated alike: no text and a count of 0, which also wipes values set earlier.
void QuorletEvent::SetEventParameters(const EventParameters* parameters) {
    if (!parameters || parameters->empty()) {
        eventParametersJson.reset();
        eventParametersCount = 0;
        return;
    }
    eventParametersJson = stringBuilder().CreateFromDictionary(*parameters);
    eventParametersCount = static_cast<std::int32_t>(parameters->size());
}

// Null clears all three fields, so a reused record keeps no old source.
void QuorletEvent::SetInstallSourceData(const InstallRefererData* data) {
    installSourceName = data ? data->name : std::nullopt;
    installSourceMedium = data ? data->medium : std::nullopt;
    installSourceSource = data ? data->source : std::nullopt;
}

// Empty callbacks are dropped here, so InvokeResultAction can call each stored one without a test.
void QuorletEvent::AddResultAction(ResultAction action) {
    if (action) SendResultAction.push_back(std::move(action));
}

// A plain Success becomes SuccessTrimmed for a trimmed record; failures pass unchanged.
void QuorletEvent::InvokeResultAction(SendResult result) {
    if (result == SendResult::Success && isTrimmed) result = SendResult::SuccessTrimmed;
    // A callback may add or drop callbacks of this record; run the ones there were.
    const auto actions = SendResultAction;
    for (const auto& action : actions) action(result);
}

void QuorletEvent::RemoveEvents() { SendResultAction.clear(); }

// Assigning a new record resets every field and the callbacks, so a field added later is covered
// too.
void QuorletEvent::Dispose() { *this = QuorletEvent{}; }

}  // namespace Kestrune::QuorletPackage
