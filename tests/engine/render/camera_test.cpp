/*
 * Checks how a camera maps between world points, screen pixels and rays, which camera counts as
 * the main one, and which boxes it sees. AddCamera takes a position and a point to look at, and
 * the expected pixels follow from a 1280 by 720 screen whose origin is at the bottom left. Some
 * tests project a point and send a ray back through the same pixel, others change the scene or the
 * camera's fields and ask again.
 */
#include "engine/render/camera.h"

#include "engine/core/screen.h"
#include "tests/engine/render/render_fixture.h"

namespace tests {
namespace {

class CameraTest : public EngineTest {};

TEST_F(CameraTest, ProjectsWhatIsOnItsRightToTheRightOfThePicture) {
    // Looking along +z from the origin, +x is the camera's right and +y its up.
    Camera& camera = AddCamera({0, 0, 0}, {0, 0, 10});
    // A point straight ahead lands at the middle of the screen, 640 by 360. The z of the result is
    // the distance in front of the camera, so it is negative for a point behind.
    const Vec3 centre = camera.WorldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(centre.x, 640, 0.01f);
    EXPECT_NEAR(centre.y, 360, 0.01f);
    EXPECT_NEAR(centre.z, 10, 1e-4f);
    EXPECT_GT(camera.WorldToScreenPoint({2, 0, 10}).x, 660);
    EXPECT_GT(camera.WorldToScreenPoint({0, 2, 10}).y, 380);
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -5}).z, 0);

    // Turned to look along -x, its right is +z.
    camera.object().LookAt({-10, 0, 0});
    EXPECT_GT(camera.WorldToScreenPoint({-10, 0, 2}).x, 660);
}

TEST_F(CameraTest, RaysThroughAPixelMeetWhatProjectsThere) {
    struct Case {
        const char* name;
        bool orthographic;
        float near_plane;
    };
    for (const Case& c : {Case{"perspective", false, 0.3f}, Case{"orthographic", true, 0.3f},
                          Case{"orthographic, near plane behind", true, -20.f}}) {
        SCOPED_TRACE(c.name);
        Camera& camera = AddCamera({3, 8, -6}, {0, 0, 0});
        camera.orthographic = c.orthographic;
        camera.near_plane = c.near_plane;
        for (const Vec3& point : {Vec3{0, 0, 0}, Vec3{2, 1, 3}, Vec3{-4, 0.5f, 1}}) {
            const Vec3 screen = camera.WorldToScreenPoint(point);
            // Only x and y go back in, so the depth is lost and the ray has to pass through the
            // point rather than start or end there.
            const Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
            EXPECT_NEAR(Length(ray.direction), 1, 1e-4f);
            // Projecting the offset onto the direction gives the distance along the ray to its
            // nearest point. This holds only for a direction of length 1, which is why that is
            // checked first.
            const Vec3 nearest = ray.PointAt(Dot(point - ray.origin, ray.direction));
            EXPECT_LT(Distance(nearest, point), 1e-3f);
        }
        Destroy(Ref<Object>(camera.object()));
        RunFrames(1);
    }
}

TEST_F(CameraTest, OrthographicRaysWithANegativeNearPlaneStartBehindTheCamera) {
    Camera& camera = AddCamera({0, 10, 0}, {0, 0, 0});
    camera.orthographic = true;
    camera.orthographic_size = 5;
    camera.near_plane = -10;
    const Ray ray = camera.ScreenPointToRay({640, 360});
    // The camera is at height 10 looking down, and a near plane of -10 lies 10 behind it: 10 + 10
    // = 20.
    EXPECT_NEAR(ray.origin.y, 20, 1e-3f);
    EXPECT_NEAR(ray.direction.y, -1, 1e-5f);
    // The top edge of the view is orthographic_size above the centre.
    EXPECT_NEAR(camera.ScreenPointToRay({640, 720}).origin.z, 5, 1e-3f);
    // Something between the camera and the near plane behind it is still in front of the view.
    EXPECT_TRUE(camera.Sees(Bounds::Around({0, 15, 0}, {1, 1, 1})));
}

