#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/static_reset.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_mesh.h"
#include "engine/render/gpu.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen_quads.h"
#include "engine/render/shaders.h"
#include "engine/render/shadow_map.h"
#include "engine/render/static_batches.h"
#include "engine/render/ui_batch_queue.h"
#include "engine/render/vertex_bend.h"
#include "engine/render/world_programs.h"

namespace engine {

namespace {

struct State {
    RenderStats stats;
    RenderQuality quality;
    std::vector<ImmediateDraw> immediate;
    std::vector<std::pair<Ref<Component>, DrawnEffect*>> effects;
    std::uint64_t renderers_version = ~std::uint64_t{0};
    std::vector<Ref<MeshRenderer>> renderers;
    float last_scene_time = -1;
    bool batches_wanted = true;
    int frames_since_load = 0;
    ShaderPreparation preparation;
};
State state;

const StaticReset kReset{[] {
    const RenderQuality quality = state.quality;
    state = {};
    state.quality = quality;
}};

// Everything that lives in the GL context.
struct Device {
    bool attached = false;
    WorldPrograms world;
    gpu::Program sky, ui;
    // The screen's cameras' map, and one for the cameras that draw a picture into a texture, sized to the picture
    // and freed at the end of a second frame in a row that drew none: most such pictures are small and drawn once,
    // but one drawn every frame or every other (a mirror's, the see-through overlay's, the race's minimap) keeps its
    // map and the still scenery's shadows in it.
    ShadowMap shadows, picture_shadows;
    bool drew_picture = false;
    int frames_without_picture = 0;
    int width = 0, height = 0, samples = 0;
    GLuint msaa_framebuffer = 0, msaa_color = 0, msaa_depth = 0;
    GLuint frame_framebuffer = 0, frame_color = 0, frame_depth = 0;
    GLuint ui_vao = 0, ui_vbo = 0, ui_ibo = 0, empty_vao = 0;
    bool drew = false;
};
Device device;
int contexts_attached = 0;
int window_width = 0, window_height = 0;

void FreeFrameBuffers() {
    glDeleteFramebuffers(1, &device.msaa_framebuffer);
    glDeleteRenderbuffers(1, &device.msaa_color);
    glDeleteRenderbuffers(1, &device.msaa_depth);
    glDeleteFramebuffers(1, &device.frame_framebuffer);
    glDeleteRenderbuffers(1, &device.frame_color);
    glDeleteRenderbuffers(1, &device.frame_depth);
    device.msaa_framebuffer = device.msaa_color = device.msaa_depth = 0;
    device.frame_framebuffer = device.frame_color = device.frame_depth = 0;
}

GLuint MakeRenderbuffer(GLenum format, int samples, int width, int height) {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    glBindRenderbuffer(GL_RENDERBUFFER, id);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    return id;
}

GLuint MakeFramebuffer(GLuint color, GLuint depth) {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("The frame buffer could not be made");
    }
    return id;
}

// The picture is drawn with MSAA into its own buffer and resolved straight into the window, which read-back then
// reads. Without samples, or when the window is not the picture's size (a tool's screen larger than its window), it
// goes through a plain buffer of its own, copied to the window, so that read-back still finds all of it.
void FitFrameBuffers() {
    const int width = std::max(1, Screen::Width());
    const int height = std::max(1, Screen::Height());
    GLint max_samples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &max_samples);
    const int samples = std::min(state.quality.msaa_samples, static_cast<int>(max_samples));
    const bool own_picture = samples <= 1 || width != window_width || height != window_height;
    if ((device.frame_framebuffer || device.msaa_framebuffer) && width == device.width && height == device.height &&
        samples == device.samples && own_picture == (device.frame_framebuffer != 0)) {
        return;
    }
    FreeFrameBuffers();
    device.width = width;
    device.height = height;
    device.samples = samples;
    // A resolve wants the format of where it lands; the window's may have no alpha.
    GLenum color = GL_RGBA8;
    if (!own_picture) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        GLint alpha = 0;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alpha);
        if (alpha == 0) color = GL_RGB8;
    }
    if (own_picture) {
        device.frame_color = MakeRenderbuffer(color, 0, width, height);
        // With samples, only the resolved colour and the screen's meshes over it land here.
        if (samples <= 1) device.frame_depth = MakeRenderbuffer(GL_DEPTH_COMPONENT24, 0, width, height);
        device.frame_framebuffer = MakeFramebuffer(device.frame_color, device.frame_depth);
    }
    if (samples > 1) {
        device.msaa_color = MakeRenderbuffer(color, samples, width, height);
        device.msaa_depth = MakeRenderbuffer(GL_DEPTH_COMPONENT24, samples, width, height);
        device.msaa_framebuffer = MakeFramebuffer(device.msaa_color, device.msaa_depth);
    }
}

