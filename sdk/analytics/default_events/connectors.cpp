/*
 * Passes events from the SDK's general hooks on to DefaultEvents. The package connector and the ad
 * tracker keep no state: they adapt arguments and forward them. The frame-rate listener does keep
 * state, a list of checkpoints and an index into it, and sends at most one event per call as the
 * session passes them. Its checkpoints come from the service's configuration, so reading them
 * waits until that service is initialised.
 */
#include "sdk/analytics/default_events/connectors.h"

#include <charconv>

#include "sdk/analytics/default_events/default_events.h"
#include "sdk/analytics/quorlet/quorlet_wrapper.h"
#include "sdk/core/services/ad_stats_slots.h"

namespace Kestrune::QuorletPackage {

void BasePackageConnector::Init() { QuorletListener::SetListener(std::make_shared<BasePackageConnector>()); }

void BasePackageConnector::TrackConfigLoaded(const std::string& source, int loadTime) {
    DefaultEvents::TrackConfigLoaded(source, loadTime);
}

void BasePackageConnector::TrackFPS(int seconds, int totalFps, int minuteFps) {
    DefaultEvents::TrackFPS(seconds, totalFps, minuteFps);
}

void BasePackageConnector::TrackLocationFPS(const std::string& location, int fps) {
    DefaultEvents::TrackLocationFPS(location, fps);
}

void BasePackageConnector::TrackCustomEvent(const std::string& name, const OptionalText& category,
                                            const OptionalText& action, const OptionalText& label,
                                            std::optional<double> value, std::function<void(int)> callback) {
    DefaultEvents::ResultCallback result;
    // The listener interface reports the result as a plain int, hence the cast. An empty callback
    // leaves result empty too; wrapping it would make a function that looks set but throws
    // std::bad_function_call when called.
    if (callback) result = [callback = std::move(callback)](SendResult code) { callback(static_cast<int>(code)); };
    DefaultEvents::TrackCustomEvent(name, category, action, label, value, std::move(result));
}

void BasePackageConnector::TrackPageView(const std::string& label, std::optional<int> seconds) {
    DefaultEvents::TrackPageView(label, seconds);
}

void BasePackageConnector::TrackAdLoaded(int loadTime, bool success, const OptionalText& failReason, int attempt,
                                         const std::string& network, const std::string& format) {
    DefaultEvents::TrackAdLoaded(loadTime, success, failReason, attempt, network, format);
}

void BasePackageConnector::TrackInstall(const InstallTrackerData& data) { DefaultEvents::TrackInstall(data); }

void BasePackageConnector::TrackAdFinished(const std::string& network, const OptionalText& source,
                                           const std::string& format, const OptionalText& location) {
    DefaultEvents::TrackAdFinishedEvent(network, source, format, location);
}

void BasePackageConnector::TrackAdClick(const std::string& network, const OptionalText& source,
                                        const std::string& format, const OptionalText& location) {
    DefaultEvents::TrackAdClickEvent(network, source, format, location);
}

void BasePackageConnector::TrackAdMisconfiguration(const std::string& location, const std::vector<AppConfigAd>& ads) {
    // DefaultEvents takes pointers because its list may contain nulls; none come from here. The
    // pointers refer to the caller's vector and are good only for the length of this call.
    std::vector<const AppConfigAd*> listed;
    listed.reserve(ads.size());
    for (const AppConfigAd& ad : ads) listed.push_back(&ad);
    DefaultEvents::TrackAdMisconfigurationEvent(location, listed);
}

}  // namespace Kestrune::QuorletPackage

