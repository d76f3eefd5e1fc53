#include "engine/render/ui_batch.h"
#include "tests/engine/render/render_fixture.h"

namespace tests {
namespace {

TEST_F(RendererTest, AlphaOnlyTexturesTintTheVertexColour) {
    Camera& camera = AddCamera({0, 0, -8}, {0, 0, 0});
    camera.clear = CameraClear::Color;
    camera.background = Color::Hex(0x000000);
    // A glyph-like mask: opaque on the left half, clear on the right, point-filtered.
    auto mask = std::make_shared<Texture>(2, 1, TextureFormat::Alpha8, TextureFilter::Point);
    mask->SetPixel(0, 0, Color{1, 1, 1, 1});
    mask->SetPixel(1, 0, Color{1, 1, 1, 0});
    UiMesh mesh;
    mesh.texture = mask;
    const Color pink = Color::Hex(0xff40a0);
    mesh.vertices = {{{0, 0, 0}, {0, 0}, pink},
                     {{0, kHeight, 0}, {0, 1}, pink},
                     {{kWidth, kHeight, 0}, {1, 1}, pink},
                     {{kWidth, 0, 0}, {1, 0}, pink}};
    mesh.indices = {0, 1, 2, 0, 2, 3};
    UiDrawList::AddScreen(mesh);
    const FrameImage image = Draw();
    EXPECT_EQ(PixelAt(image, kWidth / 4, kHeight / 2), pink);
    EXPECT_EQ(PixelAt(image, kWidth * 3 / 4, kHeight / 2), Color::Hex(0x000000));
}

TEST_F(RendererTest, AlphaTestDiscardsAndDoubleSidedShowsBothFaces) {
    AddFacingCamera();
    auto quad = std::make_shared<Mesh>("Quad");
    // Wound to face +z, away from the camera.
    quad->positions = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    quad->colors.assign(4, kRed);
    quad->sub_meshes = {{0, 1, 2, 0, 2, 3}};
    quad->RecalculateBounds();
    auto material = std::make_shared<Material>("Leaf", Shading::Unlit);
    MeshRenderer& renderer = AddModel(NewObject("Leaf"), quad, material);
    EXPECT_EQ(FindPixels(Draw(), IsRed).count, 0);
    material->double_sided = true;
    EXPECT_GT(FindPixels(Draw(), IsRed).count, 1000);

    renderer.InstanceMaterial().queue = RenderQueue::AlphaTest;
    renderer.InstanceMaterial().SetMainColor(Color{1, 1, 1, 0.4f});
    EXPECT_EQ(FindPixels(Draw(), IsRed).count, 0);
    renderer.InstanceMaterial().SetFloat("alpha_cutoff", 0.3f);
    EXPECT_GT(FindPixels(Draw(), IsRed).count, 1000);
}

TEST_F(RendererTest, EditedMeshesAndTexturesAreUploadedAgain) {
    Camera& camera = AddFacingCamera();
    Poster poster;
    AddModel(NewObject("Poster"), poster.quad, poster.material);
    const Vec3 left = camera.WorldToScreenPoint({-0.5f, 0, 0});
    const Vec3 right = camera.WorldToScreenPoint({0.5f, 0, 0});
    FrameImage image = Draw();
    EXPECT_TRUE(IsRed(PixelAtPoint(image, left)));
    EXPECT_TRUE(IsBlue(PixelAtPoint(image, right)));

    poster.texture->SetPixel(1, 0, Color::Hex(0xff0000));
    poster.texture->MarkChanged();
    EXPECT_TRUE(IsRed(PixelAtPoint(Draw(), right)));

    // New UVs and colours: the whole quad takes the left texel, tinted green.
    poster.quad->uvs.assign(4, Vec2{0.25f, 0.5f});
    poster.quad->colors.assign(4, Color::Hex(0x00ff00));
    poster.quad->MarkChanged();
    image = Draw();
    EXPECT_EQ(PixelAtPoint(image, right), Color::Hex(0x000000));  // red times green
    poster.texture->SetPixel(0, 0, Color::Hex(0xffffff));
    poster.texture->MarkChanged();
    EXPECT_EQ(PixelAtPoint(Draw(), right), Color::Hex(0x00ff00));
}

// An offset moves the texture over the mesh: half the width shows the right texel on the left half.
TEST_F(RendererTest, ATextureOffsetShowsAnotherCellOfTheTexture) {
    Camera& camera = AddFacingCamera();
    Poster poster;
    MeshRenderer& renderer = AddModel(NewObject("Poster"), poster.quad, poster.material);
    const Vec3 left = camera.WorldToScreenPoint({-0.5f, 0, 0});
    EXPECT_TRUE(IsRed(PixelAtPoint(Draw(), left)));
    renderer.InstanceMaterial().SetFloat("texture_offset_x", 0.5f);
    EXPECT_TRUE(IsBlue(PixelAtPoint(Draw(), left)));
}

// A scene that draws for a few frames without them lets their GL side go; drawn again, they are uploaded anew.
TEST_F(RendererTest, MeshesAndTexturesThatAnotherSceneDrewComeBackWhole) {
    Poster poster;
    ShowPoster(poster);
    DrawAnotherSceneAWhile();
    ShowPoster(poster);
}

// A painted texture is painted when first drawn and not held once uploaded: once its GL side has gone, it is painted
// anew, whole.
TEST_F(RendererTest, PaintedTexturesArePaintedAgainWhenTheGlNeedsThemAgain) {
    int painted = 0;
    Poster poster;
    poster.texture = Texture::Painted(
        2, 1,
        [&painted](Texture& texture) {
            ++painted;
            texture.SetPixel(0, 0, Color::Hex(0xff0000));
            texture.SetPixel(1, 0, Color::Hex(0x0000ff));
        },
        TextureFormat::Rgba8, TextureFilter::Point);
    poster.material->SetTexture("texture", poster.texture);
    EXPECT_EQ(painted, 0);
    ShowPoster(poster);
    Draw();
    EXPECT_EQ(painted, 1);
    DrawAnotherSceneAWhile();
    ShowPoster(poster);
    EXPECT_EQ(painted, 2);
}

}  // namespace
}  // namespace tests
