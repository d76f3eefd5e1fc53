// Props that stand or lie on a room's floor: a lamp is one piece from its foot to its shade, and a rug lies over the
// floor boards under it, which lean a little, rather than being striped through by them.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "content/kit/models/model.h"
#include "content/models/furniture.h"
#include "engine/core/scenes.h"
#include "engine/render/mesh_renderer.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

using RoomPropsTest = EngineTest;
using Kestrune::SavedData;

// Every triangle of what is drawn under `root`, by its corners in world space.
std::vector<std::vector<Vec3>> Triangles(const Object& root) {
    std::vector<std::vector<Vec3>> out;
    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>()) {
        const Mat4& to_world = renderer->object().WorldMatrix();
        const Mesh& mesh = *renderer->mesh;
        for (const auto& indices : mesh.sub_meshes) {
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                std::vector<Vec3> corners;
                for (std::size_t k = 0; k < 3; ++k)
                    corners.push_back(TransformPoint(to_world, mesh.positions[indices[i + k]]));
                out.push_back(std::move(corners));
            }
        }
    }
    return out;
}

TEST_F(RoomPropsTest, EveryLampIsOnePieceFromTheFloorUp) {
    for (int style = 0; style < 4; ++style) {
        SCOPED_TRACE("lamp " + std::to_string(style));
        Relaunch(-1);
        Object& lamp = NewObject("Lamp");
        kit::AddModel(lamp, models::Lamp(style));
        // The heights the triangles span, joined where they meet: one run from the floor for a lamp in one piece.
        std::vector<std::pair<float, float>> spans;
        for (const auto& corners : Triangles(lamp)) {
            const auto [low, high] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
            spans.emplace_back(low, high);
        }
        ASSERT_FALSE(spans.empty());
        std::sort(spans.begin(), spans.end());
        EXPECT_LT(spans.front().first, 0.02f) << "the foot is off the floor";
        float reached = spans.front().second;
        for (const auto& [low, high] : spans) {
            EXPECT_LE(low, reached + 0.01f) << "nothing between " << reached << " and " << low;
            reached = std::max(reached, high);
        }
    }
}

TEST_F(RoomPropsTest, RugsLieOverTheFloorBoardsUnderThem) {
    const std::pair<const char*, const char*> rugs[] = {
        {"Bakery", "Mat"}, {"BathHouse", "BathMat"}, {"GuestHouse", "Rug"}, {"Mall", "Rug"}, {"MainHouse", "Rugs0"}};
    for (const auto& [scene, name] : rugs) {
        SCOPED_TRACE(std::string(scene) + "'s " + name);
        Relaunch(-1);
        SavedData::Init();
        SavedData::SetInt("LastSceneLoaded", Scenes::IndexOf(scene));  // or the game would open where it left off
        Scenes::Load(Scenes::IndexOf(scene));
        RunFrames(2);
        const Ref<Object> rug = Scenes::FindByName(name);
        const Ref<Object> room = Scenes::FindByName("Room");
        ASSERT_TRUE(rug && room);
        const Ref<Object> floor = room->Find("Floor");
        ASSERT_TRUE(floor);
        float rug_low = 1e9f;
        Vec2 rug_min{1e9f}, rug_max{-1e9f};
        for (const auto& corners : Triangles(*rug)) {
            for (const Vec3& c : corners) {
                rug_low = std::min(rug_low, c.y);
                rug_min = glm::min(rug_min, Vec2{c.x, c.z});
                rug_max = glm::max(rug_max, Vec2{c.x, c.z});
            }
        }
        // The highest corner of the boards within the rug's footprint.
        float boards_high = -1e9f;
        for (const auto& corners : Triangles(*floor)) {
            for (const Vec3& c : corners) {
                if (c.x >= rug_min.x && c.x <= rug_max.x && c.z >= rug_min.y && c.z <= rug_max.y)
                    boards_high = std::max(boards_high, c.y);
            }
        }
        ASSERT_GT(boards_high, -1e8f) << "no boards under the rug";
        EXPECT_GT(rug_low, boards_high);
    }
}

}  // namespace
}  // namespace tests
