#include "engine/render/shadow_map.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <set>

#include "engine/core/scenes.h"
#include "engine/render/render_settings.h"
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
    }
    void TearDown() override {
        walked.Release();
        fresh.Release();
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

    // The walked map drawn as it goes, and one drawn whole each time for the same view; what the second drew.
    struct Step {
        int walked_draws = 0, fresh_draws = 0;
        int differing = 0, far_off = 0;  // texels, and those more than a depth step apart
        bool moved = false;              // the box, since the step before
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
        const std::vector<std::uint16_t> a = Texels(walked.Texture()), b = Texels(fresh.Texture());
        for (std::size_t i = 0; i < a.size(); ++i) {
            step.differing += a[i] != b[i];
            step.far_off += std::abs(a[i] - b[i]) > 1;
        }
        return step;
    }

    ShadowMap walked, fresh;
    RenderStats stats;
    Mat4 last_matrix{0};
};

// A town of still scenery, none of it batched, a batched wall, a cart that never stops, a crate that stops and one
// that starts. The kept map must hold the texels of a map drawn whole: exactly while the sun's box holds still, and
// when the box moves by whole texels under a camera walking across, to within the rasteriser's rounding, which
// differs with the box's place by a depth step in a few texels and now and then a texel on an edge.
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
    Renderer::BuildStaticBatches();
    Object& cart = AddBox("Cart", {-6, 0.3f, -1.5f}, {0.6f, 0.6f, 0.6f}, kRed).object();
    Object& stopping = AddBox("Stopping", {-7, 0.4f, 2}, {0.8f, 0.8f, 0.8f}, kRed).object();
    Object& starting = AddBox("Starting", {-9, 0.4f, -1}, {0.8f, 0.8f, 0.8f}, kRed).object();
    Camera& camera = AddCamera({-8, 10, -10}, {-8, 0, 0});
    camera.orthographic = true;
    camera.orthographic_size = 6;

    int walked_draws = 0, fresh_draws = 0;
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
            } else {
                EXPECT_LT(step.differing, kSize * kSize / 200);
                EXPECT_LE(step.far_off, 4);
            }
            walked_draws += step.walked_draws;
            fresh_draws += step.fresh_draws;
            moves += i > 0 && step.moved;
        }
        return moves;
    };
    EXPECT_EQ(walk(12, {}, 5, 8), 0);
    EXPECT_GT(walk(24, {0.37f, 0, 0.13f}, 10, 20), 20);
    // Most of the casters hold still, so most of the work is saved.
    EXPECT_LT(walked_draws * 4, fresh_draws);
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
