#pragma once

// The checkpoint race: cars pass the checkpoints of the track for a number of laps. One per checkpoint-race scene.

#include "engine/core/color.h"
#include "game/core/engine_names.h"

namespace game {

class BoostBtn;
class CarBot;
class CarController;
class PlayerController;
class TrackCheckpoints;

class RaceManager : public Component {
public:
    enum class RACE_STATE { GETTING_READY = 0, COUNTDOWN = 1, RACE = 2, FINISH = 3 };
    BOOST_DESCRIBE_NESTED_ENUM(RACE_STATE, GETTING_READY, COUNTDOWN, RACE, FINISH)

    static constexpr float CLEAR_AFTER_FINISH = 2;  // seconds
    static constexpr int REWARD_COINS = 40;

    static inline Ref<RaceManager> itself;

    // Taken from the player's car controls when the car is made.
    Ref<BoostBtn> boost_btn;
    RACE_STATE state = RACE_STATE::GETTING_READY;
    Ref<Object> finish_ui, controls_ui;
    // One track object and one checkpoint container a ladder step.
    std::vector<Ref<Object>> m_raceTracks;
    std::vector<Ref<TrackCheckpoints>> m_allAiCars;
    std::vector<Ref<Object>> m_trackCont;
    int lap_to_race = 2;
    Ref<PlayerController> player_character;
    // Replaced at set-up by the player's car.
    Ref<CarController> player_car;
    std::vector<Prefab> all_car_templates;
    Ref<Object> player_car_object;
    std::vector<Ref<CarBot>> bot_cars;
    Ref<engine::Text> place_text, place_end_text, lap_text;
    Ref<Object> m_placeTextCont;
    Ref<Object> scoreboard;
    engine::Color score_color;
    Ref<engine::Button> m_continueBtn;
    // The steering hint.
    Ref<Object> tutorial;
    Ref<TrackCheckpoints> player_checkpoints;
    int current_lap = 1;
    bool set_the_race = false;
    float timeAfterFinish = 0;
    bool raceCleared = false;

    void InitRace();
    void InitRaceCar();
    void SetCarsWait(bool wait);
    void StartRace();
    // To the main map.
    void LeaveRace();
    // To the podium.
    void RestartRace();
    void AddReward();
    void SetFogOff();
    // 1 "st", 2 "nd", 3 "rd", else "th".
    static std::string ReturnPlacingSuffix(int place);
    // The body a homing missile of this tracker's car aims at.
    Ref<engine::Rigidbody> GetAheadRigidbody(Ref<TrackCheckpoints> tracker);
    void DisplayPlayerPlace();
    void ClearRaceAfterFinish();
    // The ladder step, kept to the tracks there are.
    int ReturnTrackIndex() const;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Finish();
};

// On the finish panel's scoreboard, the row of the place the player finished in takes `color` and the name "You"
// after its place mark.
void MarkThePlayersRow(const Ref<Object>& scoreboard, const Ref<engine::Text>& place_text, engine::Color color);
// What both races hand to the scene they leave for: it raises RACE_FINISHED there.
const Callback<>& RaceFinishedInNextScene();
// Both races go on to the podium as a won race, saved first, and the podium leads back to the map.
void OnToTheRacePodium();

}  // namespace game
