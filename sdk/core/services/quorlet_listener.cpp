/*
 * Forwards SDK reports to the single installed listener. Every Track method tests the shared
 * pointer and passes its arguments on unchanged, with no queue, so a report made before
 * SetListener is not replayed later. Reports run synchronously on the caller's thread.
 */
#include "sdk/core/services/quorlet_listener.h"

#include "engine/core/static_reset.h"

namespace Kestrune {
namespace {

std::shared_ptr<IQuorletBaseListener> g_listener;
// The reset releases this code's ownership, after which reports are dropped again until a new
// listener is set.
const engine::StaticReset kReset{[] { g_listener.reset(); }};

}  // namespace

// Replaces any earlier listener rather than adding to it; a null pointer switches reporting off.
void QuorletListener::SetListener(std::shared_ptr<IQuorletBaseListener> listener) { g_listener = std::move(listener); }

// The reference is to the global itself, so it follows later SetListener calls; copy the pointer
// to hold on to one listener.
const std::shared_ptr<IQuorletBaseListener>& QuorletListener::quorletListener() { return g_listener; }

void QuorletListener::TrackConfigLoaded(const std::string& source, int loadTime) {
    if (g_listener) g_listener->TrackConfigLoaded(source, loadTime);
}

void QuorletListener::TrackFPS(int seconds, int totalFps, int minuteFps) {
    if (g_listener) g_listener->TrackFPS(seconds, totalFps, minuteFps);
}

void QuorletListener::TrackLocationFPS(const std::string& location, int fps) {
    if (g_listener) g_listener->TrackLocationFPS(location, fps);
}

// With no listener the callback is discarded uncalled, so a caller must not depend on it to
// continue.
void QuorletListener::TrackCustomEvent(const std::string& name, const OptionalText& category,
                                       const OptionalText& action, const OptionalText& label,
                                       std::optional<double> value, std::function<void(int)> callback) {
    if (g_listener) g_listener->TrackCustomEvent(name, category, action, label, value, std::move(callback));
}

void QuorletListener::TrackPageView(const std::string& label, std::optional<int> seconds) {
    if (g_listener) g_listener->TrackPageView(label, seconds);
}

void QuorletListener::TrackAdLoaded(int loadTime, bool success, const OptionalText& failReason, int attempt,
                                    const std::string& network, const std::string& format) {
    if (g_listener) g_listener->TrackAdLoaded(loadTime, success, failReason, attempt, network, format);
}

// The data is passed by reference to the caller's object, so a listener that sends it later needs
// its own copy.
void QuorletListener::TrackInstall(const InstallTrackerData& data) {
    if (g_listener) g_listener->TrackInstall(data);
}

void QuorletListener::TrackAdFinished(const std::string& network, const OptionalText& source, const std::string& format,
                                      const OptionalText& location) {
    if (g_listener) g_listener->TrackAdFinished(network, source, format, location);
}

void QuorletListener::TrackAdClick(const std::string& network, const OptionalText& source, const std::string& format,
                                   const OptionalText& location) {
    if (g_listener) g_listener->TrackAdClick(network, source, format, location);
}

void QuorletListener::TrackAdMisconfiguration(const std::string& location, const std::vector<AppConfigAd>& ads) {
    if (g_listener) g_listener->TrackAdMisconfiguration(location, ads);
}

}  // namespace Kestrune
