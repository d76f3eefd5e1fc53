#pragma once

// A scroll view that scrolls itself in once and can be moved in steps or to a point.

#include "game/core/engine_names.h"

namespace game {

class ScrollingContent : public Component {
public:
    Ref<Object> m_content;
    Ref<engine::ScrollView> m_scrollRect;
    Curve m_curve = Curve::Smooth();
    // Upper bound of the intro scroll.
    float scrollNormalizedPos = 1;
    bool worksOnlyFirstTime = false;

    void EnableScrollContent(bool state);
    void SetScrollToTop();
    void ScrollContentToYCoordinate(float y);
    void MoveScroll(int direction);

private:
    void OnEnable() override;
    void OnUpdate() override;

    bool firstTimeScroll = true;
    bool isActive = false;
    float scrollTimer = 0;
    bool isScrollingEnabled = true;
};

}  // namespace game
