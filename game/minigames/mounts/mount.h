#pragma once

// A pony or the jet ski that the player rides. Mount::m_allMounts lists every mount ever created.

#include <boost/describe.hpp>

#include "game/core/engine_names.h"

namespace game {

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

    void MountUp();
    void JumpOffMount();
    // Moves every pony standing on an occupied node 3 units aside.
    static void RefreshAllMountsPosition();
};
BOOST_DESCRIBE_STRUCT(Mount::MountData, (), (xPos, zPos))

}  // namespace game
