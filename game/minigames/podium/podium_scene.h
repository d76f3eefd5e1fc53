#pragma once

// The results podium: the pet climbs the ladder step that the last match earned, collects the step's coins and
// faces the next opponent. Every mini-game ends by setting wonMatch and podiumType and moving to PODIUM.

#include "game/core/engine_names.h"

namespace game {

class PodiumScene : public Component {
public:
    enum class PODIUM_TYPE { TENNIS = 0, RACE = 1, ZUMZUM = 2, RUNNER = 3 };
    BOOST_DESCRIBE_NESTED_ENUM(PODIUM_TYPE, TENNIS, RACE, ZUMZUM, RUNNER)
    enum class ANIMATION_STEP_TYPE { DELAY = 0, TURNING_TO_SIDE = 1, JUMP = 2, TURNGING_BACK = 3, INVOKE_DELAY = 4 };
    BOOST_DESCRIBE_NESTED_ENUM(ANIMATION_STEP_TYPE, DELAY, TURNING_TO_SIDE, JUMP, TURNGING_BACK, INVOKE_DELAY)
    enum class JUMP_TYPE { JUMP_DOWN = 0, JUMP_UP = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(JUMP_TYPE, JUMP_DOWN, JUMP_UP)

    using OnAnimationFinish = Callback<>;

    static constexpr int TOTAL_RACE_LEVELS = 6;
    static constexpr float CAMERA_OFFSET_Y = 1.0f;
    static constexpr float CAMERA_Z_POS = -16.0f;
    static constexpr float DELAY_KONFETI = 2.0f;   // seconds
    static constexpr float DELAY_VS_SCENE = 3.0f;  // seconds

    // The ladder step of each podium type, 0..5.
    static constexpr const char* TENNIS_KEY = "CurrentPlaceTennis";
    static constexpr const char* RACE_KEY = "CurrentPlaceRace";
    static constexpr const char* ZUMZUM_KEY = "CurrentPlaceZumzum";
    static constexpr const char* RUNNER_KEY = "CurrentPlaceRunner";

    static inline Ref<PodiumScene> itself;
    // The step read by the last Init; kept after the podium is left.
    static inline int currentPlace = 0;
    static inline bool wonMatch = false;
    static inline PODIUM_TYPE podiumType = PODIUM_TYPE::TENNIS;

    Ref<engine::Text> m_opponentName;
    std::vector<std::string> opponents_names;
    Ref<Object> m_canvas;
    Ref<Object> m_leftSide, m_rightSide;
    Ref<engine::Text> m_placingText, m_moneyText;
    Ref<Object> m_finishCanvas;
    Ref<engine::Button> m_ContinueButton;
    std::vector<Ref<Object>> podiumPositions;
    std::vector<Ref<Object>> podiumPlaces;
    Curve m_jumpUpCurve = Curve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}});
    Curve m_cameraMoveCurve = Curve::Smooth();
    Ref<Object> m_opponentsTennisPlaceholder;
    std::vector<Ref<Object>> m_opponentsRace;
    Prefab m_konfeti;
    Ref<Object> m_cameraTransform;

    // The podium's set-up, once, by the game manager.
    static void Init();
    void ShowPodiums(int count);
    void ReorderKittens();
    void TransitionToNextStep(Ref<Object> jumper, Ref<Object> target, JUMP_TYPE jumpType, float delay,
                              OnAnimationFinish finishAnim, float invokeDelay);
    void EnableContinueScreen();
    void CreateKonfeti();
    void FinishScreen();
    void ZoomOutCamera();
};

}  // namespace game
