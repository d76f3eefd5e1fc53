#pragma once

// Pictures rendered from models, for buttons that show a thing rather than an emoji: each is drawn once into its own
// texture by a little studio far below the world that lives for the whole run, so that every scene can show it.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/maths.h"

namespace engine {
class Object;
struct Sprite;
}  // namespace engine

namespace kit {
class Model;
}

namespace models {
struct CharacterLook;
}

namespace content {

// What the picture holds, in the model's space: the point at its middle and half its height.
struct IconFraming {
    engine::Vec3 center;
    float half_height = 0.5f;
};

// The picture of what `build` makes under the object it is given, under `key`, one per key for the whole run, seen in
// three-quarters from the front and a little above. Without a framing it holds all of it. Drawn on the next frame
// that draws.
using IconSubject = std::function<void(engine::Object&)>;
std::shared_ptr<const engine::Sprite> ModelIcon(const std::string& key, IconSubject build,
                                                std::optional<IconFraming> framing = {});
// The same of one model, which must live until then.
std::shared_ptr<const engine::Sprite> ModelIcon(const std::string& key, const kit::Model& model,
                                                std::optional<IconFraming> framing = {});

// The picture of a wardrobe item, by its category (the order of models::rig::kWardrobe) and index.
std::shared_ptr<const engine::Sprite> OutfitIcon(int category, int index);
// The head and shoulders of a character, one per look's name; of a player character, by skin.
std::shared_ptr<const engine::Sprite> CharacterIcon(const models::CharacterLook& look);
std::shared_ptr<const engine::Sprite> CharacterIcon(int skin);
// The face of a pet over the top of its body, by its type's number (models::PetModel).
std::shared_ptr<const engine::Sprite> PetIcon(int type);
// The picture of a tool, by its index in models::rig::kTools.
std::shared_ptr<const engine::Sprite> ToolIcon(int index);

}  // namespace content
