/*
 * Checks that a preview moves its subject to a separate stage, frames it with its own camera, and
 * shows the resulting picture in the UI element. The tests call Show, run frames so that layout
 * and camera catch up, then inspect the layer, camera and texture. The second test covers spin and
 * lifetime: a replaced subject is destroyed, and the current one goes with the element.
 */
#include "engine/ui/object_preview.h"

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/ui/image.h"
#include "tests/engine/ui/ui_fixture.h"

namespace tests {
namespace {

class ObjectPreviewTest : public UiTest {
protected:
    // A pet two wide and three tall, standing on its origin, with a hat.
    static Object& Pet() {
        Object& pet = NewObject("Pet", {50, 0, 50});
        auto mesh = std::make_shared<Mesh>();
        // The test mesh has bounds but no vertices, so the framing can rest on the bounds alone.
        mesh->bounds = {{-1, 0, -1}, {1, 3, 1}};
        pet.Add<MeshRenderer>().mesh = mesh;
        pet.AddChild("Hat").Add<MeshRenderer>().mesh = mesh;
        return pet;
    }
};

TEST_F(ObjectPreviewTest, TheSubjectGoesToAStageThatOnlyItsCameraDraws) {
    Object& canvas = MakeCanvas();
    Object& frame = Box(canvas, "Portrait", {100, 100, 200, 150});
    ObjectPreview& preview = frame.Add<ObjectPreview>();
    Object& pet = Pet();
    preview.Show(pet);
    RunFrames();

    EXPECT_EQ(pet.layer, ObjectPreview::StageLayer());
    EXPECT_EQ(pet.Find("Hat")->layer, ObjectPreview::StageLayer());
    const Camera& camera = *preview.PreviewCamera();
    EXPECT_EQ(camera.culling_mask, LayerMask(ObjectPreview::StageLayer()));
    EXPECT_EQ(camera.target, preview.Picture());
    EXPECT_EQ(frame.Get<RawImage>()->GetTexture(), preview.Picture());
    EXPECT_EQ(preview.Picture()->Width(), 200);
    EXPECT_EQ(preview.Picture()->Height(), 150);
    // Far from the world: no world camera reaches it.
    EXPECT_GT(Distance(pet.Position(), {}), 10000);

    // The whole subject is in the picture, with its middle in the middle.
    const Vec3 middle = pet.Position() + Vec3(0, 1.5f, 0);
    const Vec3 centre = camera.WorldToScreenPoint(middle);
    // The picture is 200 x 150, so its middle is at (100, 75).
    EXPECT_NEAR(centre.x, 100, 0.5f);
    EXPECT_NEAR(centre.y, 75, 0.5f);
    for (Vec3 corner : {Vec3(-1, 0, -1), Vec3(1, 3, 1), Vec3(-1, 3, 1), Vec3(1, 0, -1)}) {
        const Vec3 pixel = camera.WorldToScreenPoint(pet.Position() + corner);
        EXPECT_GE(pixel.x, 0);
        EXPECT_LE(pixel.x, 200);
        EXPECT_GE(pixel.y, 0);
        EXPECT_LE(pixel.y, 150);
        // The depth must lie beyond the near plane, or the corner would be cut off even with its
        // pixel inside the picture.
        EXPECT_GT(pixel.z, camera.near_plane);
    }

    // The picture follows the element's size.
    Screen::Resize(2560, 1440);
    RunFrames();
    // Doubling the screen from 1280 x 720 doubles the pixels per canvas unit, so 200 units now
    // cover 400 pixels.
    EXPECT_EQ(preview.Picture()->Width(), 400);
    // The camera must still point at the current picture after the resize.
    EXPECT_EQ(preview.PreviewCamera()->target, preview.Picture());
}

TEST_F(ObjectPreviewTest, ItSpinsOnUnscaledTimeAndTakesItsSubjectAlongWhenDestroyed) {
    Object& canvas = MakeCanvas();
    Object& frame = Box(canvas, "Portrait", {100, 100, 200, 200});
    ObjectPreview& preview = frame.Add<ObjectPreview>();
    preview.view.spin = 90;
    Object& first = Pet();
    first.SetLocalEuler({0, 30, 0});
    preview.Show(first);
    // With scaled time stopped, a turn can come from unscaled time alone: 30 + 90 degrees a second
    // for one second = 120.
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_NEAR(first.LocalEuler().y, 120, 1);

    // A Ref turns false once its object is destroyed, so it can be tested afterwards where a plain
    // reference would dangle.
    const Ref<Object> replaced = first;
    Object& second = Pet();
    preview.Show(second);
    RunFrames();
    EXPECT_FALSE(replaced);
    EXPECT_EQ(preview.Subject(), Ref<Object>(second));

    const Ref<Object> subject = second;
    const Ref<Camera> camera = preview.PreviewCamera();
    Destroy(frame);
    RunFrames();
    EXPECT_FALSE(subject);
    EXPECT_FALSE(camera);
}

}  // namespace
}  // namespace tests
