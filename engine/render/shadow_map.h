#pragma once

// The sun's depth map for one camera: fitted to what the near part of its view shows, drawn from the casters, then read
// by the lit shaders. Only for the renderer's own source files, with a context current.

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu.h"
#include "engine/render/renderer.h"

namespace engine {

struct ShadowLookup {
    bool on = false;
    Mat4 matrix{1};    // world to shadow-map coordinates 0..1
    float radius = 0;  // of the filter, in map units
    float reach = 0;   // how far from a texel the filter reads, in map units
    // Where the drawn casters lie in map coordinates: x and y as drawn, z their nearest to the sun.
    std::vector<Bounds> casters;

    // Whether anything drawn into the map can darken what lies in these world bounds. The taps are left out of a
    // draw that it cannot, as its every lookup would find open sky.
    bool CanShade(const Bounds& world_bounds) const;
};

class ShadowMap {
public:
    // Compiles its program; false with the reason in `error` when it cannot.
    bool Create(std::string& error);
    void Release();

    // Draws the casters for this camera and returns how the lit shaders find the map, which covers what is in view
    // and takes shadows, as far as the sun's shadow distance.
    ShadowLookup Draw(const Camera& camera, const DrawList& lists, int size, RenderStats& stats);
    unsigned Texture() const { return texture_; }

private:
    void Fit(int size);
    ShadowLookup Aim(const Camera& camera, const DrawList& lists, Mat4& light_view_proj) const;

    gpu::Program program_;
    int size_ = 0;
    unsigned framebuffer_ = 0;
    unsigned texture_ = 0;
};

}  // namespace engine