TEST_F(CameraTest, MainIsTheTaggedEnabledCameraElseTheFirst) {
    EXPECT_FALSE(Camera::Main());
    // The empty last argument makes a camera without the main tag.
    Camera& first = AddCamera({0, 0, 0}, {0, 0, 1}, "");
    Camera& tagged = AddCamera({0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(Camera::Main().get(), &tagged);
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::Main().get(), &first);
    first.object().SetActive(false);
    // One camera is disabled and the other's object is inactive. Either is enough to rule a camera
    // out, so none is left.
    EXPECT_FALSE(Camera::Main());
    tagged.SetEnabled(true);
    EXPECT_EQ(Camera::Main().get(), &tagged);
}

TEST_F(CameraTest, AmongUntaggedCamerasMainIsTheFirstInTheSceneAsTheSceneChanges) {
    Camera& a = AddCamera({0, 0, 0}, {0, 0, 1}, "");
    Camera& b = AddCamera({0, 0, 0}, {0, 0, 1}, "");
    EXPECT_EQ(Camera::Main().get(), &a);
    b.object().SetSiblingIndex(0);
    EXPECT_EQ(Camera::Main().get(), &b);
    Object& later = NewObject("Later");
    b.object().SetParent(later);
    // b now sits below "Later", which comes after a in the scene, so its earlier place at index 0
    // no longer counts.
    EXPECT_EQ(Camera::Main().get(), &a);
    Object& dormant = NewObject("Dormant");
    dormant.SetActive(false);
    dormant.SetSiblingIndex(0);
    Camera& c = dormant.Add<Camera>();
    // The new camera's object is first in the scene but inactive, so it is passed over until it is
    // switched on.
    EXPECT_EQ(Camera::Main().get(), &a);
    dormant.SetActive(true);
    EXPECT_EQ(Camera::Main().get(), &c);
    DestroyNow(Ref<Object>(dormant));
    EXPECT_EQ(Camera::Main().get(), &a);
    // Removes only the camera component. b, still below "Later", is the one that remains.
    DestroyNow(Ref<Component>(a));
    EXPECT_EQ(Camera::Main().get(), &b);
}

TEST_F(CameraTest, AllEnabledIsInDepthOrder) {
    Camera& late = AddCamera({0, 0, 0}, {0, 0, 1});
    late.depth = 5;
    Camera& early = AddCamera({0, 0, 0}, {0, 0, 1}, "");
    early.depth = -1;
    Camera& off = AddCamera({0, 0, 0}, {0, 0, 1}, "");
    off.SetEnabled(false);
    const auto cameras = Camera::AllEnabled();
    ASSERT_EQ(cameras.size(), 2u);
    // Depth -1 comes before 5 although that camera was added later, and the disabled one is left
    // out.
    EXPECT_EQ(cameras[0].get(), &early);
    EXPECT_EQ(cameras[1].get(), &late);
}

TEST_F(CameraTest, ViewportsAndTargetsSetThePixelRect) {
    Camera& camera = AddCamera({0, 0, 0}, {0, 0, 1});
    camera.viewport = {0.5f, 0, 0.5f, 0.5f};
    // The viewport is in fractions of the screen: 0.5 * 1280 = 640 and 0.5 * 720 = 360. Its middle
    // is therefore pixel (960, 180).
    EXPECT_EQ(camera.PixelRect(), (Rect{640, 0, 640, 360}));
    EXPECT_NEAR(camera.Aspect(), 16.f / 9, 1e-5f);
    // A pixel in the middle of the viewport looks straight ahead.
    EXPECT_NEAR(camera.ScreenPointToRay({960, 180}).direction.z, 1, 1e-5f);

    camera.viewport = {0, 0, 1, 1};
    camera.target = std::make_shared<RenderTexture>(64, 32);
    EXPECT_EQ(camera.PixelRect(), (Rect{0, 0, 64, 32}));
    Screen::Resize(100, 100);
    // With a target the shape comes from the texture, 64 / 32 = 2, and resizing the screen to a
    // square must not change it.
    EXPECT_NEAR(camera.Aspect(), 2, 1e-5f);
}

TEST_F(CameraTest, SeesOnlyBoxesInsideItsFrustum) {
    Camera& camera = AddCamera({0, 0, 0}, {0, 0, 1});
    camera.far_plane = 100;
    struct Case {
        Vec3 center;
        bool seen;
    };
    // A box counts as seen when just part of it is inside. The one centred at 100.4 lies past the
    // far plane at 100 but still reaches back across it, while the one at 150 does not.
    for (const Case& c :
         {Case{{0, 0, 10}, true}, Case{{0, 0, -10}, false}, Case{{0, 0, 150}, false}, Case{{40, 0, 10}, false},
          Case{{0, 0, 100.4f}, true}, Case{{10.6f, 0, 10}, true}, Case{{12, 0, 10}, false}}) {
        EXPECT_EQ(camera.Sees(Bounds::Around(c.center, {1, 1, 1})), c.seen)
            << c.center.x << ", " << c.center.y << ", " << c.center.z;
    }
}

TEST_F(CameraTest, AScaledParentDoesNotChangeTheView) {
    Object& parent = NewObject("Rig", {0, 0, 0});
    parent.SetLocalScale({2, 3, 4});
    Camera& camera = AddCamera({0, 0, 0}, {0, 0, 1});
    camera.object().SetParent(parent);
    // If the parent's scale of 2 and 3 got into the view, x and y would not stay at 1.
    const Vec4 moved = camera.View() * Vec4{1, 1, 10, 1};
    EXPECT_NEAR(moved.x, 1, 1e-4f);
    EXPECT_NEAR(moved.y, 1, 1e-4f);
}

}  // namespace
}  // namespace tests
