/*
 * Feeds JSON text to ParseAppConfigData and checks the record tree that comes back: what a missing
 * field defaults to, how nested lists and objects are filled, and which texts yield no record at
 * all. The tests need no fixture and share no state, so they can run in any order.
 */
#include "sdk/core/config/app_config_records.h"

#include <gtest/gtest.h>

namespace Kestrune {
namespace {

TEST(AppConfigRecords, AnEmptySettingsObjectGivesTheDefaults) {
    const auto data = ParseAppConfigData(R"({"settings":{}})");
    // ASSERT ends the test here when either part is missing; an EXPECT would go on to the
    // dereference below.
    ASSERT_TRUE(data && data->settings);
    const AppConfigSettings& settings = *data->settings;
    EXPECT_FALSE(settings.ads_enabled);
    EXPECT_FALSE(settings.override_privacy_comp);
    EXPECT_FALSE(settings.override_age_settings);
    EXPECT_FLOAT_EQ(settings.ad_reward_time, 10);
    EXPECT_FLOAT_EQ(settings.unscaled_delta_time_cap, 5);
    EXPECT_DOUBLE_EQ(settings.ga_track_amount, 1);
    // The one flag checked here that starts out true, so defaulting each bool to false would break
    // it.
    EXPECT_TRUE(settings.orva_ads_installed_apps_tracking_enabled);
    EXPECT_FALSE(settings.ad_priorities.has_value());
    EXPECT_FALSE(settings.ab_tests.has_value());
    EXPECT_FALSE(data->ads.has_value());
}

// Keys that no check reads are planted at three depths with three shapes: a list in info, an
// object in an ad and a bool at the top. Skipping them must not disturb the fields around them.
TEST(AppConfigRecords, FieldsOfEveryPartAndNestedRecordRead) {
    const auto data = ParseAppConfigData(R"({
      "info": {"bundle_id": "com.x.y", "country": "DE", "production_app_id": "12", "extra": [1, 2]},
      "ads": [{"keyword": "reward_coins", "location_id": 3,
               "ad": [{"ad_network_id": 17, "enabled": true, "type": "video", "unknown": {}}]}],
      "settings": {"ad_priorities": [], "orva_ads_queue_limit": 4, "privacy_policy_link": "https://p.example/",
                   "scheduled_notifications_data": "z", "ad_reward_time": 2.5,
                   "ad_rates_by_ad_network": [{"rates_by_country": [{"country": "all", "static": 0.25,
                                                                      "video": 1.5}]},
                                              {"ad_service_id": 3}],
                   "ab_tests": {"enabled_countries": "ALL", "tests": [
                       {"test_id": 5, "percentage": 0.5, "variants": [{"variant_id": 2, "parameters": "p"}]}]}},
      "ad_networks": [{"ad_network_id": 17, "title": "Break", "settings": {"enabled": true, "key1": "k"}}],
      "not_a_section": true
    })");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->info.bundle_id, "com.x.y");
    EXPECT_EQ(data->info.country, "DE");
    EXPECT_EQ(data->info.production_app_id, "12");
    ASSERT_EQ(data->ads->size(), 1u);
    EXPECT_EQ((*data->ads)[0].ad[0].ad_network_id, 17);
    EXPECT_TRUE((*data->ads)[0].ad[0].enabled);
    const AppConfigSettings& settings = *data->settings;
    ASSERT_TRUE(settings.ad_priorities.has_value());
    EXPECT_TRUE(settings.ad_priorities->empty());  // present but empty differs from absent
    EXPECT_EQ(settings.orva_ads_queue_limit, 4);
    EXPECT_EQ(settings.privacy_policy_link, "https://p.example/");
    EXPECT_EQ(settings.scheduled_notifications_data, "z");
    EXPECT_FLOAT_EQ(settings.ad_reward_time, 2.5f);
    // The first entry leaves out its service id and must read -1, while the second gives 3 and
    // leaves out its rates.
    const auto& rates = *settings.ad_rates_by_ad_network;
    ASSERT_EQ(rates.size(), 2u);
    EXPECT_EQ(rates[0].ad_service_id, -1);
    EXPECT_DOUBLE_EQ(rates[0].rates_by_country[0].static_, 0.25);
    EXPECT_DOUBLE_EQ(rates[0].rates_by_country[0].video, 1.5);
    EXPECT_EQ(rates[1].ad_service_id, 3);
    EXPECT_EQ((*settings.ab_tests->tests)[0].variants[0].parameters, "p");
    const AppConfigAdNetworkSettings& network = (*data->ad_networks)[0].settings;
    EXPECT_TRUE(network.enabled);
    EXPECT_EQ(network.key1, "k");
    // The JSON for this network gives only enabled and key1, so each attempt limit must keep its
    // default of -1, not 0.
    for (int limit : {network.max_interstitial_attempts, network.max_interstitial_video_attempts,
                      network.max_rewarded_video_attempts, network.max_panel_attempts, network.max_banner_attempts,
                      network.max_in_game_attempts}) {
        EXPECT_EQ(limit, -1);
    }
}

// Valid JSON is refused too when its top level is a list or a bare string. The error text is
// declared inside the loop, so a message left by one input cannot satisfy the check for the next.
TEST(AppConfigRecords, TextsThatAreNotAnObjectAreRefused) {
    for (const char* text : {"", "[]", "{", "\"text\"", "{\"settings\": }"}) {
        std::string error;
        EXPECT_FALSE(ParseAppConfigData(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
}  // namespace Kestrune
