#pragma once

// The button that shows the privacy page, for the screens that offer it.

#include "engine/core/maths.h"

namespace engine {
class Object;
}

namespace content {

engine::Object& AddPrivacyButton(engine::Object& parent, engine::Vec2 anchor, engine::Vec2 position);

}  // namespace content
