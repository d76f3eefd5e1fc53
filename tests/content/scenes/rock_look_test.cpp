// A rock on the map is drawn as large as what a tap and a walk meet of it: its look is made larger than its model to
// read as a boulder, and its animator, which keys the look's scale, must keep that.

#include <algorithm>

#include "engine/core/scenes.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/nature/rock.h"
#include "tests/game/support/resumed_game.h"

namespace tests {
namespace {

class RockLookTest : public ResumedGameTest {};

TEST_F(RockLookTest, EveryRockIsDrawnAboutAsWideAsItsColliderAfterItsAnimatorRuns) {
    ResumeOn("MainMap", 30);  // the rocks' idle clips have been applied
    const auto rocks = Scenes::FindAll<game::Rock>();
    ASSERT_FALSE(rocks.empty());
    for (const Ref<game::Rock>& rock : rocks) {
        const Object& root = rock->object();
        const Ref<SphereCollider> body = root.Get<SphereCollider>();
        ASSERT_TRUE(body);
        const Vec3 scale = root.WorldScale();
        const float collider_width = 2 * body->radius * std::max({scale.x, scale.y, scale.z});
        float drawn_width = 0;
        for (const Ref<MeshRenderer>& drawn : root.GetAllInChildren<MeshRenderer>()) {
            if (!drawn->object().IsActive()) continue;
            const Bounds bounds = drawn->WorldBounds();
            drawn_width = std::max({drawn_width, bounds.max.x - bounds.min.x, bounds.max.z - bounds.min.z});
        }
        SCOPED_TRACE(testing::Message() << "rock at " << root.Position().x << ", " << root.Position().z);
        EXPECT_GT(drawn_width, 0.6f * collider_width)
            << "drawn " << drawn_width << " wide in a " << collider_width << " wide collider";
    }
}

}  // namespace
}  // namespace tests
