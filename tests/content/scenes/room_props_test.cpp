// Props that stand or lie on a room's floor: a lamp is one piece from its foot to its shade, a rug lies over the
// floor boards under it, which lean a little, rather than being striped through by them, and what opens against a
// side wall opens into the room.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "content/kit/models/model.h"
#include "content/models/furniture.h"
#include "engine/core/scenes.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "tests/game/support/resumed_game.h"
#include "tests/support/world_triangles.h"

namespace tests {
namespace {

using RoomPropsTest = ResumedGameTest;

TEST_F(RoomPropsTest, EveryLampIsOnePieceFromTheFloorUp) {
    for (int style = 0; style < 4; ++style) {
        SCOPED_TRACE("lamp " + std::to_string(style));
        Relaunch(-1);
        Object& lamp = NewObject("Lamp");
        kit::AddModel(lamp, models::Lamp(style));
        const HeightRun run = RunFromTheBottom(lamp);
        ASSERT_GT(run.top, run.low);
        EXPECT_LT(run.low, 0.02f) << "the foot is off the floor";
        EXPECT_FLOAT_EQ(run.reached, run.top) << "nothing above " << run.reached;
    }
}

TEST_F(RoomPropsTest, RugsLieOverTheFloorBoardsUnderThem) {
    const std::pair<const char*, const char*> rugs[] = {
        {"Bakery", "Mat"}, {"BathHouse", "BathMat"}, {"GuestHouse", "Rug"}, {"Mall", "Rug"}, {"MainHouse", "Rugs0"}};
    for (const auto& [scene, name] : rugs) {
        SCOPED_TRACE(std::string(scene) + "'s " + name);
        ResumeOn(scene, 2);
        const Ref<Object> rug = Scenes::FindByName(name);
        const Ref<Object> room = Scenes::FindByName("Room");
        ASSERT_TRUE(rug && room);
        const Ref<Object> floor = room->Find("Floor");
        ASSERT_TRUE(floor);
        float rug_low = 1e9f;
        Vec2 rug_min{1e9f}, rug_max{-1e9f};
        for (const auto& corners : WorldTriangles(*rug)) {
            for (const Vec3& c : corners) {
                rug_low = std::min(rug_low, c.y);
                rug_min = glm::min(rug_min, Vec2{c.x, c.z});
                rug_max = glm::max(rug_max, Vec2{c.x, c.z});
            }
        }
        // The highest corner of the boards within the rug's footprint.
        float boards_high = -1e9f;
        for (const auto& corners : WorldTriangles(*floor)) {
            for (const Vec3& c : corners) {
                if (c.x >= rug_min.x && c.x <= rug_max.x && c.z >= rug_min.y && c.z <= rug_max.y)
                    boards_high = std::max(boards_high, c.y);
            }
        }
        ASSERT_GT(boards_high, -1e8f) << "no boards under the rug";
        EXPECT_GT(rug_low, boards_high);
    }
}

// Models face -z. Turned the wrong way along a side wall, a cupboard's doors swung into the wall, a stove's fire
// burnt against it and the bed's headboard stood out in the room.
TEST_F(RoomPropsTest, WhatStandsAlongASideWallFacesTheRoom) {
    const std::pair<const char*, const char*> pieces[] = {{"Bakery", "FlourCupboard"}, {"BathHouse", "Cabinet"},
                                                          {"FishingHut", "Stove"},     {"FuelStation", "DrinksFridge"},
                                                          {"GuestHouse", "Wardrobe"},  {"MainHouse", "ToyCupboard"},
                                                          {"MainHouse", "Beds0"},      {"Mall", "ShoeCupboard"}};
    for (const auto& [scene, name] : pieces) {
        SCOPED_TRACE(std::string(scene) + "'s " + name);
        ResumeOn(scene, 2);
        const Ref<Object> piece = Scenes::FindByName(name);
        const Ref<Object> room = Scenes::FindByName("Room");
        ASSERT_TRUE(piece && room);
        const Vec3 to_middle = room->Position() - piece->Position();
        EXPECT_GT(glm::dot(-piece->Forward(), Vec3{to_middle.x, 0, to_middle.z}), 0) << "it faces the wall";
    }
}

// What the player walks round is blocked along its own length: a footprint given across the piece's turn left the
// walk passing through its ends and stopping short before its front.
TEST_F(RoomPropsTest, WhatStandsInARoomBlocksTheGroundAlongItsLength) {
    for (const char* scene :
         {"Bakery", "BathHouse", "FishingHut", "FuelStation", "GuestHouse", "MainHouse", "Mall", "Garage"}) {
        ResumeOn(scene, 2);
        for (const Ref<engine::BoxCollider>& box : Scenes::FindAll<engine::BoxCollider>()) {
            if (box->object().name != "Solid" || !box->object().Parent()) continue;
            const Object& piece = *box->object().Parent();
            SCOPED_TRACE(std::string(scene) + "'s " + piece.name);
            // What it draws, in its own frame, where the footprint is given.
            const glm::mat4 to_own = glm::inverse(piece.WorldMatrix());
            Vec2 low{1e9f}, high{-1e9f};
            for (const auto& corners : WorldTriangles(piece)) {
                for (const Vec3& c : corners) {
                    const Vec3 own = to_own * glm::vec4(c, 1);
                    low = glm::min(low, Vec2{own.x, own.z});
                    high = glm::max(high, Vec2{own.x, own.z});
                }
            }
            const Vec2 drawn = high - low;
            const Vec2 blocked{box->size.x, box->size.z};
            // Only what is clearly longer one way than the other has a length to get wrong.
            if (std::max(drawn.x, drawn.y) < 1.5f * std::min(drawn.x, drawn.y)) continue;
            EXPECT_EQ(blocked.x > blocked.y, drawn.x > drawn.y)
                << "drawn " << drawn.x << " by " << drawn.y << ", blocked " << blocked.x << " by " << blocked.y;
        }
    }
}

}  // namespace
}  // namespace tests
