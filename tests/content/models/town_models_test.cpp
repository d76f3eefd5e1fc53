#include "content/models/town_models.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "content/models/character_rig.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_fixture.h"

namespace models {
namespace {

using namespace engine;

TEST(TownModelsTest, StayWithinTheirTriangleBudgets) {
    struct Budget {
        const char* name;
        int triangles;
        int limit;
    };
    // Dressing repeats everywhere, so it stays small. A character about 1,500, a tree about 500; the bakery, with its
    // tiled roof and sign, runs a little over the 1,500 of a house.
    const Budget budgets[] = {
        {"character", CharacterModel(Pip()).TriangleCount(), 1800},
        {"house", House().TriangleCount(), 1650},
        {"tree", Tree().TriangleCount(), 500},
        {"fir", Fir().TriangleCount(), 500},
        {"birch", Birch().TriangleCount(), 500},
        {"blossom tree", BlossomTree().TriangleCount(), 500},
        {"rock", Rock().TriangleCount(), 300},
        {"pond", Pond().TriangleCount(), 600},
        {"grass tuft", GrassTuft().TriangleCount(), 80},
        {"flowers", Flowers().TriangleCount(), 500},
        {"pebbles", Pebbles().TriangleCount(), 150},
        {"fence", Fence().TriangleCount(), 300},
    };
    for (const Budget& budget : budgets) {
        std::printf("%s: %d triangles\n", budget.name, budget.triangles);
        EXPECT_GT(budget.triangles, 0) << budget.name;
        EXPECT_LE(budget.triangles, budget.limit) << budget.name;
    }
}

class TownModelsOnStageTest : public tests::EngineTest {};

TEST_F(TownModelsOnStageTest, PondWaterFoamsAtItsShoreAndFollowsTheAppsMaterial) {
    Object& pond = NewObject("Pond");
    kit::AddModel(pond, Pond());
    const Ref<Object> water = pond.Find("Water");
    ASSERT_TRUE(water);
    const Ref<MeshRenderer> renderer = water->Get<MeshRenderer>();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->materials.at(0)->shading, Shading::Water);
    EXPECT_FALSE(renderer->cast_shadows);
    // Vertex alpha is closeness to open water: none at the rim, full in the middle.
    float rim = 1, middle = 0;
    for (const Color& c : renderer->mesh->colors) {
        rim = std::min(rim, c.a);
        middle = std::max(middle, c.a);
    }
    EXPECT_FLOAT_EQ(rim, 0);
    EXPECT_FLOAT_EQ(middle, 1);

    // The model outlives the app; the material it is drawn with must be the new app's.
    Relaunch();
    Object& again = NewObject("Pond");
    kit::AddModel(again, Pond());
    EXPECT_EQ(again.Find("Water")->Get<MeshRenderer>()->materials.at(0), kit::WaterMaterial());
    EXPECT_EQ(again.Find("Bank")->Get<MeshRenderer>()->materials.at(0), kit::LitMaterial());
}

}  // namespace
}  // namespace models
