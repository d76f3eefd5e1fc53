/*
 * These tests combine several mesh renderers into one object and check the geometry, materials and
 * lifetime of the result. The helpers build pieces whose triangles can be recognised by their x,
 * so a vertex's position in the combined mesh shows which piece and sub-mesh it came from.
 * CombineMeshFromArray groups triangles by material, moves them by their piece's position and
 * removes the source renderers, which are seen to be gone after a frame. The second test checks
 * that the optional collider matches what is drawn.
 */
#include "game/minigames/runner/mesh_combiner.h"

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

using game::MeshCombiner;

// One triangle a sub-mesh, each a unit step further along x, so every sub-mesh's geometry can be told apart.
std::shared_ptr<Mesh> Triangles(int sub_meshes) {
    auto mesh = std::make_shared<Mesh>();
    for (int i = 0; i < sub_meshes; ++i) {
        // Indices count from the vertices already in the mesh, since the sub-meshes share one
        // position list: sub-mesh 1 uses 3, 4 and 5.
        const auto first = static_cast<std::uint32_t>(mesh->positions.size());
        const float x = static_cast<float>(i);
        mesh->positions.insert(mesh->positions.end(), {{x, 0, 0}, {x, 1, 0}, {x + 1, 0, 0}});
        mesh->AddSubMesh({first, first + 1, first + 2});
    }
    return mesh;
}

// The mesh may be null and the material list may be longer or shorter than the sub-mesh list; the
// first test depends on both. The renderer belongs to the new child object, and callers keep its
// address as a Ref.
MeshRenderer& Piece(Object& parent, const char* name, Vec3 at, std::shared_ptr<Mesh> mesh,
                    std::vector<std::shared_ptr<Material>> materials) {
    Object& piece = parent.AddChild(name, at);
    auto& renderer = piece.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.materials = std::move(materials);
    return renderer;
}

// The lowest x of each sub-mesh's triangles, in sub-mesh order.
std::vector<float> FirstXOfEach(const Mesh& mesh) {
    std::vector<float> xs;
    for (const auto& indices : mesh.sub_meshes) {
        // The start value lies far above any x used here, so the first index read replaces it. A
        // sub-mesh without indices would report it unchanged.
        float lowest = 1e9f;
        for (const std::uint32_t index : indices) lowest = std::min(lowest, mesh.positions[index].x);
        xs.push_back(lowest);
    }
    return xs;
}

class MeshCombinerTest : public EngineTest {
protected:
    // Materials are told apart by pointer, so three default-made ones are enough to act as
    // different materials.
    std::shared_ptr<Material> red = std::make_shared<Material>(), blue = std::make_shared<Material>(),
                              green = std::make_shared<Material>();
};

TEST_F(MeshCombinerTest, OneSubMeshPerMaterialInOrderOfFirstUseWithTheSourcesGone) {
    Object& scenery = NewObject("Scenery");
    std::vector<Ref<MeshRenderer>> renderers = {
        &Piece(scenery, "Fence", {10, 0, 0}, Triangles(2), {red, blue}),
        // A slot without a material drops its triangles; a sub-mesh without a slot is ignored.
        &Piece(scenery, "Barn", {20, 0, 0}, Triangles(3), {nullptr, red}),
        &Piece(scenery, "Empty", {30, 0, 0}, nullptr, {green}),
        &Piece(scenery, "Tree", {40, 0, 0}, Triangles(1), {green, blue}),
    };
    // The leaf hangs under the fence, a source that is about to be removed, to show that children
    // survive it.
    Object& leaf = renderers[0]->object().AddChild("Leaf", {0, 5, 0});

    const Ref<Object> combined =
        MeshCombiner::CombineMeshFromArray(renderers, "Scenery", false, false, Layer("Background"), &scenery);
    ASSERT_TRUE(combined);
    const Ref<MeshRenderer> renderer = combined->Get<MeshRenderer>();
    ASSERT_TRUE(renderer && renderer->mesh);
    // Green is listed once although two pieces name it, and the piece without a mesh adds no
    // triangles. The tree's blue slot has no sub-mesh behind it, so it adds nothing to blue.
    EXPECT_EQ(renderer->materials, (std::vector<std::shared_ptr<Material>>{red, blue, green}));
    // Red: the fence's first triangle and the barn's second; blue: the fence's second; green: the tree's.
    ASSERT_EQ(renderer->mesh->SubMeshCount(), 3);
    // Two red triangles make six indices. The barn's red one is its sub-mesh 1, so it starts at x
    // = 20 + 1 = 21, which leaves the fence's 10 as red's lowest x.
    EXPECT_EQ(renderer->mesh->sub_meshes[0].size(), 6u);
    EXPECT_EQ(FirstXOfEach(*renderer->mesh), (std::vector<float>{10, 11, 40}));
    EXPECT_EQ(renderer->mesh->name, "Scenery");
    EXPECT_EQ(combined->name, "Scenery");
    EXPECT_FALSE(renderer->cast_shadows);
    EXPECT_EQ(combined->layer, Layer("Background"));
    EXPECT_EQ(combined->Parent(), Ref<Object>(&scenery));
    EXPECT_FALSE(combined->Get<MeshCollider>());
    // Thirty units long, so cut into tiles.
    ASSERT_NE(renderer->mesh->Tiles(0), nullptr);
    EXPECT_EQ(renderer->mesh->Tiles(0)->size(), 2u);

    // The sources are checked after a frame has run, not straight after the combine.
    RunFrames();
    for (const Ref<MeshRenderer>& source : renderers) EXPECT_FALSE(source) << "a source outlived the combine";
    EXPECT_TRUE(leaf.IsLive()) << "a child went with its source";
    // The fence at (10, 0, 0) plus the leaf's own (0, 5, 0) gives (10, 5, 0), so losing its parent
    // must not shift the leaf in the world.
    EXPECT_EQ(leaf.Position(), Vec3(10, 5, 0));
}

TEST_F(MeshCombinerTest, TheColliderHasTheRenderedGeometry) {
    Object& scenery = NewObject("Scenery");
    std::vector<Ref<MeshRenderer>> renderers = {&Piece(scenery, "Wall", {0, 0, 3}, Triangles(2), {red, blue})};
    // With both flags set the result casts shadows and carries a collider, and with a null parent
    // it stays at the root.
    const Ref<Object> combined = MeshCombiner::CombineMeshFromArray(renderers, "Wall", true, true, Layer(), nullptr);
    ASSERT_TRUE(combined);
    const Ref<MeshCollider> collider = combined->Get<MeshCollider>();
    ASSERT_TRUE(collider && collider->mesh);
    const Mesh& drawn = *combined->Get<MeshRenderer>()->mesh;
    // The wall stands at z = 3, so equal vertices also show that the collider received the moved
    // positions and not the source's local ones.
    EXPECT_EQ(collider->mesh->vertices, drawn.positions);
    std::vector<std::uint32_t> triangles;
    // The collider has one flat index list, the sub-meshes' lists joined in order: 0 to 2 from
    // red, then 3 to 5 from blue.
    for (const auto& indices : drawn.sub_meshes) triangles.insert(triangles.end(), indices.begin(), indices.end());
    EXPECT_EQ(collider->mesh->indices, triangles);
    EXPECT_TRUE(combined->Get<MeshRenderer>()->cast_shadows);
    EXPECT_FALSE(combined->Parent());
}

}  // namespace
}  // namespace tests
