#pragma once

// The results podium: the pet climbs the ladder step that the last match earned, collects the step's coins and
// faces the next opponent. Every mini-game ends by setting wonMatch and podiumType and moving to PODIUM.

#include "engine/core/routine.h"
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

    // One running jump of a figure between two steps.
    struct JumpingObject {
        float delayTime = 0;
        Vec3 startPosition{}, targetPosition{}, targetRotation{}, startRotation{};
        Ref<Object> m_jumper;
        Ref<engine::Animator> m_targetAnimator;
        ANIMATION_STEP_TYPE currentAnimStep = ANIMATION_STEP_TYPE::DELAY;
        JUMP_TYPE jumpType = JUMP_TYPE::JUMP_UP;
        float deltaTimePlayerJump = 0;
        float deltaTimeDelay = 0;
        OnAnimationFinish finishCallback;
        float invokeDelay = 0;
        Vec3 zDifference{};

        // False once the record has cleared.
        bool UpdateObject(PodiumScene& podium, float frame);
        // Takes the record at index out of the list and runs its finish callback.
        static void ClearObject(std::vector<JumpingObject>& jumps, std::size_t index);
        void SetDelayed();
    };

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
    // Stands for the player when no pet has been chosen.
    Ref<Object> m_defaultFigure;

    // Run time.
    int total_levels = TOTAL_RACE_LEVELS;
    std::vector<Ref<Object>> m_opponents;
    int reward = 0;
    Ref<Object> m_player;
    std::vector<JumpingObject> m_jumpingObjects;
    Ref<Object> m_playerHead, m_opponentHead;
    Vec3 cameraStartPos{}, cameraTargetPos{};
    Vec3 zoomOutCameraOffset{0, 0.1f, -1.3f};
    Vec3 cameraWinScreenOffset{0, -0.35f, -4.5f};
    float cameraDeltaTime = 0;
    bool winCameraOffset = false;

    // The coins of a ladder step.
    static int StepReward(int step, int levels = TOTAL_RACE_LEVELS);
    static const char* LadderKey(PODIUM_TYPE type);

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

private:
    void OnUpdate() override;
    void BuildVersusPortraits(int place);
    engine::Routine WaitForFinishScreen();
};

}  // namespace game
