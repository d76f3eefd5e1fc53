#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/render/texture.h"

namespace engine {

// Drawing order: queues draw in this order, opaque ones front to back, transparent ones back to front.
enum class RenderQueue { Opaque, AlphaTest, Transparent, Overlay };

enum class Shading {
    Lit,          // vertex colour times "color", under the sun, the ambient, shadows and fog; the main one
    Unlit,        // vertex colour times "color" and "texture", with fog
    Transparent,  // lit, blended by alpha, no depth write
    // A moving surface, lit and blended by the alpha of "color". Its vertex colours' alpha is not opacity but
    // closeness to open water: 0 at the shore, where the pale edge_color foams, 1 a little way out.
    Water,
};

// How something is drawn: a shading kind and its named parameters. Shared through std::shared_ptr; a renderer's
// per-instance material is a copy that only it holds (MeshRenderer::InstanceMaterial).
//
// Parameters the shaders read (the rest are kept for whoever wants them):
//   color            colour, the tint of every kind (its alpha blends Transparent and Water)
//   texture          texture, multiplied in; white when unset
//   texture_offset_x float, added to the texture coordinates, to show another cell of a sheet (0); and _y
//   alpha_cutoff     float, AlphaTest discards below it (0.5)
//   emission         float 0..1, how much of the colour ignores the light (0)
//   wave_height      float, Water, in world units (0.05)
//   wave_speed       float, Water, in cycles a second (0.6)
//   edge_color       colour, Water's pale edge
class Material {
public:
    explicit Material(std::string material_name = "Material", Shading material_shading = Shading::Lit);

    std::string name;
    Shading shading = Shading::Lit;
    RenderQueue queue = RenderQueue::Opaque;  // set from the shading by the constructor
    bool double_sided = false;
    bool vertex_bend = false;  // opts in to the world bend (see vertex_bend.h)
    bool depth_test = true;    // false only makes sense in the Overlay queue

    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    void SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter, float fallback = 0) const;
    // The value, else the shaders' default for the float parameters they read (listed above), else nothing.
    std::optional<float> FindFloat(std::string_view parameter) const;
    bool HasFloat(std::string_view parameter) const;
    void SetColor(std::string_view parameter, Color value);
    Color GetColor(std::string_view parameter, Color fallback = {}) const;
    void SetTexture(std::string_view parameter, std::shared_ptr<const Texture> texture);
    std::shared_ptr<const Texture> GetTexture(std::string_view parameter) const;

    // The "color" parameter, which every shading kind has.
    Color GetMainColor() const { return GetColor("color"); }
    void SetMainColor(Color value) { SetColor("color", value); }

    // Changes with every edit, for batches that cache what they were built from.
    std::uint32_t Version() const { return version_; }

private:
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> textures_;
    std::uint32_t version_ = 1;
};

}  // namespace engine
