#pragma once

// The sun's depth map for one camera: fitted to what the near part of its view shows, drawn from the casters, then read
// by the lit shaders. Only for the renderer's own source files, with a context current.

#include <memory>
#include <tuple>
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
    // Takes another map's program instead, so that its code is made once.
    void ShareProgram(const ShadowMap& other) { program_ = other.program_; }
    void Release();
    // Frees the maps but keeps the program: they are made again at the next draw.
    void FreeMaps();

    // Draws the casters for this camera and returns how the lit shaders find the map, which covers what is in view
    // and takes shadows, as far as the sun's shadow distance.
    ShadowLookup Draw(const Camera& camera, const DrawList& lists, int size, RenderStats& stats);
    unsigned Texture() const { return live_.texture; }
    // The map's texture at that size, made now if need be, for a draw that only prepares the lit shaders.
    unsigned PreparedTexture(int size) {
        Fit(size);
        return live_.texture;
    }

private:
    struct Target {
        unsigned framebuffer = 0;
        unsigned texture = 0;
    };
    // What the batched casters drawn into the still map depend on: the sun's box, the batches and which of them.
    struct StillKey {
        Mat4 light_view_proj{0};
        int generation = -1;
        std::vector<std::tuple<const void*, int, int, bool>> casters;  // buffers, first, count, double-sided
        bool operator==(const StillKey&) const = default;
    };
    // A rectangle of map texels, max exclusive.
    struct Texels {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };

    void Fit(int size);
    ShadowLookup Aim(const Camera& camera, const DrawList& lists, Mat4& light_view_proj) const;
    Target MakeTarget() const;
    void DrawInto(const Target& target, bool clear, const std::vector<const DrawItem*>& casters, RenderStats& stats);

    std::shared_ptr<gpu::Program> program_;
    int size_ = 0;
    // Batches hold still, so while the sun's box does too the live map keeps them, and only where moving casters
    // were is it restored, from a map of the batches alone that is made the first time it is needed.
    Target live_, still_;
    StillKey key_;       // of the live map
    StillKey previous_;  // the live map's before it, as a second camera leaves it
    StillKey still_key_;
    long draws_ = 0;
    long still_used_ = -10;  // the draw that last took from the still map
    Texels stale_;           // where moving casters lie in the live map
};

}  // namespace engine
