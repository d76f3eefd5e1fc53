#pragma once

// The arrow that points the player to the current objective's target, and floats over it when near. One per
// scene.

#include <optional>

#include "game/core/engine_names.h"
#include "game/world/missions/event_tracker.h"

namespace game {

class PlayerController;

class QuestArrow : public Component {
public:
    enum class ARROW_STATE { HORIZONTAL = 0, VERTICAL = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(ARROW_STATE, HORIZONTAL, VERTICAL)

    static constexpr float MISSION_ARROW_REFRESH_TIME = 0.5f;  // seconds between target switches
    static constexpr float ARROW_OFFSET_FORWARD = 1.75f;       // units ahead of the player
    static constexpr float MARKER_DISTANCE = 3;                // units from the target where it stands up
    static constexpr float ARROW_HEIGHT = 0.4f;                // units above the ground while pointing

    static inline Ref<QuestArrow> itself;

    // Bools "Enabled" and "Vertical".
    Ref<engine::Animator> m_arrowAnimator;

    float yOffset() const;
    // Whether the arrow may show at all; screens turn it off and on around themselves.
    void SetQuestArrowEnabled(bool state);
    void SetQuestArrowVisible(bool state);
    void SetQuestArrowYOffset(const EventTracker::GameEvent& event);
    void RefreshTarget(Ref<Object> target);
    void RefreshAngle();
    bool CanRefreshTarget() const;
    Ref<Object> ReturnCurrentTarget() const { return m_currentTarget; }
    ARROW_STATE ReturnArrowState() const { return arrowState; }
    bool IsShown() const { return isArrowEnabled && currentArrowVisibleState; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    // The drawn arrow's box as it lies flat, pointing along +z from its middle; none before it is built.
    const std::optional<engine::Bounds>& ArrowShape();
    // How high over `base` the arrow, turned so, stands: as its event asks, and at least so high that it stays clear
    // above what is drawn there as the camera shows it.
    float MarkerHeight(const engine::Camera& camera, Vec3 base, const engine::Bounds& drawn, Quat turn);
    // The screen box of the arrow lying flat `ahead` of the player at `size`, over the whole of its bob.
    engine::Rect FlatArrowOnScreen(const engine::Camera& camera, Vec3 player, float heading, float ahead, float size);
    // The far end of the arrow lying flat, at the farthest of its bob: its two corners and its point.
    std::vector<Vec3> FlatArrowTip(Vec3 player, float heading, float ahead, float size);

    float yOffset_ = 0;
    Ref<Object> m_currentTarget;
    float arrowTargetRefreshDeltaTime = 0;
    bool currentArrowVisibleState = false;
    bool isArrowEnabled = true;
    bool canRefreshTarget = true;
    Vec3 arrowTarget;
    ARROW_STATE arrowState = ARROW_STATE::HORIZONTAL;
    Ref<PlayerController> m_player;
    std::vector<EventTracker::EVENT_TYPE> arrowOffsetBiggerY;
    std::optional<engine::Bounds> arrowShape_;
};

}  // namespace game
