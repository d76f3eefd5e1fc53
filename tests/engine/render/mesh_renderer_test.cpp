/*
 * Checks that a mesh renderer keeps animated and per-renderer changes out of a material it shares
 * with others, and that its choice of material and its bounds follow its slots and pose. The
 * models come from BoxMesh and AddModel, and the shared material is read again after a write to
 * show that it kept its old value.
 */
#include "engine/render/mesh_renderer.h"

#include "tests/engine/render/render_fixture.h"

namespace tests {
namespace {

class MeshRendererTest : public EngineTest {};

TEST_F(MeshRendererTest, AnimatedColourGoesToAnInstanceCopy) {
    auto shared = std::make_shared<Material>();
    shared->SetMainColor(Color::Hex(0x336699));
    Object& a = NewObject("A");
    Object& b = NewObject("B");
    MeshRenderer& first = AddModel(a, BoxMesh(kOne), shared);
    MeshRenderer& second = AddModel(b, BoxMesh(kOne), shared);

    // Reading must come before the write below: it leaves the renderer on the shared material, and
    // only SetAnimated makes the copy.
    EXPECT_NEAR(*first.GetAnimated("color.g"), 0x66 / 255.f, 1e-6f);
    EXPECT_FALSE(first.HasInstanceMaterial());
    EXPECT_TRUE(first.SetAnimated("color.a", 0.25f));
    EXPECT_TRUE(first.HasInstanceMaterial());
    // Only alpha changes; the copy keeps the red, green and blue it took from 0x336699.
    EXPECT_EQ(first.MaterialFor(0)->GetMainColor(), Color::Hex(0x336699, 0.25f));
    EXPECT_EQ(shared->GetMainColor().a, 1);
    EXPECT_EQ(second.MaterialFor(0), shared.get());
    EXPECT_EQ(*first.GetAnimated("color.a"), 0.25f);
}

TEST_F(MeshRendererTest, AnimatesNamedFloatsItHasAndRefusesOthers) {
    auto shared = std::make_shared<Material>();
    shared->SetFloat("glow", 0.1f);
    MeshRenderer& renderer = AddModel(NewObject("A"), BoxMesh(kOne), shared);
    EXPECT_TRUE(renderer.SetAnimated("glow", 0.8f));
    EXPECT_EQ(*renderer.GetAnimated("glow"), 0.8f);
    EXPECT_EQ(shared->GetFloat("glow"), 0.1f);
    EXPECT_EQ(*renderer.GetAnimated("emission"), 0);  // read by the shaders even when unset
    EXPECT_TRUE(renderer.SetAnimated("emission", 0.5f));
    // A name that is neither set on the material nor read by the shaders is refused, and reading
    // it gives an empty result.
    EXPECT_FALSE(renderer.SetAnimated("wobble", 1));
    EXPECT_FALSE(renderer.GetAnimated("wobble"));
    EXPECT_FALSE(renderer.SetAnimated("color.x", 1));
}

TEST_F(MeshRendererTest, InstanceMaterialIsMadeOncePerSubMesh) {
    auto shared = std::make_shared<Material>();
    MeshRenderer& renderer = AddModel(NewObject("A"), BoxMesh(kOne), shared);
    // Both slots hold the same pointer, so slot 0 staying shared shows that an instance replaces
    // one slot, not each use of the material.
    renderer.materials.push_back(shared);
    Material& instance = renderer.InstanceMaterial(1);
    EXPECT_EQ(&renderer.InstanceMaterial(1), &instance);
    EXPECT_NE(&instance, shared.get());
    EXPECT_EQ(renderer.MaterialFor(0), shared.get());
    // Past the last material, the last one serves.
    EXPECT_EQ(renderer.MaterialFor(7), &instance);
}

TEST_F(MeshRendererTest, WorldBoundsFollowThePose) {
    Object& object = NewObject("A", {5, 0, 0});
    object.SetLocalScale({2, 2, 2});
    MeshRenderer& renderer = AddModel(object, BoxMesh(kOne), std::make_shared<Material>());
    // Half the box is 0.5, doubled by the scale to 1, so about x 5 it spans 4 to 6.
    const Bounds bounds = renderer.WorldBounds();
    EXPECT_NEAR(bounds.min.x, 4, 1e-5f);
    EXPECT_NEAR(bounds.max.x, 6, 1e-5f);
}

}  // namespace
}  // namespace tests
