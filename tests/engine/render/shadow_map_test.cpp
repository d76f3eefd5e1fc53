#include "engine/render/shadow_map.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <set>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/scenes.h"
#include "engine/render/render_settings.h"
#include "engine/render/shaders.h"
#include "tests/engine/render/render_fixture.h"

namespace tests {
namespace {

class ShadowMapTest : public RendererTest {
protected:
    static constexpr int kSize = 512;

    void SetUp() override {
        RendererTest::SetUp();
        Draw();  // a context current
        std::string error;
        ASSERT_TRUE(walked.Create(error)) << error;
        fresh.ShareProgram(walked);
        lit_program =
            std::make_unique<gpu::Program>(shaders::kWorldVertex, shaders::kWorldFragment, "#define SHADOWED\n");
        glGenTextures(1, &lookups_texture);
        glBindTexture(GL_TEXTURE_2D, lookups_texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kLookups, kLookups, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &lookups_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, lookups_framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, lookups_texture, 0);
        glGenVertexArrays(1, &ground_vao);
        glGenBuffers(1, &ground_vbo);
    }
    void TearDown() override {
        walked.Release();
        fresh.Release();
        lit_program.reset();
        glDeleteFramebuffers(1, &lookups_framebuffer);
        glDeleteTextures(1, &lookups_texture);
        glDeleteVertexArrays(1, &ground_vao);
        glDeleteBuffers(1, &ground_vbo);
        RendererTest::TearDown();
    }

    static std::vector<std::uint16_t> Texels(unsigned texture) {
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
        std::vector<std::uint16_t> texels(kSize * kSize);
        glPixelStorei(GL_PACK_ALIGNMENT, 2);
        glReadPixels(0, 0, kSize, kSize, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, texels.data());
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        glDeleteFramebuffers(1, &framebuffer);
        return texels;
    }

    static constexpr float kMargin = 0.01f;  // of the lookups' square past the map's, in map units

    // The ground under a point of the lookups' square, 0 to 1 across it.
    static Vec3 GroundAt(const ShadowLookup& lookup, Vec2 across) {
        const Mat4& to_map = lookup.matrix;
        const glm::mat2 across_ground{to_map[0][0], to_map[0][1], to_map[2][0], to_map[2][1]};
        const Vec2 at = across * (1 + 2 * kMargin) - kMargin;
        const Vec2 xz = glm::inverse(across_ground) * (at - Vec2(to_map[3]));
        return {xz.x, 0, xz.y};
    }

    // How lit the ground at the height of the test's ground is, as the lit shader finds it through a map: on a
    // square a little wider than the map, so that taps by its edges and across a wrapped map's seam are all read.
    std::vector<std::uint8_t> Lookups(const ShadowLookup& lookup, unsigned texture) {
        const Mat4& to_map = lookup.matrix;
        std::vector<Vec3> ground;
        for (const Vec2& corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
            ground.push_back(GroundAt(lookup, corner));
        }
        const float scale = 2 / (1 + 2 * kMargin);
        Mat4 to_screen{1};
        to_screen[0][0] = to_screen[1][1] = scale;
        to_screen[2][2] = 0;
        to_screen[3] = Vec4{scale * kMargin - 1, scale * kMargin - 1, 0, 1};

        gpu::Program& program = *lit_program;
        glUseProgram(program.Id());
        lookup.SetUniforms(program);
        const Mat4 view_proj = to_screen * to_map;
        glUniformMatrix4fv(program.Location("u_view_proj"), 1, GL_FALSE, glm::value_ptr(view_proj));
        glUniformMatrix4fv(program.Location("u_model"), 1, GL_FALSE, glm::value_ptr(Mat4{1}));
        glUniformMatrix3fv(program.Location("u_normal_matrix"), 1, GL_FALSE, glm::value_ptr(glm::mat3{1}));
        // Sunlight alone, straight down onto the ground, and no tint: the colour is the sun's visibility.
        glUniform3f(program.Location("u_to_sun"), 0, 1, 0);
        glUniform3f(program.Location("u_sun_color"), 1, 1, 1);
        glUniform3f(program.Location("u_shadow_tint"), 1, 1, 1);
        glUniform1f(program.Location("u_shadow_strength"), 1);
        glUniform4f(program.Location("u_color"), 1, 1, 1, 1);
        glUniform1i(program.Location("u_shadow_map"), 1);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, texture);
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(ground_vao);
        glBindBuffer(GL_ARRAY_BUFFER, ground_vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ground.size() * sizeof(Vec3)), ground.data(),
                     GL_STREAM_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
        glVertexAttrib3f(1, 0, 1, 0);
        glVertexAttrib4f(2, 1, 1, 1, 1);
        glBindFramebuffer(GL_FRAMEBUFFER, lookups_framebuffer);
        glViewport(0, 0, kLookups, kLookups);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        GLint front_face = GL_CCW;
        glGetIntegerv(GL_FRONT_FACE, &front_face);
        glFrontFace(GL_CCW);
        glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
        glFrontFace(static_cast<GLenum>(front_face));
        std::vector<std::uint8_t> rgba(kLookups * kLookups * 4);
        glReadPixels(0, 0, kLookups, kLookups, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        glBindVertexArray(0);
        return rgba;
    }