GLuint DrawingFramebuffer() { return device.msaa_framebuffer ? device.msaa_framebuffer : device.frame_framebuffer; }

// Where the finished picture lies: the window's buffer, unless it has one of its own.
GLuint PictureFramebuffer() { return device.frame_framebuffer; }

const std::vector<Ref<MeshRenderer>>& SceneRenderers() {
    const std::uint64_t version = HierarchyVersion();
    if (state.renderers_version != version) {
        state.renderers = Scenes::FindAll<MeshRenderer>();
        state.renderers_version = version;
    }
    return state.renderers;
}

constexpr int kFramesBeforeIdleRelease = 3;

// Whether any of what lies in `bounds` can be in the fog: the bend moves vertices away from their bounds, so a bent
// one always can.
bool CanBeFogged(const Material& material, const Bounds& bounds, Vec3 eye) {
    const Fog& fog = RenderSettings::Current().fog;
    if (!fog.enabled) return false;
    if (material.vertex_bend && VertexBend::Current().amount != Vec3{}) return true;
    const Vec3 far = glm::max(glm::abs(eye - bounds.min), glm::abs(eye - bounds.max));
    return Length(far) > fog.start;
}

void SetColor3(gpu::Program& program, const char* name, Color color, float scale = 1) {
    glUniform3f(program.Location(name), color.r * scale, color.g * scale, color.b * scale);
}

// What every world program reads that does not change within a camera.
void SetSceneUniforms(gpu::Program& program, const Camera& camera, const ShadowLookup& shadow) {
    const RenderSettings& settings = RenderSettings::Current();
    const VertexBend& bend = VertexBend::Current();
    glUseProgram(program.Id());
    glUniformMatrix4fv(program.Location("u_view_proj"), 1, GL_FALSE, glm::value_ptr(camera.ViewProjection()));
    shadow.SetUniforms(program);
    const Vec3 eye = camera.object().Position();
    glUniform3f(program.Location("u_camera_pos"), eye.x, eye.y, eye.z);
    const Vec3 to_sun = -Normalized(settings.sun.direction);
    glUniform3f(program.Location("u_to_sun"), to_sun.x, to_sun.y, to_sun.z);
    SetColor3(program, "u_sun_color", settings.sun.color, settings.sun.intensity);
    SetColor3(program, "u_ambient_sky", settings.ambient_sky, settings.ambient_intensity);
    SetColor3(program, "u_ambient_ground", settings.ambient_ground, settings.ambient_intensity);
    const Color tint = settings.sun.shadow_color;
    const float brightest = std::max({tint.r, tint.g, tint.b, 1e-3f});
    SetColor3(program, "u_shadow_tint", tint, 1 / brightest);
    glUniform1f(program.Location("u_shadow_strength"), shadow.on ? settings.sun.shadow_strength : 0.f);
    SetColor3(program, "u_fog_color", settings.fog.color);
    glUniform3f(program.Location("u_fog"), settings.fog.start, settings.fog.end, settings.fog.enabled ? 1.f : 0.f);
    glUniform1f(program.Location("u_time"), Time::Now());
    glUniform3f(program.Location("u_bend_origin"), bend.origin.x, bend.origin.y, bend.origin.z);
    glUniform1i(program.Location("u_texture"), 0);
    glUniform1i(program.Location("u_shadow_map"), 1);
}

