#include "engine/render/shadow_map.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <limits>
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
    still_valid_ = false;
    tracked_.clear();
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
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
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
    still_valid_ = false;
    tracked_.clear();
    size_ = size;
    live_ = MakeTarget();
}

namespace {

// Steps of the depth buffer that casters are pushed away from the sun by, in a range fitted to them.
constexpr float kDepthOffset = 4;

// Sizes go up in a quarter of their power of two, so that a small set gets a small step.
float RoundUpSize(float half) {
    const float step = std::max(0.25f, std::exp2(std::floor(std::log2(std::max(half, 1e-3f)))) * 0.25f);
    return std::ceil(half / step) * step;
}

}  // namespace

// An orthographic box from the sun around what the near part of the view shows: the view's corners, narrowed to the
// things in view that take shadows and to the ground the casters can shade, so a small set gets fine texels. Its size
// goes up in steps, its position in whole texels and its depth range is held while it covers what is needed, so that
// shadow edges hold still while the camera moves and a moved map can be shifted rather than drawn again.
ShadowMap::Box ShadowMap::Aim(const Camera& camera, const DrawList& lists, const Box& held,
                              ShadowLookup& lookup) const {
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
    Box aimed{.sun = Normalized(sun.direction)};
    const Quat to_light = Inverse(LookRotation(aimed.sun));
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
    if (shown.min.x <= shown.max.x) {
        box.min = glm::max(box.min, shown.min);
        box.max = glm::min(box.max, shown.max);
    }
    // A shadow lands farther from the sun than what throws it, so the casters bound all but the far side.
    if (thrown.min.x <= thrown.max.x) {
        box.min = glm::max(box.min, thrown.min);
        box.max = Vec3(glm::min(Vec2(box.max), Vec2(thrown.max)), box.max.z);
    }
    box.max = glm::max(box.min, box.max);
    // A square, so that a texel is as wide as it is tall.
    aimed.half = RoundUpSize(std::max({box.Size().x, box.Size().y, 0.5f}) * 0.5f);
    const float texel = 2 * aimed.half / size_;
    const Vec3 center = box.Center();
    aimed.x = static_cast<int>(std::floor(center.x / texel));
    aimed.y = static_cast<int>(std::floor(center.y / texel));
    // With the texels of the last draw, the depth range is held while it covers what is needed, and one that slid
    // out of it widened to a sixteenth of its power of two either way, so that it holds a while, with the constant
    // part of the depth offset scaled to keep the world units a fitted range gives. Any other is fitted: a map drawn
    // whole gains nothing from a held range.
    const float near = box.min.z - texel - kTowardsSun, far = box.max.z + texel;
    const bool same_texels = held.sun == aimed.sun && held.half == aimed.half;
    aimed.near = near;
    aimed.far = far;
    aimed.offset = kDepthOffset;
    if (same_texels && held.near <= near && far <= held.far && held.far - held.near < 2 * (far - near)) {
        aimed.near = held.near;
        aimed.far = held.far;
        aimed.offset = held.offset;
    } else if (same_texels && held.near < far && near < held.far) {
        const float step = std::exp2(std::floor(std::log2(far - near))) / 16;
        aimed.near = std::floor(near / step) * step;
        aimed.far = std::ceil(far / step) * step;
        // Rounded up to quarter steps: the software GL compiles its triangle set-up anew for each offset it meets,
        // which a value of its own for every widening would cost on the frame it comes.
        aimed.offset = std::ceil(kDepthOffset * (far - near) / (aimed.far - aimed.near) * 4) / 4;
    }
    const Mat4 bias = glm::translate(Mat4{1}, Vec3{0.5f}) * glm::scale(Mat4{1}, Vec3{0.5f});
    lookup.on = true;
    lookup.matrix = bias * Matrix(aimed);
    // Taps at most a texel from the middle keep the ramp smooth; the bilinear comparison adds the rest.
    lookup.radius = std::clamp(sun.shadow_softness - 1, 0.f, 1.f) / size_;
    // The bilinear comparison reads a texel either side of each tap; one more for rounding. Across both of the map's
    // axes at once, in world units.
    lookup.reach = (lookup.radius + 2.f / size_) * 2 * aimed.half * std::sqrt(2.f);
    lookup.sun = aimed.sun;
    return aimed;
}

