// The gallery looks at each showcased model from -z: a model with a head shows its face there, not the back of it.

#include <gtest/gtest.h>

#include <optional>

#include "content/kit/showcase.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

using namespace engine;

class ShowcaseFacingTest : public EngineTest {};

Bounds BoundsOf(const Object& part) {
    std::optional<Bounds> all;
    for (const Ref<MeshRenderer>& renderer : part.GetAllInChildren<MeshRenderer>()) {
        if (all)
            all->Include(renderer->WorldBounds());
        else
            all = renderer->WorldBounds();
    }
    return all.value_or(Bounds{});
}

TEST_F(ShowcaseFacingTest, EveryHeadTurnsTowardsTheViewer) {
    int heads = 0;
    for (const kit::ShowcaseModel* model : kit::Showcase::Models()) {
        Object& root = NewObject(model->name);
        model->build(root);
        RunFrames(1);
        const Ref<Object> head = root.FindDescendant("Head");
        if (head) {
            ++heads;
            // Models stand on the origin; a head sits over it (a pose may lean it back a little) or leads towards -z,
            // where the pony's belongs. What a model holds out is no guide, so the whole model's middle is not used.
            EXPECT_LE(BoundsOf(*head).Center().z, 0.3f) << model->name;
        }
        DestroyNow(&root);
    }
    EXPECT_GT(heads, 5);  // the characters, the townsfolk and the pony are all looked at
}

}  // namespace
}  // namespace tests
