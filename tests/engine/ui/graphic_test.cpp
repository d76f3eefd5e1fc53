/*
 * Checks the meshes that UI graphics hand to the renderer: their shape, colour, clipping, batching
 * and reuse between frames. Two hooks bracket the Present phase and copy what was queued between
 * them into file-level variables, which the tests read after RunFrames. A test therefore changes a
 * component, runs a frame, and compares the captured meshes with numbers worked out from the
 * boxes. Later tests also count fill callbacks and compare mesh pointers, to tell rebuilt geometry
 * from geometry that was kept.
 */
#include "engine/ui/graphic.h"

#include "engine/core/application.h"
#include "engine/render/ui_batch_queue.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/overlay.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace tests {
namespace {

// What the UI handed the renderer in the last frame.
std::vector<UiMesh> drawn;
std::vector<std::shared_ptr<const UiMesh>> handed_over;  // the same, as handed over
std::vector<UiBatchQueue::World> drawn_in_world;
// Length of the screen queue when Present began; entries below this index are not part of the
// capture.
std::size_t drawn_before = 0;

void Start() { drawn_before = UiBatchQueue::Current().screen.size(); }
void Capture() {
    const auto& screen = UiBatchQueue::Current().screen;
    drawn.clear();
    // Keeps the shared pointers themselves, so a test can ask whether a mesh is the same object as
    // before, which the copies in drawn cannot tell.
    handed_over.assign(screen.begin() + static_cast<std::ptrdiff_t>(drawn_before), screen.end());
    for (std::size_t i = drawn_before; i < screen.size(); ++i) drawn.push_back(*screen[i]);
    // Unlike the screen list, this one is copied whole, without a starting index.
    drawn_in_world = UiBatchQueue::Current().world;
}

// The orders -1000 and 1000 put one hook ahead of the UI's own work in the phase and the other
// behind it. Both are file-level objects, so they serve all tests here.
const PhaseHook kStart{Phase::Present, &Start, -1000};
const PhaseHook kCapture{Phase::Present, &Capture, 1000};

class GraphicTest : public UiTest {
protected:
    // The captured meshes outlive a test, so they are cleared here; otherwise a test could read
    // what the previous one drew.
    GraphicTest() : canvas(MakeCanvas()) { drawn.clear(); }

    static std::shared_ptr<Texture> MakeTexture(int width, int height) {
        return std::make_shared<Texture>(width, height);
    }

    static Rect BoundsOf(const UiMesh& mesh) {
        // The corners start inverted and far out, so the first vertex replaces both. A mesh
        // without vertices would leave them inverted, so callers check that something was drawn.
        Vec2 low(1e9f), high(-1e9f);
        for (const UiVertex& vertex : mesh.vertices) {
            low = glm::min(low, Vec2(vertex.position));
            high = glm::max(high, Vec2(vertex.position));
        }
        return Rect::FromCorners(low, high);
    }

    Object& canvas;
};

TEST_F(GraphicTest, AnImageIsAQuadInItsColourFadedByItsGroups) {
    Object& group = Box(canvas, "Group", {0, 0, 1280, 720});
    group.Add<CanvasGroup>().SetAlpha(0.5f);
    Object& box = Box(group, "Box", {100, 200, 300, 100});
    Image& image = box.Add<Image>();
    image.SetColor({1, 0.5f, 0.25f, 0.8f});
    RunFrames();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].vertices.size(), 4u);
    EXPECT_EQ(drawn[0].indices.size(), 6u);
    // Plain colour comes from the text's solid texel.
    EXPECT_EQ(drawn[0].texture, Font::Default()->SolidPage());
    EXPECT_EQ(drawn[0].vertices[2].uv, Font::Default()->SolidUv());
    ExpectRectNear(BoundsOf(drawn[0]), {100, 200, 300, 100});
    EXPECT_FLOAT_EQ(drawn[0].vertices[0].color.g, 0.5f);
    // Alpha is the image's own times the group's: 0.8 * 0.5 = 0.4. The other channels are left
    // alone by the group.
    EXPECT_FLOAT_EQ(drawn[0].vertices[0].color.a, 0.4f);

    // Drawn again every frame from what was built, until something changes.
    RunFrames();
    ASSERT_EQ(drawn.size(), 1u);
    // A fully faded group hands over no mesh at all, rather than an invisible one.
    group.Get<CanvasGroup>()->SetAlpha(0);
    RunFrames();
    EXPECT_TRUE(drawn.empty());

    // So plain shapes and text share one draw.
    Box(canvas, "Label", {0, 0, 300, 50}).Add<Text>().SetText("Hello");
    Box(canvas, "Bar", {0, 60, 300, 10}).Add<Image>();
    RunFrames();
    // The group is still at alpha 0, so the single mesh holds the label and the bar without the
    // first box.
    EXPECT_EQ(drawn.size(), 1u);
}