// Built term by term rather than as a product, so that boxes a whole number of texels apart differ only in an exact
// translation: their casters then fall on the same texels, shifted.
Mat4 ShadowMap::Matrix(const Box& box) const {
    const glm::mat3 to_light = glm::mat3_cast(Inverse(LookRotation(box.sun)));
    const float depth = 2 / (box.far - box.near);
    Mat4 matrix{0};
    for (int column = 0; column < 3; ++column) {
        matrix[column] =
            Vec4{to_light[column][0] / box.half, to_light[column][1] / box.half, to_light[column][2] * depth, 0};
    }
    const float texel = 2.f / static_cast<float>(size_);
    matrix[3] = Vec4{-static_cast<float>(box.x) * texel, -static_cast<float>(box.y) * texel,
                     -(box.far + box.near) / (box.far - box.near), 1};
    return matrix;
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

// Whether the box, moved some way along `way`, meets the other: the span of that way each axis allows, all in one.
bool SweptMeets(const Bounds& box, Vec3 way, const Bounds& other) {
    float from = 0, to = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float low = other.min[axis] - box.max[axis], high = other.max[axis] - box.min[axis];
        if (way[axis] == 0) {
            if (low > 0 || high < 0) return false;
            continue;
        }
        const float a = low / way[axis], b = high / way[axis];
        from = std::max(from, std::min(a, b));
        to = std::min(to, std::max(a, b));
        if (from > to) return false;
    }
    return true;
}

}  // namespace

bool ShadowLookup::CanShade(const Bounds& world_bounds) const {
    if (!on) return false;
    const Bounds box = InMap(matrix, world_bounds);
    // The shader finds full light off the map's square and beyond its far side.
    if (box.max.x <= 0 || box.min.x >= 1 || box.max.y <= 0 || box.min.y >= 1 || box.min.z >= 1) return false;
    const Bounds near{world_bounds.min - reach, world_bounds.max + reach};
    return std::any_of(casters.begin(), casters.end(),
                       [&](const Bounds& caster) { return SweptMeets(caster, sun, near); });
}

void ShadowLookup::SetUniforms(gpu::Program& program) const {
    glUniformMatrix4fv(program.Location("u_shadow_matrix"), 1, GL_FALSE, glm::value_ptr(matrix));
    glUniform1f(program.Location("u_shadow_radius"), radius);
    glUniform2f(program.Location("u_shadow_origin"), origin.x, origin.y);
    glUniform4f(program.Location("u_shadow_bounds"), tap_bounds.x, tap_bounds.y, tap_bounds.z, tap_bounds.w);
}

ShadowMap::Texels ShadowMap::Texels::Within(int size) const {
    return {std::clamp(x0, 0, size), std::clamp(y0, 0, size), std::clamp(x1, 0, size), std::clamp(y1, 0, size)};
}

std::size_t ShadowMap::CasterHash::operator()(const CasterKey& key) const {
    std::size_t hash = std::hash<std::uint64_t>{}(key.upload);
    const auto mix = [&](std::size_t value) { hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2); };
    mix(static_cast<std::size_t>(key.first) << 32 | static_cast<std::uint32_t>(key.count));
    mix(key.double_sided);
    const float* model = glm::value_ptr(key.model);
    for (int i = 12; i < 15; ++i) mix(std::hash<float>{}(model[i]));  // things apart differ in where they are
    return hash;
}

void ShadowMap::Use(const Target& target, const Box& box) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glUniformMatrix4fv(program_->Location("u_view_proj"), 1, GL_FALSE, glm::value_ptr(Matrix(box)));
    glPolygonOffset(2.0f, box.offset);
}

// The box's texels from its corner on lie on the texture's from (wrap_x_, wrap_y_) on, round to its start: up to
// four pieces, each drawn with the box's corner as far back.
std::vector<ShadowMap::Piece> ShadowMap::Pieces(const Texels& texels) const {
    std::vector<Piece> pieces;
    for (const int x : {wrap_x_, wrap_x_ - size_}) {
        for (const int y : {wrap_y_, wrap_y_ - size_}) {
            const Texels piece = texels.Within(size_).Shifted(x, y).Within(size_);
            if (!piece.Empty()) pieces.push_back({piece, x, y});
        }
    }
    return pieces;
}

