/*
 * Keeps the GL objects behind meshes, textures and render textures in maps keyed by the address of
 * the engine object, and builds shader programs. A request finds or makes the entry, uploads again
 * when a mesh or texture has a new version, and returns the GL side. Sweep advances the counter
 * that idle time is measured in and frees entries whose owners have died. Entries have no
 * destructor that frees GL objects, so Free must run before one is erased, with the context
 * current.
 */
#include "engine/render/gpu.h"

#include <GLES3/gl3.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/log.h"

namespace engine::gpu {

namespace {

template <class T, class Gl>
struct Entry {
    // Weak, so that the cache does not keep the object alive.
    std::weak_ptr<const T> owner;
    std::uint32_t version = 0;
    Gl gl;
    std::uint64_t used = 0;  // the sweep it was last asked for in
};

std::unordered_map<const Mesh*, Entry<Mesh, MeshBuffers>> meshes;
std::unordered_map<const Texture*, Entry<Texture, unsigned>> textures;
std::unordered_map<const RenderTexture*, Entry<RenderTexture, Target>> targets;
unsigned white = 0;
std::uint64_t sweeps = 0;
// Runs across all meshes and is not reset by ReleaseAll, so no two uploads share a number, even
// when an entry is made anew.
std::uint64_t mesh_uploads = 0;

void Free(MeshBuffers& buffers) {
    glDeleteVertexArrays(1, &buffers.vao);
    glDeleteBuffers(1, &buffers.vbo);
    glDeleteBuffers(1, &buffers.ibo);
}
void Free(unsigned& texture) { glDeleteTextures(1, &texture); }
void Free(Target& target) {
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteTextures(1, &target.color);
    glDeleteRenderbuffers(1, &target.depth);
}

// An entry is stale when its owner died, even if a new object took the same address.
template <class Map, class T>
bool IsCurrent(const Map& map, typename Map::const_iterator found, const std::shared_ptr<T>& owner) {
    // Compares ownership, not addresses: when neither side orders before the other, both share one
    // control block. This works on an expired weak pointer too.
    return found != map.end() && !found->second.owner.owner_before(owner) && !owner.owner_before(found->second.owner);
}

// Colours go up as normalised bytes: a quarter of the floats to fetch and set up, and palette colours are bytes.
struct Vertex {
    Vec3 position;
    Vec3 normal;
    std::array<std::uint8_t, 4> color;
    Vec2 uv;
};

std::array<std::uint8_t, 4> ColorBytes(Color color) {
    return {ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b), ChannelByte(color.a)};
}

void Upload(const Mesh& mesh, MeshBuffers& buffers) {
    // Buffers and vertex layout are made once per entry; later uploads replace only the contents.
    if (!buffers.vao) {
        glGenVertexArrays(1, &buffers.vao);
        glGenBuffers(1, &buffers.vbo);
        glGenBuffers(1, &buffers.ibo);
        glBindVertexArray(buffers.vao);
        glBindBuffer(GL_ARRAY_BUFFER, buffers.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.ibo);
        const auto attribute = [](GLuint index, GLint size, GLenum type, std::size_t offset) {
            glEnableVertexAttribArray(index);
            glVertexAttribPointer(index, size, type, type == GL_UNSIGNED_BYTE ? GL_TRUE : GL_FALSE, sizeof(Vertex),
                                  reinterpret_cast<void*>(offset));
        };
        // These indices must match the attribute names bound in Program's constructor.
        attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
        attribute(1, 3, GL_FLOAT, offsetof(Vertex, normal));
        attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
        attribute(3, 2, GL_FLOAT, offsetof(Vertex, uv));
    } else {
        // The vertex array remembers its index buffer but not the GL_ARRAY_BUFFER binding, so the
        // vertex buffer is bound again for the upload below.
        glBindVertexArray(buffers.vao);
        glBindBuffer(GL_ARRAY_BUFFER, buffers.vbo);
    }
    std::vector<Vertex> vertices(mesh.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // Normals, colours and uvs may be shorter than the positions; missing ones become up, the
        // default colour and zero.
        vertices[i] = {mesh.positions[i], i < mesh.normals.size() ? mesh.normals[i] : kUp,
                       ColorBytes(i < mesh.colors.size() ? mesh.colors[i] : Color{}),
                       i < mesh.uvs.size() ? mesh.uvs[i] : Vec2{}};
    }
    std::vector<std::uint32_t> indices;
    buffers.ranges.clear();
    for (const auto& sub_mesh : mesh.sub_meshes) {
        const int first = static_cast<int>(indices.size());
        // An index past the vertices would read outside the buffer; such triangles are left out.
        for (std::size_t i = 0; i + 2 < sub_mesh.size(); i += 3) {
            if (sub_mesh[i] >= vertices.size() || sub_mesh[i + 1] >= vertices.size() ||
                sub_mesh[i + 2] >= vertices.size()) {
                continue;
            }
            indices.insert(indices.end(), sub_mesh.begin() + i, sub_mesh.begin() + i + 3);
        }
        // Each sub-mesh gets a range, even an empty one, so that range numbers match sub-mesh
        // numbers. After 12 indices, a sub-mesh of two triangles with one left out gets (12, 3).
        buffers.ranges.emplace_back(first, static_cast<int>(indices.size()) - first);
    }
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(std::uint32_t), indices.data(), GL_DYNAMIC_DRAW);
    // Unbound so that a later index buffer binding does not change this mesh's vertex array.
    glBindVertexArray(0);
    buffers.upload = ++mesh_uploads;
}

