/*
 * Builds the boxes, models and cameras that the render tests share, and keeps an offscreen window
 * open around each test. The suite probes once for a context, then SetUp opens a window or skips,
 * and TearDown closes it. Draw runs a frame and reads it back; PixelAt and FindPixels turn its
 * bytes into colours and positions to compare.
 */
#include "tests/engine/render/render_fixture.h"

#include "engine/core/screen.h"
#include "engine/platform/window.h"

namespace tests {

namespace {

bool offscreen_available = false;

}  // namespace

std::shared_ptr<Mesh> BoxMesh(Vec3 size, Color color) {
    auto mesh = std::make_shared<Mesh>("Box");
    mesh->sub_meshes.resize(1);
    const Vec3 half = size * 0.5f;
    const Vec3 normals[] = {kRight, -kRight, kUp, -kUp, kForward, -kForward};
    for (const Vec3& normal : normals) {
        // The helper axis must not be parallel to the normal, or the cross product below would be
        // zero and the face would collapse.
        const Vec3 u = std::abs(normal.y) > 0.5f ? kRight : kUp;
        const Vec3 v = Cross(normal, u);
        const auto base = static_cast<std::uint32_t>(mesh->positions.size());
        const Vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const Vec2& corner : corners) {
            // Each component of the sum is 1 or -1, so scaling by half lands on a corner: for size
            // {2, 4, 6} the right face lies at x 1.
            mesh->positions.push_back((normal + u * corner.x + v * corner.y) * half);
            mesh->normals.push_back(normal);
            mesh->colors.push_back(color);
        }
        const Vec3 a = mesh->positions[base], b = mesh->positions[base + 1], c = mesh->positions[base + 2];
        auto& indices = mesh->sub_meshes[0];
        // The corners may run either way round depending on the face, so the cross product is
        // tested against the normal and two indices are swapped where it points inwards.
        if (Dot(Cross(b - a, c - a), normal) > 0) {
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        } else {
            indices.insert(indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
        }
    }
    mesh->RecalculateBounds();
    return mesh;
}

MeshRenderer& AddModel(Object& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.materials = {std::move(material)};
    return renderer;
}

Camera& AddCamera(Vec3 position, Vec3 look_at, const std::string& tag) {
    Object& object = NewObject("Camera", position);
    object.tag = tag;
    object.LookAt(look_at);
    return object.Add<Camera>();
}

void OffscreenTest::SetUpTestSuite() {
    // Probed before any test watches the log, as a missing context is a reason to skip, not a failure.
    offscreen_available = Window::Open({.width = kWidth, .height = kHeight, .vsync = false, .offscreen = true});
    Window::Close();
}

void OffscreenTest::SetUp() {
    // The skip returns from SetUp, so neither the window nor the screen size is touched.
    if (!offscreen_available) GTEST_SKIP() << "No GL ES 3.0 context can be had offscreen here";
    ASSERT_TRUE(Window::Open({.width = kWidth, .height = kHeight, .vsync = false, .offscreen = true}));
    Screen::Resize(kWidth, kHeight);
}

void OffscreenTest::TearDown() { Window::Close(); }

FrameImage OffscreenTest::Draw() {
    RunFrames(1);
    return Window::ReadFrame();
}

Color OffscreenTest::PixelAt(const FrameImage& image, int x, int y) {
    // Four bytes a pixel, row after row: at width 320, pixel (2, 1) starts at byte 1288. The
    // caller must keep x and y inside the image.
    const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 4;
    return {image.rgba[at] / 255.f, image.rgba[at + 1] / 255.f, image.rgba[at + 2] / 255.f, image.rgba[at + 3] / 255.f};
}

bool IsRed(Color c) { return c.r > 0.45f && c.g < 0.3f && c.b < 0.3f; }
// Green may reach 0.4 here, as kBlue itself has about 0.31 and would fail the 0.3 used for red.
bool IsBlue(Color c) { return c.b > 0.45f && c.r < 0.3f && c.g < 0.4f; }

Found FindPixels(const FrameImage& image, const std::function<bool(Color)>& wanted) {
    Found found;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 4;
            const Color c{image.rgba[at] / 255.f, image.rgba[at + 1] / 255.f, image.rgba[at + 2] / 255.f, 1};
            if (!wanted(c)) continue;
            ++found.count;
            // Half a pixel is added to give the pixel's middle, so a lone match at (10, 4) has its
            // centre at (10.5, 4.5).
            found.centre += Vec2{x + 0.5f, y + 0.5f};
        }
    }
    // With no match the centre stays at its default, so callers should check the count first.
    if (found.count) found.centre /= static_cast<float>(found.count);
    return found;
}

}  // namespace tests