namespace Kestrune {

using QuorletPackage::DefaultEvents;
using QuorletPackage::QuorletWrapper;

void QuorletAdTracker::Init() {
    // One tracker object is shared by both lists. Calling Init again would append a second tracker
    // to each.
    auto tracker = std::make_shared<QuorletAdTracker>();
    AnalyticsHelper::onTrackAdImpressionEvents().push_back(tracker);
    AnalyticsHelper::onTrackAdRevenueEvents().push_back(tracker);
}

void QuorletAdTracker::TrackAdImpressionEvent(const std::string& network, const std::string& adType,
                                              const std::string& count, const OptionalText& keyword,
                                              const ImpressionData* data) {
    const int shown = AdStatsSlots::Counts().total_shown;
    // Without impression data the shorter overload is used, and the event then has no source,
    // revenue or currency keys at all.
    if (data) {
        DefaultEvents::TrackAdImpression(network, data->ad_source, adType, shown, count, keyword, data->value,
                                         data->currency);
    } else {
        DefaultEvents::TrackAdImpression(network, adType, shown, count, keyword);
    }
}

void QuorletAdTracker::TrackAdRevenueEvent(const std::string& network, const std::string& adType,
                                           const OptionalText& count, const OptionalText& keyword,
                                           const ImpressionData& data) {
    DefaultEvents::TrackAdRevenue(network, data.ad_source, adType, AdStatsSlots::Counts().total_shown, count, keyword,
                                  data.value, data.currency);
}

void FPSTrackerListener::Init() {
    auto listener = std::make_shared<FPSTrackerListener>();
    FPSTrackerController::SetFpsTracker(listener);
    // If the service is already up, the checkpoints are read at once instead of waiting for its
    // initialised event.
    if (QuorletWrapper::IsInitialized()) {
        listener->ReadCheckpoints();
    } else {
        // The handler holds the listener weakly, so it does not keep alive a listener that the
        // meter has let go; in that case it does nothing.
        std::weak_ptr<FPSTrackerListener> weak = listener;
        QuorletWrapper::OnInitialized().Add([weak] {
            if (auto alive = weak.lock()) alive->ReadCheckpoints();
        });
    }
}

void FPSTrackerListener::ReadCheckpoints() {
    const QuorletPackage::EventConfig* rule = QuorletWrapper::GetConfigForEvent(DefaultEvents::EVENT_NAME_FPS);
    // Without a rule or its parameter tracked_on stays unset, and CanSendEvent keeps answering
    // false.
    if (!rule) return;
    const auto text = rule->GetString("tracked_on", std::nullopt);
    if (!text) return;
    std::vector<int> checkpoints;
    std::size_t start = 0;
    // The comparison includes the end of the text, so the piece after the last separator is
    // visited too. With "60;x;300" the pieces start at 0, 3 and 5 and give 60 and 300; start then
    // becomes 9, past the size of 8, and the loop ends. A trailing separator only yields an empty
    // piece, which is skipped.
    while (start <= text->size()) {
        const std::size_t end = std::min(text->find(';', start), text->size());
        const std::string_view piece(text->data() + start, end - start);
        int value = 0;
        const auto [stop, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The whole piece must be a number that fits an int: "60s" stops early, and " 60" fails
        // because from_chars skips no spaces.
        if (!piece.empty() && error == std::errc() && stop == piece.data() + piece.size()) checkpoints.push_back(value);
        start = end + 1;
    }
    // The order is kept as configured, not sorted. Track waits for the entries one after another,
    // so they need to be ascending for each to be sent at its own time.
    tracked_on = std::move(checkpoints);
}

bool FPSTrackerListener::CanSendEvent() {
    // A list that is present but empty also gives false, since index 0 is not below size 0.
    return tracked_on && currently_tracked_index < static_cast<int>(tracked_on->size());
}

void FPSTrackerListener::Track(int second, int totalFps, int minuteFps) {
    // CanSendEvent comes first because it guards both the optional and the index used after it.
    if (!CanSendEvent() || second < (*tracked_on)[currently_tracked_index]) return;
    // One checkpoint is used up per call. With 60 and 300, a first call at second 400 sends for
    // 60, and the next call sends for 300.
    ++currently_tracked_index;
    DefaultEvents::TrackFPS(second, totalFps, minuteFps);
}

}  // namespace Kestrune
