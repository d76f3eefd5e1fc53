#pragma once

// The sun's depth map for one camera: fitted to what the near part of its view shows, drawn from the casters, then read
// by the lit shaders. Only for the renderer's own source files, with a context current.

#include <memory>
#include <unordered_map>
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
    float reach = 0;   // how far across the sun from a point the filter reads, in world units
    // The map wraps round its texture: the texture coordinates of its corner, in map units. The taps are held
    // between the middles of its edge texels, where the filter reads an edge texel alone, as it does past the
    // edge of a map that does not wrap.
    Vec2 origin{0};
    Vec4 tap_bounds{0, 0, 1, 1};
    Vec3 sun{0, -1, 0};  // the way its light goes
    // Where the drawn casters lie in the world.
    std::vector<Bounds> casters;

    // Whether anything drawn into the map can darken what lies in these world bounds: whether a caster's bounds,
    // swept away from the sun, meet them widened by the filter's reach. The taps are left out of a draw that it
    // cannot, as its every lookup would find open sky.
    bool CanShade(const Bounds& world_bounds) const;
    // Where a lit program finds the map: all its shadow uniforms but the strength.
    void SetUniforms(gpu::Program& program) const;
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
    // The sun's box: its size and depth range, and its centre in whole texels of that size. Boxes that share all
    // but the centre see the same texels, shifted by the difference of their centres.
    struct Box {
        Vec3 sun{0};
        float half = 0, near = 0, far = 0;
        float offset = 0;  // depth steps casters are pushed away from the sun by
        int x = 0, y = 0;
        bool SameTexels(const Box& other) const {
            return sun == other.sun && half == other.half && near == other.near && far == other.far &&
                   offset == other.offset;
        }
        bool operator==(const Box&) const = default;
    };
    // A rectangle of the box's texels, or of the texture's, max exclusive.
    struct Texels {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool Empty() const { return x1 <= x0 || y1 <= y0; }
        bool Meets(const Texels& other) const {
            return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
        }
        Texels Shifted(int x, int y) const { return {x0 + x, y0 + y, x1 + x, y1 + y}; }
        Texels Within(int size) const;
    };
    // What a caster is drawn from: while it stays the same, so does what it draws into the map.
    struct CasterKey {
        std::uint64_t upload = 0;
        int first = 0, count = 0;
        bool double_sided = false;
        Mat4 model{1};
        bool operator==(const CasterKey&) const = default;
    };
    struct CasterHash {
        std::size_t operator()(const CasterKey& key) const;
    };
    struct Tracked {
        long since = 0;      // the draw from which it has been unchanged
        long seen = 0;       // the last draw it was in
        long in_still = -1;  // the still map's version it was drawn into
        Texels texels;       // that it covers, counted from the box's plane's origin rather than the box's corner
    };
    struct Caster {
        const DrawItem* item;
        Texels texels;  // in this box
    };
    // Part of a rectangle of the box's texels as it lies in the texture, and where the box's corner is drawn for it.
    struct Piece {
        Texels texels;
        int x = 0, y = 0;
    };

    void Fit(int size);
    Box Aim(const Camera& camera, const DrawList& lists, const Box& held, ShadowLookup& lookup) const;
    Mat4 Matrix(const Box& box) const;
    Target MakeTarget() const;
    void Use(const Target& target, const Box& box);
    std::vector<Piece> Pieces(const Texels& texels) const;
    void Clear(const Texels& texels);
    void DrawCasters(const std::vector<Caster>& casters, const Texels& within, RenderStats& stats);
    static void DrawCaster(const DrawItem& item, int model, RenderStats& stats);
    static std::vector<Texels> Places(const std::vector<Caster>& casters);
    void Copy(const Target& from, const Target& to, const std::vector<Piece>& pieces);

    std::shared_ptr<gpu::Program> program_;
    int size_ = 0;
    // Casters that hold still (batches, and the rest once unchanged for a few draws) are kept in the still map. The
    // live map is a copy of it with the moving casters over it: where they were is restored from the still map.
    // Both wrap round their textures alike, a texel of the sun's plane on the same texel of the texture however the
    // box moves, so that a box moved by whole texels draws the strips it uncovers and copies nothing else.
    Target live_, still_;
    Box live_box_, still_box_;
    int origin_x_ = 0, origin_y_ = 0;  // the box whose corner lay on the textures' when they were last drawn whole
    int wrap_x_ = 0, wrap_y_ = 0;      // where the box's corner lies in the textures
    bool still_valid_ = false;
    long still_version_ = 0;     // goes up each time the still map is given up
    int still_generation_ = -1;  // of the batches
    long draws_ = 0;
    std::vector<Piece> stale_;                                    // where moving casters lie in the live map
    std::unordered_map<CasterKey, Tracked, CasterHash> tracked_;  // the casters of the last draw
};

}  // namespace engine