void SetMaterialUniforms(gpu::Program& program, const Material& material) {
    const Color color = material.GetMainColor();
    glUniform4f(program.Location("u_color"), color.r, color.g, color.b, color.a);
    const float cutoff = material.queue == RenderQueue::AlphaTest ? *material.FindFloat("alpha_cutoff") : -1.f;
    glUniform1f(program.Location("u_alpha_cutoff"), cutoff);
    glUniform1f(program.Location("u_emission"), *material.FindFloat("emission"));
    glUniform1f(program.Location("u_wave_height"), *material.FindFloat("wave_height"));
    glUniform1f(program.Location("u_wave_speed"), *material.FindFloat("wave_speed"));
    const Color edge = material.GetColor("edge_color", Color::Hex(0xeaf8f4));
    glUniform4f(program.Location("u_edge_color"), edge.r, edge.g, edge.b, edge.a);
    const Vec3 bend = material.vertex_bend ? VertexBend::Current().amount : Vec3{};
    glUniform3f(program.Location("u_bend_amount"), bend.x, bend.y, bend.z);
    glUniform2f(program.Location("u_texture_offset"), *material.FindFloat("texture_offset_x"),
                *material.FindFloat("texture_offset_y"));
    const auto texture = material.GetTexture("texture");
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, gpu::TextureFor(texture));
    if (material.double_sided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
    }
    if (material.depth_test) {
        glEnable(GL_DEPTH_TEST);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
}

void DrawUiMesh(const UiMesh& mesh, const Mat4& matrix) {
    if (mesh.indices.empty()) return;
    glUseProgram(device.ui.Id());
    glUniformMatrix4fv(device.ui.Location("u_matrix"), 1, GL_FALSE, glm::value_ptr(matrix));
    glUniform1i(device.ui.Location("u_texture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, gpu::TextureFor(mesh.texture));
    glBindVertexArray(device.ui_vao);
    glBindBuffer(GL_ARRAY_BUFFER, device.ui_vbo);
    glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(UiVertex), mesh.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.size() * sizeof(std::uint32_t), mesh.indices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices.size()), GL_UNSIGNED_INT, nullptr);
    ++state.stats.draws;
    state.stats.triangles += static_cast<int>(mesh.indices.size() / 3);
}

// Blending leaves the picture as it was under a mesh whose every vertex has no alpha, however many pixels it covers
// (a faded-out full-screen panel covers them all).
bool FullyTransparent(const UiMesh& mesh) {
    return std::all_of(mesh.vertices.begin(), mesh.vertices.end(), [](const UiVertex& v) { return v.color.a <= 0; });
}

// Where a draw's vertices can lie: the water's waves lift and lower them off the mesh's bounds.
Bounds DrawnBounds(const Material& material, Bounds bounds) {
    if (material.shading != Shading::Water) return bounds;
    const float wave = std::abs(*material.FindFloat("wave_height"));
    bounds.min.y -= wave;
    bounds.max.y += wave;
    return bounds;
}

// How a tile of a mesh is drawn: not at all when out of view, else with or without the shadow taps and the fog.
struct TileDraw {
    bool seen = false;
    bool shaded = false;
    bool fogged = false;
    bool operator==(const TileDraw&) const = default;
};

