#include "game/core/sound/analytics_wrapper.h"

#include "engine/platform/analytics.h"
#include "sdk/core/saved_data/saved_data.h"

// The SDK's legacy event call sends nothing, so the reports that go to it alone have no effect beyond the visit
// counter that one of them keeps.

namespace game {

namespace {

void Event(std::string name) { engine::Analytics::CustomEvent(std::move(name)); }

void Event(std::string name, std::string parameter, std::string value) {
    engine::Analytics::CustomEvent(std::move(name), {{std::move(parameter), std::move(value)}});
}

}  // namespace

void AnalyticsWrapper::TrackSceneStart(const std::string& scene_name) { Event("scene_start", "scene", scene_name); }

void AnalyticsWrapper::TrackTimeSpentInScene(const std::string& /*scene_name*/, float /*time*/) {}

void AnalyticsWrapper::TrackTotalVisitTimes(const std::string& scene_name) {
    const std::string key = scene_name + "_total_visits_time";
    const int visit = Kestrune::SavedData::GetInt(key, 1);
    Kestrune::SavedData::SetInt(key, visit + 1);
}

void AnalyticsWrapper::TrackCharacterSelect(const std::string& character_name) {
    Event("character_select", "character", character_name);
}

void AnalyticsWrapper::TrackCharacterAdUnlock(const std::string& character_name) {
    Event("character_ad_unlock", "character", character_name);
}

void AnalyticsWrapper::TrackCarAdUnlock(const std::string& car_name) { Event("car_ad_unlock", "car", car_name); }

void AnalyticsWrapper::TrackItemAdUnlock(const std::string& item_name) { Event("item_ad_unlock", "item", item_name); }

void AnalyticsWrapper::TrackPetAdUnlock(const std::string& pet_name) { Event("pet_ad_unlock", "pet", pet_name); }

void AnalyticsWrapper::TrackPetSelect(const std::string& pet_name) { Event("pet_select", "pet", pet_name); }

void AnalyticsWrapper::TrackCarSelect(const std::string& car_name) { Event("car_select", "car", car_name); }

void AnalyticsWrapper::TrackMissionProgress(const std::string& mission_name, const std::string& objective_name) {
    Event(mission_name, "objective", objective_name);
}

void AnalyticsWrapper::TrackTrackHouseBuild(const std::string& house_name) {
    Event("house_build", "house_name", house_name);
}

void AnalyticsWrapper::TrackEnterCar() { Event("enter_car"); }

void AnalyticsWrapper::TrackExitCar(int time_in_car) { Event("exit_car", "time_in_car", std::to_string(time_in_car)); }

void AnalyticsWrapper::TrackStartFishing() { Event("start_fishing"); }

void AnalyticsWrapper::TrackCatchFishing() { Event("catch_the_fish"); }

void AnalyticsWrapper::TrackEndFishing() { Event("end_fishingh"); }

void AnalyticsWrapper::TrackPhotoModeOn() { Event("photo_mode_on"); }

void AnalyticsWrapper::TrackPhotoTaken() { Event("photo_taken"); }

void AnalyticsWrapper::TrackButterflyCatched() { Event("butterfly_catched"); }

void AnalyticsWrapper::TrackGameStart(const std::string& game_name) { Event("game_start", "game_name", game_name); }

void AnalyticsWrapper::TrackGiftAdUnlock(const std::string& /*gift_name*/) {}

void AnalyticsWrapper::TrackCarAdUnlockDuringRace(const std::string& /*car_name*/) {}

void AnalyticsWrapper::TrackAdShown(AD_TYPE /*type*/, SceneList::SCENE_INDEX /*location*/) {}

}  // namespace game