TEST_F(GraphicTest, SlicedImagesKeepTheirBordersAndFilledOnesShowTheirAmount) {
    Object& box = Box(canvas, "Box", {100, 100, 200, 100});
    Image& image = box.Add<Image>();
    image.SetSprite(Sprite::Whole(MakeTexture(64, 64), {16, 16, 16, 16})).SetType(ImageType::Sliced);
    RunFrames();
    ASSERT_EQ(drawn.size(), 1u);
    // The borders cut the image into 3 x 3 cells of two triangles each.
    EXPECT_EQ(drawn[0].indices.size(), 9u * 6);
    float corner_right = 0;
    for (const UiVertex& vertex : drawn[0].vertices) {
        // The left border ends at 16 of 64 texels, which is u = 0.25. That fraction is exact in
        // binary, so comparing floats with == works here.
        if (vertex.uv.x == 0.25f) corner_right = vertex.position.x;
    }
    EXPECT_FLOAT_EQ(corner_right, 116);  // the left border keeps its 16 pixels
    image.SetFillCenter(false);
    RunFrames();
    EXPECT_EQ(drawn[0].indices.size(), 8u * 6);

    // A quarter of 200 is 50, and from_end measures it from the right edge: x = 300 - 50 = 250.
    image.SetType(ImageType::Filled).SetFill({.method = FillMethod::Horizontal, .amount = 0.25f, .from_end = true});
    RunFrames();
    ExpectRectNear(BoundsOf(drawn[0]), {250, 100, 50, 100});

    // A quarter turn from the top, clockwise: the top-right quarter.
    image.SetFill({.method = FillMethod::Radial, .amount = 0.25f});
    RunFrames();
    ExpectRectNear(BoundsOf(drawn[0]), {200, 150, 100, 50});
    // The sweep still starts at the top, but turns the other way and so covers the top-left
    // quarter.
    image.SetFill({.method = FillMethod::Radial, .amount = 0.25f, .clockwise = false});
    RunFrames();
    ExpectRectNear(BoundsOf(drawn[0]), {100, 150, 100, 50});
    // An amount of zero leaves no geometry, so no mesh is handed over.
    image.SetFillAmount(0);
    RunFrames();
    EXPECT_TRUE(drawn.empty());
}

// A picture with rounded corners fills the rounded shape, facing the viewer, and shows each point of the texture where
// the square picture would.
TEST_F(GraphicTest, ARawImageWithRoundedCornersIsCutFromItsPicture) {
    Object& box = Box(canvas, "Picture", {100, 100, 200, 100});
    RawImage& picture = box.Add<RawImage>();
    picture.SetTexture(MakeTexture(64, 64));
    RunFrames();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].vertices.size(), 4u);

    constexpr float kRadius = 20;
    picture.SetCornerRadius(kRadius);
    RunFrames();
    ASSERT_EQ(drawn.size(), 1u);
    const UiMesh& mesh = drawn[0];
    ExpectRectNear(BoundsOf(mesh), {100, 100, 200, 100});
    for (const UiVertex& vertex : mesh.vertices) {
        const Vec2 at(vertex.position);
        // The texture coordinate must be the point's share of the whole box, so cutting the
        // corners neither stretches nor shifts the picture.
        EXPECT_NEAR(vertex.uv.x, (at.x - 100) / 200, 1e-5f);
        EXPECT_NEAR(vertex.uv.y, (at.y - 100) / 100, 1e-5f);
        // Within the rounded shape: no nearer a corner than the arc.
        const Vec2 inner = glm::clamp(at, Vec2{120, 120}, Vec2{280, 180});
        // Clamping to the box inset by the radius gives the nearest point of the inner rectangle.
        // The uncut corner (100, 100) clamps to (120, 120), about 28.3 away, and would fail
        // against 20.
        EXPECT_LE(glm::length(at - inner), kRadius + 1e-3f);
    }
    float area = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec2 a(mesh.vertices[mesh.indices[i]].position), b(mesh.vertices[mesh.indices[i + 1]].position),
            c(mesh.vertices[mesh.indices[i + 2]].position);
        // The cross product of two edges is twice the triangle's signed area. A negative value
        // would mean that the triangle is wound the other way; zero is let through for degenerate
        // ones.
        const float twice = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        EXPECT_GE(twice, 0);
        area += twice / 2;
    }
    // Each rounded corner loses r * r * (1 - pi / 4), so four lose about 343 of the 20000. The
    // tolerance of 20 allows for arcs made of straight pieces, yet is far too small to pass an
    // uncut rectangle, or large gaps and overlaps.
    EXPECT_NEAR(area, 200 * 100 - (4 - kPi) * kRadius * kRadius, 20);
}

