#pragma once

namespace engine {
class Object;
}

namespace content {

// The boss, its laser, rockets and danger lines, and its heart bar on `hud`, hidden until it comes.
void BuildRunnerBoss(engine::Object& hud);

}  // namespace content
