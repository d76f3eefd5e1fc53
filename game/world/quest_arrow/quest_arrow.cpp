#include "game/world/quest_arrow/quest_arrow.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_events.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/world/characters/character.h"
#include "game/world/resources/resource.h"

namespace game {

namespace {

using Kind = EventTracker::EVENT_TYPE;

const engine::Layer kInteractable{"Interactable"};
const engine::Layer kTopLayer{"InteractableTopLayer"};

constexpr float kMarkerTurnRate = 20;  // of the remaining turn a second
constexpr float kClearance = 0.08f;    // units on screen between the standing arrow's tip and what it marks
constexpr float kPointingBob = 0.25f;  // units the pointing arrow bobs ahead
// Nearer the player than this the arrow lying flat would lie on the player's own feet.
constexpr float kShortestAhead = 1.0f;
constexpr float kShortenStep = 0.25f;
// Smaller than this it would no longer read as an arrow at play zoom.
constexpr float kSmallest = 0.6f;
constexpr float kShrinkStep = 0.1f;

// The screen box round points as the camera shows them.
engine::Rect OnScreen(const engine::Camera& camera, const std::vector<Vec3>& points) {
    Vec2 low{1e9f}, high{-1e9f};
    for (const Vec3& point : points) {
        const Vec3 seen = camera.WorldToScreenPoint(point);
        low = glm::min(low, Vec2{seen.x, seen.y});
        high = glm::max(high, Vec2{seen.x, seen.y});
    }
    return engine::Rect::FromCorners(low, high);
}

std::vector<Vec3> Corners(const engine::Bounds& bounds) {
    std::vector<Vec3> corners;
    for (int i = 0; i < 8; ++i) {
        corners.push_back({i & 1 ? bounds.max.x : bounds.min.x, i & 2 ? bounds.max.y : bounds.min.y,
                           i & 4 ? bounds.max.z : bounds.min.z});
    }
    return corners;
}

std::optional<engine::Bounds> DrawnBounds(const Object& thing) {
    std::optional<engine::Bounds> bounds;
    for (const Ref<engine::MeshRenderer>& part : thing.GetAllInChildren<engine::MeshRenderer>()) {
        if (!part->mesh) continue;
        const engine::Bounds seen = part->WorldBounds();
        bounds ? bounds->Include(seen) : void(bounds = seen);
    }
    return bounds;
}

// What is drawn of what the arrow marks: for a person's tap spot, the whole person.
const Object& Drawn(const Object& target) {
    const Ref<Character> person = target.GetInParents<Character>();
    return person ? person->object() : target;
}

// Whether a widget of the screen's HUD, such as the mission card, covers this point of the world.
bool UnderHud(Vec3 point) {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) return false;
    const Vec3 pixel = camera->WorldToScreenPoint(point);
    // A world canvas's widget is in the world, and is tested only where no screen's widget lies over it.
    const Ref<Object> hit = engine::UiEvents::HitTest({pixel.x, pixel.y}, true);
    return hit && hit->Get<engine::RectTransform>();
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
    const float heading = std::atan2(target.x - player.x, target.z - player.z) * engine::kRadToDeg;
    const float distance = engine::Distance(target, player);
    const Ref<engine::Camera> camera = engine::Camera::Main();
    const Object& marked = Drawn(*m_currentTarget);
    const std::optional<engine::Bounds> drawn =
        camera && distance <= 2 * MARKER_DISTANCE ? DrawnBounds(marked) : std::nullopt;
    const float fraction = std::min(engine::Time::Step() * kMarkerTurnRate, 1.0f);
    const Quat standing =
        visible ? engine::Slerp(visible->LocalRotation(), engine::Euler(90, 0, 0), fraction) : engine::Euler(90, 0, 0);
    const Vec3 marker = target + engine::kUp * (drawn ? MarkerHeight(*camera, target, *drawn, standing) : yOffset_);
    // Over the target it would be lost under the HUD, so there it keeps pointing from the player.
    const bool lost = UnderHud(marker);
    bool stand = distance <= MARKER_DISTANCE && !lost;
    float ahead = ARROW_OFFSET_FORWARD;
    float size = 1;
    if (!stand && camera && ArrowShape()) {
        // Lying flat it is drawn over everything, so it must not lie over the face of what it points at, and its tip
        // must not reach under the HUD, as it does by the mission card on a narrow screen: it lies shorter, or where
        // even that covers the face, it stands over them where it can be seen.
        const Ref<Object> head = drawn ? marked.FindDescendant("Head") : Ref<Object>();
        const std::optional<engine::Bounds> face = head ? DrawnBounds(*head) : drawn;
        const engine::Rect seen = face ? OnScreen(*camera, Corners(*face)) : engine::Rect{};
        const auto covers = [&] {
            return face && FlatArrowOnScreen(*camera, player, heading, ahead, size).Overlaps(seen);
        };
        const auto tip_hidden = [&] {
            const std::vector<Vec3> tip = FlatArrowTip(player, heading, ahead, size);
            return std::any_of(tip.begin(), tip.end(), UnderHud);
        };
        while (ahead > kShortestAhead && (covers() || tip_hidden())) ahead -= kShortenStep;
        // Where even the shortest reaches under the HUD, as by the mission card in the garden at 4:3 with the apple
        // straight up the screen, it is drawn smaller, its tail where it was, so it comes no nearer the player.
        const float tail = kShortestAhead + ArrowShape()->min.z;
        while (size > kSmallest && tip_hidden()) {
            size -= kShrinkStep;
            ahead = tail - size * ArrowShape()->min.z;
        }
        stand = !lost && covers();
    }
    if (!stand) {
        if (arrowState == ARROW_STATE::VERTICAL || (visible && !visible->Parent())) {
            arrowState = ARROW_STATE::HORIZONTAL;
            if (m_arrowAnimator) m_arrowAnimator->SetBool("Vertical", false);
            if (visible) visible->SetParent(&object());
        }
        object().SetRotation(engine::Euler(0, heading, 0));
        if (visible) {
            visible->SetLocalRotation(Quat{});
            visible->SetLocalPosition({0, 0, ahead});
            visible->SetLocalScale(Vec3(size));
        }
        return;
    }
    arrowTarget = marker;
    arrowState = ARROW_STATE::VERTICAL;
    if (m_arrowAnimator) m_arrowAnimator->SetBool("Vertical", true);
    object().SetRotation(Quat{});
    if (visible) {
        visible->SetLocalRotation(standing);
        visible->SetPosition(arrowTarget);
        visible->SetLocalScale(engine::kOne);
    }
}

const std::optional<engine::Bounds>& QuestArrow::ArrowShape() {
    if (!arrowShape_ && m_arrowAnimator) {
        for (const Ref<engine::MeshRenderer>& part :
             m_arrowAnimator->object().GetAllInChildren<engine::MeshRenderer>()) {
            if (!part->mesh) continue;
            arrowShape_ ? arrowShape_->Include(part->mesh->bounds) : void(arrowShape_ = part->mesh->bounds);
        }
    }
    return arrowShape_;
}

float QuestArrow::MarkerHeight(const engine::Camera& camera, Vec3 base, const engine::Bounds& drawn, Quat turn) {
    const Vec3 up = camera.object().Up();
    // What a unit of height shows of itself on screen; looking straight down, nothing can be cleared.
    const float rise = engine::Dot(engine::kUp, up);
    if (rise < 0.1f || !ArrowShape()) return yOffset_;
    float top = 0;
    for (const Vec3& corner : Corners(drawn)) top = std::max(top, engine::Dot(corner - base, up));
    // How far the arrow, turned as it is, reaches below its middle on screen: while it swings up its ends sweep
    // lower than its tip does standing.
    float below = 0;
    for (const Vec3& corner : Corners(ArrowShape()->Transformed(engine::Placement({}, turn))))
        below = std::max(below, -engine::Dot(corner, up));
    return std::max(yOffset_, (top + kClearance + below) / rise);
}

engine::Rect QuestArrow::FlatArrowOnScreen(const engine::Camera& camera, Vec3 player, float heading, float ahead,
                                           float size) {
    engine::Bounds lying = *ArrowShape();
    lying.max.z += kPointingBob;
    const Quat turn = engine::Euler(0, heading, 0);
    std::vector<Vec3> points;
    for (const Vec3& corner : Corners(lying))
        points.push_back(Vec3{player.x, ARROW_HEIGHT, player.z} + turn * (corner * size + Vec3{0, 0, ahead}));
    return OnScreen(camera, points);
}

std::vector<Vec3> QuestArrow::FlatArrowTip(Vec3 player, float heading, float ahead, float size) {
    const engine::Bounds& shape = *ArrowShape();
    const Quat turn = engine::Euler(0, heading, 0);
    const float far = ahead + (shape.max.z + kPointingBob) * size;
    const float middle = (shape.min.y + shape.max.y) / 2 * size;
    std::vector<Vec3> tip;
    for (const float side : {shape.min.x, 0.f, shape.max.x})
        tip.push_back(Vec3{player.x, ARROW_HEIGHT, player.z} + turn * Vec3{side * size, middle, far});
    return tip;
}

bool QuestArrow::CanRefreshTarget() const { return canRefreshTarget; }

}  // namespace game