TEST_F(GraphicTest, SiblingOrderIsDrawOrderAndMasksClip) {
    const auto red = MakeTexture(4, 4);
    const auto blue = MakeTexture(4, 4);
    Object& outer = Box(canvas, "Outer", {100, 100, 400, 400});
    outer.Add<Mask>().show_graphic = false;
    outer.Add<Image>();
    Object& inner = Box(outer, "Inner", {200, 200, 400, 400});
    inner.Add<Mask>();
    inner.Add<Image>().SetTexture(red);
    Box(inner, "Deep", {0, 0, 50, 50}).Add<Image>().SetTexture(blue);
    Box(canvas, "Last", {0, 0, 10, 10}).Add<Image>().SetTexture(red);
    RunFrames();

    ASSERT_EQ(drawn.size(), 3u);  // the outer mask's own image is hidden
    EXPECT_EQ(drawn[0].texture, red);
    // A mask does not clip its own image, only what is below it, so the inner image carries the
    // outer mask's rectangle alone.
    ExpectRectNear(*drawn[0].clip, {100, 100, 400, 400});
    EXPECT_EQ(drawn[1].texture, blue);
    // Positions are relative to the parent: inner starts at 100 + 200 = 300 and reaches 700, while
    // outer ends at 500. The overlap is 300 to 500 on both axes.
    ExpectRectNear(*drawn[1].clip, {300, 300, 200, 200});  // both masks at once
    // This image shares its texture with the first mesh, but joining them would draw it before the
    // blue one and under a clip it does not have.
    EXPECT_EQ(drawn[2].texture, red);
    EXPECT_FALSE(drawn[2].clip);
}

TEST_F(GraphicTest, ShadowAndOutlineCopyTheGeometryUnderneath) {
    Object& box = Box(canvas, "Box", {100, 100, 50, 50});
    box.Add<Image>();
    Shadow& shadow = box.Add<Shadow>();
    shadow.distance = {4, -4};
    RunFrames();
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_EQ(drawn[0].vertices.size(), 8u);
    // The shadow's copy comes first in the mesh so that it is painted beneath: 100 + 4 and 100 -
    // 4. The original quad follows from vertex 4.
    EXPECT_EQ(drawn[0].vertices[0].position, Vec3(104, 96, 0));
    EXPECT_EQ(drawn[0].vertices[0].color, shadow.effect_color);
    EXPECT_EQ(drawn[0].vertices[4].position, Vec3(100, 100, 0));
    box.Add<Outline>();
    RunFrames();
    // The outline works on what the shadow left, 8 vertices, and keeps them along with four
    // shifted copies: 8 * 5 = 40.
    EXPECT_EQ(drawn[0].vertices.size(), 4u * 2 * 5);
}

