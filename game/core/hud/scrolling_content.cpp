/*
 * Plays a one-second scroll from normalized position 0 along a curve whenever the component is
 * enabled, or just the first time, and lets callers move the view directly. OnEnable starts it
 * through SetScrollToTop, and OnUpdate advances it until the timer reaches 1.
 */
#include "game/core/hud/scrolling_content.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

namespace game {

namespace {

constexpr float kStepPixels = 20;

void SetVertical(engine::ScrollView& view, float y) { view.SetNormalizedPosition({view.NormalizedPosition().x, y}); }

}  // namespace

void ScrollingContent::OnEnable() {
    if (!isScrollingEnabled || (!firstTimeScroll && worksOnlyFirstTime)) return;
    SetScrollToTop();
    firstTimeScroll = false;
}

void ScrollingContent::SetScrollToTop() {
    if (m_scrollRect) SetVertical(*m_scrollRect, 0);
    scrollTimer = 0;
    isActive = true;
}

void ScrollingContent::OnUpdate() {
    if (!isActive || !isScrollingEnabled) return;
    scrollTimer = std::clamp(scrollTimer + engine::Time::Delta(), 0.f, 1.f);
    // With scrollNormalizedPos 0.6, a curve value of 0.8 is held at 0.6.
    if (m_scrollRect) SetVertical(*m_scrollRect, std::clamp(m_curve.Evaluate(scrollTimer), 0.f, scrollNormalizedPos));
    if (scrollTimer >= 1) isActive = false;
}

void ScrollingContent::MoveScroll(int direction) {
    if (!m_scrollRect || !m_scrollRect->content) return;
    const float height = m_scrollRect->content->ScreenRect().Size().y;
    if (height <= 0) return;
    // Taller content moves by a smaller fraction: 20 / 400 = 0.05 at 400 pixels, 0.02 at 1000.
    const float y = m_scrollRect->NormalizedPosition().y + direction * kStepPixels / height;
    SetVertical(*m_scrollRect, std::clamp(y, 0.f, 1.f));
}

void ScrollingContent::ScrollContentToYCoordinate(float y) {
    // Counts as the first scroll, so with worksOnlyFirstTime a later enable does not move the
    // view.
    firstTimeScroll = false;
    scrollTimer = 0;
    if (m_scrollRect) SetVertical(*m_scrollRect, y);
}

void ScrollingContent::EnableScrollContent(bool state) {
    if (m_scrollRect) m_scrollRect->SetEnabled(state);
    isScrollingEnabled = state;
}

}  // namespace game
