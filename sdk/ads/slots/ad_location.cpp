/*
 * Defines the ad location keywords and their groups, and answers whether a location string belongs
 * to the forced or the soft group. The groups hold pointers to the keyword objects, so each text
 * is written once and the lists follow it. Both queries go through one helper that compares text
 * rather than addresses, so a caller can pass a plain string instead of a keyword object.
 */
#include "sdk/ads/slots/ad_location.h"

#include <algorithm>

namespace Kestrune {

const AdLocationKeyword AdLocation::KEYWORD_START{"start"};
const AdLocationKeyword AdLocation::KEYWORD_BETWEEN_SCENES{"between_scenes"};
const AdLocationKeyword AdLocation::KEYWORD_MOVIE_THEATER{"movie_theater"};
const AdLocationKeyword AdLocation::KEYWORD_SCENE_BANNER{"scene_banner"};
// The text differs from the constant's name: a location passed as "branch_end" matches nothing,
// while "forced" matches this keyword and counts as forced.
const AdLocationKeyword AdLocation::KEYWORD_BRANCH_END{"forced"};
const AdLocationKeyword AdLocation::KEYWORD_DRESS_UP_ITEM{"dressup_item"};
const AdLocationKeyword AdLocation::KEYWORD_DECORATE_ITEM{"decorate_item"};
const AdLocationKeyword AdLocation::KEYWORD_DRAWING_COLOR{"drawing_color"};
const AdLocationKeyword AdLocation::KEYWORD_DRAWING_ITEM{"drawing_item"};
const AdLocationKeyword AdLocation::KEYWORD_MAIN_MAP_PANEL{"main_map_panel"};
const AdLocationKeyword AdLocation::KEYWORD_MAP_PANEL{"map_panel"};
const AdLocationKeyword AdLocation::KEYWORD_START_PANEL{"start_panel"};
const AdLocationKeyword AdLocation::KEYWORD_INCREASE_STATUS{"increase_status"};
const AdLocationKeyword AdLocation::KEYWORD_DRAG_ITEM{"drag_and_drop_item"};
const AdLocationKeyword AdLocation::KEYWORD_REWARD_COINS{"reward_coins"};
const AdLocationKeyword AdLocation::KEYWORD_DOUBLE_COINS{"double_coins"};
const AdLocationKeyword AdLocation::KEYWORD_TOOL_UNLOCK{"tool_unlock"};
const AdLocationKeyword AdLocation::KEYWORD_NOT_ENOUGH_COINS{"not_enough_coins"};
const AdLocationKeyword AdLocation::KEYWORD_TIMED_GIFT{"timed_gift"};
const AdLocationKeyword AdLocation::KEYWORD_CUSTOM_MORE_APPS{"custom_more_apps"};
const AdLocationKeyword AdLocation::KEYWORD_WATCH_AD_BUTTON{"watch_ad_button"};
const AdLocationKeyword AdLocation::KEYWORD_BRANCH_START_END{"branch_start_end"};
const AdLocationKeyword AdLocation::KEYWORD_IN_GAME{"in_game"};
const AdLocationKeyword AdLocation::KEYWORD_DEBUG_CONSOLE{"debug_console"};

// No keyword is in both this list and soft_locations, and many are in neither: "start" is forced,
// "start_panel" is soft, and "reward_coins" gets false from both queries. A new keyword joins a
// group only when its address is added to that list.
const std::vector<const AdLocationKeyword*> AdLocation::forced_locations = {
    &KEYWORD_START, &KEYWORD_BETWEEN_SCENES, &KEYWORD_BRANCH_END, &KEYWORD_BRANCH_START_END};
const std::vector<const AdLocationKeyword*> AdLocation::soft_locations = {&KEYWORD_START_PANEL, &KEYWORD_MAIN_MAP_PANEL,
                                                                          &KEYWORD_MAP_PANEL, &KEYWORD_MOVIE_THEATER};
// Kept by hand, so a new keyword constant has to be added here as well as defined above.
const std::vector<const AdLocationKeyword*> AdLocation::all_locations = {
    &KEYWORD_START,           &KEYWORD_BETWEEN_SCENES,   &KEYWORD_MOVIE_THEATER, &KEYWORD_SCENE_BANNER,
    &KEYWORD_BRANCH_END,      &KEYWORD_DRESS_UP_ITEM,    &KEYWORD_DECORATE_ITEM, &KEYWORD_DRAWING_COLOR,
    &KEYWORD_DRAWING_ITEM,    &KEYWORD_MAIN_MAP_PANEL,   &KEYWORD_MAP_PANEL,     &KEYWORD_START_PANEL,
    &KEYWORD_INCREASE_STATUS, &KEYWORD_DRAG_ITEM,        &KEYWORD_REWARD_COINS,  &KEYWORD_DOUBLE_COINS,
    &KEYWORD_TOOL_UNLOCK,     &KEYWORD_NOT_ENOUGH_COINS, &KEYWORD_TIMED_GIFT,    &KEYWORD_CUSTOM_MORE_APPS,
    &KEYWORD_WATCH_AD_BUTTON, &KEYWORD_BRANCH_START_END, &KEYWORD_IN_GAME};

namespace {

// The match covers the whole string and is case-sensitive: "map_panel" does not match
// "main_map_panel". The scan stops at the first hit.
bool Contains(const std::vector<const AdLocationKeyword*>& keywords, std::string_view location) {
    return std::any_of(keywords.begin(), keywords.end(),
                       [&](const AdLocationKeyword* keyword) { return keyword->getKeyword() == location; });
}

}  // namespace

bool AdLocation::IsLocationForced(std::string_view location) { return Contains(forced_locations, location); }

bool AdLocation::IsLocationSoft(std::string_view location) { return Contains(soft_locations, location); }

}  // namespace Kestrune
