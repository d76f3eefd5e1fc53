#pragma once

// The marker and line that show where the player walks, and the selection ring under a tapped object.

#include "game/core/engine_names.h"

namespace game {

class WalkCursor : public Component {
public:
    static inline Ref<WalkCursor> itself;

    Ref<engine::Animator> m_animatorPoint;
    Ref<engine::Animator> m_animatorLine;
    Ref<engine::LineRenderer> m_lineRenderer;
    bool walkCursorState = false;

    // With two or more points, puts the marker over the last and the line through them; shows or hides both.
    void SetWalkingCursorActive(bool state, const std::vector<Vec3>* positions, bool resetAnimator);
    // The selection circle, made from the template "Circle" on first use.
    Ref<Object> m_selectionRadius();

private:
    void OnStart() override;

    Ref<Object> selectionRadius;
};

}  // namespace game
