/*
 * Decides from the loaded settings and the configured country whether collection is allowed, and
 * passes custom events and page views straight on to the listener.
 */
#include "sdk/analytics/hub/google_analytics.h"

#include <algorithm>

#include "sdk/core/config/app_config.h"
#include "sdk/core/services/quorlet_listener.h"

namespace Kestrune {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

bool GoogleAnalytics::CanSendEvent() {
    if (!AppConfig::settings || AppConfig::settings->ga_disabled) return false;
    const std::string& countries = AppConfig::settings->ga_disabled_countries;
    if (countries.empty()) return false;
    const std::string list = Lower(countries);
    const std::string country = Lower(AppConfig::info.country);
    std::size_t start = 0;
    while (true) {
        const std::size_t end = list.find(';', start);
        // A whole entry must match, without trimming: for "de;fr" and country "FR" the second
        // entry equals "fr" and the result is false. At the last entry end is npos, and substr
        // clamps the oversized length to the rest. After a trailing ';' that rest is empty, which
        // matches an empty country.
        if (list.substr(start, end - start) == country) return false;
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

void Quorlet::TrackEvent(const std::string& name, const std::optional<std::string>& category,
                         const std::optional<std::string>& action, const std::optional<std::string>& label,
                         std::optional<double> value, std::function<void(int)> callback) {
    QuorletListener::TrackCustomEvent(name, category, action, label, value, std::move(callback));
}

void Quorlet::TrackPageView(const std::string& label, std::optional<int> seconds) {
    QuorletListener::TrackPageView(label, seconds);
}

}  // namespace Kestrune
