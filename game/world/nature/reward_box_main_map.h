#pragma once

// The gift box on the map: offers its reward for a rewarded ad, then opens and serves food. Its opened flag is
// saved under its name.

#include "engine/animation/clip_event_receiver.h"
#include "game/core/engine_names.h"

namespace game {

class Character;
class OcuppiedZone;

class RewardBoxMainMap : public Component, public engine::ClipEventReceiver {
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

    static constexpr float REWARD_SEQUENCE_SECONDS = 1.9f;
    // What an opened box serves, each a template under "MapObjects/PickableObjects/".
    static constexpr const char* FOOD_ITEMS[] = {"Burger", "Hotdog", "Pizza", "Chips"};

    bool IsOpened() const;
    bool OnClipEvent(const engine::ClipEvent& event) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    engine::Routine ReturnFromReward();

    Ref<engine::Animator> m_animator;
    float deltaTimeFoodItemAppear = 0;
    bool animFoodApearAnimFinished = true;
    Ref<Object> m_currentFoodItem;
    Vec3 _initialCameraPos;
    Quat _initialCameraRot{1, 0, 0, 0};
};

}  // namespace game
