/*
 * Turns typed tracking calls into named events with short text keys and hands them to
 * QuorletWrapper. Nearly every method fills one shared parameter list, obtained emptied from
 * Reused(), and passes its address on through Track; the list holds one event at a time, so it
 * must be filled and sent before the next event begins. Keys have meaning only within their event:
 * "t" is total play time in a ping, a count in an ad impression and a load time in TrackAdLoaded.
 * Custom events take a separate path that checks the name, shortens long fields and reports
 * whether it did so.
 */
#include "sdk/analytics/default_events/default_events.h"

#include <fmt/format.h>

#include "engine/core/static_reset.h"
#include "sdk/analytics/quorlet/number_text.h"
#include "sdk/analytics/quorlet/quorlet_wrapper.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/core/utils/orva_logger.h"

namespace Kestrune::QuorletPackage {
namespace {

struct State {
    // Shared by the methods that send parameters and not locked, so two events must not be built
    // at the same time on different threads.
    EventParameters reusedDictionary;
    // Moved only by page views that come without their own duration. Starting at 0, it makes the
    // first such view count from the zero of the service clock.
    float lastPageViewEventTime = 0;  // service clock
};
State g_state;
// Puts back a fresh State, which empties the list and restarts page-view timing together.
const engine::StaticReset kReset{[] { g_state = State{}; }};

// Cut to whole seconds, not rounded: 59.9 gives "59".
std::string TotalPlayTime() { return std::to_string(static_cast<std::int64_t>(SavedData::total_play_time())); }

}  // namespace

// Calling this discards the previous event's parameters, so call it once per event and before
// adding anything. The reserve covers the longest list built here, the ten entries of an ad event
// with earnings.
EventParameters& DefaultEvents::Reused() {
    g_state.reusedDictionary.clear();
    g_state.reusedDictionary.reserve(16);
    return g_state.reusedDictionary;
}

void DefaultEvents::Track(std::string_view name, const EventParameters* parameters, ResultCallback callback,
                          bool mandatory) {
    // The literal false is the flag for shortened fields, which TrackCustomEvent passes with a
    // real value; events sent through Track do not shorten theirs.
    QuorletWrapper::TryTrackEvent(std::string(name), parameters, EventType::defaultEvent, std::move(callback), false,
                                  mandatory);
}

void DefaultEvents::TrackFirstOpen(ResultCallback callback) {
    // The one event here sent as mandatory.
    Track(EVENT_NAME_FIRST_OPEN, nullptr, std::move(callback), true);
}

void DefaultEvents::TrackAppOpen() { Track(EVENT_NAME_APP_OPEN, nullptr); }

void DefaultEvents::TrackSessionStart() { Track(EVENT_NAME_SESSION_START, nullptr); }

// Gameplay time and ping share this layout: "t" is the total play time from saved data, "c" the
// seconds of the current run, cut to whole seconds.
void DefaultEvents::TrackPlayTime(std::string_view name, double runSeconds) {
    auto& map = Reused();
    map.emplace_back("t", TotalPlayTime());
    map.emplace_back("c", std::to_string(static_cast<std::int64_t>(runSeconds)));
    Track(name, &map);
}

void DefaultEvents::TrackGameplayTime(double runSeconds) { TrackPlayTime(EVENT_NAME_GAMEPLAY_TIME, runSeconds); }

void DefaultEvents::TrackPingEvent(double runSeconds) { TrackPlayTime(EVENT_NAME_PING, runSeconds); }

// Leaves its result in the shared list, which the caller must send before anything calls Reused()
// again. A null earnings pointer leaves out "s", "r" and "c" altogether, while a source or
// currency without a value still has its key in the list.
void DefaultEvents::AdParameters(const std::string& network, const Earnings* earnings, const std::string& format,
                                 int impressions, const OptionalText& count, const OptionalText& location) {
    auto& map = Reused();
    map.emplace_back("n", network);
    if (earnings) map.emplace_back("s", earnings->source);
    map.emplace_back("f", format);
    map.emplace_back("i", std::to_string(impressions));
    map.emplace_back("t", count);
    map.emplace_back("st", std::to_string(static_cast<std::int64_t>(QuorletWrapper::RealtimeSinceStartup())));
    map.emplace_back("tt", TotalPlayTime());
    map.emplace_back("l", location);
    if (earnings) {
        map.emplace_back("r", FormatDouble(earnings->revenue));
        map.emplace_back("c", earnings->currency);
    }
}

void DefaultEvents::TrackAdImpression(const std::string& network, const OptionalText& source, const std::string& format,
                                      int impressions, const OptionalText& count, const OptionalText& location,
                                      double revenue, const OptionalText& currency) {
    // A local is enough, because AdParameters reads the earnings only during the call.
    const Earnings earnings{source, revenue, currency};
    AdParameters(network, &earnings, format, impressions, count, location);
    // The list is taken straight from the state; going through Reused() here would clear what
    // AdParameters has just filled in.
    Track(EVENT_NAME_AD_IMPRESSION, &g_state.reusedDictionary);
}

void DefaultEvents::TrackAdImpression(const std::string& network, const std::string& format, int impressions,
                                      const OptionalText& count, const OptionalText& location) {
    AdParameters(network, nullptr, format, impressions, count, location);
    Track(EVENT_NAME_AD_IMPRESSION, &g_state.reusedDictionary);
}

void DefaultEvents::TrackAdRevenue(const std::string& network, const OptionalText& source, const std::string& format,
                                   int impressions, const OptionalText& count, const OptionalText& location,
                                   double revenue, const OptionalText& currency) {
    const Earnings earnings{source, revenue, currency};
    // Same parameters as an impression with earnings; only the event name tells the two apart.
    AdParameters(network, &earnings, format, impressions, count, location);
    Track(EVENT_NAME_AD_REVENUE, &g_state.reusedDictionary);
}

void DefaultEvents::TrackAdLoaded(int loadTime, bool success, const OptionalText& failReason, int attempt,
                                  const std::string& network, const std::string& format) {
    auto& map = Reused();
    map.emplace_back("t", std::to_string(loadTime));
    map.emplace_back("s", success ? "1" : "0");
    // Added on success as well, then usually with nothing to say, so the set of keys does not
    // depend on the outcome.
    map.emplace_back("e", failReason);
    map.emplace_back("a", std::to_string(attempt));
    map.emplace_back("n", network);
    map.emplace_back("f", format);
    Track(EVENT_NAME_AD_LOADED, &map);
}

// Finished and clicked ads share these four keys, so a change here affects both events.
void DefaultEvents::TrackAdOutcome(std::string_view name, const std::string& network, const OptionalText& source,
                                   const std::string& format, const OptionalText& location) {
    auto& map = Reused();
    map.emplace_back("n", network);
    map.emplace_back("s", source);
    map.emplace_back("f", format);
    map.emplace_back("l", location);
    Track(name, &map);
}

void DefaultEvents::TrackAdFinishedEvent(const std::string& network, const OptionalText& source,
                                         const std::string& format, const OptionalText& location) {
    TrackAdOutcome(EVENT_NAME_AD_FINISHED, network, source, format, location);
}

void DefaultEvents::TrackAdClickEvent(const std::string& network, const OptionalText& source, const std::string& format,
                                      const OptionalText& location) {
    TrackAdOutcome(EVENT_NAME_AD_CLICK, network, source, format, location);
}

void DefaultEvents::TrackAdMisconfigurationEvent(const std::string& location,
                                                 const std::vector<const AppConfigAd*>& ads) {
    std::string campaigns;
    // Nulls are noted once, at the place of the first. Campaigns 12, null, 7, null give
    // "12;hasNullCampaign;7;".
    bool missing_noted = false;
    for (const AppConfigAd* ad : ads) {
        if (ad) {
            campaigns += std::to_string(ad->campaign_id) + ";";
        } else if (!missing_noted) {
            campaigns += "hasNullCampaign;";
            missing_noted = true;
        }
    }
    auto& map = Reused();
    map.emplace_back("l", location);
    // Counts the whole list, nulls included, so the example above reports "4".
    map.emplace_back("ta", std::to_string(ads.size()));
    // An empty list of ads sends no value rather than an empty text.
    map.emplace_back("acd", campaigns.empty() ? OptionalText() : OptionalText(campaigns));
    Track(EVENT_NAME_AD_MISCONFIGURATION, &map);
}

void DefaultEvents::TrackLoad(std::string_view name, const std::string& source, int milliseconds) {
    auto& map = Reused();
    map.emplace_back("u", source);
    map.emplace_back("t", std::to_string(milliseconds));
    Track(name, &map);
}

void DefaultEvents::TrackConfigLoaded(const std::string& source, int milliseconds) {
    TrackLoad(EVENT_NAME_CONFIG_LOADED, source, milliseconds);
}

void DefaultEvents::TrackQuorletConfigLoaded(const std::string& url, int milliseconds) {
    TrackLoad(EVENT_NAME_QUORLET_CONFIG, url, milliseconds);
}

void DefaultEvents::TrackFPS(int seconds, int totalFps, int minuteFps) {
    auto& map = Reused();
    map.emplace_back("t", std::to_string(seconds));
    map.emplace_back("sf", std::to_string(totalFps));
    map.emplace_back("mf", std::to_string(minuteFps));
    Track(EVENT_NAME_FPS, &map);
}

void DefaultEvents::TrackLocationFPS(const std::string& location, int fps) {
    auto& map = Reused();
    map.emplace_back("n", location);
    map.emplace_back("f", std::to_string(fps));
    Track(EVENT_NAME_FPS_LOCATION, &map);
}

void DefaultEvents::TrackPageView(const std::string& label, std::optional<int> seconds) {
    auto& map = Reused();
    map.emplace_back("l", label);
    // A given duration is sent as it is and leaves the stored time alone. An untimed view at 12.4
    // sends "12"; a timed one after it changes nothing; an untimed one at 30.9 then sends "18",
    // from 18.5.
    if (seconds) {
        map.emplace_back("t", std::to_string(*seconds));
    } else {
        const float now = QuorletWrapper::RealtimeSinceStartup();
        map.emplace_back("t", std::to_string(static_cast<std::int64_t>(now - g_state.lastPageViewEventTime)));
        // Has to follow the subtraction above, or the difference would come out as 0.
        g_state.lastPageViewEventTime = now;
    }
    Track(EVENT_NAME_PAGE_VIEW, &map);
}

void DefaultEvents::TrackInstall(const InstallTrackerData& data) {
    auto& map = Reused();
    map.emplace_back("t", std::to_string(data.Timestamp()));
    map.emplace_back("k", data.Keyword());
    map.emplace_back("sa", data.SourceBundleId());
    map.emplace_back("ta", data.Target());
    map.emplace_back("r", data.Referrer());
    // For these three numbers 0 means not given, and the key is left out. The entries above are
    // added whatever they hold.
    if (data.SourceABTestId() != 0) map.emplace_back("sabid", std::to_string(data.SourceABTestId()));
    if (data.SourceABTestVariantId() != 0) map.emplace_back("sabv", std::to_string(data.SourceABTestVariantId()));
    if (data.SourceVersion() != 0) map.emplace_back("sv", std::to_string(data.SourceVersion()));
    Track(EVENT_NAME_TRACK_INSTALL, &map);
}

// Returns true only if the value was shortened. A skipped entry and one stored whole both return
// false, so the result does not tell whether anything was added.
bool DefaultEvents::AddEventParameter(const std::string& eventName, EventParameters& parameters, const std::string& key,
                                      const OptionalText& value) {
    if (key.empty() || !value || value->empty()) return false;
    constexpr auto kLimit = static_cast<std::size_t>(QuorletWrapper::EVENT_FIELDS_LENGTH_LIMIT);
    // size() counts bytes, and a value exactly at the limit is kept whole.
    if (value->size() <= kLimit) {
        parameters.emplace_back(key, value);
        return false;
    }
    OrvaLogger::LogWarning(fmt::format("{0}::{1} - {2}, Name '{3}' exceeds {4} characters. Trimming...",
                                       "QuorletWrapper", "AddEventParameter", eventName, key, kLimit));
    parameters.emplace_back(key, value->substr(0, kLimit));
    return true;
}

OptionalText DefaultEvents::DoubleToString(const std::string& eventName, std::optional<double> value, bool& trimmed) {
    // The flag is overwritten, not added to, so a caller collecting it over several fields has to
    // call this one first.
    trimmed = false;
    if (!value) return std::nullopt;
    std::string text = FormatDouble(*value);
    if (text.size() > static_cast<std::size_t>(VALUE_LENGTH_LIMIT)) {
        OrvaLogger::LogWarning("QuorletWrapper::AddEventParameter - " + eventName +
                               ", Name 'value' exceeds 12 characters. Trimming...");
        // Digits are cut off, not rounded. At 12 characters, the text 1234567.891234 becomes
        // 1234567.8912.
        text.resize(VALUE_LENGTH_LIMIT);
        trimmed = true;
    }
    return text;
}

void DefaultEvents::TrackCustomEvent(const std::string& name, const OptionalText& category, const OptionalText& action,
                                     const OptionalText& label, std::optional<double> value, ResultCallback callback) {
    // A nameless event is logged and dropped here, and its callback is not called.
    if (name.empty()) {
        OrvaLogger::LogError("QuorletWrapper::TrackCustomEvent() - " + name + ", Name is null or empty ...");
        return;
    }
    bool trimmed = false;
    // Formatted first because the call resets trimmed; the lines below then add to it.
    const OptionalText value_text = DoubleToString(name, value, trimmed);
    auto& map = Reused();
    // The call stands to the left of the "or" on purpose. With trimmed first, one shortened field
    // would short-circuit the rest, and the later fields would not be added.
    trimmed = AddEventParameter(name, map, "c", category) || trimmed;
    trimmed = AddEventParameter(name, map, "a", action) || trimmed;
    trimmed = AddEventParameter(name, map, "l", label) || trimmed;
    trimmed = AddEventParameter(name, map, "v", value_text) || trimmed;
    // When all four fields were skipped, a null pointer is passed instead of an empty list.
    QuorletWrapper::TryTrackEvent(name, map.empty() ? nullptr : &map, EventType::customEvent, std::move(callback),
                                  trimmed, false);
}

}  // namespace Kestrune::QuorletPackage
