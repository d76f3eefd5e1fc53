#pragma once

// The checkpoint race: cars pass the checkpoints of the track for a number of laps. One per checkpoint-race scene.

#include "engine/core/color.h"
#include "game/core/engine_names.h"

namespace game {

class BoostBtn;
class CarBot;
class CarController;
class TrackCheckpoints;

class RaceManager : public Component {
public:
    enum class RACE_STATE { GETTING_READY = 0, COUNTDOWN = 1, RACE = 2, FINISH = 3 };
    BOOST_DESCRIBE_NESTED_ENUM(RACE_STATE, GETTING_READY, COUNTDOWN, RACE, FINISH)

    static inline Ref<RaceManager> itself;

    Ref<BoostBtn> boost_btn;
    RACE_STATE state = RACE_STATE::GETTING_READY;

    void StartRace();
    void LeaveRace();
    void RestartRace();
    // 40 coins.
    void AddReward();
    void SetFogOff();
    // 1 "st", 2 "nd", 3 "rd", else "th".
    static std::string ReturnPlacingSuffix(int place);
    Ref<engine::Rigidbody> GetAheadRigidbody(Ref<TrackCheckpoints> tracker);
};

}  // namespace game
