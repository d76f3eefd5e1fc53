/*
 * Builds an ad configuration in memory and installs it as the SDK's current one.
 * PackagedAdConfiguration fills in the settings, one network and one ad per location keyword, with
 * TypeFor picking the ad's type. UsePackagedAdConfiguration runs that once and points two
 * AdConfiguration hooks at the result, so the SDK finds a configuration that is already loaded.
 */
#include "app/ad_configuration.h"

#include <memory>

#include "sdk/ads/services/ad_service.h"
#include "sdk/ads/slots/ad_data.h"
#include "sdk/ads/slots/ad_location.h"

namespace app {

using Kestrune::AdConfiguration;
using Kestrune::AdData;
using Kestrune::AdLocation;

namespace {

// The first match wins, so the order matters: the movie theater is tested before the soft
// locations and stays video even if it counts as one. A keyword that matches nothing gets video.
const char* TypeFor(const std::string& keyword) {
    if (AdLocation::IsLocationForced(keyword)) return AdData::TYPE_INTERSTITIAL;
    if (keyword == AdLocation::KEYWORD_MOVIE_THEATER.getKeyword()) return AdData::TYPE_VIDEO;
    if (AdLocation::IsLocationSoft(keyword)) return AdData::TYPE_PANEL;
    if (keyword == AdLocation::KEYWORD_SCENE_BANNER.getKeyword()) return AdData::TYPE_BANNER;
    if (keyword == AdLocation::KEYWORD_IN_GAME.getKeyword()) return AdData::TYPE_IN_GAME;
    return AdData::TYPE_VIDEO;
}

}  // namespace

AdConfiguration PackagedAdConfiguration() {
    AdConfiguration config;
    config.settings.ads_enabled = true;
    config.settings.rewarded_ads_enabled = true;
    config.bundle_id_postfix = ".town";
    AdConfiguration::NetworkSettings network;
    network.enabled = true;
    network.allow_no_comp = true;
    config.ad_networks.push_back({.ad_network_id = Kestrune::AdService::SERVICE_ORVAADS,
                                  .keyword = "orvaads",
                                  .title = "OrvaAds",
                                  .settings = network});
    config.ads.emplace();
    // A copy, so that adding the debug console leaves the SDK's own list as it is.
    std::vector<const Kestrune::AdLocationKeyword*> keywords = AdLocation::all_locations;
    keywords.push_back(&AdLocation::KEYWORD_DEBUG_CONSOLE);
    // Ids follow list order from 1 and serve as both location and ad id, so reordering the list
    // renumbers the ads.
    int id = 1;
    for (const auto* keyword : keywords) {
        const std::string type = TypeFor(keyword->getKeyword());
        config.ads->push_back({.keyword = keyword->getKeyword(),
                               .location_id = id,
                               .ad = {{.campaign_id = 1,
                                       .ad_id = id,
                                       .ad_network_id = Kestrune::AdService::SERVICE_ORVAADS,
                                       .fill_rate = 100,
                                       .priority = 0,
                                       .enabled = true,
                                       .key = "desktop_" + type,
                                       .key_no_comp = "",
                                       .type = type}}});
        ++id;
    }
    return config;
}

void UsePackagedAdConfiguration() {
    const auto config = std::make_shared<const AdConfiguration>(PackagedAdConfiguration());
    // The lambda holds a share in the configuration, so each call returns the same object for as
    // long as the hook is set.
    AdConfiguration::current = [config] { return config; };
    AdConfiguration::load_state = [] { return AdConfiguration::LOAD_STATE_LOADED; };
}

}  // namespace app
