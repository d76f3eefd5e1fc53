#pragma once

// Two small game-facing facades. GoogleAnalytics is the legacy event call, which does nothing; its one working
// operation is the country gate of the outside analytics service's data collection. Quorlet hands the game's custom
// events and page views to the event-analytics listener. Main thread.

#include <functional>
#include <optional>
#include <string>

namespace Kestrune {

class GoogleAnalytics {
public:
    static constexpr int NO_VALUE = -2147483648;

    static void TrackEvent(const std::string& category, const std::string& action,
                           const std::optional<std::string>& label = std::nullopt, int value = NO_VALUE) {
        (void)category, (void)action, (void)label, (void)value;
    }
    static void TrackPageview(const std::string& page) { (void)page; }
    static void TrackGlobalSession() {}
    static std::optional<std::string> GenerateUserAgent() { return std::nullopt; }

    // False without settings, when switched off, or when the disabled-countries list is empty; otherwise whether the
    // configuration's country is not in that list.
    static bool CanSendEvent();
};

class Quorlet {
public:
    // The callback gets the send result's code.
    static void TrackEvent(const std::string& name, const std::optional<std::string>& category,
                           const std::optional<std::string>& action, const std::optional<std::string>& label,
                           std::optional<double> value = std::nullopt, std::function<void(int)> callback = {});
    static void TrackPageView(const std::string& label, std::optional<int> seconds = std::nullopt);
};

}  // namespace Kestrune