TEST_F(GraphicTest, TextDrawsFromItsAtlasAndCustomGraphicsDrawWhatTheyAreGiven) {
    Object& label = Box(canvas, "Label", {100, 100, 400, 100});
    Text& text = label.Add<Text>().SetText("Hi 🐶");
    text.SetColor(Color::Hex(0x336699));
    Object& shape = Box(canvas, "Shape", {600, 100, 100, 100});
    CustomGraphic& custom = shape.Add<CustomGraphic>();
    // The triangle uses three corners of the rectangle, including two opposite ones, so its bounds
    // still equal the whole box.
    custom.fill = [](UiGeometry& out, const Rect& rect) {
        const auto a = out.AddVertex(rect.Min(), {}, {});
        const auto b = out.AddVertex({rect.Max().x, rect.y}, {}, {});
        const auto c = out.AddVertex(rect.Max(), {}, {});
        out.AddTriangle(a, b, c);
    };
    RunFrames();
    ASSERT_EQ(drawn.size(), 3u);  // letters, the emoji, the triangle
    EXPECT_EQ(drawn[0].texture->Format(), TextureFormat::Alpha8);
    // Two letters at four vertices each; the space adds none, and the emoji is in the next mesh
    // because its atlas has another format.
    EXPECT_EQ(drawn[0].vertices.size(), 8u);
    EXPECT_EQ(drawn[0].vertices[0].color, Color::Hex(0x336699));
    EXPECT_EQ(drawn[1].texture->Format(), TextureFormat::Rgba8);
    EXPECT_EQ(drawn[1].vertices[0].color, Color{});  // emoji keep their own colours
    EXPECT_EQ(drawn[2].indices.size(), 3u);
    ExpectRectNear(BoundsOf(drawn[2]), {600, 100, 100, 100});
    // Upper left: the first line's top sits at the top of the box.
    EXPECT_LE(BoundsOf(drawn[0]).Max().y, 200.01f);
}

TEST_F(GraphicTest, NativeSizeAndPreservedAspectFollowTheSprite) {
    Object& box = Box(canvas, "Box", {100, 100, 10, 10});
    Image& image = box.Add<Image>();
    image.SetSprite({.texture = MakeTexture(64, 32), .region = {0, 0, 32, 32}, .pixels_per_unit = 2});
    // The size comes from the sprite's region, not from its texture: 32 pixels at 2 per unit make
    // 16 units.
    image.SetNativeSize();
    ExpectRectNear(RectOf(box).ScreenRect(), {100, 100, 16, 16});

    // SetTexture swaps the sprite for the whole 64 x 32 picture. At 2:1, the 200 x 200 box has
    // room for 200 x 100, centred with 50 left above and below.
    image.SetTexture(MakeTexture(64, 32)).SetPreserveAspect(true);
    RectOf(box).SetSizeDelta({200, 200});
    RunFrames();
    ASSERT_EQ(drawn.size(), 1u);
    ExpectRectNear(BoundsOf(drawn[0]), {100, 150, 200, 100});
    // The earlier region ended halfway across the texture, so a u of 1 shows that it is no longer
    // in use.
    EXPECT_EQ(drawn[0].vertices[2].uv, Vec2(1, 1));
}

TEST_F(GraphicTest, AWorldCanvasIsPlacedByItsObjectInCanvasUnits) {
    Object& world = NewObject("Sign", {1, 2, 3});
    world.Add<Canvas>().SetWorld({.scale = 0.01f});
    RectOf(world).SetSizeDelta({200, 100});
    world.layer = Layer("Signs");
    Box(world, "Board", {0, 0, 50, 20}).Add<Image>();
    RunFrames();
    const auto& queue = drawn_in_world;
    ASSERT_FALSE(queue.empty());
    // The world list is captured without a starting index, so the newest entry is the one to look
    // at.
    const UiBatchQueue::World& last = queue.back();
    EXPECT_EQ(last.layer, Layer("Signs"));
    // The pivot in the middle: the board's corner sits at (-100, -50) in canvas units.
    EXPECT_EQ(last.mesh->vertices[0].position, Vec3(-100, -50, 0));
    // At a scale of 0.01, 100 canvas units are one world unit, which takes x from 1 to 2.
    EXPECT_EQ(TransformPoint(last.placement, {100, 0, 0}), Vec3(2, 2, 3));
}