    // The walked map drawn as it goes, and one drawn whole each time for the same view; what the second drew.
    struct Step {
        int walked_draws = 0, fresh_draws = 0;
        int differing = 0, far_off = 0;                  // texels, and those more than a depth step apart
        int lookups_differing = 0, lookups_far_off = 0;  // by more than a step of colour, and by a tenth of full light
        bool moved = false;                              // the box, since the step before
        bool wrapped = false;                            // the walked map, round its texture both ways
    };
    Step DrawBoth(const Camera& camera) {
        const DrawList lists = CollectDrawList(camera, Scenes::FindAll<MeshRenderer>(), {}, stats);
        Step step;
        stats = {};
        const ShadowLookup walked_lookup = walked.Draw(camera, lists, kSize, stats);
        step.walked_draws = stats.shadow_draws;
        fresh.FreeMaps();
        stats = {};
        const ShadowLookup fresh_lookup = fresh.Draw(camera, lists, kSize, stats);
        step.fresh_draws = stats.shadow_draws;
        EXPECT_EQ(walked_lookup.matrix, fresh_lookup.matrix);
        step.moved = walked_lookup.matrix != last_matrix;
        last_matrix = walked_lookup.matrix;
        // The walked map wraps round its texture; the fresh one, drawn whole, has its corner on the texture's.
        EXPECT_EQ(fresh_lookup.origin, Vec2{0});
        const int wrap_x = static_cast<int>(walked_lookup.origin.x * kSize);
        const int wrap_y = static_cast<int>(walked_lookup.origin.y * kSize);
        step.wrapped = wrap_x != 0 && wrap_y != 0;
        const std::vector<std::uint16_t> a = Texels(walked.Texture()), b = Texels(fresh.Texture());
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const int walked_texel = a[(y + wrap_y) % kSize * kSize + (x + wrap_x) % kSize];
                const int fresh_texel = b[y * kSize + x];
                step.differing += walked_texel != fresh_texel;
                step.far_off += std::abs(walked_texel - fresh_texel) > 1;
            }
        }
        const std::vector<std::uint8_t> seen = Lookups(walked_lookup, walked.Texture());
        // Read as a map that does not wrap reads: its filter clamped at its edges.
        glBindTexture(GL_TEXTURE_2D, fresh.Texture());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        const std::vector<std::uint8_t> fresh_seen = Lookups(fresh_lookup, fresh.Texture());
        int lit = 0;
        for (std::size_t i = 0; i < seen.size(); i += 4) {
            const int off = std::abs(seen[i] - fresh_seen[i]);
            step.lookups_differing += off > 1;
            step.lookups_far_off += off > 25;
            lit += fresh_seen[i] > 128;
        }
        // Neither all lit nor all shaded, or it would show nothing.
        EXPECT_GT(lit, kLookups * kLookups / 4);
        EXPECT_LT(lit, kLookups * kLookups * 99 / 100);
        return step;
    }

