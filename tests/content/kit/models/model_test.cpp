/*
 * Checks the meshes that a Model makes from its described parts: repeatable from a seed, coloured
 * piece by piece, darker near the ground and where pieces meet, and open to being cut to boxes or
 * losing covered faces. Most tests describe a model, read it through Built and look at single
 * vertices or triangles, some against a second model made without the feature in question. Where
 * exact coordinates matter, crook and tilt are set to zero first. The last test places a model in
 * a scene with AddModel and checks pivots, materials, colliders and shared meshes.
 */
#include "content/kit/models/model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/kit/palette/palette.h"
#include "engine/physics/collider.h"
#include "engine/platform/workers.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_fixture.h"

namespace kit {
namespace {

using namespace engine;

// Both pieces go to the part with the empty path and so merge into one mesh. The red box spans x
// from about -1.25 to -0.75 and the blue one from 0.75 to 1.25, so the sign of x tells them apart.
// Crook and tilt are left as they are, which gives the seed something to vary.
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
        // The channels are compared with each other and not with the palette's values, because the
        // baked shading changes the colours.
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
    // Another seed has to change the shape; if the seed were ignored, the equalities above would
    // hold for no good reason.
    EXPECT_FALSE(a.positions == other.positions);
}

TEST(ModelTest, BuiltAheadOnTheWorkersItIsTheSameAsBuiltHereAndBuiltOnce) {
    const Model here = TwoBoxes(5);
    std::vector<Model> ahead;
    // Several models give the workers more than one build to run at a time.
    for (int i = 0; i < 8; ++i) ahead.push_back(TwoBoxes(5));
    for (const Model& model : ahead) {
        model.BuildAhead();
        model.BuildAhead();
    }
    for (const Model& model : ahead) {
        // Asked for while a worker may be building it: the one mesh, whichever thread made it.
        const std::shared_ptr<const Mesh> mesh = model.Built()[0].mesh;
        // With the workers idle no build is still to come, so the same pointer afterwards shows
        // that a late one did not replace the mesh already handed out.
        engine::Workers::WaitIdle();
        EXPECT_EQ(model.Built()[0].mesh, mesh);
        EXPECT_TRUE(mesh->positions == here.Built()[0].mesh->positions);
        EXPECT_TRUE(mesh->colors == here.Built()[0].mesh->colors);
    }
}

TEST(ModelTest, BakesDarkerAtTheGroundAndWherePiecesMeet) {
    Model m("Stack");
    // With these at zero the vertices stay at the coordinates written below, which the lookup
    // needs to match within 1e-4.
    m.crook = 0;
    m.tilt = 0;
    m.flatness = 0;
    // Wide enough for the top face to have a vertex in its middle.
    m.Part("").Box({2.4f, 1, 2.4f}, 0).At({0, 0.5f, 0}).Color(palette::kWall);
    // Its underside meets the base's top: 1.4 less half of 0.8 is 1, the height of the base.
    m.Part("Top").Box({0.8f, 0.8f, 0.8f}, 0).At({0, 1.4f, 0}).Color(palette::kWall);
    const Mesh& base = *m.Built()[0].mesh;
    // Adds up the three channels of the vertex at a place. The normal is needed because faces that
    // meet at a corner each have a vertex there: {1.2, 1, 1.2} is asked for once as part of the
    // side and once as part of the top. A vertex that is not found fails the test and counts as 0.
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
    // Each channel is divided by its own starting value, so the shares that survive the shading
    // are compared and the wall's own tint drops out.
    EXPECT_GT(low.b / wall.b, low.r / wall.r);
}

TEST(ModelTest, UnbakedPartsKeepTheirVertexColours) {
    Mesh coloured = Sphere(1, 6);
    coloured.colors.assign(coloured.positions.size(), Color::Hex(0x80ff80, 0.25f));
    Model m("Water");
    // The default colour leaves the mesh's own colours as they are and Unbaked keeps the shading
    // off, so each vertex must come out exactly as it went in, alpha included.
    m.Part("").Add(coloured).Color(Color{}).Unbaked();
    for (const Color& c : m.Built()[0].mesh->colors) EXPECT_EQ(c, Color::Hex(0x80ff80, 0.25f));
}

// A slab whose top face darkens towards a box standing on it, so that its colours vary across the face.
Model Slab(std::vector<Bounds> shown) {
    Model m("Slab");
    m.crook = 0;
    m.tilt = 0;
    m.flatness = 0;
    // An empty list means no cut, which is how the test below gets its whole slab.
    m.Part("").Box({2.4f, 0.1f, 2.4f}, 0).At({0, 0.05f, 0}).Color(palette::kWall).ShownWithin(std::move(shown));
    // Rests on the slab's top at 0.1, which is 0.5 less half of 0.8, and stands off centre so that
    // the shading differs from side to side.
    m.Part("Top").Box({0.8f, 0.8f, 0.8f}, 0).At({0.3f, 0.5f, 0.2f}).Color(palette::kWall);
    return m;
}

TEST(ModelTest, PiecesShownWithinBoxesKeepOnlyThoseAndLookAsTheyDid) {
    // A middle strip over the slab's full depth, and a square from 0.5 out to the slab's corner at
    // 1.2. They do not touch, and their limits cross the top face, so new vertices may be needed
    // along the cuts.
    const std::vector<Bounds> shown = {{{-0.3f, -1, -2}, {0.3f, 1, 2}}, {{0.5f, -1, 0.5f}, {2, 1, 2}}};
    const Model whole = Slab({}), cut = Slab(shown);
    const Mesh &all = *whole.Built()[0].mesh, &kept = *cut.Built()[0].mesh;
    ASSERT_EQ(kept.colors.size(), kept.positions.size());
    ASSERT_EQ(kept.normals.size(), kept.positions.size());
    // The margin of 0.001 allows for rounding about the top's height of 0.1. Triangles of the
    // sides have a corner lower down and drop out.
    const auto on_top = [](const Mesh& mesh, const std::uint32_t* t) {
        return mesh.positions[t[0]].y > 0.099f && mesh.positions[t[1]].y > 0.099f && mesh.positions[t[2]].y > 0.099f;
    };
    // The colour the whole slab's top face has at a point of it.
    const auto whole_color = [&](Vec3 at) {
        const auto& indices = all.sub_meshes[0];
        for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
            if (!on_top(all, &indices[t])) continue;
            const Vec3 a = all.positions[indices[t]], b = all.positions[indices[t + 1]],
                       c = all.positions[indices[t + 2]];
            // Finds how much each corner counts at the point, seen from above; the top is level,
            // so y can be left out. The area is twice the triangle's and signed, and dividing by
            // it makes the weights positive inside whichever way the corners run. They are u for
            // a, v for b and 1 - u - v for c.
            const float area = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
            const float u = ((b.x - at.x) * (c.z - at.z) - (c.x - at.x) * (b.z - at.z)) / area;
            const float v = ((c.x - at.x) * (a.z - at.z) - (a.x - at.x) * (c.z - at.z)) / area;
            // Weights a hair below zero pass, so that a point on the edge between two triangles is
            // not lost to rounding.
            if (u < -1e-5f || v < -1e-5f || u + v > 1 + 1e-5f) continue;
            const Color ca = all.colors[indices[t]], cb = all.colors[indices[t + 1]], cc = all.colors[indices[t + 2]];
            return Vec3{ca.r, ca.g, ca.b} * u + Vec3{cb.r, cb.g, cb.b} * v + Vec3{cc.r, cc.g, cc.b} * (1 - u - v);
        }
        ADD_FAILURE() << "no triangle of the whole top under " << at.x << ", " << at.z;
        return Vec3{};
    };
    float top_area = 0, darkest = 1e9f, lightest = -1e9f;
    const auto& indices = kept.sub_meshes[0];
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const Vec3 a = kept.positions[indices[t]], b = kept.positions[indices[t + 1]],
                   c = kept.positions[indices[t + 2]];
        const Vec3 middle = (a + b + c) / 3.f;
        // The middle is tested because corners may lie right on a box's limit, where rounding
        // could put them on either side.
        EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [&](const Bounds& box) { return box.Contains(middle); }), 1)
            << "a triangle about " << middle.x << ", " << middle.z;
        // Clockwise from the front, as it was.
        EXPECT_GT(Dot(Cross(b - a, c - a), kept.normals[indices[t]]), 0);
        if (!on_top(kept, &indices[t])) continue;
        top_area += Length(Cross(b - a, c - a)) / 2;
        for (const std::uint32_t i : {indices[t], indices[t + 1], indices[t + 2]}) {
            const Color color = kept.colors[i];
            const Vec3 expected = whole_color(kept.positions[i]);
            EXPECT_NEAR(color.r, expected.x, 1e-4f);
            EXPECT_NEAR(color.b, expected.z, 1e-4f);
            darkest = std::min(darkest, color.r);
            lightest = std::max(lightest, color.r);
        }
    }
    // The strip gives 0.6 by 2.4, or 1.44, and the square 0.7 by 0.7, or 0.49: 1.93 together. More
    // would mean pieces left over or overlapping, less would mean a hole.
    EXPECT_NEAR(top_area, 0.6f * 2.4f + 0.7f * 0.7f, 1e-3f);
    // On an evenly coloured face the colour checks would pass even if new vertices took their
    // colour from the wrong place.
    EXPECT_GT(lightest - darkest, 0.02f) << "the top face should darken towards the box on it";
    // The second part is the box on top; the cut was asked for on the slab alone and must not
    // reach it.
    EXPECT_EQ(cut.Built()[1].mesh->TriangleCount(), whole.Built()[1].mesh->TriangleCount());
}

