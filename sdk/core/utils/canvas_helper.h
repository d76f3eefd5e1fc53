#pragma once

// Holds two values that content sets for a canvas: the object of its safe-area rectangle and the orientation the
// layout was made for. No behaviour of its own.

#include "engine/core/component.h"
#include "engine/core/screen.h"

namespace engine {
class Object;
}

namespace Kestrune {

class CanvasHelper : public engine::Component {
public:
    engine::Ref<engine::Object> safeAreaRect;
    engine::Orientation orientation = engine::Orientation::LandscapeLeft;
};

}  // namespace Kestrune
