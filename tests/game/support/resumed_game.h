#pragma once

#include <string_view>

#include "tests/support/engine_fixture.h"

namespace tests {

// The whole game headless, opened by a returning player who left it on a scene: the store names that scene as the
// one to resume, and the game is launched again onto it.
class ResumedGameTest : public EngineTest {
protected:
    // Launches onto `scene` and runs `frames` frames, so that what removes itself when it starts is gone.
    void ResumeOn(std::string_view scene, int frames = 3);
};

}  // namespace tests
