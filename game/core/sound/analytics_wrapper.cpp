/*
 * Sends the game's happenings to two receivers: the engine's analytics service through Event, and
 * the SDK through Legacy. Most methods call both in that order, and reports whose two calls share
 * a name and a value go through Named. Some, such as the time in a scene and the ads, go to Legacy
 * alone. Nothing is kept in memory between calls; a scene's visit counter lives in SavedData.
 */
#include "game/core/sound/analytics_wrapper.h"

#include <optional>

#include "engine/core/maths.h"
#include "engine/platform/analytics.h"
#include "sdk/analytics/hub/google_analytics.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

namespace {

using Label = std::optional<std::string>;

void Event(std::string name) { engine::Analytics::CustomEvent(std::move(name)); }

void Event(std::string name, std::string parameter, std::string value) {
    engine::Analytics::CustomEvent(std::move(name), {{std::move(parameter), std::move(value)}});
}

// The SDK's legacy event call, which every report is also handed.
void Legacy(const std::string& category, const std::string& action, const Label& label = std::nullopt,
            int value = AnalyticsWrapper::NO_VALUE) {
    // An empty label and NO_VALUE stand for a report without them. NO_VALUE is the lowest int, so
    // 0 stays free to be a real value, as TrackExitCar may send.
    Kestrune::GoogleAnalytics::TrackEvent(category, action, label, value);
}

// The many reports of one name and one parameter, whose legacy call is (name, value).
void Named(const std::string& name, const std::string& parameter, const std::string& value) {
    // Event takes its strings by value, so it works on copies here, and name and value are still
    // whole for Legacy. The parameter's name goes to the custom event only.
    Event(name, parameter, value);
    Legacy(name, value);
}

}  // namespace

void AnalyticsWrapper::TrackSceneStart(const std::string& scene_name) {
    Event("scene_start", "scene", scene_name);
    Legacy("progress", "scene_start", scene_name);
}

void AnalyticsWrapper::TrackTimeSpentInScene(const std::string& scene_name, float time) {
    // Legacy call only, with the time as its number: 12.4 seconds are sent as 12.
    Legacy("progress", "time_in_scene", scene_name, engine::RoundToInt(time));
}

void AnalyticsWrapper::TrackTotalVisitTimes(const std::string& scene_name) {
    const std::string key = scene_name + "_total_visits_time";
    // The counter holds the number of the visit about to be reported, so a missing one reads as 1.
    // The first visit sends "1" and stores 2, the second sends "2" and stores 3. Each call counts
    // as a visit, so call it once per visit.
    const int visit = Kestrune::SavedData::GetIntOrDefault(key, 1);
    Legacy("total_scene_visits_time", scene_name, std::to_string(visit));
    Kestrune::SavedData::SetInt(key, visit + 1);
}

void AnalyticsWrapper::TrackCharacterSelect(const std::string& character_name) {
    Named("character_select", "character", character_name);
}

void AnalyticsWrapper::TrackCharacterAdUnlock(const std::string& character_name) {
    Named("character_ad_unlock", "character", character_name);
}

void AnalyticsWrapper::TrackCarAdUnlock(const std::string& car_name) { Named("car_ad_unlock", "car", car_name); }

void AnalyticsWrapper::TrackItemAdUnlock(const std::string& item_name) { Named("item_ad_unlock", "item", item_name); }

void AnalyticsWrapper::TrackPetAdUnlock(const std::string& pet_name) { Named("pet_ad_unlock", "pet", pet_name); }

void AnalyticsWrapper::TrackPetSelect(const std::string& pet_name) { Named("pet_select", "pet", pet_name); }

void AnalyticsWrapper::TrackCarSelect(const std::string& car_name) { Named("car_select", "car", car_name); }

void AnalyticsWrapper::TrackMissionProgress(const std::string& mission_name, const std::string& objective_name) {
    // The mission's own name becomes the event's name, while the legacy call files it under the
    // fixed category "tutorial".
    Event(mission_name, "objective", objective_name);
    Legacy("tutorial", mission_name, objective_name);
}

void AnalyticsWrapper::TrackTrackHouseBuild(const std::string& house_name) {
    Event("house_build", "house_name", house_name);
    Legacy("progress", "house_build", house_name);
}

void AnalyticsWrapper::TrackEnterCar() {
    Event("enter_car");
    Legacy("interaction", "car", "enter");
}

void AnalyticsWrapper::TrackExitCar(int time_in_car) {
    // The time goes to the custom event as text and to the legacy call as its number.
    Event("exit_car", "time_in_car", std::to_string(time_in_car));
    Legacy("interaction", "car", "exit", time_in_car);
}

void AnalyticsWrapper::TrackStartFishing() {
    Event("start_fishing");
    Legacy("interaction", "fishing", "start_fishing");
}

void AnalyticsWrapper::TrackCatchFishing() {
    Event("catch_the_fish");
    Legacy("interaction", "fishing", "catch_the_fish");
}

void AnalyticsWrapper::TrackEndFishing() {
    Event("end_fishingh");
    Legacy("interaction", "fishing", "end_fishingh");
}

void AnalyticsWrapper::TrackPhotoModeOn() {
    Event("photo_mode_on");
    Legacy("interaction", "photo_mode", "mode_on");
}

void AnalyticsWrapper::TrackPhotoTaken() {
    Event("photo_taken");
    Legacy("interaction", "photo_mode", "photo_taken");
}

void AnalyticsWrapper::TrackButterflyCatched() {
    Event("butterfly_catched");
    Legacy("interaction", "butterfly", "catched");
}

void AnalyticsWrapper::TrackGameStart(const std::string& game_name) { Named("game_start", "game_name", game_name); }

void AnalyticsWrapper::TrackGiftAdUnlock(const std::string& gift_name) { Legacy("Gift_ad_unlock", gift_name); }

void AnalyticsWrapper::TrackCarAdUnlockDuringRace(const std::string& car_name) {
    Legacy("In_race_car_ad_unlock", car_name);
}

void AnalyticsWrapper::TrackAdShown(AD_TYPE type, SceneList::SCENE_INDEX location) {
    // Both enums are sent by enumerator name, so renaming one changes what is reported.
    Legacy("ads", engine::EnumName(type), engine::EnumName(location));
}

}  // namespace game
