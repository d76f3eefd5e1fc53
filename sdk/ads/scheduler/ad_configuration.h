#pragma once

// What the ads read of the app configuration and the privacy state: the configured locations, networks, priorities
// and impression rates, and the settings that steer the scheduler and the publisher's adapter. The app configuration
// hands over a fresh snapshot each time one is applied, through the slots below, which the start-up list fills; an
// empty slot reads as a configuration still loading and privacy at its defaults.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Kestrune {

struct AdConfiguration {
    struct Ad {
        int campaign_id = 0;
        int ad_id = 0;
        int ad_network_id = 0;
        int fill_rate = 0;
        int priority = 0;
        bool enabled = false;
        std::string key;
        std::string key_no_comp;
        std::string type;
    };
    struct Location {
        std::string keyword;
        int location_id = 0;
        std::vector<Ad> ad;
    };
    struct NetworkSettings {
        bool enabled = false;
        std::string key1, key2, key3;
        std::string key1_no_comp, key2_no_comp, key3_no_comp;
        int test_mode = 0;
        bool allow_no_comp = false;
        int max_interstitial_attempts = -1;
        int max_interstitial_video_attempts = -1;
        int max_rewarded_video_attempts = -1;
        int max_panel_attempts = -1;
        int max_banner_attempts = -1;
        int max_in_game_attempts = -1;
    };
    struct Network {
        int ad_network_id = 0;
        std::string keyword;
        std::string title;
        std::optional<NetworkSettings> settings;
    };
    struct Priorities {
        std::string type;
        int campaign_id = 0;
        std::string campaign_title;
        int campaign_priority = 0;
        std::vector<int> ad_networks;
    };
    // US dollars per impression, by ad type.
    struct ImpressionRate {
        std::string country;  // one code, several joined by ";", or "all"
        double interstitial = 0, interstitial_video = 0, static_ = 0, video = 0, banner = 0, more_apps = 0, panel = 0,
               playable = 0;
    };
    struct RatesByNetwork {
        int ad_service_id = -1;
        std::optional<std::vector<ImpressionRate>> rates_by_country;
    };
    // The settings record's ad fields, with its defaults.
    struct Settings {
        bool ads_enabled = false;
        bool interstitial_ads_enabled = false;
        bool rewarded_ads_enabled = false;
        int first_ad_delay = 0;     // seconds
        int next_ad_delay = 0;      // seconds
        float ad_reward_time = 10;  // seconds a show must last to count as watched
        bool ad_requests_tracker_enabled = false;
        std::optional<std::vector<Priorities>> ad_priorities;
        std::optional<std::vector<RatesByNetwork>> ad_rates_by_ad_network;
        bool orva_ads_debug_enabled = false;
        // The publisher's plugin settings, passed through unchanged.
        int orva_ads_cache_idle_timeout = 0;
        int orva_ads_cache_failed_timeout = 0;
        int orva_ads_cache_handle_timeout = 0;
        int orva_ads_connection_timeout = 0;
        std::string orva_ads_get_vast_url;
        int orva_ads_cache_static_limit = 0;
        int orva_ads_cache_video_limit = 0;
        int orva_ads_cache_panel_limit = 0;
        int orva_ads_queue_limit = 0;
        bool orva_ads_auto_cache_static_enabled = false;
        bool orva_ads_auto_cache_video_enabled = false;
        bool orva_ads_auto_cache_panel_enabled = false;
        bool orva_ads_queue_enabled = false;
        std::string orva_ads_install_tracking_url;
        bool orva_ads_closable_video_enabled = false;
        int orva_ads_video_interstitial_duration = 0;
        bool orva_ads_singular_enabled = false;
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
        bool orva_ads_installed_apps_tracking_enabled = true;
    };
    struct Privacy {
        bool age_over_kids_protection_limit = false;
        bool consent_to_collect_data = false;
        int user_age = 0;
        bool is_privacy_settings_collected = false;
        bool is_privacy_init_locked = false;
    };

    static constexpr int LOAD_STATE_LOADING = 0;
    static constexpr int LOAD_STATE_LOADED = 1;
    static constexpr int LOAD_STATE_FAILED = 2;

    Settings settings;
    std::optional<std::vector<Location>> ads;
    std::vector<Network> ad_networks;
    std::string country;            // as the configuration server reported it
    std::string bundle_id_postfix;  // after the bundle id's last dot, ".free" by default

    // AppConfig's: the configuration applied last, or null before one has been.
    static inline std::function<std::shared_ptr<const AdConfiguration>()> current;
    // AppConfig.state: LOAD_STATE_*.
    static inline std::function<int()> load_state;
    // PrivacySettings' state.
    static inline std::function<Privacy()> privacy;

    static std::shared_ptr<const AdConfiguration> Current() { return current ? current() : nullptr; }
    static int LoadState() { return load_state ? load_state() : LOAD_STATE_LOADING; }
    static Privacy CurrentPrivacy() { return privacy ? privacy() : Privacy{}; }
};

}  // namespace Kestrune