void DrawItems(std::vector<DrawItem>& items, const Camera& camera, const ShadowLookup& shadow) {
    gpu::Program* current = nullptr;
    const Vec3 eye = camera.object().Position();
    for (const DrawItem& item : items) {
        if (item.ui) {
            if (FullyTransparent(*item.ui)) continue;
            current = nullptr;
            glDisable(GL_CULL_FACE);
            glEnable(GL_DEPTH_TEST);
            DrawUiMesh(*item.ui, camera.ViewProjection() * item.model);
            continue;
        }
        const Bounds bounds = DrawnBounds(*item.material, item.bounds);
        const bool shaded = item.receive_shadows && shadow.CanShade(bounds);
        const bool fogged = CanBeFogged(*item.material, bounds, eye);
        const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
        gpu::Program* prepared = nullptr;
        const auto draw = [&](bool with_taps, bool with_fog, int first, int count) {
            gpu::Program& program = device.world.Get(WorldVariant(*item.material, with_taps, with_fog));
            if (&program != current) {
                SetSceneUniforms(program, camera, shadow);
                current = &program;
            }
            if (&program != prepared) {
                SetMaterialUniforms(program, *item.material);
                glUniformMatrix4fv(program.Location("u_model"), 1, GL_FALSE, glm::value_ptr(item.model));
                glUniformMatrix3fv(program.Location("u_normal_matrix"), 1, GL_FALSE, glm::value_ptr(normal_matrix));
                glBindVertexArray(item.buffers->vao);
                prepared = &program;
            }
            glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<std::uintptr_t>(first) * 4));
            ++state.stats.draws;
            state.stats.triangles += count / 3;
        };
        if (!item.tiles) {
            draw(shaded, fogged, item.first, item.count);
            continue;
        }
        // The tiles in runs that are drawn alike. The bend moves what is drawn off its bounds, so a bent mesh is not
        // culled by tile; its shadows are looked up before the bend, so they still go by the tile's bounds.
        const bool cull = !item.material->vertex_bend;
        const auto how = [&](const MeshTile& tile) {
            // A batch lies in the world already.
            const Bounds placed = item.batched ? tile.bounds : tile.bounds.Transformed(item.model);
            const Bounds drawn = DrawnBounds(*item.material, placed);
            if (cull && !camera.Sees(drawn)) return TileDraw{};
            return TileDraw{.seen = true,
                            .shaded = shaded && shadow.CanShade(drawn),
                            .fogged = fogged && CanBeFogged(*item.material, drawn, eye)};
        };
        const std::vector<MeshTile>& tiles = *item.tiles;
        std::size_t start = 0;
        TileDraw run = how(tiles[0]);
        for (std::size_t i = 1; i <= tiles.size(); ++i) {
            const TileDraw next = i < tiles.size() ? how(tiles[i]) : TileDraw{};
            if (i < tiles.size() && next == run) continue;
            if (run.seen) {
                const int first = tiles[start].first;
                draw(run.shaded, run.fogged, item.first + first, tiles[i - 1].first + tiles[i - 1].count - first);
            }
            start = i;
            run = next;
        }
    }
}