void Upload(const Texture& texture, unsigned& id) {
    if (!id) glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Must be set: GL's default minifying filter reads mipmaps, and with none uploaded the texture
    // would be incomplete.
    const GLint filter = texture.Filter() == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Alpha8 rows are one byte per pixel. With the default alignment of 4, a row of width 5 would
    // be read as 8 bytes and the picture would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (texture.Format() == TextureFormat::Alpha8) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     texture.Pixels().data());
        // Read as white with the texel as alpha, so that every shader can treat it as a tint.
        const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.Pixels().data());
    }
    // Only after glTexImage2D, which has copied the pixels by the time it returns.
    texture.ReleasePaintedPixels();
}

// Leaves the new framebuffer bound, as AttachDepth and DetachDepth do with theirs, so callers must
// bind the one they want afterwards.
void Make(const RenderTexture& texture, Target& target) {
    glGenTextures(1, &target.color);
    glBindTexture(GL_TEXTURE_2D, target.color);
    const GLint filter = texture.Filter() == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Allocates storage without contents; the picture is undefined until something is drawn into
    // it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
}

// Depth is needed only while a target is drawn into, and most are drawn once (icons): it comes and goes with drawing.
void AttachDepth(const RenderTexture& texture, Target& target) {
    glGenRenderbuffers(1, &target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, texture.Width(), texture.Height());
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("A render texture of {}x{} could not be made", texture.Width(), texture.Height());
    }
}

// A renderbuffer still attached to a framebuffer keeps its storage, even deleted.
void DetachDepth(Target& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
    glDeleteRenderbuffers(1, &target.depth);
    // Zero is what DrawTargetFor looks for to attach depth again.
    target.depth = 0;
}

// A target last drawn at sweep 10 loses its depth in the sweep that brings the counter to 13.
constexpr std::uint64_t kDepthIdleSweeps = 3;

template <class Map>
void SweepMap(Map& map) {
    for (auto it = map.begin(); it != map.end();) {
        if (it->second.owner.expired()) {
            Free(it->second.gl);
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}

// The entry of this owner, made anew (and empty) when there was none or only a stale one.
template <class Map, class T>
auto& EntryFor(Map& map, const std::shared_ptr<const T>& owner, bool& made) {
    auto found = map.find(owner.get());
    made = !IsCurrent(map, found, owner);
    if (made) {
        if (found != map.end()) {
            // The stale owner's GL objects go now: emplace does not replace an existing key, and
            // erasing alone would leak them.
            Free(found->second.gl);
            map.erase(found);
        }
        // Starting at the current sweep keeps a new entry from counting as idle at once.
        found = map.emplace(owner.get(), typename Map::mapped_type{owner, 0, {}, sweeps}).first;
    }
    return found->second;
}

GLuint Compile(GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[2048] = {};
        glGetShaderInfoLog(shader, sizeof info, nullptr, info);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("A shader did not compile: ") + info);
    }
    return shader;
}

// The GL side of a mesh or texture, uploaded again after each MarkChanged.
template <class Map, class T>
auto& Uploaded(Map& map, const std::shared_ptr<const T>& owner) {
    bool made = false;
    auto& entry = EntryFor(map, owner, made);
    // A new entry has version 0, so its first upload relies on the owner's Version() being
    // something else.
    if (entry.version != owner->Version()) {
        Upload(*owner, entry.gl);
        entry.version = owner->Version();
    }
    entry.used = sweeps;
    return entry.gl;
}

}  // namespace

// The mesh must not be null. The reference survives later insertions, since the map does not move
// its elements, but ends when the entry is freed.
const MeshBuffers& MeshFor(const std::shared_ptr<const Mesh>& mesh) { return Uploaded(meshes, mesh); }

