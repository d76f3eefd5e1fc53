#pragma once

#include <array>
#include <memory>

#include "engine/render/gpu.h"

namespace engine {

class Material;
class Mesh;
class RenderTexture;
class ShadowMap;
class Texture;

// The world shader's variants: its shading (lit, unlit, water) and whether a draw takes the shadow taps, a texture,
// the alpha test and the fog.
enum WorldVariantBit { kShadowed = 1, kTextured = 2, kAlphaTest = 4, kFogged = 8 };
inline constexpr int kShadingStride = 16;

int WorldVariant(const Material& material, bool shadowed, bool fogged);

// The world programs by variant; each compiled on first use, as most scenes need few of them. Lives in the context.
class WorldPrograms {
public:
    gpu::Program& Get(int variant);

private:
    std::array<gpu::Program, 3 * kShadingStride> programs_;
};

// Has the variants that the town and the races draw most compiled one a frame, by draws of a triangle of no area, so
// that a first visit does not stop to compile them.
class ShaderPreparation {
public:
    void Start();
    // Where the frame's cameras draw, and the maps that shadowed variants read.
    struct Targets {
        unsigned framebuffer = 0;
        ShadowMap* screen_shadows = nullptr;
        ShadowMap* picture_shadows = nullptr;
        int shadow_map_size = 0;
        bool shadows = false;
    };
    // One prepared draw, after the frame's cameras; nothing once all are done.
    void Next(WorldPrograms& programs, const Targets& targets);

private:
    int next_ = -1;  // none to prepare
    int wait_ = 0;   // frames before the next
    std::shared_ptr<const Mesh> mesh_;
    std::shared_ptr<const Texture> texture_;
    std::shared_ptr<const RenderTexture> target_;
};

}  // namespace engine
