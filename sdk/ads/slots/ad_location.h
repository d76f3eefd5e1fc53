#pragma once

// The named places where the game and the SDK ask for ads. AdLocationKeyword is a keyword of the static table below;
// AdLocation is one configured ad of one location, made by the scheduler from the app configuration and kept by it
// for the life of the process.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrune {

class AdData;

class AdLocationKeyword {
public:
    explicit AdLocationKeyword(std::string keyword) : keyword(std::move(keyword)) {}
    const std::string& getKeyword() const { return keyword; }

private:
    std::string keyword;
};

class AdLocation {
public:
    // Built once, on first use, in this order.
    static const AdLocationKeyword KEYWORD_START;
    static const AdLocationKeyword KEYWORD_BETWEEN_SCENES;
    static const AdLocationKeyword KEYWORD_MOVIE_THEATER;
    static const AdLocationKeyword KEYWORD_SCENE_BANNER;
    static const AdLocationKeyword KEYWORD_BRANCH_END;  // "forced"
    static const AdLocationKeyword KEYWORD_DRESS_UP_ITEM;
    static const AdLocationKeyword KEYWORD_DECORATE_ITEM;
    static const AdLocationKeyword KEYWORD_DRAWING_COLOR;
    static const AdLocationKeyword KEYWORD_DRAWING_ITEM;
    static const AdLocationKeyword KEYWORD_MAIN_MAP_PANEL;
    static const AdLocationKeyword KEYWORD_MAP_PANEL;
    static const AdLocationKeyword KEYWORD_START_PANEL;
    static const AdLocationKeyword KEYWORD_INCREASE_STATUS;
    static const AdLocationKeyword KEYWORD_DRAG_ITEM;
    static const AdLocationKeyword KEYWORD_REWARD_COINS;
    static const AdLocationKeyword KEYWORD_DOUBLE_COINS;
    static const AdLocationKeyword KEYWORD_TOOL_UNLOCK;
    static const AdLocationKeyword KEYWORD_NOT_ENOUGH_COINS;
    static const AdLocationKeyword KEYWORD_TIMED_GIFT;
    static const AdLocationKeyword KEYWORD_CUSTOM_MORE_APPS;
    static const AdLocationKeyword KEYWORD_WATCH_AD_BUTTON;
    static const AdLocationKeyword KEYWORD_BRANCH_START_END;
    static const AdLocationKeyword KEYWORD_IN_GAME;
    static const AdLocationKeyword KEYWORD_DEBUG_CONSOLE;

    // Paced by the scheduler's forced-ad timer.
    static const std::vector<const AdLocationKeyword*> forced_locations;
    // The only ones a ".full" app still shows.
    static const std::vector<const AdLocationKeyword*> soft_locations;
    // Every keyword but the console's, in table order.
    static const std::vector<const AdLocationKeyword*> all_locations;

    static bool IsLocationForced(std::string_view location);
    static bool IsLocationSoft(std::string_view location);

    AdLocation() = default;

    std::shared_ptr<AdLocationKeyword> keyword;
    int location_id = 0;
    int campaign_id = 0;
    int ad_id = 0;
    double fill_rate = 0;
    int priority = 0;  // lower goes first
    std::shared_ptr<AdData> ad;
};

}  // namespace Kestrune