// A cut for the whole model reaches every piece of every part: nothing kept lies outside its box.
TEST(ModelTest, AModelShownWithinABoxKeepsOfEveryPartOnlyWhatLiesInIt) {
    Model m("Post");
    m.Part("").Box({0.4f, 2, 0.4f}, 0).At({0, 1, 0}).Color(palette::kWall);
    m.Part("Cap").Ball(0.3f).At({0, 2.1f, 0}).Color(palette::kWall);
    m.Part("Foot").Box({0.8f, 0.2f, 0.8f}, 0).At({0, 0.1f, 0}).Color(palette::kWall);
    constexpr float kCut = 1.2f;
    // The three parts cover the three cases: the post, from 0 to 2, crosses the cut, the cap about
    // 2.1 lies above it and the foot, up to 0.2, lies below.
    m.ShownWithin({{{-10, kCut, -10}, {10, 10, 10}}});
    int kept = 0;
    for (const BuiltPart& part : m.Built()) {
        if (!part.mesh) continue;
        for (const std::vector<std::uint32_t>& indices : part.mesh->sub_meshes) {
            for (const std::uint32_t index : indices) {
                // Mesh positions are relative to the part's pivot, so its height is added back
                // before comparing with the cut, which is given in the model's space.
                EXPECT_GE(part.mesh->positions[index].y + part.pivot.y, kCut - 1e-3f) << part.path;
                if (part.path == "Cap") ++kept;
            }
        }
    }
    EXPECT_GT(kept, 0) << "the cap, wholly over the cut, should be kept";
}

