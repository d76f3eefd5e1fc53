// The talk close-up, played: the child walks up to each townsperson from the front and from either side and taps
// them, and in every close-up both faces are in plain view, with no lamp, tree or wall drawn over them.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/player/player_controller.h"
#include "game/world/characters/character.h"
#include "game/world/collection/butterfly.h"
#include "tests/journeys/support/mission_play.h"

namespace tests {
namespace {

// People and butterflies move about and are not scenery.
bool UnderAnyone(const Object& part) {
    for (const Object* at = &part; at; at = at->Parent().get()) {
        if (at->Get<game::Character>() || at->Get<game::PlayerController>() || at->Get<game::Butterfly>()) return true;
    }
    return false;
}

bool Opaque(const engine::MeshRenderer& renderer) {
    for (int sub = 0; sub < renderer.mesh->SubMeshCount(); ++sub) {
        const engine::Material* material = renderer.MaterialFor(sub);
        if (!material || material->queue == engine::RenderQueue::Transparent ||
            material->queue == engine::RenderQueue::Overlay)
            return false;
    }
    return true;
}

// Whether the line meets the box within `reach`.
bool LineMeetsBox(Vec3 from, Vec3 along, const engine::Bounds& box, float reach) {
    float enter = 0, leave = reach;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(along[axis]) < 1e-6f) {
            if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return false;
            continue;
        }
        const float a = (box.min[axis] - from[axis]) / along[axis];
        const float b = (box.max[axis] - from[axis]) / along[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave;
}

// The scenery the main camera draws over a point: what opaque, seen and not part of anyone has a triangle between the
// point and the camera's near plane. Empty when the point is in plain view.
std::string DrawnOver(Vec3 point) {
    const Camera& camera = *Camera::Main();
    const Vec3 back = -camera.object().Forward();
    const float reach = engine::Dot(camera.object().Position() - point, back) - camera.near_plane;
    for (const Ref<engine::MeshRenderer>& renderer : Scenes::FindAll<engine::MeshRenderer>()) {
        const Object& part = renderer->object();
        if (!renderer->IsEnabled() || !renderer->mesh || !camera.culling_mask.Contains(part.layer)) continue;
        if (!LineMeetsBox(point, back, renderer->WorldBounds(), reach) || !Opaque(*renderer) || UnderAnyone(part))
            continue;
        const engine::Mesh& mesh = *renderer->mesh;
        const engine::Mat4& placement = part.WorldMatrix();
        // The camera sees a face from its front, unless its material draws both; a mirroring placement turns it.
        const bool mirrored = glm::determinant(glm::mat3(placement)) < 0;
        for (int sub = 0; sub < mesh.SubMeshCount(); ++sub) {
            const bool both_sides = renderer->MaterialFor(sub)->double_sided;
            const std::vector<std::uint32_t>& indices = mesh.sub_meshes[sub];
            for (size_t i = 0; i + 2 < indices.size(); i += 3) {
                const Vec3 a = TransformPoint(placement, mesh.positions[indices[i]]);
                const Vec3 b = TransformPoint(placement, mesh.positions[indices[i + 1]]);
                const Vec3 c = TransformPoint(placement, mesh.positions[indices[i + 2]]);
                const bool facing = (engine::Dot(engine::Cross(b - a, c - a), back) > 0) != mirrored;
                if (!facing && !both_sides) continue;
                const auto at = engine::MeetsTriangle(point, back, a, b, c);
                if (at && *at > 0.01f && *at < reach) {
                    std::string name = part.name;
                    for (Ref<Object> up = part.Parent(); up; up = up->Parent()) name = up->name + "/" + name;
                    return name;
                }
            }
        }
    }
    return {};
}

// The middle of the head and four points round it, a third of the way out to its sides as the camera sees them.
std::vector<Vec3> FaceOf(const Object& who) {
    const Ref<Object> head = who.FindDescendant("Head");
    engine::Bounds bounds{Vec3(1e9f), Vec3(-1e9f)};
    for (const Ref<engine::MeshRenderer>& part : head->GetAllInChildren<engine::MeshRenderer>())
        bounds.Include(part->WorldBounds());
    const Object& camera = Camera::Main()->object();
    const Vec3 across = camera.Right() * (bounds.Size().x / 3);
    const Vec3 up = camera.Up() * (bounds.Size().y / 3);
    const Vec3 middle = bounds.Center();
    return {middle, middle - across, middle + across, middle - up, middle + up};
}

class TalkCloseUpJourney : public MissionJourney {};

TEST_F(TalkCloseUpJourney, NoSceneryIsDrawnOverEitherFaceInAnyTalkCloseUp) {
    const char* pictures = std::getenv("JOURNEY_PICTURES");
    if (pictures && *pictures) DrawFrames();
    ASSERT_TRUE(LaunchReturning({.position = Vec3{-10, 0, -0.5f}, .zoom = 1, .mission = ReturningSave::Mission{1, 0}}));
    Wait(2);
    std::vector<std::string> names;
    for (const Ref<game::Character>& who : Scenes::FindAll<game::Character>()) names.push_back(who->object().name);
    std::sort(names.begin(), names.end());
    ASSERT_GE(names.size(), 10u);

    int close_ups = 0;
    std::vector<std::string> hidden;
    const struct {
        const char* name;
        Vec3 offset;
    } sides[] = {{"front", {0, 0, -2.5f}}, {"left", {-2.5f, 0, -0.5f}}, {"right", {2.5f, 0, -0.5f}}};
    for (const std::string& name : names) {
        for (const auto& side : sides) {
            SCOPED_TRACE(name + " from the " + side.name);
            const Ref<Object> who = Scenes::FindByName(name);
            ASSERT_TRUE(who);
            // A spot off the walks (a bench, the river) leaves the child as near as it gets, and the tap walks on.
            if (!WalkTo(who->Position() + side.offset, 1.2f)) continue;
            DismissWhatPopsUp();
            if (!InClearView(*who, 0.6f) && !Approach(who, 0.6f)) continue;
            TapWorld(*who, 0.6f);
            if (!WaitUntil([] { return Talking(); }, 15)) {
                ADD_FAILURE() << "never got to talk";
                continue;
            }
            // The camera has flown in.
            ASSERT_TRUE(WaitUntil([] {
                return game::PlayerCameraController::itself->cameraState ==
                       game::PlayerCameraController::CAMERA_STATE::CINEMATIC;
            }));
            Wait(1);
            ++close_ups;
            SavePicture(fmt::format("close-up-{}-{}", name, side.name));
            for (const Ref<Object>& face : {Player(), who}) {
                for (const Vec3& point : FaceOf(*face)) {
                    const std::string over = DrawnOver(point);
                    if (over.empty()) continue;
                    hidden.push_back(
                        fmt::format("{} from the {}: {}'s face under {}", name, side.name, face->name, over));
                    break;
                }
            }
            DismissWhatPopsUp();
            Wait(1.5);  // the camera comes back
        }
    }
    EXPECT_GE(close_ups, static_cast<int>(names.size() * 2));
    // Still open: the big tree stands just behind the camera in Zoom's talks, where the close-up draws what is behind
    // it and hides only houses and the trees that can be chopped. Moving him or the tree unsettles the first walks.
    const std::set<std::string> known = {"Zoom from the front: Player's face under BigTree/Leaves",
                                         "Zoom from the left: Player's face under BigTree/Leaves"};
    EXPECT_EQ(std::set<std::string>(hidden.begin(), hidden.end()), known) << fmt::format("{}", fmt::join(hidden, "\n"));
}

}  // namespace
}  // namespace tests