TEST_F(GraphicTest, APaintChangeDrawsOnlyWhatChanged) {
    int fills[2] = {0, 0};
    CustomGraphic* shapes[2];
    for (int i = 0; i < 2; ++i) {
        shapes[i] = &Box(canvas, "Shape", {100.f + 200 * i, 100, 100, 100}).Add<CustomGraphic>();
        // The index is captured by value because the loop variable is gone by the time a frame
        // calls this; the counters are captured by reference and outlive the frames.
        shapes[i]->fill = [&fills, i](UiGeometry& out, const Rect& rect) {
            ++fills[i];
            out.AddQuad(rect, {0, 0, 1, 1}, {});
        };
    }
    RunFrames();
    EXPECT_EQ(fills[0], 1);
    EXPECT_EQ(fills[1], 1);

    shapes[1]->SetColor(Color::Hex(0x80c040));
    // Three frames, but one more fill: the new colour is painted once and then reused.
    RunFrames(3);
    EXPECT_EQ(fills[0], 1);
    EXPECT_EQ(fills[1], 2);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].vertices.size(), 8u);  // both still drawn
    // The first shape holds vertices 0 to 3, so the recoloured one starts at 4.
    EXPECT_EQ(drawn[0].vertices[4].color, Color::Hex(0x80c040));

    // A move, a resize or an effect draws that shape again; a change elsewhere in the hierarchy draws nothing again.
    const Vec3 corner = drawn[0].vertices[0].position;
    RectOf(shapes[0]->object()).SetAnchoredPosition(RectOf(shapes[0]->object()).AnchoredPosition() + Vec2(50, 0));
    RunFrames();
    EXPECT_EQ(fills[0], 2);
    EXPECT_EQ(fills[1], 2);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].vertices[0].position, corner + Vec3(50, 0, 0));

    // The newcomer has no graphic: it changes the hierarchy but adds no vertices, so both counters
    // must stand still.
    Box(canvas, "Newcomer", {500, 100, 50, 50});
    RunFrames();
    EXPECT_EQ(fills[0], 2);
    EXPECT_EQ(fills[1], 2);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].vertices.size(), 8u);

    RectOf(shapes[1]->object()).SetSizeDelta({120, 100});
    RunFrames();
    EXPECT_EQ(fills[0], 2);
    EXPECT_EQ(fills[1], 3);

    shapes[0]->object().Add<Shadow>();
    RunFrames();
    EXPECT_EQ(fills[0], 3);
    EXPECT_EQ(fills[1], 3);
    // Four for the shadow, four for the first shape and four for the second.
    EXPECT_EQ(drawn[0].vertices.size(), 12u);  // the shadow's copy under the first shape
}

// A mesh whose parts were not drawn again is handed over as it was; those around it are made anew.
TEST_F(GraphicTest, AMeshOfUnchangedPartsIsHandedOverAgain) {
    const auto red = MakeTexture(4, 4);
    const auto blue = MakeTexture(4, 4);
    // Alternating textures keep the three images in three meshes, since the first and last cannot
    // be joined across the middle one.
    Image& first = Box(canvas, "First", {0, 0, 10, 10}).Add<Image>();
    first.SetTexture(red);
    Image& middle = Box(canvas, "Middle", {20, 0, 10, 10}).Add<Image>();
    middle.SetTexture(blue);
    Box(canvas, "Last", {40, 0, 10, 10}).Add<Image>().SetTexture(red);
    RunFrames();
    ASSERT_EQ(handed_over.size(), 3u);
    // Copying the shared pointers keeps the old meshes alive, so a new mesh cannot turn up at an
    // old address and pass for the same one.
    const auto before = handed_over;

    middle.SetColor(Color::Hex(0x80c040));
    RunFrames();
    ASSERT_EQ(handed_over.size(), 3u);
    EXPECT_EQ(handed_over[0], before[0]);
    EXPECT_NE(handed_over[1], before[1]);
    EXPECT_EQ(handed_over[1]->vertices[0].color, Color::Hex(0x80c040));
    EXPECT_EQ(handed_over[2], before[2]);

    // Without the first, the meshes shift: each is made of other parts than the one in its place before.
    first.object().SetActive(false);
    RunFrames();
    ASSERT_EQ(handed_over.size(), 2u);
    EXPECT_EQ(handed_over[0]->texture, blue);
    EXPECT_EQ(handed_over[1]->texture, red);
    // First and Last share a texture, so the position is what shows that this mesh is Last's, at x
    // = 40, and not First's kept one.
    EXPECT_FLOAT_EQ(BoundsOf(*handed_over[1]).x, 40);
    first.object().SetActive(true);
    RunFrames();
    ASSERT_EQ(handed_over.size(), 3u);
    EXPECT_FLOAT_EQ(BoundsOf(*handed_over[0]).x, 0);
    EXPECT_EQ(drawn[1].vertices[0].color, Color::Hex(0x80c040));
}

