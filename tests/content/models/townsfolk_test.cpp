/*
 * Puts each inhabitant through its animator states at fixed times and checks that all its
 * renderers stay inside the box stored in posed_while_seen. The box actually covered is gathered
 * along the way and printed for each inhabitant.
 */
#include "content/models/townsfolk.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_fixture.h"

namespace models {
namespace {

using namespace engine;

class InhabitantsTest : public tests::EngineTest {};

// An inhabitant out of every view is left unposed, so its box must hold whatever any of its moves shows: each state of
// each layer, at several times, for everyone with their trade's things.
TEST_F(InhabitantsTest, EveryMoveStaysInsideTheReachThatViewsAreTestedWith) {
    for (const Inhabitant& inhabitant : Inhabitants()) {
        Object& root = NewObject(std::string(inhabitant.id));
        AddInhabitant(root, inhabitant);
        Animator& animator = *root.Get<Animator>();
        // The next line dereferences this, so an inhabitant without a box stops the test here.
        ASSERT_TRUE(animator.posed_while_seen);
        const Bounds reach = *animator.posed_while_seen;
        // Starts inside out, with min above max, so that the first Include sets both ends.
        Bounds seen{Vec3{1e9f}, Vec3{-1e9f}};
        const auto& layers = animator.graph->layers;
        for (int layer = 0; layer < static_cast<int>(layers.size()); ++layer) {
            for (const AnimatorState& state : layers[layer].states) {
                for (const float time : {0.f, 0.2f, 0.4f, 0.6f, 0.8f, 0.95f}) {
                    animator.Play(state.name, layer, time);
                    // A step of zero applies the pose just chosen without moving time on; the
                    // bounds read below depend on it.
                    animator.Advance(0);
                    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>()) {
                        const Bounds drawn = renderer->WorldBounds();
                        seen.Include(drawn);
                        // For boxes aligned to the axes, two opposite corners inside mean the
                        // whole box is inside. A failure doesn't stop the loops, so one run names
                        // every part that sticks out.
                        EXPECT_TRUE(reach.Contains(drawn.min) && reach.Contains(drawn.max))
                            << inhabitant.id << " in " << state.name << " at " << time << ": "
                            << renderer->object().name;
                    }
                }
            }
        }
        // Shows how much of the reach is used, which helps when a changed move needs a different
        // box.
        std::printf("%s: %.2f %.2f %.2f to %.2f %.2f %.2f\n", std::string(inhabitant.id).c_str(), seen.min.x,
                    seen.min.y, seen.min.z, seen.max.x, seen.max.y, seen.max.z);
        DestroyNow(&root);
    }
}

}  // namespace
}  // namespace models
