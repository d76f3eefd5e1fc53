#include "engine/render/world_programs.h"

#include <GLES3/gl3.h>

#include <iterator>
#include <string>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/shaders.h"
#include "engine/render/shadow_map.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// The world's draws that scenes make most, as a first visit to the town or a race makes them: opaque and blended into
// the picture, and opaque into a render target, as the pictures of things and the race's minimap, fogged from high
// above, are drawn. The software GL makes code of its own for a draw without the depth test, as the town's quest
// arrow is drawn over the world.
struct PreparedDraw {
    int variant;
    bool blended;
    bool into_target;
    bool depth_tested = true;
};
constexpr PreparedDraw kPreparedDraws[] = {
    {0, false, false},
    {kShadowed, false, false},
    {kFogged, false, false},
    {kShadowed | kFogged, false, false},
    {kTextured, false, false},
    {kTextured | kShadowed, false, false},
    {kTextured | kFogged, false, false},
    {kTextured | kShadowed | kFogged, false, false},
    {kTextured | kAlphaTest, false, false},
    {kTextured | kAlphaTest | kShadowed, false, false},
    {kShadingStride, false, false},
    {kShadingStride | kFogged, false, false},
    {kShadingStride | kTextured, false, false},
    {kShadowed, true, false},
    {kShadowed | kFogged, true, false},
    {2 * kShadingStride | kShadowed | kFogged, true, false},
    {2 * kShadingStride | kFogged, true, false},
    {2 * kShadingStride | kShadowed, true, false},
    {kShadowed, false, true},
    {0, false, true},
    {kTextured | kShadowed, false, true},
    {kFogged, false, true},
    {kShadowed | kFogged, false, true},
    {kTextured | kFogged, false, true},
    {kTextured | kShadowed | kFogged, false, true},
    {0, true, false, false},
};

}  // namespace

int WorldVariant(const Material& material, bool shadowed, bool fogged) {
    int shading = 0;
    switch (material.shading) {
        case Shading::Unlit: shading = 1; break;
        case Shading::Water: shading = 2; break;
        case Shading::Lit:
        case Shading::Transparent: break;
    }
    int bits = material.GetTexture("texture") ? kTextured : 0;
    if (material.queue == RenderQueue::AlphaTest) bits |= kAlphaTest;
    // Unlit things take no light, so no shade either.
    if (shadowed && shading != 1) bits |= kShadowed;
    if (fogged) bits |= kFogged;
    return shading * kShadingStride + bits;
}

gpu::Program& WorldPrograms::Get(int variant) {
    gpu::Program& program = programs_.at(static_cast<std::size_t>(variant));
    if (program.Id()) return program;
    static constexpr const char* kShadings[] = {"", "#define UNLIT\n", "#define WATER\n"};
    std::string defines = kShadings[variant / kShadingStride];
    if (variant & kShadowed) defines += "#define SHADOWED\n";
    if (variant & kTextured) defines += "#define TEXTURED\n";
    if (variant & kAlphaTest) defines += "#define ALPHA_TEST\n";
    if (variant & kFogged) defines += "#define FOGGED\n";
    program = gpu::Program(shaders::kWorldVertex, shaders::kWorldFragment, defines);
    return program;
}

void ShaderPreparation::Start() {
    next_ = 0;
    wait_ = 1;
    auto mesh = std::make_shared<Mesh>("Prepared draw");
    mesh->positions.assign(3, Vec3{});
    mesh->uvs.assign(3, Vec2{});
    mesh->sub_meshes = {{0, 1, 2}};
    mesh_ = std::move(mesh);
    texture_ = std::make_shared<const Texture>(128, 128);
    target_ = std::make_shared<const RenderTexture>(256, 256);
}

void ShaderPreparation::Next(WorldPrograms& programs, const Targets& targets) {
    if (next_ < 0) return;
    if (wait_ > 0) {
        --wait_;
        return;
    }
    const PreparedDraw& prepared = kPreparedDraws[next_];
    // Without shadows no draw takes the taps, and their map is not made for nothing.
    if (targets.shadows || !(prepared.variant & kShadowed)) {
        const gpu::MeshBuffers& buffers = gpu::MeshFor(mesh_);
        glBindFramebuffer(GL_FRAMEBUFFER,
                          prepared.into_target ? gpu::DrawTargetFor(target_).framebuffer : targets.framebuffer);
        glActiveTexture(GL_TEXTURE1);
        ShadowMap& shadows = prepared.into_target ? *targets.picture_shadows : *targets.screen_shadows;
        const int size = prepared.into_target ? 2 * target_->Width() : targets.shadow_map_size;
        glBindTexture(GL_TEXTURE_2D, prepared.variant & kShadowed ? shadows.PreparedTexture(size) : 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, gpu::TextureFor(prepared.variant & kTextured ? texture_ : nullptr));
        gpu::Program& program = programs.Get(prepared.variant);
        glUseProgram(program.Id());
        glUniform1i(program.Location("u_texture"), 0);
        glUniform1i(program.Location("u_shadow_map"), 1);
        glEnable(GL_SCISSOR_TEST);
        if (prepared.depth_tested) {
            glEnable(GL_DEPTH_TEST);
        } else {
            glDisable(GL_DEPTH_TEST);
        }
        glEnable(GL_CULL_FACE);
        if (prepared.blended) {
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
        glBindVertexArray(buffers.vao);
        glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_FRAMEBUFFER, targets.framebuffer);
    }
    if (++next_ < static_cast<int>(std::size(kPreparedDraws))) return;
    // Their GL copies go with them at the next sweep.
    *this = {};
}

}  // namespace engine
