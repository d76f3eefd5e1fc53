#pragma once

// Keeps the two ends of a guide curve on two scene objects, such as the hose's nozzle and its tap.

#include "game/core/engine_names.h"

namespace engine {
class BezierPath;
}

namespace game {

class PathAutoEndPoints : public Component {
public:
    Ref<Object> origin;
    Ref<Object> target;
    bool runInPlayMode = false;
    Ref<engine::BezierPath> pathCurve;

private:
    void OnUpdate() override;
};

}  // namespace game
