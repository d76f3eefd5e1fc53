// The configuration packaged with the app: what the SDK applies when neither the configuration host, its mirror nor
// a cached copy answers, so the whole game plays offline. It carries no secret.

#include "engine/platform/text_assets.h"

namespace content {
namespace {

// Holds two texts, a JSON configuration and an HTML page, and hands both to engine::TextAssets
// while the program's static objects are constructed, so no start-up code has to call this file.
// The 23 placements follow one pattern: ad_id equals location_id, and each names network 17, the
// id of the single entry in ad_networks. A 24th would take 24 for both ids and keep the 17. Four
// placements are interstitials while interstitial_ads_enabled is false; weighing the two is up to
// the code that reads the text. Notes cannot go inside the literal: they would become part of the
// JSON, which has no comments.
constexpr const char* kAppConfigAndroid = R"({
  "info": {
    "bundle_id": "com.pebblebrook.town",
    "title": "Pebblebrook",
    "updated": "2026-01-05 10:00:00",
    "updated_readable": "5 January 2026",
    "production_app_id": "0",
    "app_id": "0",
    "app_version": "1.0.0",
    "platform": "android",
    "country": "XX"
  },
  "ads": [
    {"keyword": "watch_ad_button", "location_id": 1, "ad": [
      {"campaign_id": 1, "ad_id": 1, "ad_network_id": 17, "fill_rate": 100, "priority": 1, "enabled": true,
       "key": "video", "key_no_comp": "video", "type": "video"}]},
    {"keyword": "dressup_item", "location_id": 2, "ad": [
      {"campaign_id": 1, "ad_id": 2, "ad_network_id": 17, "fill_rate": 100, "priority": 1, "enabled": true,
       "key": "video", "key_no_comp": "video", "type": "video"}]},
    {"keyword": "reward_coins", "location_id": 3, "ad": [
      {"campaign_id": 1, "ad_id": 3, "ad_network_id": 17, "fill_rate": 100, "priority": 1, "enabled": true,
       "key": "video", "key_no_comp": "video", "type": "video"}]},
    {"keyword": "start", "location_id": 4, "ad": [
      {"campaign_id": 1, "ad_id": 4, "ad_network_id": 17, "fill_rate": 100, "priority": 1, "enabled": true,
       "key": "interstitial", "key_no_comp": "interstitial", "type": "interstitial"}]},
    {"keyword": "between_scenes", "location_id": 5, "ad": [
      {"campaign_id": 1, "ad_id": 5, "ad_network_id": 17, "fill_rate": 100, "priority": 1, "enabled": true,
       "key": "interstitial", "key_no_comp": "interstitial", "type": "interstitial"}]},
    {"keyword": "movie_theater", "location_id": 6, "ad": [
      {"campaign_id": 1, "ad_id": 6, "ad_network_id": 17, "fill_rate": 100, "priority": 1, "enabled": true,
       "key": "video", "key_no_comp": "video", "type": "video"}]},
    {"keyword": "scene_banner", "location_id": 7, "ad": [
      {"campaign_id": 1, "ad_id": 7, "ad_network_id": 17, "fill_rate": 100, "priority": 1, "enabled": true,
       "key": "banner", "key_no_comp": "banner", "type": "banner"}]},
    {"keyword": "forced", "location_id": 8, "ad": [
      {"campaign_id": 1, "ad_id": 8, "ad_network_id": 17, "fill_rate": 100, "priority": 1, "enabled": true,
       "key": "interstitial", "key_no_comp": "interstitial", "type": "interstitial"}]},
    {"keyword": "decorate_item", "location_id": 9, "ad": [
      {"campaign_id": 1, "ad_id": 9, "ad_network_id": 17, "fill_rate": 100, "priority": 1, "enabled": true,
       "key": "video", "key_no_comp": "video", "type": "video"}]},
    {"keyword": "drawing_color", "location_id": 10, "ad": [
      {"campaign_id": 1, "ad_id": 10, "ad_network_id": 17, "fill_rate": 100, "priority": 1, "enabled": true,
       "key": "video", "key_no_comp": "video", "type": "video"}]},
    {"keyword": "drawing_item", "location_id": 11, "ad": [
      {"campaign_id": 1, "ad_id": 11, "ad_network_id": 17, "fill_rate": 100, "priority": 1, "enabled": true,
       "key": "video", "key_no_comp": "video", "type": "video"}]},
    {"keyword": "main_map_panel", "location_id": 12, "ad": [
      {"campaign_id": 1, "ad_id": 12, "ad_network_id": 17, "fill_rate": 100, "priority": 1, "enabled": true,
       "key": "panel", "key_no_comp": "panel", "type": "panel"}]},
    {"keyword": "map_panel", "location_id": 13, "ad": [
      {"campaign_id": 1, "ad_id": 13, "ad_network_id": 17, "fill_rate": 100, "priority": 1, "enabled": true,
       "key": "panel", "key_no_comp": "panel", "type": "panel"}]},
    {"keyword": "start_panel", "location_id": 14, "ad": [
      {"campaign_id": 1, "ad_id": 14, "ad_network_id": 17, "fill_rate": 100, "priority": 1, "enabled": true,
       "key": "panel", "key_no_comp": "panel", "type": "panel"}]},
    {"keyword": "increase_status", "location_id": 15, "ad": [
      {"campaign_id": 1, "ad_id": 15, "ad_network_id": 17, "fill_rate": 100, "priority": 1, "enabled": true,
       "key": "video", "key_no_comp": "video", "type": "video"}]},
    {"keyword": "drag_and_drop_item", "location_id": 16, "ad": [
      {"campaign_id": 1, "ad_id": 16, "ad_network_id": 17, "fill_rate": 100, "priority": 1, "enabled": true,
       "key": "video", "key_no_comp": "video", "type": "video"}]},
    {"keyword": "double_coins", "location_id": 17, "ad": [
      {"campaign_id": 1, "ad_id": 17, "ad_network_id": 17, "fill_rate": 100, "priority": 1, "enabled": true,
       "key": "video", "key_no_comp": "video", "type": "video"}]},
    {"keyword": "tool_unlock", "location_id": 18, "ad": [
      {"campaign_id": 1, "ad_id": 18, "ad_network_id": 17, "fill_rate": 100, "priority": 1, "enabled": true,
       "key": "video", "key_no_comp": "video", "type": "video"}]},
    {"keyword": "not_enough_coins", "location_id": 19, "ad": [
      {"campaign_id": 1, "ad_id": 19, "ad_network_id": 17, "fill_rate": 100, "priority": 1, "enabled": true,
       "key": "video", "key_no_comp": "video", "type": "video"}]},
    {"keyword": "timed_gift", "location_id": 20, "ad": [
      {"campaign_id": 1, "ad_id": 20, "ad_network_id": 17, "fill_rate": 100, "priority": 1, "enabled": true,
       "key": "video", "key_no_comp": "video", "type": "video"}]},
    {"keyword": "custom_more_apps", "location_id": 21, "ad": [
      {"campaign_id": 1, "ad_id": 21, "ad_network_id": 17, "fill_rate": 100, "priority": 1, "enabled": true,
       "key": "video", "key_no_comp": "video", "type": "video"}]},
    {"keyword": "branch_start_end", "location_id": 22, "ad": [
      {"campaign_id": 1, "ad_id": 22, "ad_network_id": 17, "fill_rate": 100, "priority": 1, "enabled": true,
       "key": "interstitial", "key_no_comp": "interstitial", "type": "interstitial"}]},
    {"keyword": "in_game", "location_id": 23, "ad": [
      {"campaign_id": 1, "ad_id": 23, "ad_network_id": 17, "fill_rate": 100, "priority": 1, "enabled": true,
       "key": "in_game", "key_no_comp": "in_game", "type": "in_game"}]}
  ],
  "settings": {
    "ads_enabled": true,
    "rewarded_ads_enabled": true,
    "interstitial_ads_enabled": false,
    "first_ad_delay": 60,
    "next_ad_delay": 90,
    "ad_reward_time": 3,
    "unscaled_delta_time_cap": 5,
    "allow_webview_navigation": false,
    "privacy_policy_link": "",
    "ga_disabled": true
  },
  "ad_networks": [
    {"ad_network_id": 17, "keyword": "orva", "title": "Pebblebrook ad break",
     "settings": {"enabled": true, "allow_no_comp": true, "test_mode": 0}}
  ]
}
)";