    static constexpr int kLookups = 2 * kSize;  // pixels a side: two a texel
    ShadowMap walked, fresh;
    std::unique_ptr<gpu::Program> lit_program;
    unsigned lookups_texture = 0, lookups_framebuffer = 0, ground_vao = 0, ground_vbo = 0;
    RenderStats stats;
    Mat4 last_matrix{0};
};

// A town of still scenery, none of it batched, a batched wall, a cart that never stops, a crate that stops and one
// that starts. The kept map must hold the texels of a map drawn whole: exactly while the sun's box holds still, and
// when the box moves by whole texels under a camera walking across, to within the rasteriser's rounding, which
// differs with the box's place by a depth step in a few texels and now and then a texel on an edge. The walked map
// wraps round its texture as the box moves; the lit shader must find through it what it finds in the map drawn whole,
// by the box's edges and across the seam.
TEST_F(ShadowMapTest, TheKeptMapHoldsTheTexelsOfAMapDrawnWhole) {
    RenderSettings& settings = RenderSettings::Current();
    settings.sun.direction = Normalized(Vec3{1, -1, 0.3f});
    AddBox("Ground", {0, -0.05f, 0}, {40, 0.1f, 40}, Color::Hex(0x88c060));
    for (int x = -3; x <= 3; ++x) {
        for (int z = -3; z <= 3; ++z) {
            const float height = 1 + 0.6f * static_cast<float>((x + z) & 3);
            AddBox("Post", {x * 3.f + 0.4f, height / 2, z * 3.f}, {0.5f, height, 0.7f}, kBlue);
        }
    }
    AddBox("Wall", {-2, 1, 5}, {0.3f, 2, 6}, kBlue).is_static = true;
    AddBox("Awning", {-60, 3, 0}, {96, 0.2f, 200}, kBlue);
    Renderer::BuildStaticBatches();
    Object& cart = AddBox("Cart", {-6, 0.3f, -1.5f}, {0.6f, 0.6f, 0.6f}, kRed).object();
    Object& stopping = AddBox("Stopping", {-7, 0.4f, 2}, {0.8f, 0.8f, 0.8f}, kRed).object();
    Object& starting = AddBox("Starting", {-9, 0.4f, -1}, {0.8f, 0.8f, 0.8f}, kRed).object();
    Camera& camera = AddCamera({-8, 10, -10}, {-8, 0, 0});
    camera.orthographic = true;
    camera.orthographic_size = 6;

    int walked_draws = 0, fresh_draws = 0, wrapped = 0;
    // How many steps moved the sun's box.
    const auto walk = [&](int steps, Vec3 stride, int stop_at, int start_at) {
        int moves = 0;
        for (int i = 0; i < steps; ++i) {
            SCOPED_TRACE(i);
            camera.object().Move(stride);
            cart.Move({0.2f, 0, 0.05f});
            if (i < stop_at) stopping.Move({0, 0, 0.3f});
            if (i == start_at) starting.Move({0.5f, 0, 0});
            const Step step = DrawBoth(camera);
            if (stride == Vec3{}) {
                EXPECT_EQ(step.differing, 0);
                EXPECT_EQ(step.lookups_differing, 0);
            } else {
                EXPECT_LT(step.differing, kSize * kSize / 200);
                EXPECT_LE(step.far_off, 4);
                // Lookups differ only about those texels: a texel a depth step off flips a comparison where a
                // caster meets the ground, one on an edge a few pixels round it.
                EXPECT_LT(step.lookups_differing, kLookups);
                EXPECT_LE(step.lookups_far_off, 64);
            }
            wrapped += step.wrapped;
            walked_draws += step.walked_draws;
            fresh_draws += step.fresh_draws;
            moves += i > 0 && step.moved;
        }
        return moves;
    };
    EXPECT_EQ(walk(12, {}, 5, 8), 0);
    EXPECT_GT(walk(24, {0.37f, 0, 0.13f}, 10, 20), 20);
    EXPECT_GT(wrapped, 10);
    // Most of the casters hold still, so most of the work is saved.
    EXPECT_LT(walked_draws * 4, fresh_draws);
}

