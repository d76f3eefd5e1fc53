#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "content/kit/models/model.h"
#include "content/models/character_rig.h"
#include "content/models/pets.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "tests/support/engine_fixture.h"

namespace models {
namespace {

using namespace engine;
namespace p = kit::palette;

bool offscreen_available = false;

// A face close up under the usual sun, which is low over it: the eyes, nose, cheeks, hair and hat stand out of the
// face and must not throw grey blotches onto it.
class FaceShadowTest : public tests::EngineTest {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;

    static void SetUpTestSuite() {
        // Probed before any test watches the log: no context is a reason to skip, not a failure.
        offscreen_available = Window::Open({.width = kWidth, .height = kHeight, .vsync = false, .offscreen = true});
        Window::Close();
    }
    void SetUp() override {
        if (!offscreen_available) GTEST_SKIP() << "No GL ES 3.0 context can be had offscreen here";
        ASSERT_TRUE(Window::Open({.width = kWidth, .height = kHeight, .vsync = false, .offscreen = true}));
        Screen::Resize(kWidth, kHeight);
    }
    void TearDown() override {
        Renderer::SetQuality({});
        Window::Close();
    }

    // The share of the face's pixels that the sun's shadow darkens by more than a little: the model stands on a wide
    // floor, as in a room, and is seen from the front with and without shadows.
    float BlotchedShare(const kit::Model& model) {
        Renderer::SetQuality({});
        RenderSettings::Current().fog.enabled = false;
        kit::Model floor("Floor");
        floor.Part("").Box({12, 0.1f, 12}, 0).At({0, -0.05f, 0}).Color(p::kWood);
        kit::AddModel(NewObject("Floor"), floor);
        Object& root = NewObject("Model");
        kit::AddModel(root, model);
        const Ref<Object> eyes = root.Find("Body/Head/Eyes");
        EXPECT_TRUE(eyes);
        if (!eyes) return 1;
        const Bounds around = eyes->Get<MeshRenderer>()->WorldBounds();
        const Vec3 centre = around.Center();
        // From the cheeks and the nose below the eyes to the fringe above them; the body, which the head may shade,
        // is further down.
        const Vec3 half{around.Extents().x * 1.5f, around.Extents().y * 2.5f, 0};
        const Vec3 low_corner = centre - Vec3{half.x, around.Extents().y * 2.f, 0}, high_corner = centre + half;
        Object& eye = NewObject("Camera", centre + Vec3{0, 0.05f, -4 * half.x});
        eye.tag = "MainCamera";
        eye.LookAt(centre);
        Camera& camera = eye.Add<Camera>();
        camera.field_of_view = 40;

        RunFrames(1);
        const FrameImage shaded = Window::ReadFrame();
        Renderer::SetQuality({.shadows = false});
        RunFrames(1);
        const FrameImage plain = Window::ReadFrame();
        // The floor and the sky are not the face.
        Scenes::FindByName("Floor")->Get<MeshRenderer>()->SetEnabled(false);
        RunFrames(1);
        const FrameImage model_only = Window::ReadFrame();
        for (const Ref<MeshRenderer>& renderer : Scenes::FindAll<MeshRenderer>()) renderer->SetEnabled(false);
        RunFrames(1);
        const FrameImage empty = Window::ReadFrame();

        const Vec3 low = camera.WorldToScreenPoint(low_corner), high = camera.WorldToScreenPoint(high_corner);
        int pixels = 0, blotched = 0;
        for (int y = static_cast<int>(std::min(low.y, high.y)); y < static_cast<int>(std::max(low.y, high.y)); ++y) {
            for (int x = static_cast<int>(std::min(low.x, high.x)); x < static_cast<int>(std::max(low.x, high.x));
                 ++x) {
                const std::size_t at = (static_cast<std::size_t>(y) * kWidth + x) * 4;
                int shown = 0, lost = 0;
                for (int c = 0; c < 3; ++c) shown += std::abs(model_only.rgba[at + c] - empty.rgba[at + c]);
                if (shown < 3 * 6) continue;
                for (int c = 0; c < 3; ++c) lost += plain.rgba[at + c] - shaded.rgba[at + c];
                ++pixels;
                if (lost > 3 * 14) ++blotched;
            }
        }
        EXPECT_GT(pixels, 2000);
        return static_cast<float>(blotched) / static_cast<float>(std::max(pixels, 1));
    }
};

TEST_F(FaceShadowTest, CharactersFacesAreFreeOfTheirOwnShade) {
    CharacterLook curly = Pip();
    curly.skin = p::kSkinLight;
    curly.hair = Hair::Curly;
    curly.ears = Ears::Round;
    curly.hat = Hat::Cap;  // its peak is low over the eyes
    for (const CharacterLook& look : {Pip(), curly}) {
        SCOPED_TRACE(look.hair == Hair::Curly ? "curly in a cap" : "Pip");
        EXPECT_LT(BlotchedShare(CharacterModel(look)), 0.01f);
        for (const Ref<Object>& root : Scenes::Roots()) DestroyNow(*root);
    }
}

TEST_F(FaceShadowTest, PetsFacesAreFreeOfTheirOwnShade) {
    for (int type : {1, 4, 8}) {
        SCOPED_TRACE(kPetNames[type - 1]);
        EXPECT_LT(BlotchedShare(PetModel(type)), 0.01f);
        for (const Ref<Object>& root : Scenes::Roots()) DestroyNow(*root);
    }
}

}  // namespace
}  // namespace models
