#pragma once

// The console's hidden tap area. It reads the pointer itself instead of being a hit target, so it never takes a tap
// away from the game underneath. Owned by its object in the console's tree.

#include "engine/core/component.h"

namespace engine {
class RectTransform;
}

namespace Kestrune::Utils::Debug::Console {

class ActionButton : public engine::Component {
public:
    // Consecutive presses inside the area; a press outside starts the count again.
    static int ActionCounted;

    engine::Ref<engine::RectTransform> rect_transform;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace Kestrune::Utils::Debug::Console
