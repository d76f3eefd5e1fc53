#include "sdk/core/config/app_config_records.h"

#include "engine/platform/json_record.h"

namespace Kestrune {

bool FromJson(const engine::Json& json, AppConfigAdImpressionRate& rate) {
    if (!json.IsObject()) return false;
    const auto read = [&](std::string_view key, auto& field) {
        if (const engine::Json* found = json.Find(key)) engine::FromJson(*found, field);
    };
    read("country", rate.country);
    read("interstitial", rate.interstitial);
    read("interstitial_video", rate.interstitial_video);
    read("static", rate.static_);
    read("video", rate.video);
    read("banner", rate.banner);
    read("more_apps", rate.more_apps);
    read("panel", rate.panel);
    read("playable", rate.playable);
    return true;
}

std::optional<AppConfigData> ParseAppConfigData(std::string_view text, std::string* error) {
    const std::optional<engine::Json> json = engine::Json::Parse(text, error);
    if (!json) return std::nullopt;
    if (!json->IsObject()) {
        if (error) *error = "the configuration is not a JSON object";
        return std::nullopt;
    }
    AppConfigData data;
    engine::FromJson(*json, data);
    return data;
}

}  // namespace Kestrune