void ShadowMap::Clear(const Texels& texels) {
    glEnable(GL_SCISSOR_TEST);
    for (const Piece& piece : Pieces(texels)) {
        const Texels& at = piece.texels;
        glScissor(at.x0, at.y0, at.x1 - at.x0, at.y1 - at.y0);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
}

// Those that meet `within` drawn into it alone; the whole map takes them all.
void ShadowMap::DrawCasters(const std::vector<Caster>& casters, const Texels& within, RenderStats& stats) {
    const int model = program_->Location("u_model");
    for (const Piece& piece : Pieces(within)) {
        // Moved whole texels by the viewport alone, the casters fall on the texels they would at the corner.
        glViewport(piece.x, piece.y, size_, size_);
        const Texels& at = piece.texels;
        const bool whole = at.x0 <= 0 && at.y0 <= 0 && at.x1 >= size_ && at.y1 >= size_;
        if (!whole) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(at.x0, at.y0, at.x1 - at.x0, at.y1 - at.y0);
        }
        const Texels in_box = at.Shifted(-piece.x, -piece.y);
        for (const Caster& caster : casters) {
            if (!whole && !caster.texels.Meets(in_box)) continue;
            DrawCaster(*caster.item, model, stats);
        }
        glDisable(GL_SCISSOR_TEST);
    }
}

void ShadowMap::DrawCaster(const DrawItem& item, int model, RenderStats& stats) {
    // Only the faces turned away from the sun: half the work, and lit faces never shadow themselves.
    if (item.material->double_sided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
    }
    glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(item.model));
    glBindVertexArray(item.buffers->vao);
    glDrawElements(GL_TRIANGLES, item.count, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(item.first) * 4));
    ++stats.shadow_draws;
}