// Only ground that a caster's shadow or the filter round it can reach takes the shadow taps: under a sun that comes
// in aslant of the map's axes, none in front of a caster, on the sun's side of it, or to its sides.
TEST_F(ShadowMapTest, OnlyGroundAShadowCanReachTakesTheTaps) {
    RenderSettings::Current().sun.direction = Normalized(Vec3{-0.3f, -0.75f, 0.6f});
    AddBox("Ground", {0, -0.05f, 0}, {40, 0.1f, 40}, Color::Hex(0x88c060)).cast_shadows = false;
    AddBox("Post", {-2, 1, 0}, {0.4f, 2, 0.4f}, kBlue);
    AddBox("Sofa", {2, 0.4f, 1}, {2, 0.8f, 0.8f}, kRed);
    AddBox("Beam", {0, 2.5f, -3}, {3, 0.2f, 0.2f}, kBlue);  // its shadow lands well away from it
    Camera& camera = AddCamera({0, 10, -0.01f}, {0, 0, 0});
    camera.orthographic = true;
    camera.orthographic_size = 5;
    const DrawList lists = CollectDrawList(camera, Scenes::FindAll<MeshRenderer>(), {}, stats);
    const ShadowLookup lookup = walked.Draw(camera, lists, kSize, stats);
    const std::vector<std::uint8_t> seen = Lookups(lookup, walked.Texture());
    const auto can_shade = [&](Vec3 at) { return lookup.CanShade({at - Vec3{0.005f}, at + Vec3{0.005f}}); };

    int shaded = 0, missed = 0, skipped = 0;
    for (int y = 0; y < kLookups; y += 2) {
        for (int x = 0; x < kLookups; x += 2) {
            const Vec3 at = GroundAt(lookup, (Vec2{x, y} + 0.5f) / static_cast<float>(kLookups));
            const bool dark = seen[(y * kLookups + x) * 4] < 254;
            shaded += dark;
            if (can_shade(at)) continue;
            ++skipped;
            missed += dark;
        }
    }
    EXPECT_GT(shaded, 1000);
    EXPECT_EQ(missed, 0);
    EXPECT_GT(skipped, kLookups * kLookups / 4 * 4 / 5);
    // Beside the casters, where a box round each one's shadow, square to the map, would still reach.
    EXPECT_FALSE(can_shade({-2, 0, -0.4f}));   // before the post's foot
    EXPECT_FALSE(can_shade({-1.6f, 0, 1}));    // past its side
    EXPECT_FALSE(can_shade({2, 0, 0.4f}));     // before the sofa
    EXPECT_FALSE(can_shade({0, 0, -3}));       // under the beam, which shades farther back
    EXPECT_TRUE(can_shade({-2.3f, 0, 0.9f}));  // in the post's shadow
}

// The software GL compiles its triangle set-up anew for each depth offset it meets, so the offset of a depth range
// widened as the view walks takes few values, not one of its own each widening.
TEST_F(ShadowMapTest, AWalkingViewDrawsWithFewDepthOffsets) {
    RenderSettings::Current().sun.direction = Normalized(Vec3{1, -1, 0.3f});
    AddBox("Ground", {0, -0.05f, 0}, {80, 0.1f, 80}, Color::Hex(0x88c060));
    for (int x = -12; x <= 12; ++x) {
        const float height = 0.5f + 0.45f * static_cast<float>((x * 7) % 11 + 11);
        AddBox("Post", {x * 3.f, height / 2, 0}, {0.5f, height, 0.7f}, kBlue);
    }
    Camera& camera = AddCamera({-30, 10, -10}, {-30, 0, 0});
    camera.orthographic = true;
    camera.orthographic_size = 5;
    std::set<float> offsets;
    for (int i = 0; i < 60; ++i) {
        camera.object().Move({1, 0, 0});
        DrawBoth(camera);
        float units = 0;
        glGetFloatv(GL_POLYGON_OFFSET_UNITS, &units);
        offsets.insert(units);
    }
    EXPECT_LE(offsets.size(), 2u) << fmt::format("{}", fmt::join(offsets, " "));
}

}  // namespace
}  // namespace tests