void ClearCamera(const Camera& camera) {
    glDepthMask(GL_TRUE);
    switch (camera.clear) {
        case CameraClear::Nothing: return;
        case CameraClear::DepthOnly:
        case CameraClear::Covered: glClear(GL_DEPTH_BUFFER_BIT); return;
        // Below the horizon the sky is its horizon colour throughout, so the clear gives it there and the sky is
        // shaded only above: a clear of the samples costs less than testing each against the depth the world left.
        case CameraClear::Sky:
            glClearColor(camera.sky_horizon.r, camera.sky_horizon.g, camera.sky_horizon.b, 1.f);
            break;
        case CameraClear::Color:
            glClearColor(camera.background.r, camera.background.g, camera.background.b, camera.background.a);
            break;
    }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// The rows of a camera's rect, bottom up and max exclusive, whose view reaches above the horizon: empty when none
// does. A ray's rise changes sign along a straight line across the picture, so a row rises somewhere if either of
// its ends does; a row more each way and a little below level allow for rounding.
std::pair<int, int> SkyRows(const Camera& camera, int height) {
    const Mat4 inverse = glm::inverse(camera.ViewProjection());
    const auto rises = [&](float x, float y) {
        const Vec4 near = inverse * Vec4{x, y, -1, 1};
        const Vec4 far = inverse * Vec4{x, y, 1, 1};
        const Vec3 way = Vec3(far) / far.w - Vec3(near) / near.w;
        return way.y > -1e-4f * Length(way);
    };
    int low = height, high = 0;
    for (int row = 0; row < height; ++row) {
        const float y = (static_cast<float>(row) + 0.5f) / static_cast<float>(height) * 2 - 1;
        if (!rises(-1, y) && !rises(1, y)) continue;
        low = std::min(low, row);
        high = row + 1;
    }
    if (low >= high) return {0, 0};
    return {std::max(0, low - 1), std::min(height, high + 1)};
}

// After the opaque things, on the far plane, so that only the pixels they left are shaded; only above the horizon,
// as the camera's clear gave the rest its colour.
void DrawSky(const Camera& camera, int x, int y, int width, int height) {
    if (camera.clear != CameraClear::Sky) return;
    const auto [low, high] = SkyRows(camera, height);
    if (low >= high) return;
    glScissor(x, y + low, width, high - low);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(device.sky.Id());
    const Mat4 inverse = glm::inverse(camera.ViewProjection());
    glUniformMatrix4fv(device.sky.Location("u_inverse_view_proj"), 1, GL_FALSE, glm::value_ptr(inverse));
    SetColor3(device.sky, "u_sky_top", camera.sky_top);
    SetColor3(device.sky, "u_sky_horizon", camera.sky_horizon);
    glBindVertexArray(device.empty_vao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthFunc(GL_LESS);
    glScissor(x, y, width, height);
}

// A picture drawn into a texture gets two map texels a pixel, as finely as the picture can show them; the whole map
// of the screen's size would cost many times the picture itself.
int ShadowMapSize(const Camera& camera) {
    const int size = state.quality.shadow_map_size;
    if (!camera.target) return size;
    return std::min(size, 2 * std::max(camera.target->Width(), camera.target->Height()));
}

void DrawCamera(const Camera& camera, const std::vector<Ref<MeshRenderer>>& renderers) {
    ++state.stats.cameras;
    DrawList lists = CollectDrawList(camera, renderers, state.immediate, state.stats);
    const Sun& sun = RenderSettings::Current().sun;
    ShadowLookup shadow;
    ShadowMap& shadows = camera.target ? device.picture_shadows : device.shadows;
    if (camera.target) device.drew_picture = true;
    if (state.quality.shadows && sun.shadows && sun.shadow_strength > 0 && !lists.casters.empty()) {
        shadow = shadows.Draw(camera, lists, ShadowMapSize(camera), state.stats);
    }
    // Before the map is bound: a target made now binds its new texture to the active unit.
    GLuint framebuffer = DrawingFramebuffer();
    if (camera.target) framebuffer = gpu::DrawTargetFor(camera.target).framebuffer;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadow.on ? shadows.Texture() : 0);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const Rect rect = camera.PixelRect();
    const int x = static_cast<int>(std::lround(rect.x)), y = static_cast<int>(std::lround(rect.y));
    const int width = static_cast<int>(std::lround(rect.width)), height = static_cast<int>(std::lround(rect.height));
    glViewport(x, y, width, height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
    ClearCamera(camera);

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    std::stable_sort(lists.opaque.begin(), lists.opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.material->queue != b.material->queue) return a.material->queue < b.material->queue;
        if (a.material->shading != b.material->shading) return a.material->shading < b.material->shading;
        return a.distance < b.distance;
    });
    DrawItems(lists.opaque, camera, shadow);
    DrawSky(camera, x, y, width, height);

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    const auto far_first = [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; };
    std::stable_sort(lists.transparent.begin(), lists.transparent.end(), far_first);
    DrawItems(lists.transparent, camera, shadow);
    std::stable_sort(lists.overlay.begin(), lists.overlay.end(), far_first);
    DrawItems(lists.overlay, camera, shadow);
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);

    if (camera.target && camera.target->ReadBackRequested()) {
        RenderTexture& pixels = *camera.target;
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.Pixels().data());
        pixels.FinishReadBack();
    }
}

