#pragma once

// The ring of scenery pieces that scrolls past the runner, recycled ahead of it once it is behind; it also starts
// the boss segment at a piece boundary. On the runner manager's object.

#include "game/core/engine_names.h"

namespace game {

class RunnerBackgroundLoop : public Component {
public:
    // Units: the pieces' combined length, the distance a recycled piece jumps ahead.
    static constexpr float RING_LENGTH = 90.0f;

    // In ring order.
    std::vector<Ref<Object>> m_backgroundSamples;
    int currentIndex = 0;
    // The depth at which the next piece is recycled: -15 running forward, -60 in the boss segment.
    int sampleRefreshPosition = -15;

    void UpdateBackground();
    void SetCameraFacingDirection(bool frontal);

private:
    void OnStart() override;
};

}  // namespace game
