/*
 * Gives the rest of the SDK one static call per event, so that callers hand over plain values and
 * need no knowledge of event names or parameter lists. Optional arguments stand for values a
 * caller may lack, and AddEventParameter leaves those out of the event. The private helpers take
 * the event name as an argument, which lets events with the same parameters share one builder.
 * Since the parameter list is shared too, one event has to be built and handed over before the
 * next one is started.
 */
#pragma once

// Turns SDK happenings into events of the event-analytics service: each operation builds the event's parameters in
// their fixed order and hands them to the service. One parameter list serves every event; the service writes it out
// before the call returns. Static; main thread.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/analytics/quorlet/quorlet_types.h"
#include "sdk/core/services/quorlet_listener.h"

namespace Kestrune::QuorletPackage {

class DefaultEvents {
public:
    using ResultCallback = std::function<void(SendResult)>;

    static constexpr std::string_view EVENT_NAME_FIRST_OPEN = "first_open";
    static constexpr std::string_view EVENT_NAME_APP_OPEN = "app_open";
    // Also the key under which DefaultEventsTracker looks up the configuration rule for the
    // session start, so a rename here has to be matched in the configuration. The same goes for
    // EVENT_NAME_PING.
    static constexpr std::string_view EVENT_NAME_SESSION_START = "session_start";
    static constexpr std::string_view EVENT_NAME_GAMEPLAY_TIME = "gameplay_time";
    static constexpr std::string_view EVENT_NAME_PING = "ping";
    static constexpr std::string_view EVENT_NAME_AD_IMPRESSION = "ad_impression";
    static constexpr std::string_view EVENT_NAME_AD_REVENUE = "ad_revenue";
    // The text sent is "ad_load", not "ad_loaded". Names and texts also part ways for
    // EVENT_NAME_CONFIG_LOADED and EVENT_NAME_TRACK_INSTALL, so compare the texts when matching
    // received events to code.
    static constexpr std::string_view EVENT_NAME_AD_LOADED = "ad_load";
    static constexpr std::string_view EVENT_NAME_AD_FINISHED = "ad_finished";
    static constexpr std::string_view EVENT_NAME_AD_CLICK = "ad_click";
    static constexpr std::string_view EVENT_NAME_AD_MISCONFIGURATION = "ad_misconfiguration";
    static constexpr std::string_view EVENT_NAME_CONFIG_LOADED = "app_config";
    static constexpr std::string_view EVENT_NAME_QUORLET_CONFIG = "quorlet_config";
    static constexpr std::string_view EVENT_NAME_FPS = "fps";
    static constexpr std::string_view EVENT_NAME_FPS_LOCATION = "fps_location";
    static constexpr std::string_view EVENT_NAME_PAGE_VIEW = "page_view";
    static constexpr std::string_view EVENT_NAME_TRACK_INSTALL = "crosspromo_install";
    static constexpr int VALUE_LENGTH_LIMIT = 12;

    // The callback carries the result of the send. DefaultEventsTracker records the event as sent
    // on SendResult::Success alone, and tries again at the next start otherwise.
    static void TrackFirstOpen(ResultCallback callback);
    static void TrackAppOpen();
    static void TrackSessionStart();
    // DefaultEventsTracker passes the running total of this run at each pause, not the time since
    // the previous pause: pauses after 30 and 50 seconds report 30 and 50.
    static void TrackGameplayTime(double runSeconds);
    // Takes the seconds of this run, although the tracker decides when to ping from the total play
    // time over all runs.
    static void TrackPingEvent(double runSeconds);
    static void TrackAdImpression(const std::string& network, const OptionalText& source, const std::string& format,
                                  int impressions, const OptionalText& count, const OptionalText& location,
                                  double revenue, const OptionalText& currency);
    // For impressions without impression data: there is no source, revenue or currency to pass.
    static void TrackAdImpression(const std::string& network, const std::string& format, int impressions,
                                  const OptionalText& count, const OptionalText& location);
    static void TrackAdRevenue(const std::string& network, const OptionalText& source, const std::string& format,
                               int impressions, const OptionalText& count, const OptionalText& location, double revenue,
                               const OptionalText& currency);
    static void TrackAdLoaded(int loadTime, bool success, const OptionalText& failReason, int attempt,
                              const std::string& network, const std::string& format);
    static void TrackAdFinishedEvent(const std::string& network, const OptionalText& source, const std::string& format,
                                     const OptionalText& location);
    static void TrackAdClickEvent(const std::string& network, const OptionalText& source, const std::string& format,
                                  const OptionalText& location);
    // A missing ad is one that the location lists without a record.
    static void TrackAdMisconfigurationEvent(const std::string& location, const std::vector<const AppConfigAd*>& ads);
    static void TrackConfigLoaded(const std::string& source, int milliseconds);
    static void TrackQuorletConfigLoaded(const std::string& url, int milliseconds);
    static void TrackFPS(int seconds, int totalFps, int minuteFps);
    static void TrackLocationFPS(const std::string& location, int fps);
    // An empty seconds value means that no duration is known, which is different from a duration
    // of 0.
    static void TrackPageView(const std::string& label, std::optional<int> seconds);
    static void TrackInstall(const InstallTrackerData& data);
    static void TrackCustomEvent(const std::string& name, const OptionalText& category, const OptionalText& action,
                                 const OptionalText& label, std::optional<double> value, ResultCallback callback);

    // Adds nothing for a missing or empty key or value; cuts a value longer than the service allows. True when cut.
    static bool AddEventParameter(const std::string& eventName, EventParameters& parameters, const std::string& key,
                                  const OptionalText& value);
    // The second result comes back through trimmed, so the caller needs a variable for it even
    // when it has no use for the flag.
    static OptionalText DoubleToString(const std::string& eventName, std::optional<double> value, bool& trimmed);

private:
    // Hands out a mutable reference to the shared list, not a copy. Whatever one event leaves in
    // it is visible to the next user, and a reference kept across two events sees the second one's
    // contents.
    static EventParameters& Reused();
    // The parameters come by pointer, so an event without any can pass null. Callback and
    // mandatory have defaults, so a plain event needs two arguments.
    static void Track(std::string_view name, const EventParameters* parameters, ResultCallback callback = {},
                      bool mandatory = false);
    static void TrackPlayTime(std::string_view name, double runSeconds);
    static void TrackAdOutcome(std::string_view name, const std::string& network, const OptionalText& source,
                               const std::string& format, const OptionalText& location);
    static void TrackLoad(std::string_view name, const std::string& source, int milliseconds);
    // What the impression data adds to an ad event: the network that delivered it and its value.
    struct Earnings {
        OptionalText source;
        double revenue = 0;
        OptionalText currency;
    };
    // Fills no list of the caller's: it returns nothing and takes none, so its result is in the
    // shared list. Earnings come by pointer because the shorter TrackAdImpression has none to
    // give.
    static void AdParameters(const std::string& network, const Earnings* earnings, const std::string& format,
                             int impressions, const OptionalText& count, const OptionalText& location);
};

}  // namespace Kestrune::QuorletPackage
