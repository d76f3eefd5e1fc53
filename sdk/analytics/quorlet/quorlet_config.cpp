/*
 * Reads the remote configuration from JSON and decides, rule by rule, whether an event may still
 * be sent. Parse builds the two rule lists, and UpdateEventThrottling then copies the shared
 * throttle settings into each rule. For a send, CanSend is asked first and UpdateStats called
 * after a pass, since the first check is what sets up the remaining-send counter that UpdateStats
 * lowers. A throttled rule switches itself off, so the next CanSend reports the throttle as the
 * reason.
 */
#include "sdk/analytics/quorlet/quorlet_config.h"

#include <algorithm>
#include <charconv>

#include "engine/platform/json.h"
#include "sdk/analytics/quorlet/quorlet_event.h"
#include "sdk/core/services/sdk_debug.h"
#include "sdk/core/utils/math_utils.h"

namespace Kestrune::QuorletPackage {
namespace {

// Out-of-range numbers give the fallback instead of being cut down: 3000000000 cast to 32 bits
// would turn negative, which as mts would mean unlimited sends.
std::int32_t Int32(const engine::Json& json, std::int32_t fallback) {
    const auto value = json.AsInt64();
    if (!value || *value < INT32_MIN || *value > INT32_MAX) return fallback;
    return static_cast<std::int32_t>(*value);
}

// Entries that are not objects are skipped, so one bad entry doesn't cost the others. List order
// is kept.
std::vector<EventConfig> Rules(const engine::Json& list) {
    std::vector<EventConfig> rules;
    for (const engine::Json& item : list.items()) {
        if (item.IsObject()) rules.push_back(EventConfig::FromJson(item));
    }
    return rules;
}

}  // namespace

// Tests the switch, then the user share, then the sends left; the first failure sets the reason.
// Nothing is used up here, so the caller must follow a pass with UpdateStats.
bool EventConfig::CanSend(double percentage, SendResult& reason) {
    reason = SendResult::Success;
    if (!en) {
        // en is false both when the configuration disabled the rule and when the throttle did; the
        // flag tells the two apart.
        reason = eventThrottlingReached ? SendResult::FailedThrottleLimitsReached : SendResult::FailedEventDisabled;
        return false;
    }
    if (!CheckPercentage(percentage)) {
        reason = SendResult::FailedEventPercentage;
        return false;
    }
    if (mts < 0) return true;
    // The counter starts from mts at the first check. With mts 2, two sends bring it to 0 and the
    // third check fails; an mts of 0 allows none.
    if (leftEvents == -1) leftEvents = mts;
    if (leftEvents > 0) return true;
    reason = SendResult::FailedEventTrackLimitsReached;
    return false;
}

// The send-count part of CanSend alone, with the same lazy start of the counter and no reason
// given.
bool EventConfig::CheckEventTrackCount() {
    if (mts < 0) return true;
    if (leftEvents == -1) leftEvents = mts;
    return leftEvents > 0;
}

// Needs a passed check before it: that check has replaced the -1 marker and left at least one send
// to take away.
void EventConfig::UpdateStats(const QuorletEvent& event, float now) {
    if (mts >= 0) --leftEvents;
    if (eventThrottlingEnabled) UpdateThrottling(event, now);
}

// Keeps a sliding window of send times. With window 10 and threshold 3, sends at 1, 5 and 9
// disable the rule at the third; with 1, 5 and 12 the first has expired and only two count.
void EventConfig::UpdateThrottling(const QuorletEvent& event, float now) {
    lastEvents.push_back(event.realtimeSinceStartup);
    while (!lastEvents.empty() && lastEvents.front() + eventThrottlingWindow < now) lastEvents.pop_front();
    // The send that reaches the threshold has already passed its check and still goes out; the ban
    // holds from the next one.
    if (static_cast<std::int64_t>(lastEvents.size()) >= eventThrottlingThreshold) {
        en = false;
        eventThrottlingReached = true;
        SDKDebug::Log(SDKDebug::ServiceName::Quorlet,
                      "EventConfig::UpdateThrottling(QuorletEvent) - " + ev + " is banned for this session!");
    }
}

void EventConfig::SetThrottlingParameters(double window, int threshold) {
    eventThrottlingWindow = window;
    eventThrottlingThreshold = threshold;
    eventThrottlingEnabled = true;
}

// The first entry with the key wins when the list has duplicates.
std::optional<std::string> EventConfig::GetString(std::string_view key, std::optional<std::string> fallback) const {
    const auto found = std::find_if(pr.begin(), pr.end(), [&](const KeyValue& entry) { return entry.k == key; });
    return found == pr.end() ? fallback : std::optional<std::string>(found->v);
}

// The whole text must be a number that fits an int: "12" gives 12, while "12ms", an empty text or
// 3000000000 gives the fallback.
int EventConfig::GetInt(std::string_view key, int fallback) const {
    const auto text = GetString(key, std::nullopt);
    if (!text) return fallback;
    int value = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, value);
    return error == std::errc() && stop == end ? value : fallback;
}

