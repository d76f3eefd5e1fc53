#pragma once

// The renderer's GL objects for meshes, textures and render targets, made on first use and remade after a change.
// Keyed by the shared object, whose expiry frees them. Only for the renderer's own source files, with a context
// current.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"

namespace engine::gpu {

struct MeshBuffers {
    unsigned vao = 0;
    unsigned vbo = 0;
    unsigned ibo = 0;
    std::vector<std::pair<int, int>> ranges;  // first index and index count of each sub-mesh
    // Which upload they hold, never the same twice in a process: what is drawn from them is unchanged while it is.
    std::uint64_t upload = 0;
};

struct Target {
    unsigned framebuffer = 0;
    unsigned color = 0;
    unsigned depth = 0;
};

const MeshBuffers& MeshFor(const std::shared_ptr<const Mesh>& mesh);
// A plain white texel for no texture. Alpha8 textures read as white with that alpha.
unsigned TextureFor(const std::shared_ptr<const Texture>& texture);
unsigned WhiteTexture();
const Target& TargetFor(const std::shared_ptr<const RenderTexture>& texture);
// The same with a depth buffer, for drawing into; the depth goes again once the target is not drawn for a few frames.
const Target& DrawTargetFor(const std::shared_ptr<const RenderTexture>& texture);
// Frees what belongs to meshes and textures that are gone. Once a frame.
void Sweep();
// Frees the GL side of meshes and textures that no draw asked for in the last `sweeps` sweeps, although they live:
// what only another scene draws. It is uploaded again if it is drawn again.
void ReleaseIdle(int sweeps);
// Frees everything while the context is still current.
void ReleaseAll();

// A linked program with its uniform locations looked up once each.
class Program {
public:
    Program() = default;
    Program(const char* vertex, const char* fragment, const std::string& defines);
    Program(Program&& other) noexcept { *this = std::move(other); }
    Program& operator=(Program&& other) noexcept;
    ~Program();

    unsigned Id() const { return id_; }
    int Location(const char* uniform);

private:
    unsigned id_ = 0;
    std::vector<std::pair<const char*, int>> locations_;
};

}  // namespace engine::gpu
