#pragma once

// The cookers: a charcoal grill and a baker's oven, each an interactable that cooks what the player carries to it.
// A cooker's look, food point, camera pose and cooking animation are its children; the builder returns the cooker.

namespace engine {
class Object;
}

namespace content {

// A grill standing on `parent`'s origin, facing −z (towards the camera).
engine::Object& BuildGrill(engine::Object& parent);
// An oven standing on `parent`'s origin, its door facing −z.
engine::Object& BuildOven(engine::Object& parent);

}  // namespace content
