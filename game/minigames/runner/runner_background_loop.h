#pragma once

// The ring of scenery pieces that scrolls past the runner, recycled behind it.

#include "game/core/engine_names.h"

namespace game {

class RunnerBackgroundLoop : public Component {
public:
    // In ring order.
    std::vector<Ref<Object>> m_backgroundSamples;
    int currentIndex = 0;
    // The depth at which the next piece is recycled: -15 running forward, -60 in the boss segment.
    int sampleRefreshPosition = -15;

    void UpdateBackground();
    void SetCameraFacingDirection(bool frontal);
};

}  // namespace game