unsigned WhiteTexture() {
    if (!white) {
        glGenTextures(1, &white);
        glBindTexture(GL_TEXTURE_2D, white);
        const std::uint8_t texel[] = {255, 255, 255, 255};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return white;
}

unsigned TextureFor(const std::shared_ptr<const Texture>& texture) {
    // White multiplies to no change, so a material without a texture needs no shader of its own.
    if (!texture) return WhiteTexture();
    if (texture->IsRenderTarget()) {
        // Reading a target does not refresh its `used`, so its depth may go while its picture is
        // still being shown.
        return TargetFor(std::static_pointer_cast<const RenderTexture>(texture)).color;
    }
    return Uploaded(textures, texture);
}

const Target& TargetFor(const std::shared_ptr<const RenderTexture>& texture) {
    bool made = false;
    auto& entry = EntryFor(targets, texture, made);
    if (made) Make(*texture, entry.gl);
    return entry.gl;
}

const Target& DrawTargetFor(const std::shared_ptr<const RenderTexture>& texture) {
    TargetFor(texture);
    // TargetFor has just made sure of the entry, so the lookup cannot miss; it is repeated to get
    // a reference that can be changed.
    auto& entry = targets.find(texture.get())->second;
    if (!entry.gl.depth) AttachDepth(*texture, entry.gl);
    entry.used = sweeps;
    return entry.gl;
}

void Sweep() {
    ++sweeps;
    SweepMap(meshes);
    SweepMap(textures);
    SweepMap(targets);
    // Dead targets are already gone here, so only living ones lose their depth, and they keep
    // their colour picture.
    for (auto& [key, entry] : targets) {
        if (entry.gl.depth && entry.used + kDepthIdleSweeps <= sweeps) DetachDepth(entry.gl);
    }
}

void ReleaseIdle(int idle_sweeps) {
    // Render targets stay: their picture lives only in the GL.
    const auto release = [&](auto& map) {
        for (auto it = map.begin(); it != map.end();) {
            // With 2 idle sweeps at counter 10, an entry used at 9 stays and one used at 8 goes; 0
            // frees every mesh and texture. An object still alive is uploaded again at its next
            // request, but addresses handed out earlier no longer hold.
            if (it->second.used + static_cast<std::uint64_t>(idle_sweeps) > sweeps) {
                ++it;
                continue;
            }
            Free(it->second.gl);
            it = map.erase(it);
        }
    };
    release(meshes);
    release(textures);
}

// Drops render targets too, and their pictures with them. Everything can be requested again
// afterwards, as the maps are empty and `white` is back to 0.
void ReleaseAll() {
    for (auto& [key, entry] : meshes) Free(entry.gl);
    for (auto& [key, entry] : textures) Free(entry.gl);
    for (auto& [key, entry] : targets) Free(entry.gl);
    meshes.clear();
    textures.clear();
    targets.clear();
    if (white) glDeleteTextures(1, &white);
    white = 0;
}

Program::Program(const char* vertex, const char* fragment, const std::string& defines) {
    // The version line has to come first in a shader, so the defines follow it. They need a line
    // break before the shader's first line.
    const std::string header = "#version 300 es\nprecision highp float;\nprecision highp int;\n" + defines;
    const GLuint vs = Compile(GL_VERTEX_SHADER, header + vertex);
    // GLSL ES 3.00 gives shadow samplers no default precision, so a fragment shader using one
    // would not compile without this.
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, header + "precision highp sampler2DShadow;\n" + fragment);
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    // Attribute locations take effect only at linking, so these must come before glLinkProgram.
    glBindAttribLocation(id_, 0, "a_position");
    glBindAttribLocation(id_, 1, "a_normal");
    glBindAttribLocation(id_, 2, "a_color");
    glBindAttribLocation(id_, 3, "a_uv");
    glLinkProgram(id_);
    // Only marks the shaders: they stay while attached and go when the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[2048] = {};
        glGetProgramInfoLog(id_, sizeof info, nullptr, info);
        throw std::runtime_error(std::string("A shader program did not link: ") + info);
    }
}

Program& Program::operator=(Program&& other) noexcept {
    // The old program passes to `other`, whose destructor deletes it. The locations move along, as
    // they are valid only for their own program.
    std::swap(id_, other.id_);
    std::swap(locations_, other.locations_);
    return *this;
}

Program::~Program() {
    if (id_) glDeleteProgram(id_);
}

// A name in a reused buffer would find the location of its earlier text, as the pointer is
// compared and not the characters. A missing uniform is stored as -1, which glUniform calls
// ignore, so it is looked up only once.
int Program::Location(const char* uniform) {
    // Callers pass string literals, so the pointer identifies the name.
    for (const auto& [name, location] : locations_) {
        if (name == uniform) return location;
    }
    const int location = glGetUniformLocation(id_, uniform);
    locations_.emplace_back(uniform, location);
    return location;
}

}  // namespace engine::gpu
