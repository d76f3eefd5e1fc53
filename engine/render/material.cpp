/*
 * Keeps a material's parameters by name in three maps, one each for floats, colours and textures,
 * and picks the queue from the shading once, in the constructor. The setters write through Put and
 * then step the version, even for an equal value, so that whatever was built from the old one can
 * tell. The getters look up without adding an entry.
 */
#include "engine/render/material.h"

namespace engine {

namespace {

// AlphaTest and Overlay come from no shading kind; a material gets them by setting queue
// afterwards.
RenderQueue QueueFor(Shading shading) {
    switch (shading) {
        case Shading::Transparent:
        case Shading::Water: return RenderQueue::Transparent;
        case Shading::Lit:
        case Shading::Unlit: break;
    }
    return RenderQueue::Opaque;
}

// The maps compare with std::less<>, so the search takes the view as it is, and a string is built
// only for a new key.
template <class Map, class Value>
void Put(Map& map, std::string_view key, Value value) {
    if (auto found = map.find(key); found != map.end()) {
        found->second = std::move(value);
    } else {
        map.emplace(std::string(key), std::move(value));
    }
}

template <class Map, class Value>
Value Find(const Map& map, std::string_view key, Value fallback) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

// What the shaders use for a float parameter that no one set.
std::optional<float> ShaderDefault(std::string_view parameter) {
    if (parameter == "alpha_cutoff") return 0.5f;
    if (parameter == "emission") return 0.f;
    if (parameter == "wave_height") return 0.05f;
    if (parameter == "wave_speed") return 0.6f;
    if (parameter == "texture_offset_x" || parameter == "texture_offset_y") return 0.f;
    return std::nullopt;
}

}  // namespace

Material::Material(std::string material_name, Shading material_shading)
    : name(std::move(material_name)), shading(material_shading), queue(QueueFor(material_shading)) {}

void Material::SetFloat(std::string_view parameter, float value) {
    Put(floats_, parameter, value);
    ++version_;
}

float Material::GetFloat(std::string_view parameter, float fallback) const {
    return Find(floats_, parameter, fallback);
}

bool Material::HasFloat(std::string_view parameter) const { return floats_.contains(parameter); }

// Unlike GetFloat it knows the shaders' defaults: an unset alpha_cutoff is 0.5 here, but the
// caller's fallback there.
std::optional<float> Material::FindFloat(std::string_view parameter) const {
    if (const auto found = floats_.find(parameter); found != floats_.end()) return found->second;
    return ShaderDefault(parameter);
}

void Material::SetColor(std::string_view parameter, Color value) {
    Put(colors_, parameter, value);
    ++version_;
}

Color Material::GetColor(std::string_view parameter, Color fallback) const {
    return Find(colors_, parameter, fallback);
}

// A null texture is stored too, and then reads the same as one never set.
void Material::SetTexture(std::string_view parameter, std::shared_ptr<const Texture> texture) {
    Put(textures_, parameter, std::move(texture));
    ++version_;
}

std::shared_ptr<const Texture> Material::GetTexture(std::string_view parameter) const {
    return Find(textures_, parameter, std::shared_ptr<const Texture>());
}

}  // namespace engine
