#include "engine/render/shadow_map.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

#include "engine/core/object.h"
#include "engine/render/render_settings.h"
#include "engine/render/shaders.h"
#include "engine/render/static_batches.h"

namespace engine {

bool ShadowMap::Create(std::string& error) {
    try {
        program_ = std::make_shared<gpu::Program>(shaders::kShadowVertex, shaders::kShadowFragment, "");
    } catch (const std::exception& failure) {
        error = failure.what();
        return false;
    }
    return true;
}

namespace {

void FreeTarget(unsigned& framebuffer, unsigned& texture) {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    framebuffer = texture = 0;
}

}  // namespace

void ShadowMap::Release() {
    FreeMaps();
    program_.reset();
}

void ShadowMap::FreeMaps() {
    FreeTarget(live_.framebuffer, live_.texture);
    FreeTarget(still_.framebuffer, still_.texture);
    key_ = previous_ = still_key_ = {};
    size_ = 0;
}

ShadowMap::Target ShadowMap::MakeTarget() const {
    Target target;
    glGenTextures(1, &target.texture);
    glBindTexture(GL_TEXTURE_2D, target.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size_, size_, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                 nullptr);
    // Linear filtering of a comparison gives 2x2 PCF for free under the four taps of the shader.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, target.texture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    return target;
}

void ShadowMap::Fit(int wanted) {
    const int size = std::clamp(wanted, 256, 8192);
    if (live_.texture && size == size_) return;
    FreeTarget(live_.framebuffer, live_.texture);
    FreeTarget(still_.framebuffer, still_.texture);
    key_ = previous_ = still_key_ = {};
    size_ = size;
    live_ = MakeTarget();
}

namespace {

// Sizes go up in a quarter of their power of two, so that a small set gets a small step.
float RoundUpSize(float half) {
    const float step = std::max(0.25f, std::exp2(std::floor(std::log2(std::max(half, 1e-3f)))) * 0.25f);
    return std::ceil(half / step) * step;
}

}  // namespace

// An orthographic box from the sun around what the near part of the view shows: the view's corners, narrowed to the
// things in view that take shadows and to the ground the casters can shade, so a small set gets fine texels. Its size
// goes up in steps and its position in whole texels, so that shadow edges hold still while the camera moves.
ShadowLookup ShadowMap::Aim(const Camera& camera, const DrawList& lists, Mat4& light_view_proj) const {
    constexpr float kTowardsSun = 80;  // world units of casters kept between the box and the sun
    const Sun& sun = RenderSettings::Current().sun;
    // Measured from the camera itself: an orthographic camera's near plane may lie behind it, and shadows would end
    // short of what it looks at.
    const float reach =
        std::min(camera.far_plane, std::max(camera.near_plane, 0.f) + std::max(sun.shadow_distance, 1.f));
    Mat4 projection;
    if (camera.orthographic) {
        const float half_width = camera.orthographic_size * camera.Aspect();
        projection = glm::orthoLH_NO(-half_width, half_width, -camera.orthographic_size, camera.orthographic_size,
                                     camera.near_plane, reach);
    } else {
        projection = glm::perspectiveLH_NO(camera.field_of_view * kDegToRad, camera.Aspect(),
                                           std::max(camera.near_plane, 1e-3f), reach);
    }
    const Mat4 inverse = glm::inverse(projection * camera.View());
    const Quat rotation = LookRotation(Normalized(sun.direction));
    const Quat to_light = Inverse(rotation);
    const auto corners = [](const Bounds& b, int i) {
        return Vec3{i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z};
    };
    Bounds box{Vec3{1e30f}, Vec3{-1e30f}};
    for (int i = 0; i < 8; ++i) {
        const Vec4 p = inverse * Vec4{i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f, i & 4 ? 1.f : -1.f, 1};
        box.Include(to_light * (Vec3(p) / p.w));
    }
    // Seen along the sun, a caster covers just the ground its shadow can fall on.
    Bounds shown{Vec3{1e30f}, Vec3{-1e30f}}, thrown{Vec3{1e30f}, Vec3{-1e30f}};
    for (const auto* list : {&lists.opaque, &lists.transparent}) {
        for (const DrawItem& item : *list) {
            if (!item.receive_shadows || item.ui) continue;
            for (int i = 0; i < 8; ++i) shown.Include(to_light * corners(item.bounds, i));
        }
    }
    for (const DrawItem& item : lists.casters) {
        for (int i = 0; i < 8; ++i) thrown.Include(to_light * corners(item.bounds, i));
    }
    for (const Bounds& narrower : {shown, thrown}) {
        if (narrower.min.x > narrower.max.x) continue;
        box.min = glm::max(box.min, narrower.min);
        box.max = glm::min(box.max, narrower.max);
    }
    box.max = glm::max(box.min, box.max);
    // A square, so that a texel is as wide as it is tall.
    const float half = RoundUpSize(std::max({box.Size().x, box.Size().y, 0.5f}) * 0.5f);
    const float texel = 2 * half / size_;
    Vec3 center = box.Center();
    center.x = std::floor(center.x / texel) * texel;
    center.y = std::floor(center.y / texel) * texel;
    const float depth = box.Size().z * 0.5f + texel;
    const Mat4 view = glm::inverse(Placement(rotation * center, rotation));
    const Mat4 ortho = glm::orthoLH_NO(-half, half, -half, half, -depth - kTowardsSun, depth);
    light_view_proj = ortho * view;
    const Mat4 bias = glm::translate(Mat4{1}, Vec3{0.5f}) * glm::scale(Mat4{1}, Vec3{0.5f});
    ShadowLookup shadow;
    shadow.on = true;
    shadow.matrix = bias * light_view_proj;
    // Taps at most a texel from the middle keep the ramp smooth; the bilinear comparison adds the rest.
    shadow.radius = std::clamp(sun.shadow_softness - 1, 0.f, 1.f) / size_;
    // The bilinear comparison reads a texel either side of each tap; one more for rounding.
    shadow.reach = shadow.radius + 2.f / size_;
    return shadow;
}

namespace {

Bounds InMap(const Mat4& matrix, const Bounds& world) {
    Bounds box{Vec3{1e30f}, Vec3{-1e30f}};
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner{i & 1 ? world.max.x : world.min.x, i & 2 ? world.max.y : world.min.y,
                          i & 4 ? world.max.z : world.min.z};
        box.Include(Vec3(matrix * Vec4(corner, 1)));
    }
    return box;
}

}  // namespace