// Reads its shape's place mid-frame, which lays the canvas out, then moves it on.
class Mover : public Component {
public:
    Ref<CustomGraphic> shape;
    // Screen x as it stood in the latest update, before that frame's move.
    float seen_x = 0;

private:
    void OnUpdate() override {
        // From the second frame on this repeats the same colour, so the move below is what calls
        // for a new fill.
        shape->SetColor(Color::Hex(0x80c040));
        seen_x = shape->object().Get<RectTransform>()->ScreenRect().x;
    }
    void OnLateUpdate() override {
        RectTransform& rect = *shape->object().Get<RectTransform>();
        // Moving after the read above makes that layout stale, so the canvas has to be laid out
        // again before it is drawn.
        rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(10, 0));
    }
};

TEST_F(GraphicTest, ACanvasLaidOutTwiceInAFrameIsDrawnOnceAsItEndsUp) {
    int fills = 0;
    CustomGraphic& shape = Box(canvas, "Shape", {100, 100, 100, 100}).Add<CustomGraphic>();
    shape.fill = [&fills](UiGeometry& out, const Rect& rect) {
        ++fills;
        out.AddQuad(rect, {0, 0, 1, 1}, {});
    };
    RunFrames();
    ASSERT_EQ(fills, 1);
    Mover& mover = NewObject("Mover").Add<Mover>();
    mover.shape = &shape;
    RunFrames(3);
    // One fill from the first frame and one for each of the three that follow; filling at both
    // layouts of a frame would give more.
    EXPECT_EQ(fills, 4);
    // The reads are 100, 110 and 120, each ahead of its frame's move, and the last move leaves the
    // shape at 130.
    EXPECT_FLOAT_EQ(mover.seen_x, 120);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_FLOAT_EQ(BoundsOf(drawn[0]).x, 130);
    EXPECT_EQ(drawn[0].vertices[0].color, Color::Hex(0x80c040));
}

// Adds its box and label anew in each late update, so disabling the component is enough to make
// them vanish from the next frame.
class Overlays : public Component {
    void OnLateUpdate() override {
        Overlay::Box({10, 10, 100, 20}, Color::Hex(0x202020));
        Overlay::Label({10, 10, 300, 30}, "fps 60");
    }
};

TEST_F(GraphicTest, OverlaysAreDrawnLastAndOnlyInTheFrameTheyWereAdded) {
    Box(canvas, "Box", {0, 0, 50, 50}).Add<Image>();
    Screen::Resize(1280, 720);
    Overlays& overlays = NewObject("Overlays").Add<Overlays>();
    RunFrames();
    ASSERT_EQ(drawn.size(), 2u);  // the canvas, then the box and the label in one
    EXPECT_FALSE(drawn[0].clip);
    // Overlays are clipped to the whole screen while the canvas mesh has no clip, so the two stay
    // apart although both use the solid page.
    ExpectRectNear(*drawn[1].clip, {0, 0, 1280, 720});
    EXPECT_EQ(drawn[1].texture, Font::Default()->SolidPage());
    ASSERT_EQ(drawn[1].vertices.size(), 4u + 4 * 5);  // "fps60": the space draws nothing
    EXPECT_EQ(drawn[1].vertices[0].position, Vec3(10, 10, 0));
    overlays.SetEnabled(false);
    RunFrames();
    EXPECT_EQ(drawn.size(), 1u);
    EXPECT_GT(Overlay::Measure("fps 60").x, Overlay::Measure("fps").x);
}

}  // namespace
}  // namespace tests
