#pragma once

// The records of the per-app configuration document, as the configuration server writes it. Keys are the field
// names; a missing key keeps the default below, unknown keys are ignored. Lists that readers must tell apart from
// empty ones when the document leaves them out are optional. Only the SDK reads these; nothing writes them back.

#include <boost/describe.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Json;
}

namespace Kestrune {

struct AppConfigInfo {
    std::string bundle_id;
    std::string title;
    std::string updated;
    std::string updated_readable;
    std::string production_app_id;
    std::string app_id;
    std::string app_version;
    std::string platform;
    std::string country;  // what country lists are matched against
};
BOOST_DESCRIBE_STRUCT(AppConfigInfo, (),
                      (bundle_id, title, updated, updated_readable, production_app_id, app_id, app_version, platform,
                       country))

struct AppConfigAd {
    int campaign_id = 0;
    int ad_id = 0;
    int ad_network_id = 0;
    int fill_rate = 0;
    int priority = 0;
    bool enabled = false;
    std::string key;
    std::string key_no_comp;
    std::string type;  // "interstitial", "interstitial_video", "static", "video", ...
};
BOOST_DESCRIBE_STRUCT(AppConfigAd, (),
                      (campaign_id, ad_id, ad_network_id, fill_rate, priority, enabled, key, key_no_comp, type))

struct AppConfigLocation {
    std::string keyword;  // what game code passes to the ad scheduler
    int location_id = 0;
    std::vector<AppConfigAd> ad;
};
BOOST_DESCRIBE_STRUCT(AppConfigLocation, (), (keyword, location_id, ad))

struct AppConfigAdPriorities {
    std::string type;
    int campaign_id = 0;
    std::string campaign_title;
    int campaign_priority = 0;
    std::vector<int> ad_networks;  // network ids, first preferred
};
BOOST_DESCRIBE_STRUCT(AppConfigAdPriorities, (), (type, campaign_id, campaign_title, campaign_priority, ad_networks))

struct AppConfigABTestVariant {
    int variant_id = 0;
    std::string parameters;  // kept with the assignment, read by nothing here
};
BOOST_DESCRIBE_STRUCT(AppConfigABTestVariant, (), (variant_id, parameters))

struct AppConfigABTest {
    int test_id = 0;
    double percentage = 0;          // share of users, as a fraction of 1
    std::string enabled_countries;  // ";"-separated codes, or "ALL"
    std::vector<AppConfigABTestVariant> variants;
};
BOOST_DESCRIBE_STRUCT(AppConfigABTest, (), (test_id, percentage, enabled_countries, variants))

struct AppConfigABTests {
    std::string enabled_countries;
    std::optional<std::vector<AppConfigABTest>> tests;
};
BOOST_DESCRIBE_STRUCT(AppConfigABTests, (), (enabled_countries, tests))

// The value of one impression in US dollars, per ad type. Its key "static" cannot be a field's name, so it reads
// through FromJson below rather than a description.
struct AppConfigAdImpressionRate {
    std::string country;  // one code, several separated by ";", or "all"
    double interstitial = 0;
    double interstitial_video = 0;
    double static_ = 0;
    double video = 0;
    double banner = 0;
    double more_apps = 0;
    double panel = 0;
    double playable = 0;
};
bool FromJson(const engine::Json& json, AppConfigAdImpressionRate& rate);

struct AppConfigSettingsAdImpressionRateByNetwork {
    int ad_service_id = -1;
    std::vector<AppConfigAdImpressionRate> rates_by_country;
};
BOOST_DESCRIBE_STRUCT(AppConfigSettingsAdImpressionRateByNetwork, (), (ad_service_id, rates_by_country))

struct AppConfigAdNetworkSettings {
    bool enabled = false;
    std::string key1;
    std::string key2;
    std::string key3;
    std::string key1_no_comp;
    std::string key2_no_comp;
    std::string key3_no_comp;
    int test_mode = 0;
    bool allow_no_comp = false;  // without it the network is left out while the user is over the kids limit
    int max_interstitial_attempts = -1;
    int max_interstitial_video_attempts = -1;
    int max_rewarded_video_attempts = -1;
    int max_panel_attempts = -1;
    int max_banner_attempts = -1;
    int max_in_game_attempts = -1;
};
BOOST_DESCRIBE_STRUCT(AppConfigAdNetworkSettings, (),
                      (enabled, key1, key2, key3, key1_no_comp, key2_no_comp, key3_no_comp, test_mode, allow_no_comp,
                       max_interstitial_attempts, max_interstitial_video_attempts, max_rewarded_video_attempts,
                       max_panel_attempts, max_banner_attempts, max_in_game_attempts))

struct AppConfigAdNetwork {
    int ad_network_id = 0;
    std::string keyword;
    std::string title;
    AppConfigAdNetworkSettings settings;
};
BOOST_DESCRIBE_STRUCT(AppConfigAdNetwork, (), (ad_network_id, keyword, title, settings))

// AppConfigSettings is described in three parts only because one description holds at most 52 fields; the parts
// keep the document's order.
struct AppConfigSettingsAdsPart {
    std::optional<std::vector<AppConfigAdPriorities>> ad_priorities;
    std::optional<AppConfigABTests> ab_tests;
    std::optional<std::vector<AppConfigSettingsAdImpressionRateByNetwork>> ad_rates_by_ad_network;
    std::string adjust_app_token;
    bool orva_ads_debug_enabled = false;
    int orva_ads_cache_idle_timeout = 0;
    int orva_ads_cache_failed_timeout = 0;
    int orva_ads_cache_handle_timeout = 0;
    int orva_ads_connection_timeout = 0;
    std::string orva_ads_vast_url;  // obsolete
    std::string orva_ads_get_vast_url;
    int orva_ads_cache_static_limit = 0;
    int orva_ads_cache_video_limit = 0;
    int orva_ads_cache_panel_limit = 0;
    bool orva_ads_auto_cache_static_enabled = false;
    bool orva_ads_auto_cache_video_enabled = false;
    bool orva_ads_auto_cache_panel_enabled = false;
    std::string orva_ads_install_tracking_url;
    bool orva_ads_closable_video_enabled = false;
    int orva_ads_video_interstitial_duration = 0;
    bool orva_ads_capping_campaign_capping_enabled = false;
    bool orva_ads_capping_creative_capping_enabled = false;
    bool orva_ads_capping_game_capping_enabled = false;
    bool orva_ads_campaigns_in_a_row_capping_enabled = false;
    bool orva_ads_capping_creative_in_a_row_capping_enabled = false;
    bool orva_ads_capping_game_in_a_row_capping_enabled = false;
    bool orva_ads_capping_max_campaigns_per_session_capping_enabled = false;
    bool orva_ads_capping_max_creatives_per_session_capping_enabled = false;
    bool orva_ads_capping_max_game_per_session_capping_enabled = false;
    bool orva_ads_capping_campaigns_capped_by_ad_type = false;
    bool orva_ads_capping_creatives_capped_by_ad_type = false;
    bool orva_ads_capping_games_by_ad_type = false;
    int orva_ads_capping_limit_campaigns_in_a_row = 0;
    int orva_ads_capping_limit_creatives_in_a_row = 0;
    int orva_ads_capping_limit_games_in_row = 0;
    int orva_ads_capping_by_campaign_limit = 0;
    int orva_ads_capping_by_creative_limit = 0;
    int orva_ads_capping_by_game_limit = 0;
    std::string orva_ads_shared_data_suite_name;
    bool orva_ads_singular_enabled = false;
    bool orva_ads_queue_enabled = false;
    int orva_ads_queue_limit = 0;
};
BOOST_DESCRIBE_STRUCT(
    AppConfigSettingsAdsPart, (),
    (ad_priorities, ab_tests, ad_rates_by_ad_network, adjust_app_token, orva_ads_debug_enabled,
     orva_ads_cache_idle_timeout, orva_ads_cache_failed_timeout, orva_ads_cache_handle_timeout,
     orva_ads_connection_timeout, orva_ads_vast_url, orva_ads_get_vast_url, orva_ads_cache_static_limit,
     orva_ads_cache_video_limit, orva_ads_cache_panel_limit, orva_ads_auto_cache_static_enabled,
     orva_ads_auto_cache_video_enabled, orva_ads_auto_cache_panel_enabled, orva_ads_install_tracking_url,
     orva_ads_closable_video_enabled, orva_ads_video_interstitial_duration, orva_ads_capping_campaign_capping_enabled,
     orva_ads_capping_creative_capping_enabled, orva_ads_capping_game_capping_enabled,
     orva_ads_campaigns_in_a_row_capping_enabled, orva_ads_capping_creative_in_a_row_capping_enabled,
     orva_ads_capping_game_in_a_row_capping_enabled, orva_ads_capping_max_campaigns_per_session_capping_enabled,
     orva_ads_capping_max_creatives_per_session_capping_enabled, orva_ads_capping_max_game_per_session_capping_enabled,
     orva_ads_capping_campaigns_capped_by_ad_type, orva_ads_capping_creatives_capped_by_ad_type,
     orva_ads_capping_games_by_ad_type, orva_ads_capping_limit_campaigns_in_a_row,
     orva_ads_capping_limit_creatives_in_a_row, orva_ads_capping_limit_games_in_row, orva_ads_capping_by_campaign_limit,
     orva_ads_capping_by_creative_limit, orva_ads_capping_by_game_limit, orva_ads_shared_data_suite_name,
     orva_ads_singular_enabled, orva_ads_queue_enabled, orva_ads_queue_limit))

struct AppConfigSettingsTrackersPart {
    bool ads_enabled = false;  // false turns the ad scheduler off
    bool ad_tracker_enabled = false;
    std::string ad_tracker_link;
    int branch_lock_with_video_ad_timeout = 0;
    bool branch_tracker_enabled = false;
    int branch_video_ad_count = 0;
    bool disable_external_ads = false;
    int first_ad_delay = 0;  // seconds before the first forced ad
    int first_banner_delay = 0;
    int forced_video_ad_interval = 0;
    std::string gift_box_item_frequent;
    std::string gift_box_item_infrequent;
    std::string gift_box_item_special;
    std::string gift_box_item_very_rare;
    std::string kidoz_app_token;
    bool kidoz_enabled = false;
    int kidoz_publisher_id = 0;
    bool more_apps_enabled = false;
    int next_ad_delay = 0;  // seconds between forced ads
    int next_banner_delay = 0;
    int ownership = 0;
    bool players_tracker_enabled = false;
    std::string privacy_policy_link;
    bool promo_tracker_enabled = false;
    int rate_dialog_interval = 0;
    int rewarded_video_reward = 0;
    bool show_privacy_policy = false;
    int show_rate_us = 0;
    bool stats_tracker_enabled = false;
    std::string target_age;
    std::string target_gender;
    bool tracker_enabled = false;
    std::string tracker_link;
    int unlock_all_video_ad_count = 0;
    std::string app_key;
    std::string flurry_app_key;
    std::string flurry_id;
    std::string ga_id;
    double ga_track_amount = 1;
    std::string global_ga_id;
    std::string push_notifications;
};
BOOST_DESCRIBE_STRUCT(AppConfigSettingsTrackersPart, (),
                      (ads_enabled, ad_tracker_enabled, ad_tracker_link, branch_lock_with_video_ad_timeout,
                       branch_tracker_enabled, branch_video_ad_count, disable_external_ads, first_ad_delay,
                       first_banner_delay, forced_video_ad_interval, gift_box_item_frequent, gift_box_item_infrequent,
                       gift_box_item_special, gift_box_item_very_rare, kidoz_app_token, kidoz_enabled,
                       kidoz_publisher_id, more_apps_enabled, next_ad_delay, next_banner_delay, ownership,
                       players_tracker_enabled, privacy_policy_link, promo_tracker_enabled, rate_dialog_interval,
                       rewarded_video_reward, show_privacy_policy, show_rate_us, stats_tracker_enabled, target_age,
                       target_gender, tracker_enabled, tracker_link, unlock_all_video_ad_count, app_key, flurry_app_key,
                       flurry_id, ga_id, ga_track_amount, global_ga_id, push_notifications))

struct AppConfigSettingsServicesPart {
    bool override_privacy_comp = false;   // enables the two overrides below
    bool override_data_settings = false;  // forces no consent to collect data
    bool override_age_settings = false;   // forces an age under the kids limit
    bool rewarded_ads_enabled = false;
    bool interstitial_ads_enabled = false;
    bool ad_requests_tracker_enabled = false;
    std::string singular_api_key;
    std::string singular_api_secret;
    std::string soomla_app_key;
    bool super_awesome_skipable_ads = false;
    std::string fb_app_id;
    std::string fb_client_token;
    std::string app_version_live;
    std::string update_image_live;
    float ad_reward_time = 10;  // seconds of viewing after which an ad counts as completed
    int sk_ad_network_controller_type = 0;
    int sk_ad_network_controller_measurement_period = 0;
    float unscaled_delta_time_cap = 5;  // seconds
    std::string iron_source_analytics_app_key;
    std::string mintegral_api_key;
    std::string mintegral_interstitial_placement_id;
    std::string mintegral_rewarded_placement_id;
    std::string quorlet_config_endpoint;
    bool ga_disabled = false;
    std::string ga_disabled_countries;  // ";"-separated, compared in lower case
    std::string ump_enabled_countries;
    std::string sfbx_app_key;
    bool allow_webview_navigation = false;
    std::string custom_game_settings;
    bool orva_ads_installed_apps_tracking_enabled = true;
    bool scheduled_notifications_enabled = false;
    std::string scheduled_notifications_data;
};
BOOST_DESCRIBE_STRUCT(AppConfigSettingsServicesPart, (),
                      (override_privacy_comp, override_data_settings, override_age_settings, rewarded_ads_enabled,
                       interstitial_ads_enabled, ad_requests_tracker_enabled, singular_api_key, singular_api_secret,
                       soomla_app_key, super_awesome_skipable_ads, fb_app_id, fb_client_token, app_version_live,
                       update_image_live, ad_reward_time, sk_ad_network_controller_type,
                       sk_ad_network_controller_measurement_period, unscaled_delta_time_cap,
                       iron_source_analytics_app_key, mintegral_api_key, mintegral_interstitial_placement_id,
                       mintegral_rewarded_placement_id, quorlet_config_endpoint, ga_disabled, ga_disabled_countries,
                       ump_enabled_countries, sfbx_app_key, allow_webview_navigation, custom_game_settings,
                       orva_ads_installed_apps_tracking_enabled, scheduled_notifications_enabled,
                       scheduled_notifications_data))

// All switches and parameters of the app.
struct AppConfigSettings : AppConfigSettingsAdsPart, AppConfigSettingsTrackersPart, AppConfigSettingsServicesPart {};
BOOST_DESCRIBE_STRUCT(AppConfigSettings,
                      (AppConfigSettingsAdsPart, AppConfigSettingsTrackersPart, AppConfigSettingsServicesPart), ())

// The document itself.
struct AppConfigData {
    AppConfigInfo info;
    std::optional<std::vector<AppConfigLocation>> ads;
    std::optional<AppConfigSettings> settings;
    std::optional<std::vector<AppConfigAdNetwork>> ad_networks;
};
BOOST_DESCRIBE_STRUCT(AppConfigData, (), (info, ads, settings, ad_networks))

// The document of a text, or nothing with the reason in `error` when the text is not a JSON object.
std::optional<AppConfigData> ParseAppConfigData(std::string_view text, std::string* error = nullptr);

}  // namespace Kestrune
