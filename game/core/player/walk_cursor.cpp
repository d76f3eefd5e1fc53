/*
 * Shows the walking path as a line with a marker at its end, and hands out one shared selection
 * circle. SetWalkingCursorActive takes the new path first, then switches visibility, then plays
 * the pop-in, so the marker is already in place when it appears. Other code reaches the component
 * through itself, which is set at start.
 */
#include "game/core/player/walk_cursor.h"

#include "engine/animation/animator.h"
#include "engine/core/templates.h"
#include "engine/render/line_renderer.h"
#include "game/core/manager/game_manager.h"

namespace game {

namespace {

constexpr float kMarkerLift = 0.3f;  // units above the last point

void Show(const Ref<engine::Animator>& animator, bool state) {
    if (animator) animator->object().SetActive(state);
}

void PopIn(const Ref<engine::Animator>& animator) {
    if (animator && animator->object().IsActive()) animator->SetTrigger("PopIn");
}

}  // namespace

void WalkCursor::OnStart() {
    itself = this;
    if (!m_lineRenderer) m_lineRenderer = object().GetInChildren<engine::LineRenderer>(engine::Search::IncludeInactive);
    if (m_lineRenderer && m_lineRenderer->material && GameManager::itself &&
        GameManager::itself->scene_type == SceneList::SCENE_INDEX::ZUM_ZUM_MINIGAME) {
        // That game's ground is drawn after the opaque queue; the line goes with it.
        m_lineRenderer->material = m_lineRenderer->material->Copy();
        m_lineRenderer->material->queue = engine::RenderQueue::Transparent;
    }
    // Called for its side effect: the circle is built now, hidden, and not at the first tap.
    m_selectionRadius();
}

Ref<Object> WalkCursor::m_selectionRadius() {
    if (!selectionRadius) {
        if (const Ref<Object> circle = engine::Templates::Load("Circle")) {
            selectionRadius = &engine::Instantiate(circle);
            selectionRadius->SetActive(false);
        }
    }
    return selectionRadius;
}

void WalkCursor::SetWalkingCursorActive(bool state, const std::vector<Vec3>* positions, bool resetAnimator) {
    // A null or one-point path leaves the marker and line where they were; the visibility change
    // below still applies.
    if (positions && positions->size() > 1) {
        if (m_animatorPoint) m_animatorPoint->object().SetPosition(positions->back() + engine::kUp * kMarkerLift);
        if (m_lineRenderer) m_lineRenderer->points = *positions;
    }
    if (state != walkCursorState) {
        walkCursorState = state;
        // Shown before PopIn, which skips inactive objects. For the same reason a reset while the
        // cursor is hidden plays nothing.
        Show(m_animatorPoint, state);
        Show(m_animatorLine, state);
        if (state) {
            PopIn(m_animatorPoint);
            PopIn(m_animatorLine);
        }
    }
    if (resetAnimator) {
        PopIn(m_animatorPoint);
        PopIn(m_animatorLine);
    }
}

}  // namespace game