bool ShadowLookup::CanShade(const Bounds& world_bounds) const {
    if (!on) return false;
    const Bounds box = InMap(matrix, world_bounds);
    // The shader finds full light off the map's square and beyond its far side.
    if (box.max.x <= 0 || box.min.x >= 1 || box.max.y <= 0 || box.min.y >= 1 || box.min.z >= 1) return false;
    return std::any_of(casters.begin(), casters.end(), [&](const Bounds& caster) {
        return caster.min.x < box.max.x + reach && caster.max.x > box.min.x - reach &&
               caster.min.y < box.max.y + reach && caster.max.y > box.min.y - reach && caster.min.z < box.max.z;
    });
}

void ShadowMap::DrawInto(const Target& target, bool clear, const std::vector<const DrawItem*>& casters,
                         RenderStats& stats) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    if (clear) glClear(GL_DEPTH_BUFFER_BIT);
    const int model = program_->Location("u_model");
    for (const DrawItem* item : casters) {
        // Only the faces turned away from the sun: half the work, and lit faces never shadow themselves.
        if (item->material->double_sided) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
        }
        glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(item->model));
        glBindVertexArray(item->buffers->vao);
        glDrawElements(GL_TRIANGLES, item->count, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(item->first) * 4));
        ++stats.shadow_draws;
    }
}

ShadowLookup ShadowMap::Draw(const Camera& camera, const DrawList& lists, int size, RenderStats& stats) {
    Fit(size);
    StillKey key{.generation = batching::Generation()};
    ShadowLookup lookup = Aim(camera, lists, key.light_view_proj);
    std::vector<const DrawItem*> all, still, moving;
    Texels moved{size_, size_, 0, 0};
    for (const DrawItem& item : lists.casters) {
        if (!InsideClipSpace(key.light_view_proj, item.bounds)) continue;
        const Bounds& in_map = lookup.casters.emplace_back(InMap(lookup.matrix, item.bounds));
        all.push_back(&item);
        if (item.batched) {
            still.push_back(&item);
            key.casters.emplace_back(item.buffers, item.first, item.count, item.material->double_sided);
            continue;
        }
        moving.push_back(&item);
        // A texel more each side for rounding.
        const auto texel = [&](float at, int more) {
            return std::clamp(static_cast<int>(more < 0 ? std::floor(at * size_) : std::ceil(at * size_)) + more, 0,
                              size_);
        };
        moved.x0 = std::min(moved.x0, texel(in_map.min.x, -1));
        moved.y0 = std::min(moved.y0, texel(in_map.min.y, -1));
        moved.x1 = std::max(moved.x1, texel(in_map.max.x, 1));
        moved.y1 = std::max(moved.y1, texel(in_map.max.y, 1));
    }

    glViewport(0, 0, size_, size_);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    glCullFace(GL_FRONT);
    glUseProgram(program_->Id());
    glUniformMatrix4fv(program_->Location("u_view_proj"), 1, GL_FALSE, glm::value_ptr(key.light_view_proj));
    const bool empty = stale_.x1 <= stale_.x0 || stale_.y1 <= stale_.y0;
    const auto restore = [&](const Texels& from) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, still_.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, live_.framebuffer);
        glBlitFramebuffer(from.x0, from.y0, from.x1, from.y1, from.x0, from.y0, from.x1, from.y1, GL_DEPTH_BUFFER_BIT,
                          GL_NEAREST);
    };
    const auto make_still = [&] {
        if (!still_.texture) still_ = MakeTarget();
        DrawInto(still_, true, still, stats);
        still_key_ = key;
    };
    ++draws_;
    // Another camera, such as a mirror's, may have drawn its own box in between; the still map then stays with
    // whichever of them came back first, so that they do not take it from each other every frame.
    const bool still_free = draws_ - still_used_ > 2;
    const Texels whole{0, 0, size_, size_};
    if (still.empty()) {
        // With no batches, a clear does what the still map would.
        DrawInto(live_, true, all, stats);
    } else if (key == key_) {
        if (!moving.empty() || !empty) {
            if (key != still_key_) make_still();
            if (!empty) restore(stale_);
            DrawInto(live_, false, moving, stats);
            still_used_ = draws_;
        }
    } else if (key == still_key_ || (key == previous_ && still_free)) {
        if (key != still_key_) make_still();
        restore(whole);
        DrawInto(live_, false, moving, stats);
        still_used_ = draws_;
    } else {
        // The box moved or the batches changed: all is drawn as it is, and the still map waits for a frame that
        // keeps this box, so that a moving view pays nothing more.
        DrawInto(live_, true, all, stats);
    }
    if (key != key_) {
        previous_ = std::move(key_);
        key_ = std::move(key);
    }
    stale_ = moved;
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
    return lookup;
}

}  // namespace engine
