#pragma once

// The service's remote configuration and its per-event rules with their checks and per-session throttle. Applied
// once per process run; the rules' counters live for the run.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/analytics/quorlet/quorlet_types.h"

namespace engine {
class Json;
}

namespace Kestrune::QuorletPackage {

class QuorletEvent;

class EventConfig {
public:
    std::string ev;        // the event name, matched exactly
    bool en = false;       // enabled
    std::int32_t mts = 0;  // most sends in one run; negative: unlimited
    std::int32_t mp = 0;   // most parameters; negative: unlimited
    double p = 0;          // share of users that send it, 0..1
    std::vector<KeyValue> pr;

    std::int32_t leftEvents = -1;  // -1 until the first check
    bool eventThrottlingEnabled = false;
    bool eventThrottlingReached = false;
    double eventThrottlingWindow = 0;  // seconds
    std::int32_t eventThrottlingThreshold = 0;
    std::deque<float> lastEvents;  // service-clock seconds of recent sends, oldest first

    bool CanSend(double percentage, SendResult& reason);
    bool CheckPercentage(double percentage) const { return percentage <= p; }
    bool CheckEventTrackCount();
    // After a passed check; `now` is the service clock in seconds.
    void UpdateStats(const QuorletEvent& event, float now);
    void UpdateThrottling(const QuorletEvent& event, float now);
    void SetThrottlingParameters(double window, int threshold);

    std::optional<std::string> GetString(std::string_view key, std::optional<std::string> fallback) const;
    int GetInt(std::string_view key, int fallback) const;
    float GetFloat(std::string_view key, float fallback) const;
    bool GetBool(std::string_view key) const;

    static EventConfig FromJson(const engine::Json& json);
};

class QuorletConfig {
public:
    std::string country;
    std::string trackingEndpoint;
    bool defaultEventsEnabled = false;
    bool customEventsEnabled = false;
    double maxSessionLength = 0;  // seconds
    std::string value_schema;
    std::int32_t platformId = 0;
    std::int64_t timestamp = 0;  // the server's milliseconds when it answered
    bool eventThrottlingEnabled = false;
    std::int32_t eventThrottlingWindow = 0;  // seconds
    std::int32_t eventThrottlingThreshold = 0;
    bool sessionEventCachingEnabled = true;
    std::vector<EventConfig> defaultEvents;
    std::vector<EventConfig> customEvents;

    void UpdateEventThrottling();

    // Nothing, with the reason, when the text is not a JSON object. Members of the wrong kind keep their defaults.
    static std::optional<QuorletConfig> Parse(std::string_view text, std::string* error);
};

}  // namespace Kestrune::QuorletPackage
