#pragma once

// The mission-complete panel: shows the finished mission and hands out its reward, a tool or resource loot, when
// continued. One per scene.

#include "game/core/engine_names.h"

namespace game {

class Mission;
struct MissionReward;

class MissionCompleteUI : public Component {
public:
    static inline Ref<MissionCompleteUI> itself;

    Ref<engine::Text> m_missionTitle;
    Ref<engine::Text> m_rewardItemText;
    Ref<engine::Image> m_rewardItemIcon;
    Ref<engine::Image> m_rewardItemCont;
    Ref<engine::Image> m_coinIconImage;
    Ref<engine::Button> m_continueBtn;

    // Shows the panel for the mission; nothing when none.
    void SetMissionCompletionUIActive(Mission* _mission);
    // Continue: hides the panel and hands out the reward, once.
    void SetAnimationInActive();
    bool IsMissionCompleteEnabled() const;

private:
    void OnCreate() override;

    Ref<engine::Image> m_backgroundImage;
    std::shared_ptr<const MissionReward> m_reward;
    // Triggers "Pop" and "PopOff".
    Ref<engine::Animator> m_CompletionAnimator;
    bool missionCompleteUIisEnabled = false;
};

}  // namespace game
