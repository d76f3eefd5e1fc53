#pragma once

// The desktop's native ad plugin, answering the SDK's Android ad bridge by class and method name. Every load is
// answered as loaded (or as no fill, for a plugin without fill), and again after every show. A show is a friendly
// 3-second "ad break" card of our own with a Skip button, on unscaled time, in front of everything and taking every
// tap; it reports opened, completed and closed as queued engine messages to the host object the bridge registered,
// and no completed after a skip. A panel is only noted as up until it is hidden. It keeps the filters and the target
// campaign that the console sets.

#include <string>
#include <vector>

namespace app {

struct AdsPluginOptions {
    bool fill = true;      // false: every load is answered with no fill
    float ad_seconds = 3;  // how long a card stays before it completes, unscaled
};

// Replaces the plugin of an earlier launch with a fresh one.
void RegisterAdsPlugin(const AdsPluginOptions& options = {});

// What the plugin was last told, for tests and the console.
std::vector<std::string> AdsPluginFilters();
std::string AdsPluginTargetCampaign();
bool AdsPluginPanelShown();

}  // namespace app