// What the in-app browser shows without a connection. It says, truly and briefly, what this build keeps and sends.
constexpr const char* kNoWifiPage = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Privacy</title></head>
<body>
<h1>Privacy</h1>
<p>Pebblebrook keeps your game on this device: your progress, your settings, a random player number, how many
times you played and for how long.</p>
<p>It sends nothing unless the game is given a server to talk to. Then it asks that server for the game's
settings, telling it which game this is and your language; tells it when a saved game could not be read; and sends
short reports on how the game is used: when it was opened, for how long, how smoothly it ran and which ad breaks were
shown, with the random player number and the kind of device. It never asks your name, never shows you to other
players and sells nothing about you.</p>
<p>Ads in this game are breaks made by the game itself, chosen without anything about you.</p>
<p>The full policy opens when you are online again: <a id="redirect" href="#">full privacy policy</a>.</p>
<script>
var target = new URLSearchParams(location.search).get("redirectUrl");
if (target) document.getElementById("redirect").href = target;
</script>
</body></html>
)";

// The object carries no data; constructing it is what matters. The two texts are constexpr
// pointers, so they are ready before any constructor runs, and the object may stand anywhere below
// them. The order of static construction between source files is not fixed, however, so another
// file's static initialiser cannot count on finding these names; code that runs from main onwards
// can. The object has internal linkage and nothing else refers to it, so a linker that takes from
// a static library only what is referenced would leave this file out, and both registrations with
// it.
struct PackagedTexts {
    // Runs once, for the one object declared with the type. The two calls do not depend on each
    // other, so their order is free. It runs before main, so it should use nothing that start-up
    // code sets up later, such as options or the data folder.
    PackagedTexts() {
        // The suffix of the name agrees with the "platform" field inside the text, and both have
        // to change together if this block is copied for another platform. The name is the only
        // link between this file and whoever asks for the configuration: renaming it here still
        // compiles, but a lookup under the old name no longer finds this text. The argument points
        // at a string literal, which lives as long as the program, so it stays valid whether or
        // not the registry copies it.
        engine::TextAssets::Register("app_config.android", kAppConfigAndroid);
        // This name is a path with folder and extension, unlike the one above, and has to be kept
        // in that form for the code that looks it up. The page brings everything it draws with it:
        // no style sheet, font or image is fetched, since it is meant for a device without a
        // connection. Its paragraphs tell players what is stored and sent, so a change to either
        // in the game calls for a change to this wording too.
        engine::TextAssets::Register("PrivacyPolicy/PrivacyPolicyNoWifi.html", kNoWifiPage);
    }
} const kPackagedTexts;

}  // namespace
}  // namespace content
