#pragma once

// The path race: the player's car and bots follow the track path for a number of laps; places by distance.
// One per race scene.

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "game/core/engine_names.h"

namespace engine {
class BezierPath;
}

namespace game {

class BoostBtn;
class CarController;

class NewRaceManager : public Component {
public:
    enum class RACE_STATE { GETTING_READY = 0, COUNTDOWN = 1, RACE = 2, FINISH = 3, UNLOCK_CAR = 4 };
    BOOST_DESCRIBE_NESTED_ENUM(RACE_STATE, GETTING_READY, COUNTDOWN, RACE, FINISH, UNLOCK_CAR)

    static inline Ref<NewRaceManager> itself;

    int lap_to_race = 1;
    RACE_STATE state = RACE_STATE::GETTING_READY;
    // One a ladder step.
    std::vector<Ref<Object>> tracks_object;
    std::vector<Ref<engine::BezierPath>> track_paths;
    int current_track_num = 0;
    Ref<Object> current_track;
    Ref<engine::BezierPath> current_path;
    // Replaced at set-up by the player's car.
    Ref<CarController> player_car;
    std::vector<Prefab> all_car_templates;
    Ref<Object> player_car_object;
    std::vector<Ref<CarController>> bot_cars;
    Ref<Object> finish_pop_up;
    Ref<Object> unlock_car_pop_up;
    Ref<BoostBtn> boost_btn;
    Ref<Object> boost_camera_particles;
    Ref<engine::VirtualCamera> cinema_camera, cinema_selfie_camera;
    float default_cam_fov = 60;
    Ref<engine::Text> place_text, place_end_text, lap_text;
    Ref<Object> m_placeTextCont;
    // Put away at the finish with the place card, so that no panel opens under it.
    Ref<Object> minimap_panel;
    Ref<Object> scoreboard;
    engine::Color score_color;
    Ref<engine::Button> m_continueBtn;
    // The steering hint.
    Ref<Object> race_tutorial;
    Curve car_spin_curve;
    // The bots; the player's car is not among them.
    std::vector<Ref<CarController>> all_cars;
    bool set_the_race = false;

    void InitRace();
    void InitPlayerCar();
    void SetTrack();
    void SetCarsWait(bool wait);
    void InitCars();
    void StartRace();
    // To car selection.
    void LeaveRace();
    // To the podium.
    void NextRace();
    // The body a homing missile of this car aims at.
    Ref<engine::Rigidbody> GetAheadRigidbody(Ref<CarController> car);
    // 1 "st", 2 "nd", 3 "rd", else "th".
    static std::string ReturnPlacingSuffix(int place);
    void DisplayPlayerPlace();
    // Once the player's laps are done: the finish panel, the place card and the minimap put away.
    void Finish();
    void SetFogOff() {}
    void TrackAllCarsDistances() {}

private:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace game
