// The player's buildings on the map, each with its owner standing by the door: a child who comes out of one and taps
// the owner there talks to them, and stays out on the map; and, from whichever side the child walks up, sees the face
// of the owner who talks.

#include <fmt/format.h>

#include <map>
#include <string>
#include <string_view>

#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "game/world/building/building.h"
#include "tests/journeys/support/mission_play.h"

namespace tests {
namespace {

// Where the play-through puts them up, on the grass across the river.
constexpr std::string_view kBuildings =
    R"({"m_allBuildings":[)"
    R"({"sceneIndex":13,"nodesOccupied":[],"buildingPrefabName":"Garage","buildingPosition":{"x":15,"y":0,"z":-8},)"
    R"("buildingId":1,"timeLeft":0},)"
    R"({"sceneIndex":13,"nodesOccupied":[],"buildingPrefabName":"FuelStation","buildingPosition":{"x":22,"y":0,"z":-8},)"
    R"("buildingId":2,"timeLeft":0},)"
    R"({"sceneIndex":13,"nodesOccupied":[],"buildingPrefabName":"FishingHut","buildingPosition":{"x":7,"y":0,"z":-24},)"
    R"("buildingId":3,"timeLeft":0},)"
    R"({"sceneIndex":13,"nodesOccupied":[],"buildingPrefabName":"BathHouse","buildingPosition":{"x":8,"y":0,"z":6},)"
    R"("buildingId":4,"timeLeft":0}],)"
    R"("unlockedBuildings":[]})";

class HouseOwnersJourney : public MissionJourney {
protected:
    static Ref<game::Building> Named(std::string_view name) {
        for (const Ref<game::Building>& building : Scenes::FindAll<game::Building>())
            if (building->object().name.starts_with(name)) return building;
        return {};
    }
};

// The degrees between the way someone faces and the way back towards the camera, on the ground: under 90 the camera
// sees their face.
float TurnedFromCamera(const Object& who) {
    const Vec3 back = -Camera::Main()->object().Forward();
    const Vec3 facing = who.Forward();
    return Angle(Normalized(Vec3{facing.x, 0, facing.z}), Normalized(Vec3{back.x, 0, back.z}));
}

TEST_F(HouseOwnersJourney, WhoeverTalksShowsTheCameraTheirFaceFromEitherSide) {
    // In the square before their buildings stand, and by their doors after.
    const struct {
        std::string_view who, house;
    } speakers[] = {{"Zoom", ""},        {"CaptainGill", ""}, {"MrBubbles", ""}, {"", "Garage"},
                    {"", "FuelStation"}, {"", "FishingHut"},  {"", "BathHouse"}};
    for (const auto& speaker : speakers) {
        const std::map<std::string, std::string> json =
            speaker.house.empty() ? std::map<std::string, std::string>{}
                                  : std::map<std::string, std::string>{{"Buildings", std::string(kBuildings)}};
        const auto find = [&]() -> Ref<Object> {
            if (speaker.house.empty()) return Scenes::FindByName(speaker.who);
            const Ref<game::Building> building = Named(speaker.house);
            return building ? building->house_character : nullptr;
        };
        ASSERT_TRUE(LaunchReturning({.json = json}));
        Wait(1);
        ASSERT_TRUE(find());
        const Vec3 at = find()->Position();
        const Vec3 ahead = find()->Forward();
        // Walked up to from behind them, and from beyond them as the camera sees it.
        for (const Vec3& side : {Vec3{-ahead.x, 0, -ahead.z}, kForward}) {
            SCOPED_TRACE(fmt::format("{}{} from {:.1f}, {:.1f}", speaker.who, speaker.house, side.x, side.z));
            Quit();
            ASSERT_TRUE(LaunchReturning({.position = at + Normalized(side) * 2.4f, .json = json}));
            Wait(1);
            const Ref<Object> who = find();
            TapWorld(*who, 0.6f);
            ASSERT_TRUE(WaitUntil([] { return Talking(); }, 4)) << "no talk";
            Wait(1.5);
            EXPECT_LT(TurnedFromCamera(*who), 65) << "seen from the side or behind";
            DismissWhatPopsUp();
            Quit();
        }
    }
}

TEST_F(HouseOwnersJourney, ATapOnTheOwnerByTheDoorJustComeOutOfTalks) {
    const struct {
        std::string_view building;
        int room;
        std::string_view way_out;
        // Before the door, on the side away from the owner: out there, the owner stands further than a talk's reach.
        Vec3 beside_the_door;
    } houses[] = {{"BathHouse", kBathHouse, "ExitDoor", {9.5f, 0, 2.5f}},
                  {"Garage", kGarage, "DoorOut", {16.2f, 0, -11.5f}},
                  {"FuelStation", kFuelStation, "ExitDoor", {23.5f, 0, -12}},
                  {"FishingHut", kFishingHut, "ExitDoor", {8.5f, 0, -27.5f}}};
    for (const auto& house : houses) {
        SCOPED_TRACE(std::string(house.building));
        ASSERT_TRUE(
            LaunchReturning({.position = house.beside_the_door, .json = {{"Buildings", std::string(kBuildings)}}}));
        Wait(1);
        Ref<game::Building> building = Named(house.building);
        ASSERT_TRUE(building && building->entrance_object);
        TapAt(ScreenOf(building->entrance_object->Position()));
        ASSERT_TRUE(WaitUntil([&] { return ActiveScene() == house.room && Scenes::FindByName(house.way_out); }, 10))
            << "the door did not lead in";
        Wait(1.5);
        ASSERT_TRUE(Tap(house.way_out));
        ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kMainMap && Player(); }, 10));
        Wait(1);

        building = Named(house.building);
        ASSERT_TRUE(building && building->house_character);
        const Object& owner = *building->house_character;
        ASSERT_GT(
            Length(Vec2(Player()->Position().x - owner.Position().x, Player()->Position().z - owner.Position().z)),
            1.6f)
            << "out within the owner's reach, where a tap talks at once";
        // Where the HUD leaves them in view: from where the child comes out of the fishing hut, a panel of it covers
        // the owner from the waist up.
        float height = 0.6f;
        for (const float seen : {0.6f, 0.3f, 1.0f}) {
            if (InClearView(owner, seen)) {
                height = seen;
                break;
            }
        }
        TapWorld(owner, height);
        EXPECT_TRUE(WaitUntil([] { return Talking(); }, 4)) << "no talk with the owner";
        Wait(1);
        ASSERT_EQ(ActiveScene(), kMainMap) << "the tap on the owner led back in";
        DismissWhatPopsUp();
        Quit();
    }
}

}  // namespace
}  // namespace tests