// These texels of one texture into the same of the other.
void ShadowMap::Copy(const Target& from, const Target& to, const std::vector<Piece>& pieces) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer);
    for (const Piece& piece : pieces) {
        const Texels& at = piece.texels;
        glBlitFramebuffer(at.x0, at.y0, at.x1, at.y1, at.x0, at.y0, at.x1, at.y1, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
}

namespace {

int Modulo(int value, int size) { return (value % size + size) % size; }

}  // namespace

// The casters' texels, with those that overlap merged: a copy for each place where some are rather than for each of
// them, and none for the open ground between places.
std::vector<ShadowMap::Texels> ShadowMap::Places(const std::vector<Caster>& casters) {
    std::vector<Texels> places;
    for (const Caster& caster : casters) {
        Texels place = caster.texels;
        for (auto it = places.begin(); it != places.end();) {
            if (!it->Meets(place)) {
                ++it;
                continue;
            }
            place = {std::min(place.x0, it->x0), std::min(place.y0, it->y0), std::max(place.x1, it->x1),
                     std::max(place.y1, it->y1)};
            places.erase(it);
            it = places.begin();  // the larger place may meet one it missed
        }
        places.push_back(place);
    }
    return places;
}

ShadowLookup ShadowMap::Draw(const Camera& camera, const DrawList& lists, int size, RenderStats& stats) {
    // Unchanged for this many draws after the first, a caster holds still.
    constexpr long kStillAfter = 2;
    Fit(size);
    ++draws_;
    ShadowLookup lookup;
    const Box box = Aim(camera, lists, live_box_, lookup);
    const Mat4 light = Matrix(box);
    // The still map serves boxes of the same texels, while the batches stay as they are.
    const int generation = batching::Generation();
    if (still_valid_ && (!box.SameTexels(still_box_) || generation != still_generation_)) {
        still_valid_ = false;
        ++still_version_;
    }
    // Without a still map to follow, the maps are drawn whole, with the box's corner on the textures'.
    if (!still_valid_) {
        origin_x_ = box.x;
        origin_y_ = box.y;
    }
    wrap_x_ = Modulo(box.x - origin_x_, size_);
    wrap_y_ = Modulo(box.y - origin_y_, size_);
    const float texel = 1.f / static_cast<float>(size_);
    lookup.origin = Vec2{static_cast<float>(wrap_x_), static_cast<float>(wrap_y_)} * texel;
    lookup.tap_bounds = Vec4{lookup.origin + 0.5f * texel, lookup.origin + 1.f - 0.5f * texel};

    std::vector<Caster> still, moving, came;  // came: new to the still map
    std::vector<Texels> left;                 // where casters were that are gone from the still map
    for (const DrawItem& item : lists.casters) {
        if (!InsideClipSpace(light, item.bounds)) continue;
        lookup.casters.push_back(item.bounds);
        const Bounds in_map = InMap(lookup.matrix, item.bounds);
        // A texel more each side for rounding.
        const auto to_texel = [&](float at, int more) {
            const float scaled = std::clamp(at * static_cast<float>(size_), -1e6f, 1e6f);
            return static_cast<int>(more < 0 ? std::floor(scaled) : std::ceil(scaled)) + more;
        };
        const Texels texels{to_texel(in_map.min.x, -1), to_texel(in_map.min.y, -1), to_texel(in_map.max.x, 1),
                            to_texel(in_map.max.y, 1)};
        const CasterKey key{item.buffers->upload, item.first, item.count, item.material->double_sided, item.model};
        Tracked& tracked = tracked_.try_emplace(key, Tracked{.since = draws_}).first->second;
        const bool again = tracked.seen == draws_;
        tracked.seen = draws_;
        tracked.texels = texels.Shifted(box.x, box.y);
        if (item.batched || draws_ - tracked.since >= kStillAfter) {
            if (again) continue;  // the same draw is in already
            still.push_back({&item, texels});
            if (still_valid_ && tracked.in_still != still_version_) came.push_back({&item, texels});
            tracked.in_still = still_version_;
            continue;
        }
        moving.push_back({&item, texels});
    }
    // Those not drawn as they were are gone from the still map.
    for (auto it = tracked_.begin(); it != tracked_.end();) {
        if (it->second.seen == draws_) {
            ++it;
            continue;
        }
        if (still_valid_ && it->second.in_still == still_version_) {
            const Texels texels = it->second.texels.Shifted(-box.x, -box.y).Within(size_);
            if (!texels.Empty()) left.push_back(texels);
        }
        it = tracked_.erase(it);
    }

    glViewport(0, 0, size_, size_);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_FRONT);
    glUseProgram(program_->Id());
    const Texels whole{0, 0, size_, size_};
    if (still_valid_) {
        // Brought up to this box in place: the strips it uncovers (their texels held those the box left) drawn
        // from the still casters that meet them, where casters left cleared and drawn again from those that meet
        // the place, and those that came drawn in. Then what changed, and where moving casters were, is had again
        // in the live map.
        std::vector<Texels> changed = left;
        const int dx = std::clamp(still_box_.x - box.x, -size_, size_);
        const int dy = std::clamp(still_box_.y - box.y, -size_, size_);
        if (dx != 0) changed.push_back(dx > 0 ? Texels{0, 0, dx, size_} : Texels{size_ + dx, 0, size_, size_});
        if (dy != 0) {
            const int x0 = std::max(0, dx), x1 = std::min(size_, size_ + dx);
            changed.push_back(dy > 0 ? Texels{x0, 0, x1, dy} : Texels{x0, size_ + dy, x1, size_});
        }
        Use(still_, box);
        for (const Texels& texels : changed) {
            Clear(texels);
            DrawCasters(still, texels, stats);
        }
        DrawCasters(came, whole, stats);
        still_box_ = box;
        for (const Caster& caster : came) changed.push_back(caster.texels);
        std::vector<Piece> restore = std::move(stale_);
        for (const Texels& texels : changed) {
            for (const Piece& piece : Pieces(texels)) restore.push_back(piece);
        }
        Copy(still_, live_, restore);
    } else if (!still.empty() && box.SameTexels(live_box_)) {
        // The box kept its texels since the last draw: worth a still map, which is made now.
        if (!still_.texture) still_ = MakeTarget();
        Use(still_, box);
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawCasters(still, whole, stats);
        Copy(still_, live_, Pieces(whole));
        still_valid_ = true;
        still_box_ = box;
        still_generation_ = generation;
    } else {
        // A new box, or one that moved to new texels: all is drawn as it is, and the still map waits for a draw
        // that keeps them, so that a changing view pays nothing more.
        Use(live_, box);
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawCasters(still, whole, stats);
    }
    Use(live_, box);
    DrawCasters(moving, whole, stats);
    live_box_ = box;
    stale_.clear();
    for (const Texels& texels : Places(moving)) {
        for (const Piece& piece : Pieces(texels)) stale_.push_back(piece);
    }
    glViewport(0, 0, size_, size_);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
    return lookup;
}

}  // namespace engine
