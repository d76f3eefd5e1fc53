// Whoever goes somewhere in the town looks where it goes: the player walking to a tapped spot, a neighbour on its
// rounds and the pet driving the car by a held finger each have their eyes ahead of them along the way, a few frames
// into it, and not at the back of the head.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/scenes.h"
#include "game/core/pets/pet_manager.h"
#include "game/core/pets/player_pet.h"
#include "game/minigames/cars/car_controller.h"
#include "game/world/characters/npc_behaviour.h"
#include "tests/journeys/support/mission_play.h"
#include "tests/support/face_direction.h"

namespace tests {
namespace {

// A garage and a fuel station across the river, with the car by the garage's door, and the player on the lawn south
// of them. The neighbours stroll between buildings once there are two.
constexpr const char* kBuilt =
    R"({"m_allBuildings":[)"
    R"({"sceneIndex":13,"nodesOccupied":[],"buildingPrefabName":"Garage","buildingPosition":{"x":15,"y":0,"z":-8},)"
    R"("buildingId":1,"timeLeft":0},)"
    R"({"sceneIndex":13,"nodesOccupied":[],"buildingPrefabName":"FuelStation","buildingPosition":{"x":22,"y":0,"z":-8},)"
    R"("buildingId":2,"timeLeft":0}],"unlockedBuildings":[]})";
constexpr Vec3 kLawn{19, 0, -13};
constexpr const char* kDog = R"({"currentPetTypeSelected":4,"petsUnlocked":[0,1,4]})";

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
float GroundDistance(Vec3 a, Vec3 b) { return Length(Flat(a - b)); }

class WalkFacingJourney : public MissionJourney {
protected:
    // How nearly `who` faces the way it has gone over the last few frames (1 straight ahead, -1 backwards); the way,
    // flat, is in `moved`.
    float FacingAlongTheWay(const Ref<Object>& who, Vec3& moved) {
        const Vec3 before = who->Position();
        WaitFrames(4);
        moved = Flat(who->Position() - before);
        return Dot(FaceDirection(*who), Normalized(moved));
    }
};

TEST_F(WalkFacingJourney, ThePlayerANeighbourAndThePetLookWhereTheyGo) {
    ASSERT_TRUE(LaunchReturning({.position = kLawn, .zoom = 3, .json = {{"Buildings", kBuilt}, {"PetData", kDog}}}));
    Wait(1);

    {
        SCOPED_TRACE("the player");
        const Ref<Object> player = Player();
        ASSERT_TRUE(player);
        // West along the lawn, across the view, and then south, towards the camera.
        for (const Vec3& by : {Vec3{-4, 0, 0}, Vec3{0, 0, -4}}) {
            const Vec3 from = player->Position();
            TapAt(ScreenOf(from + by));
            ASSERT_TRUE(WaitUntil([&] { return GroundDistance(player->Position(), from) > 0.3f; }, 3))
                << "did not set off";
            Vec3 moved;
            EXPECT_GT(FacingAlongTheWay(player, moved), 0.5f) << "walks backwards";
            EXPECT_GT(Dot(Normalized(moved), Normalized(by)), 0.7f) << "did not walk to the tap";
            ASSERT_TRUE(WaitUntil([&] { return GroundDistance(player->Position(), from + by) < 0.5f; }, 6));
        }
    }

    {
        SCOPED_TRACE("a neighbour");
        std::vector<std::pair<Ref<Object>, Vec3>> strollers;
        for (const Ref<game::NPCBehaviour>& walker : Scenes::FindAll<game::NPCBehaviour>())
            strollers.emplace_back(&walker->object(), walker->object().Position());
        ASSERT_FALSE(strollers.empty());
        Ref<Object> walking;
        ASSERT_TRUE(WaitUntil(
            [&] {
                for (const auto& [who, from] : strollers)
                    if (who && GroundDistance(who->Position(), from) > 0.5f) walking = who;
                return bool(walking);
            },
            20))
            << "nobody went on their rounds";
        // Twice along the way: just off and a little later.
        for (int look = 0; look < 2; ++look) {
            SCOPED_TRACE(walking->name + " look " + std::to_string(look));
            Vec3 moved;
            const float ahead = FacingAlongTheWay(walking, moved);
            ASSERT_GT(Length(moved), 0.02f) << "stopped";
            EXPECT_GT(ahead, 0.5f) << "walks backwards";
            Wait(0.5);
        }
    }

    {
        SCOPED_TRACE("the pet at the wheel");
        const Ref<game::CarController> car = Scenes::Find<game::CarController>();
        ASSERT_TRUE(car) << "no car by the garage";
        TapAt(ScreenOf(car->object().Position() + Vec3{0, 0.6f, 0}));
        ASSERT_TRUE(WaitUntil([&] { return car->isBeingDriven(); }, 8)) << "the player did not get in";
        const Ref<game::PlayerPet> pet = game::PetManager::m_currentPetSelected;
        ASSERT_TRUE(pet && pet->object().IsWithin(car->object()));
        const Vec3 start = car->object().Position();
        // A finger held on the ground ahead of the car drives it there.
        for (int hold = 0; hold < 6 && GroundDistance(car->object().Position(), start) < 1; ++hold)
            Hold(ScreenOf(car->object().Position() + car->object().Forward() * 3.f), 0.3);
        ASSERT_GT(GroundDistance(car->object().Position(), start), 1) << "the car did not go";
        const Ref<Object> driver = &pet->object();
        const Vec3 before = car->object().Position();
        Hold(ScreenOf(car->object().Position() + car->object().Forward() * 3.f), 0.1);
        const Vec3 moved = Flat(car->object().Position() - before);
        ASSERT_GT(Length(moved), 0.02f) << "the car stopped";
        EXPECT_GT(Dot(FaceDirection(*driver), Normalized(moved)), 0.5f) << "drives looking backwards";
    }
}

}  // namespace
}  // namespace tests