// Over the resolved picture: the screen's meshes are flat and their edges smoothed by their textures, so their
// blending is paid once a pixel rather than once a sample.
void DrawScreenMeshes() {
    glBindFramebuffer(GL_FRAMEBUFFER, PictureFramebuffer());
    glViewport(0, 0, device.width, device.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const Mat4 pixels =
        glm::orthoLH_NO(0.f, static_cast<float>(device.width), 0.f, static_cast<float>(device.height), -1000.f, 1000.f);
    const auto draw = [&](const UiMesh& mesh) {
        if (FullyTransparent(mesh)) return;
        if (mesh.clip) {
            const Rect clip = *mesh.clip;
            if (clip.width <= 0 || clip.height <= 0) return;
            glEnable(GL_SCISSOR_TEST);
            const int x0 = static_cast<int>(std::floor(clip.x)), y0 = static_cast<int>(std::floor(clip.y));
            const int x1 = static_cast<int>(std::ceil(clip.x + clip.width));
            const int y1 = static_cast<int>(std::ceil(clip.y + clip.height));
            glScissor(x0, y0, x1 - x0, y1 - y0);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        DrawUiMesh(mesh, pixels);
    };
    for (const std::shared_ptr<const UiMesh>& mesh : UiBatchQueue::Current().screen) draw(*mesh);
    for (const UiMesh& mesh : ScreenQuads::Pending()) draw(mesh);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
}

void Copy(GLuint from, GLuint to) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, device.width, device.height, 0, 0, device.width, device.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ClearFrameLists() {
    UiBatchQueue::Current().Clear();
    ScreenQuads::Clear();
    state.immediate.clear();
    state.effects.clear();
}

// A GL error is a fault of the renderer's own; it is logged once per frame rather than per call.
void ReportGlErrors() {
    GLenum first = glGetError();
    if (first == GL_NO_ERROR) return;
    while (glGetError() != GL_NO_ERROR) {
    }
    Log::Error("The renderer caused GL error {:#x}", first);
}

// A new scene merges its static scenery once it has started.
void MaybeBuildBatches() {
    const float since = Time::SinceSceneLoad();
    if (since < state.last_scene_time) {
        state.batches_wanted = true;
        state.frames_since_load = 0;
    }
    state.last_scene_time = since;
    if (state.batches_wanted) {
        state.batches_wanted = false;
        batching::Build(SceneRenderers());
    } else {
        batching::Validate();
    }
}

// Whether the camera's clear, or for a covered view what it draws, leaves nothing of the last frame on the screen.
bool ClearsWholeScreen(const Camera& camera) {
    if (camera.target || camera.clear == CameraClear::DepthOnly || camera.clear == CameraClear::Nothing) return false;
    const Rect rect = camera.PixelRect();
    return std::lround(rect.x) <= 0 && std::lround(rect.y) <= 0 && std::lround(rect.x + rect.width) >= device.width &&
           std::lround(rect.y + rect.height) >= device.height;
}

void DrawFrame() {
    state.stats = {};
    MaybeBuildBatches();
    if (!device.attached) {
        ClearFrameLists();
        return;
    }
    gpu::Sweep();
    // Once the new scene has drawn a few frames, what only the scenes before it drew leaves the GL.
    if (++state.frames_since_load == kFramesBeforeIdleRelease) gpu::ReleaseIdle(kFramesBeforeIdleRelease);
    for (const auto& [owner, effect] : state.effects) {
        if (owner) Guarded("Building an effect's mesh", [&] { effect->BuildDraw(); });
    }
    FitFrameBuffers();
    glViewport(0, 0, device.width, device.height);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    const std::vector<Ref<Camera>> cameras = Camera::AllEnabled();
    // Each clear of the multisampled buffer writes every sample; the first camera's own clear often does it already.
    // Cameras that draw into textures before it leave the screen as it is. With no camera on the screen, as under
    // the start screen's flat panels, nothing is drawn into the samples: the picture is cleared alone, and the
    // samples are neither cleared nor resolved.
    const auto on_screen = std::find_if(cameras.begin(), cameras.end(),
                                        [](const Ref<Camera>& camera) { return camera && !camera->target; });
    const bool samples_drawn = device.msaa_framebuffer && on_screen != cameras.end();
    glBindFramebuffer(GL_FRAMEBUFFER, samples_drawn ? DrawingFramebuffer() : PictureFramebuffer());
    if (on_screen == cameras.end() || !ClearsWholeScreen(**on_screen)) {
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    const std::vector<Ref<MeshRenderer>>& renderers = SceneRenderers();
    for (const Ref<Camera>& camera : cameras) {
        if (camera) Guarded("Drawing a camera", [&] { DrawCamera(*camera, renderers); });
    }
    state.preparation.Next(device.world, {.framebuffer = DrawingFramebuffer(),
                                          .screen_shadows = &device.shadows,
                                          .picture_shadows = &device.picture_shadows,
                                          .shadow_map_size = state.quality.shadow_map_size,
                                          .shadows = state.quality.shadows});
    device.frames_without_picture = device.drew_picture ? 0 : device.frames_without_picture + 1;
    if (device.frames_without_picture == 2) device.picture_shadows.FreeMaps();
    device.drew_picture = false;
    if (samples_drawn) Copy(device.msaa_framebuffer, PictureFramebuffer());
    DrawScreenMeshes();
    state.stats.batched = batching::RendererCount();
    if (PictureFramebuffer()) Copy(PictureFramebuffer(), 0);
    glBindVertexArray(0);
    device.drew = true;
    ClearFrameLists();
    ReportGlErrors();
}

const PhaseHook kDraw{Phase::Draw, &DrawFrame};

}  // namespace

void DrawMesh(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, const Mat4& placement,
              const DrawMeshOptions& options) {
    if (!mesh || !material) return;
    state.immediate.push_back({std::move(mesh), std::move(material), placement, options});
}

void DrawEffect(Ref<Component> owner, DrawnEffect& effect) {
    if (device.attached && owner) state.effects.emplace_back(owner, &effect);
}

void Renderer::Finish() {
    if (HasContext()) glFinish();
}

bool Renderer::HasContext() { return device.attached; }

void Renderer::PrepareWorldShaders() { state.preparation.Start(); }

int Renderer::ContextCount() { return contexts_attached; }

const RenderStats& Renderer::LastFrame() { return state.stats; }

void Renderer::SetQuality(const RenderQuality& quality) { state.quality = quality; }

void Renderer::BuildStaticBatches() { batching::Build(SceneRenderers()); }

int Renderer::StaticBatchCount() { return static_cast<int>(batching::All().size()); }

bool Renderer::IsBatched(const MeshRenderer& renderer) { return batching::Contains(renderer); }

FrameImage Renderer::ReadFrame() {
    FrameImage image;
    if (!device.attached || !device.drew) return image;
    image.width = device.width;
    image.height = device.height;
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, PictureFramebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return image;
}

void Renderer::SetWindowSize(int width, int height) {
    window_width = width;
    window_height = height;
}

bool Renderer::AttachContext() {
    if (device.attached) return true;
    try {
        // The plainest of each shading now, so that a shader that cannot compile stops the start.
        for (const int variant : {0, kShadingStride, 2 * kShadingStride}) device.world.Get(variant | kFogged);
        device.sky = gpu::Program(shaders::kSkyVertex, shaders::kSkyFragment, "");
        device.ui = gpu::Program(shaders::kUiVertex, shaders::kUiFragment, "");
        std::string error;
        if (!device.shadows.Create(error)) throw std::runtime_error(error);
        device.picture_shadows.ShareProgram(device.shadows);
    } catch (const std::exception& error) {
        Log::Error("The renderer cannot start: {}", error.what());
        device = {};
        return false;
    }
    glGenVertexArrays(1, &device.empty_vao);
    glGenVertexArrays(1, &device.ui_vao);
    glGenBuffers(1, &device.ui_vbo);
    glGenBuffers(1, &device.ui_ibo);
    glBindVertexArray(device.ui_vao);
    glBindBuffer(GL_ARRAY_BUFFER, device.ui_vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, device.ui_ibo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
    device.attached = true;
    ++contexts_attached;
    return true;
}

void Renderer::DetachContext() {
    if (!device.attached) return;
    gpu::ReleaseAll();
    FreeFrameBuffers();
    device.shadows.Release();
    device.picture_shadows.Release();
    glDeleteVertexArrays(1, &device.empty_vao);
    glDeleteVertexArrays(1, &device.ui_vao);
    glDeleteBuffers(1, &device.ui_vbo);
    glDeleteBuffers(1, &device.ui_ibo);
    device = {};
}

}  // namespace engine
