#pragma once

// A pony or the jet ski that the player rides. Mount::m_allMounts lists every mount ever created.

#include <boost/describe.hpp>

#include "game/core/engine_names.h"

namespace game {

class PlayerController;
class UITouchButton;

class Mount : public Component {
public:
    enum class MOUNT_TYPE { JETSKI = 0, PONY = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(MOUNT_TYPE, JETSKI, PONY)
    enum class STATE { IDLE = 0, DRIVEN = 1, JUMPING_OFF = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(STATE, IDLE, DRIVEN, JUMPING_OFF)

    // The pony's position, under "PonyData".
    struct MountData {
        float xPos = 0;
        float zPos = 0;
    };

    static constexpr const char* SAVE_KEY = "PonyData";

    static inline std::vector<Ref<Mount>> m_allMounts;

    MOUNT_TYPE mountType = MOUNT_TYPE::PONY;
    STATE state = STATE::IDLE;
    Ref<Object> m_seatCont, m_passengerSeatCont;
    Ref<UITouchButton> exit_button;
    SpriteRef m_exitButtonSprite;
    Ref<engine::Image> m_exitButtonImageComponent;
    Ref<engine::ParticleSystem> m_rippleFX;
    Ref<Object> m_mainMeshCont;
    Curve m_jumpOffCurve = Curve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}});
    float multiplierRot = 0;  // degrees of wave tilt
    float multiplierPos = 0;  // units of wave bob
    float waveSpeed = 0;
    float yLocalPosOffset = 0;
    // Float "Speed".
    Ref<engine::Animator> m_mountAnimator;

    // The jet ski's strip of water: below this depth it throws its rider off.
    static constexpr float JETSKI_MIN_Z = 32;
    static constexpr float JETSKI_SETTLE_Z = 32.6f;
    static constexpr float TOP_SPEED = 5;            // units a second at full throttle
    static constexpr float ARRIVED_DISTANCE = 0.7f;  // squared units: nearer than this the mount does not speed up

    // The rider's animator: triggers "SitOnBike" and "QuickJump", float "Angle".
    Ref<engine::Animator> m_animatorPlayer;
    MountData m_MountData;
    float accelerationDelta = 0;
    float yAngleRotation = 0;  // radians
    float currentAngleY = 0;
    float angleDifference = 0;
    float m_waveDeltaTime = 0;
    Vec3 waveRotationEuler;
    Vec3 jumpOffStartingPos;
    float m_jumpOffDeltaTime = 0;

    void MountUp();
    void JumpOffMount();
    // Moves every pony standing on an occupied node 3 units aside.
    static void RefreshAllMountsPosition();
    void ChangePositionIfOnOcuppied();
    void SlowDown();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnStep() override;

    bool IsJetSki() const { return mountType == MOUNT_TYPE::JETSKI; }
    void StepJumpingOff(float step);
    void StepDriven(float step);

    Ref<PlayerController> m_player;
    Ref<engine::Rigidbody> m_rigidbody;
    float jumpOffStartZ = 0;
};
BOOST_DESCRIBE_STRUCT(Mount::MountData, (), (xPos, zPos))

}  // namespace game
