#include "content/kit/models/model.h"

#include <gtest/gtest.h>

#include "content/kit/palette/palette.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_fixture.h"

namespace kit {
namespace {

using namespace engine;

Model TwoBoxes(std::uint32_t seed) {
    Model m("Boxes", seed);
    m.Part("").Box({0.5f, 0.5f, 0.5f}).At({-1, 0.25f, 0}).Color(palette::kRed);
    m.Part("").Box({0.5f, 0.5f, 0.5f}).At({1, 0.25f, 0}).Color(palette::kBlue);
    return m;
}

TEST(ModelTest, MergedPiecesKeepTheirOwnColours) {
    const Model m = TwoBoxes(1);
    ASSERT_EQ(m.Built().size(), 1u);
    const Mesh& mesh = *m.Built()[0].mesh;
    ASSERT_EQ(mesh.colors.size(), mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const Color c = mesh.colors[i];
        if (mesh.positions[i].x < 0) {
            ASSERT_GT(c.r, c.b) << i;
        } else {
            ASSERT_GT(c.b, c.r) << i;
        }
    }
}

TEST(ModelTest, BuildsTheSameTwiceFromItsSeed) {
    const Model first = TwoBoxes(4), second = TwoBoxes(4), third = TwoBoxes(5);
    const Mesh &a = *first.Built()[0].mesh, &b = *second.Built()[0].mesh, &other = *third.Built()[0].mesh;
    EXPECT_TRUE(a.positions == b.positions);
    EXPECT_TRUE(a.colors == b.colors);
    EXPECT_FALSE(a.positions == other.positions);
}

TEST(ModelTest, BakesDarkerAtTheGroundAndWherePiecesMeet) {
    Model m("Stack");
    m.crook = 0;
    m.tilt = 0;
    m.flatness = 0;
    // Wide enough for the top face to have a vertex in its middle.
    m.Part("").Box({2.4f, 1, 2.4f}, 0).At({0, 0.5f, 0}).Color(palette::kWall);
    m.Part("Top").Box({0.8f, 0.8f, 0.8f}, 0).At({0, 1.4f, 0}).Color(palette::kWall);
    const Mesh& base = *m.Built()[0].mesh;
    auto brightness = [&](Vec3 at, Vec3 normal) {
        for (std::size_t i = 0; i < base.positions.size(); ++i) {
            if (Distance(base.positions[i], at) < 1e-4f && Dot(base.normals[i], normal) > 0.99f) {
                const Color c = base.colors[i];
                return c.r + c.g + c.b;
            }
        }
        ADD_FAILURE() << "no vertex there";
        return 0.f;
    };
    // The same side face, low and high.
    EXPECT_LT(brightness({1.2f, 0, 1.2f}, kRight), brightness({1.2f, 1, 1.2f}, kRight) - 0.1f);
    // The top face under the small box, against its far corner.
    EXPECT_LT(brightness({0, 1, 0}, kUp), brightness({1.2f, 1, 1.2f}, kUp) - 0.1f);
    // The shading leans cool: shade keeps more blue than red.
    const Color wall = palette::kWall, low = palette::Shade(wall, 0.5f);
    EXPECT_GT(low.b / wall.b, low.r / wall.r);
}

TEST(ModelTest, UnbakedPartsKeepTheirVertexColours) {
    Mesh coloured = Sphere(1, 6);
    coloured.colors.assign(coloured.positions.size(), Color::Hex(0x80ff80, 0.25f));
    Model m("Water");
    m.Part("").Add(coloured).Color(Color{}).Unbaked();
    for (const Color& c : m.Built()[0].mesh->colors) EXPECT_EQ(c, Color::Hex(0x80ff80, 0.25f));
}

class AddModelTest : public tests::EngineTest {};

TEST_F(AddModelTest, MakesNamedPartsAtTheirPivotsOnTheSharedMaterial) {
    Model m("Doll");
    m.crook = 0;
    m.tilt = 0;
    m.Part("Body").Pivot({0, 0.5f, 0}).Ball(0.3f).At({0, 0.5f, 0});
    m.Part("Body/Arm")
        .Pivot({0.3f, 0.6f, 0})
        .Capsule(0.05f, 0.3f)
        .At({0.3f, 0.3f, 0})
        .SolidCapsule({0.3f, 0.3f, 0}, 0.05f, 0.3f);
    m.Part("Body/Arm/Hand").Pivot({0.3f, 0.3f, 0});

    Object& root = NewObject("Doll", {10, 0, 0});
    AddModel(root, m);
    const Ref<Object> body = root.Find("Body"), arm = root.Find("Body/Arm"), hand = root.Find("Body/Arm/Hand");
    ASSERT_TRUE(body && arm && hand);
    EXPECT_EQ(body->LocalPosition(), Vec3(0, 0.5f, 0));
    EXPECT_LT(Distance(arm->LocalPosition(), Vec3(0.3f, 0.1f, 0)), 1e-6f);
    EXPECT_FALSE(hand->Get<MeshRenderer>());
    // The arm's mesh is drawn where the model put it, whatever its pivot.
    const Ref<MeshRenderer> renderer = arm->Get<MeshRenderer>();
    ASSERT_TRUE(renderer);
    const Bounds world = renderer->WorldBounds();
    EXPECT_NEAR(world.min.y, 0.3f, 0.02f);
    EXPECT_NEAR(world.Center().x, 10.3f, 0.02f);
    EXPECT_EQ(renderer->materials.at(0), LitMaterial());
    EXPECT_EQ(body->Get<MeshRenderer>()->materials.at(0), LitMaterial());
    // Its solid sits where the model put it too, relative to the arm's pivot.
    const Ref<CapsuleCollider> solid = arm->Get<CapsuleCollider>();
    ASSERT_TRUE(solid);
    EXPECT_LT(Distance(solid->center, Vec3(0, -0.15f, 0)), 1e-5f);
    EXPECT_FLOAT_EQ(solid->height, 0.3f);

    // A second copy shares the meshes rather than building them again.
    Object& copy = NewObject("Copy");
    AddModel(copy, m);
    EXPECT_EQ(copy.Find("Body/Arm")->Get<MeshRenderer>()->mesh, renderer->mesh);
}

}  // namespace
}  // namespace kit
