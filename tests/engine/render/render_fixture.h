#pragma once

#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "tests/support/engine_fixture.h"

namespace tests {

// A box of one colour with outward normals and clockwise front faces.
std::shared_ptr<Mesh> BoxMesh(Vec3 size, Color color = {});

// An object with a renderer of that mesh and material.
MeshRenderer& AddModel(Object& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

Camera& AddCamera(Vec3 position, Vec3 look_at, const std::string& tag = "MainCamera");

// The engine with an offscreen GL context at a small size; skipped where none can be had.
class OffscreenTest : public EngineTest {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;

    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Runs a frame and reads it back.
    FrameImage Draw();
    static Color PixelAt(const FrameImage& image, int x, int y);
};

inline constexpr Color kRed = Color::Hex(0xe0302a);
inline constexpr Color kBlue = Color::Hex(0x2a50e0);

bool IsRed(Color c);
bool IsBlue(Color c);

struct Found {
    int count = 0;
    Vec2 centre;
};

// How many pixels of the frame are wanted, and where their centre lies.
Found FindPixels(const FrameImage& image, const std::function<bool(Color)>& wanted);

// A unit quad facing a camera at z -3, with a 2x1 point-filtered texture: red on the left, blue on the right.
struct Poster {
    std::shared_ptr<Texture> texture = std::make_shared<Texture>(2, 1, TextureFormat::Rgba8, TextureFilter::Point);
    std::shared_ptr<Material> material = std::make_shared<Material>("Poster", Shading::Unlit);
    std::shared_ptr<Mesh> quad = std::make_shared<Mesh>("Quad");

    Poster() {
        texture->SetPixel(0, 0, Color::Hex(0xff0000));
        texture->SetPixel(1, 0, Color::Hex(0x0000ff));
        material->SetTexture("texture", texture);
        quad->positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
        quad->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        quad->sub_meshes = {{0, 1, 2, 0, 2, 3}};
        quad->RecalculateBounds();
    }
};

class RendererTest : public OffscreenTest {
protected:
    std::shared_ptr<Material> lit = std::make_shared<Material>("Lit");

    static Color PixelAtPoint(const FrameImage& image, Vec3 point) {
        return PixelAt(image, static_cast<int>(point.x), static_cast<int>(point.y));
    }
    // At z -3 looking at the origin, over black.
    Camera& AddFacingCamera() {
        Camera& camera = AddCamera({0, 0, -3}, {0, 0, 0});
        camera.clear = CameraClear::Color;
        camera.background = Color::Hex(0x000000);
        return camera;
    }

    // The poster before a facing camera, red on its left half and blue on its right.
    void ShowPoster(const Poster& poster) {
        Camera& camera = AddFacingCamera();
        AddModel(NewObject("Poster"), poster.quad, poster.material);
        const FrameImage image = Draw();
        EXPECT_TRUE(IsRed(PixelAtPoint(image, camera.WorldToScreenPoint({-0.5f, 0, 0}))));
        EXPECT_TRUE(IsBlue(PixelAtPoint(image, camera.WorldToScreenPoint({0.5f, 0, 0}))));
    }
    // Another scene, drawn long enough for the GL side of what it does not draw to go; then a new one.
    void DrawAnotherSceneAWhile() {
        Relaunch();
        Screen::Resize(kWidth, kHeight);
        AddCamera({0, 0, -3}, {0, 0, 0});
        for (int frame = 0; frame < 5; ++frame) Draw();
        Relaunch();
        Screen::Resize(kWidth, kHeight);
    }

    MeshRenderer& AddBox(const char* name, Vec3 position, Vec3 size, Color color) {
        return AddModel(NewObject(name, position), BoxMesh(size, color), lit);
    }
    // Two boxes, red on the world's right, blue on its left, seen from behind the origin.
    void AsymmetricScene() {
        AddBox("Red", {2, 0, 0}, kOne, kRed);
        AddBox("Blue", {-2, 0, 0}, kOne, kBlue);
    }
};

}  // namespace tests
