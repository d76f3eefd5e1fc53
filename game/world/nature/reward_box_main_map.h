#pragma once

// The gift box on the map: offers its reward for a rewarded ad, then opens and serves food. Its opened flag is
// saved under its name.

#include "game/core/engine_names.h"

namespace game {

class Character;
class OcuppiedZone;

class RewardBoxMainMap : public Component {
public:
    // The saved-data key of its opened flag (1) and the analytics label.
    std::string giftName;
    Ref<OcuppiedZone> m_ocuppiedZone;
    std::vector<Ref<engine::ParticleSystem>> m_FX;
    // Jumps and waves beside the box.
    Ref<Character> m_char;
    Ref<Object> m_reward;
    std::vector<std::string> m_dialogPopUpText;
    Ref<Object> m_cinematicCameraTarget;
    Ref<Object> m_rewardCinematicCont;
    Ref<Object> m_foodSpawnCont;
    Prefab m_appearFX;
    Curve m_foodItemAppearScaleCurve = Curve::Smooth();
    Curve m_foodItemAppearPositionCurve = Curve::Smooth();

    // true is bound to its Action.
    void EnableRewardWindow(bool state);
    void AcceptReward();
    void DeclineReward();
    // The rewarded ad's finished callback.
    void GiveReward(bool completed);
    void LoadAsUnlocked();
    void DisableBoxFX();
    // Animation events of the box.
    void SetCharJump();
    void SpawnFoodItem();
};

}  // namespace game
