#pragma once

// How SDK code that is built below the event-analytics service reports to it: configuration loads, frame rates,
// custom events, page views, ad loads, installs, ad completions and clicks, and misconfigured ad locations. The
// service installs its one listener at start-up; until then, and without it, every report is dropped. Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/config/app_config_records.h"
#include "sdk/core/install/install_tracker_data.h"

namespace Kestrune {

// A text that may be missing, which the event leaves out.
using OptionalText = std::optional<std::string>;

class IQuorletBaseListener {
public:
    virtual ~IQuorletBaseListener() = default;

    virtual void TrackConfigLoaded(const std::string& source, int loadTime) = 0;  // milliseconds
    virtual void TrackFPS(int seconds, int totalFps, int minuteFps) = 0;
    virtual void TrackLocationFPS(const std::string& location, int fps) = 0;
    // The callback gets the send result's code.
    virtual void TrackCustomEvent(const std::string& name, const OptionalText& category, const OptionalText& action,
                                  const OptionalText& label, std::optional<double> value,
                                  std::function<void(int)> callback) = 0;
    virtual void TrackPageView(const std::string& label, std::optional<int> seconds) = 0;
    virtual void TrackAdLoaded(int loadTime, bool success, const OptionalText& failReason, int attempt,
                               const std::string& network, const std::string& format) = 0;
    virtual void TrackInstall(const InstallTrackerData& data) = 0;
    virtual void TrackAdFinished(const std::string& network, const OptionalText& source, const std::string& format,
                                 const OptionalText& location) = 0;
    virtual void TrackAdClick(const std::string& network, const OptionalText& source, const std::string& format,
                              const OptionalText& location) = 0;
    virtual void TrackAdMisconfiguration(const std::string& location, const std::vector<AppConfigAd>& ads) = 0;
};

class QuorletListener {
public:
    static void SetListener(std::shared_ptr<IQuorletBaseListener> listener);
    static const std::shared_ptr<IQuorletBaseListener>& quorletListener();

    static void TrackConfigLoaded(const std::string& source, int loadTime);
    static void TrackFPS(int seconds, int totalFps, int minuteFps);
    static void TrackLocationFPS(const std::string& location, int fps);
    static void TrackCustomEvent(const std::string& name, const OptionalText& category, const OptionalText& action,
                                 const OptionalText& label, std::optional<double> value,
                                 std::function<void(int)> callback = {});
    static void TrackPageView(const std::string& label, std::optional<int> seconds = std::nullopt);
    static void TrackAdLoaded(int loadTime, bool success, const OptionalText& failReason, int attempt,
                              const std::string& network, const std::string& format);
    static void TrackInstall(const InstallTrackerData& data);
    static void TrackAdFinished(const std::string& network, const OptionalText& source, const std::string& format,
                                const OptionalText& location);
    static void TrackAdClick(const std::string& network, const OptionalText& source, const std::string& format,
                             const OptionalText& location);
    static void TrackAdMisconfiguration(const std::string& location, const std::vector<AppConfigAd>& ads);
};

}  // namespace Kestrune
