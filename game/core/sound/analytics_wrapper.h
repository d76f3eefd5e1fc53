#pragma once

// The game's event reports. Static. Each goes to the engine's analytics service as a custom event (where it has
// one) and to the SDK's legacy event call.

#include <string>

#include "game/core/engine_names.h"
#include "game/core/manager/scene_list.h"

namespace game {

class AnalyticsWrapper {
public:
    enum class AD_TYPE { INTERTITIAL = 0, REWARDED = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(AD_TYPE, INTERTITIAL, REWARDED)

    static constexpr int NO_VALUE = -2147483647 - 1;

    static void TrackSceneStart(const std::string& scene_name);
    // Seconds rounded half to even.
    static void TrackTimeSpentInScene(const std::string& scene_name, float time);
    // Reports and raises the scene's visit counter.
    static void TrackTotalVisitTimes(const std::string& scene_name);
    static void TrackCharacterSelect(const std::string& character_name);
    static void TrackCharacterAdUnlock(const std::string& character_name);
    static void TrackCarAdUnlock(const std::string& car_name);
    static void TrackItemAdUnlock(const std::string& item_name);
    static void TrackPetAdUnlock(const std::string& pet_name);
    static void TrackPetSelect(const std::string& pet_name);
    static void TrackCarSelect(const std::string& car_name);
    static void TrackMissionProgress(const std::string& mission_name, const std::string& objective_name);
    static void TrackTrackHouseBuild(const std::string& house_name);
    static void TrackEnterCar();
    static void TrackExitCar(int time_in_car);
    static void TrackStartFishing();
    static void TrackCatchFishing();
    static void TrackEndFishing();
    static void TrackPhotoModeOn();
    static void TrackPhotoTaken();
    static void TrackButterflyCatched();
    static void TrackGameStart(const std::string& game_name);
    static void TrackGiftAdUnlock(const std::string& gift_name);
    static void TrackCarAdUnlockDuringRace(const std::string& car_name);
    static void TrackAdShown(AD_TYPE type, SceneList::SCENE_INDEX location);
};

}  // namespace game
