#pragma once

// The adapters that attach the event-analytics service to the rest of the SDK at start-up: the listener behind
// QuorletListener, the hub's hook with tracker bit 4, and the session frame-rate meter's listener, which sends "fps"
// at the checkpoints its rule names.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/analytics/meters/fps_tracker_controller.h"
#include "sdk/core/services/analytics_helper.h"
#include "sdk/core/services/quorlet_listener.h"

namespace Kestrune::QuorletPackage {

class BasePackageConnector : public IQuorletBaseListener {
public:
    // Makes a connector the listener of QuorletListener.
    static void Init();

    void TrackConfigLoaded(const std::string& source, int loadTime) override;
    void TrackFPS(int seconds, int totalFps, int minuteFps) override;
    void TrackLocationFPS(const std::string& location, int fps) override;
    void TrackCustomEvent(const std::string& name, const OptionalText& category, const OptionalText& action,
                          const OptionalText& label, std::optional<double> value,
                          std::function<void(int)> callback) override;
    void TrackPageView(const std::string& label, std::optional<int> seconds) override;
    void TrackAdLoaded(int loadTime, bool success, const OptionalText& failReason, int attempt,
                       const std::string& network, const std::string& format) override;
    void TrackInstall(const InstallTrackerData& data) override;
    void TrackAdFinished(const std::string& network, const OptionalText& source, const std::string& format,
                         const OptionalText& location) override;
    void TrackAdClick(const std::string& network, const OptionalText& source, const std::string& format,
                      const OptionalText& location) override;
    void TrackAdMisconfiguration(const std::string& location, const std::vector<AppConfigAd>& ads) override;
};

}  // namespace Kestrune::QuorletPackage

namespace Kestrune {

class QuorletAdTracker : public AnalyticsHelper::IOnTrackAdImpressionEvent,
                         public AnalyticsHelper::IOnTrackAdRevenueEvent {
public:
    // Appends one tracker to the hub's impression list, then to its revenue list.
    static void Init();

    AnalyticsHelper::Trackers GetTracker() const override { return AnalyticsHelper::quorlet; }
    void TrackAdImpressionEvent(const std::string& network, const std::string& adType, const std::string& count,
                                const OptionalText& keyword, const ImpressionData* data) override;
    void TrackAdRevenueEvent(const std::string& network, const std::string& adType, const OptionalText& count,
                             const OptionalText& keyword, const ImpressionData& data) override;
};

class FPSTrackerListener : public IFPSTrackerListener {
public:
    // Offers a new listener to the frame-rate meter. It reads its checkpoints when the service initialises.
    static void Init();

    std::optional<std::vector<int>> tracked_on;  // seconds
    int currently_tracked_index = 0;

    bool CanSendEvent() override;
    void Track(int second, int totalFps, int minuteFps) override;
    // From the "fps" rule's "tracked_on" parameter ("60;300;900"); pieces that are not integers are skipped.
    void ReadCheckpoints();
};

}  // namespace Kestrune