float EventConfig::GetFloat(std::string_view key, float fallback) const {
    const auto text = GetString(key, std::nullopt);
    return text ? Utils::MathUtils::ParseFloat(*text, fallback) : fallback;
}

// Case is ignored, so "TRUE" and "T" count as true; a missing key or other text is false.
bool EventConfig::GetBool(std::string_view key) const {
    auto text = GetString(key, std::nullopt);
    if (!text) return false;
    std::transform(text->begin(), text->end(), text->begin(), [](unsigned char c) { return std::tolower(c); });
    return *text == "true" || *text == "t" || *text == "1";
}

// A rule without "en" stays disabled, and one without "mts" allows no sends, because 0 is a limit
// and only negative values lift it.
EventConfig EventConfig::FromJson(const engine::Json& json) {
    EventConfig rule;
    rule.ev = json["ev"].AsString("");
    rule.en = json["en"].AsBool(false);
    rule.mts = Int32(json["mts"], 0);
    rule.mp = Int32(json["mp"], 0);
    rule.p = json["p"].AsDouble(0);
    for (const engine::Json& entry : json["pr"].items()) {
        if (entry.IsObject()) rule.pr.push_back({entry["k"].AsString(""), entry["v"].AsString("")});
    }
    return rule;
}

// The rules throttle from their own copies, so this must run after both lists are in place.
void QuorletConfig::UpdateEventThrottling() {
    if (!eventThrottlingEnabled) return;
    for (EventConfig& rule : defaultEvents)
        rule.SetThrottlingParameters(eventThrottlingWindow, eventThrottlingThreshold);
    for (EventConfig& rule : customEvents)
        rule.SetThrottlingParameters(eventThrottlingWindow, eventThrottlingThreshold);
}

// Both failures return nothing, but the pointer for the reason may be null, so it is tested before
// the write here.
std::optional<QuorletConfig> QuorletConfig::Parse(std::string_view text, std::string* error) {
    const auto json = engine::Json::Parse(text, error);
    if (!json) return std::nullopt;
    if (!json->IsObject()) {
        if (error) *error = "the configuration is not a JSON object";
        return std::nullopt;
    }
    const engine::Json& doc = *json;
    QuorletConfig config;
    config.country = doc["country"].AsString("");
    config.trackingEndpoint = doc["trackingEndpoint"].AsString("");
    config.defaultEventsEnabled = doc["defaultEventsEnabled"].AsBool(false);
    config.customEventsEnabled = doc["customEventsEnabled"].AsBool(false);
    config.maxSessionLength = doc["maxSessionLength"].AsDouble(0);
    config.value_schema = doc["value_schema"].AsString("");
    config.platformId = Int32(doc["platformId"], 0);
    config.timestamp = doc["timestamp"].AsInt64(0);
    config.eventThrottlingEnabled = doc["eventThrottlingEnabled"].AsBool(false);
    config.eventThrottlingWindow = Int32(doc["eventThrottlingWindow"], 0);
    config.eventThrottlingThreshold = Int32(doc["eventThrottlingThreshold"], 0);
    // Unlike the other switches this one is on when absent.
    config.sessionEventCachingEnabled = doc["sessionEventCachingEnabled"].AsBool(true);
    config.defaultEvents = Rules(doc["defaultEvents"]);
    config.customEvents = Rules(doc["customEvents"]);
    return config;
}

}  // namespace Kestrune::QuorletPackage
