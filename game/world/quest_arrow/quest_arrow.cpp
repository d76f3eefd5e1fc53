#include "game/world/quest_arrow/quest_arrow.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_events.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/world/resources/resource.h"

namespace game {

namespace {

using Kind = EventTracker::EVENT_TYPE;

const engine::Layer kInteractable{"Interactable"};
const engine::Layer kTopLayer{"InteractableTopLayer"};

constexpr float kMarkerTurnRate = 20;  // of the remaining turn a second

// Whether a widget of the screen's HUD, such as the mission card, covers this point of the world.
bool UnderHud(Vec3 point) {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) return false;
    const Vec3 pixel = camera->WorldToScreenPoint(point);
    const Ref<Object> hit = engine::UiEvents::HitTest({pixel.x, pixel.y});
    const Ref<engine::RectTransform> rect = hit ? hit->Get<engine::RectTransform>() : nullptr;
    const Ref<engine::Canvas> canvas = rect ? rect->GetCanvas() : nullptr;
    return canvas && canvas->Mode() == engine::CanvasMode::Screen;
}

}  // namespace

void QuestArrow::OnCreate() {
    currentArrowVisibleState = true;
    if (itself && itself != this) {
        engine::Destroy(&object());
        return;
    }
    itself = this;
    SetQuestArrowEnabled(true);
    SetQuestArrowVisible(false);
    if (m_arrowAnimator) m_arrowAnimator->SetBool("Enabled", false);
    object().SetParent(nullptr);
    canRefreshTarget = true;
    arrowOffsetBiggerY = {Kind::SPEAK,      Kind::ACCEPT_ACTIVITY, Kind::FINISH_TENNIS_ACITVITY, Kind::GO_INSIDE_HOUSE,
                          Kind::GO_OUTSIDE, Kind::ENTER_DRESSUP,   Kind::CATCH_BUTTERFLY,        Kind::INTERACT};
}

void QuestArrow::OnUpdate() {
    if (canRefreshTarget) return;
    arrowTargetRefreshDeltaTime += engine::Time::Delta();
    if (arrowTargetRefreshDeltaTime >= MISSION_ARROW_REFRESH_TIME) {
        arrowTargetRefreshDeltaTime = 0;
        canRefreshTarget = true;
    }
}

float QuestArrow::yOffset() const { return yOffset_; }

void QuestArrow::SetQuestArrowEnabled(bool state) {
    isArrowEnabled = state;
    // Reads as the opposite, so that the next request to show or hide takes effect.
    currentArrowVisibleState = !state;
    if (!state && m_arrowAnimator) m_arrowAnimator->SetBool("Enabled", false);
}

void QuestArrow::SetQuestArrowVisible(bool state) {
    if (!isArrowEnabled || state == currentArrowVisibleState) return;
    currentArrowVisibleState = state;
    if (m_arrowAnimator) m_arrowAnimator->SetBool("Enabled", state);
}

void QuestArrow::SetQuestArrowYOffset(const EventTracker::GameEvent& event) {
    switch (event.eventType) {
        case Kind::PICK_UP_ITEM:
        case Kind::EAT: yOffset_ = 0.5f; return;
        case Kind::COLLECT:
            yOffset_ = event.needsToCollect && event.needsToCollect->resourceType == ResourceSystem::RESOURCE_TYPE::WOOD
                           ? 2.0f
                           : 1.0f;
            return;
        default: break;
    }
    const bool higher =
        std::find(arrowOffsetBiggerY.begin(), arrowOffsetBiggerY.end(), event.eventType) != arrowOffsetBiggerY.end();
    yOffset_ = higher ? 1.5f : 0.0f;
}

void QuestArrow::RefreshTarget(Ref<Object> target) {
    if (target == m_currentTarget || !canRefreshTarget) return;
    if (m_currentTarget) m_currentTarget->layer = kInteractable;
    if (target) {
        target->layer = kTopLayer;
        m_currentTarget = target;
    }
    canRefreshTarget = false;
}

void QuestArrow::RefreshAngle() {
    if (!m_player) m_player = GameManager::ReturnPlayerRefrence();
    if (!m_player || !m_currentTarget || !currentArrowVisibleState || !isArrowEnabled) {
        SetQuestArrowVisible(false);
        return;
    }
    const Vec3 player = m_player->object().Position();
    const Vec3 target = m_currentTarget->Position();
    object().SetPosition({player.x, ARROW_HEIGHT, player.z});
    Object* visible = m_arrowAnimator ? &m_arrowAnimator->object() : nullptr;
    // Over the target it would be lost under the HUD, so there it keeps pointing from the player.
    if (engine::Distance(target, player) > MARKER_DISTANCE || UnderHud(target + engine::kUp * yOffset_)) {
        if (arrowState == ARROW_STATE::VERTICAL || (visible && !visible->Parent())) {
            arrowState = ARROW_STATE::HORIZONTAL;
            if (m_arrowAnimator) m_arrowAnimator->SetBool("Vertical", false);
            if (visible) visible->SetParent(&object());
        }
        object().SetRotation(
            engine::Euler(0, std::atan2(target.x - player.x, target.z - player.z) * engine::kRadToDeg, 0));
        if (visible) {
            visible->SetLocalRotation(Quat{});
            visible->SetLocalPosition({0, 0, ARROW_OFFSET_FORWARD});
        }
        return;
    }
    arrowTarget = target + engine::kUp * yOffset_;
    arrowState = ARROW_STATE::VERTICAL;
    if (m_arrowAnimator) m_arrowAnimator->SetBool("Vertical", true);
    object().SetRotation(Quat{});
    const float fraction = std::min(engine::Time::Step() * kMarkerTurnRate, 1.0f);
    if (visible) {
        visible->SetLocalRotation(engine::Slerp(visible->LocalRotation(), engine::Euler(90, 0, 0), fraction));
        visible->SetPosition(arrowTarget);
    }
}

bool QuestArrow::CanRefreshTarget() const { return canRefreshTarget; }

}  // namespace game
