#pragma once

// The wood, stone and coin counters of the map: a strip in the world just before the camera, kept in its top-left
// corner at every zoom, which loot flies into. The rules are game::ResourceSystem on the returned object.

namespace engine {
class Object;
}

namespace content {

engine::Object& BuildResourceCounters(engine::Object& world_camera);

}  // namespace content