// A closed-over top goes whole, and nothing else within the box does: not the rounded edges round it, which look
// aside, nor the sides, which reach out of it.
TEST(ModelTest, FacesClosedOverWithinABoxGoWholeAndOnlyThoseThatLookUp) {
    const auto cube = [](bool closed) {
        Model m("Cube");
        m.crook = 0;
        m.tilt = 0;
        PartBuilder& part = m.Part("");
        part.Box({1, 1, 1}, 0.1f).At({0, 0.5f, 0}).Color(palette::kWall);
        // The cube reaches from 0 to 1 with edges rounded by 0.1, so this box takes in the rounded
        // edges as well as the top. Height alone would not separate them; the way they face does.
        if (closed) part.ClosedOverWithin({{-1, 0.85f, -1}, {1, 1.2f, 1}});
        return m;
    };
    const Model whole = cube(false), closed = cube(true);
    const Mesh &all = *whole.Built()[0].mesh, &kept = *closed.Built()[0].mesh;
    // The triangles' corners, in order, so that those kept are seen to be the very ones they were.
    const auto corners = [](const Mesh& mesh, bool top) {
        std::vector<Vec3> out;
        const auto& indices = mesh.sub_meshes[0];
        for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
            const Vec3 a = mesh.positions[indices[t]], b = mesh.positions[indices[t + 1]],
                       c = mesh.positions[indices[t + 2]];
            // The direction comes from the corners' winding, not from the stored normals, so it is
            // the triangle's true facing that counts.
            const bool on_top = Normalized(Cross(b - a, c - a)).y > 0.99f && a.y > 0.99f;
            if (on_top == top) out.insert(out.end(), {a, b, c});
        }
        return out;
    };
    // If the whole cube had no top triangles by this measure, finding none in the closed one would
    // mean nothing.
    EXPECT_FALSE(corners(all, true).empty());
    EXPECT_TRUE(corners(kept, true).empty());
    EXPECT_EQ(corners(kept, false), corners(all, false));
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
    // Has a pivot but no shape, so it must become an object without a renderer.
    m.Part("Body/Arm/Hand").Pivot({0.3f, 0.3f, 0});

    Object& root = NewObject("Doll", {10, 0, 0});
    AddModel(root, m);
    const Ref<Object> body = root.Find("Body"), arm = root.Find("Body/Arm"), hand = root.Find("Body/Arm/Hand");
    ASSERT_TRUE(body && arm && hand);
    EXPECT_EQ(body->LocalPosition(), Vec3(0, 0.5f, 0));
    // Pivots are given in the model's space and local positions relative to the parent: 0.6 for
    // the arm less 0.5 for the body leaves 0.1.
    EXPECT_LT(Distance(arm->LocalPosition(), Vec3(0.3f, 0.1f, 0)), 1e-6f);
    EXPECT_FALSE(hand->Get<MeshRenderer>());
    // The arm's mesh is drawn where the model put it, whatever its pivot.
    const Ref<MeshRenderer> renderer = arm->Get<MeshRenderer>();
    ASSERT_TRUE(renderer);
    const Bounds world = renderer->WorldBounds();
    // The capsule is placed by its lower end, at a height of 0.3. Its x of 0.3 is added to the
    // root's 10.
    EXPECT_NEAR(world.min.y, 0.3f, 0.02f);
    EXPECT_NEAR(world.Center().x, 10.3f, 0.02f);
    EXPECT_EQ(renderer->materials.at(0), LitMaterial());
    EXPECT_EQ(body->Get<MeshRenderer>()->materials.at(0), LitMaterial());
    // Its solid sits where the model put it too, relative to the arm's pivot.
    const Ref<CapsuleCollider> solid = arm->Get<CapsuleCollider>();
    ASSERT_TRUE(solid);
    // The lower end at 0.3 plus half the height of 0.3 puts the middle at 0.45, which is 0.15
    // under the pivot at 0.6.
    EXPECT_LT(Distance(solid->center, Vec3(0, -0.15f, 0)), 1e-5f);
    EXPECT_FLOAT_EQ(solid->height, 0.3f);

    // A second copy shares the meshes rather than building them again.
    Object& copy = NewObject("Copy");
    AddModel(copy, m);
    EXPECT_EQ(copy.Find("Body/Arm")->Get<MeshRenderer>()->mesh, renderer->mesh);
}

}  // namespace
}  // namespace kit
