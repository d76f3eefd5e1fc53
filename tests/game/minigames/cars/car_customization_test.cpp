/*
 * Checks the CarCustomization record in each place it lives: the static `itself` in memory, the
 * JSON under SAVE_KEY, and what survives a relaunch. Most tests call the static methods and then
 * compare memory or stored text with exact expectations, so a change that updates one copy and not
 * the other shows up. The last two tests come in through users of the record: a CarModel that
 * reads it when activated, and the start screen's reset, which must drop the loaded copy along
 * with the saved one.
 */
#include "game/minigames/cars/car_customization.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/manager/start_scene_manager.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/game/support/game_fixture.h"

namespace tests {
namespace {

using game::CarCustomization;
using game::CarModel;
using Item = game::CustomizationItem;
using Kestrune::SavedData;

class CarCustomizationTest : public GameTest {};

TEST_F(CarCustomizationTest, ANewPlayerOwnsTheTruckRedAndWheelsZeroStoredCompactInFieldOrder) {
    CarCustomization::SelectCar(CarModel::CAR_MODEL::TRUCK);
    // Compared as raw text, so key spelling, field order and the absence of spaces are all pinned.
    // cars_info is empty because no car has been customized yet.
    EXPECT_EQ(SavedData::GetJSON(CarCustomization::SAVE_KEY),
              R"({"currentColor":0,"currentWheels":0,"wheelsUnlocked":[0],"colorsUnlocked":[0],"cars_unlocked":[0],)"
              R"("cars_level_unlocked":[0],"current_car_model":0,"cars_info":[]})");
    // BURGER has no cars_info entry, so the lookup must answer with defaults.
    const game::CarInfo info = CarCustomization::GetCarInfo(CarModel::CAR_MODEL::BURGER);
    EXPECT_EQ(info.current_color, Item::COLOR::RED);
    EXPECT_EQ(info.current_wheels, 0);
}

TEST_F(CarCustomizationTest, ChoosingUnlocksAndSavesOnlyOwnedItemsChangeTheCar) {
    const auto model = CarModel::CAR_MODEL::MONSTER;
    // The item type decides which argument counts. The second call passes RED merely as filler
    // beside wheel 3, and the car must stay pink.
    CarCustomization::AddNewItem(model, Item::CUSTOMIZATION_ITEM_TYPE::COLOR, Item::COLOR::PINK, 0, 10);
    CarCustomization::AddNewItem(model, Item::CUSTOMIZATION_ITEM_TYPE::WHEEL, Item::COLOR::RED, 3, 30);
    EXPECT_EQ(CarCustomization::GetCarInfo(model).current_color, Item::COLOR::PINK);
    EXPECT_EQ(CarCustomization::GetCarInfo(model).current_wheels, 3);
    // Not owned: ignored.
    CarCustomization::SelectCurrent(model, Item::CUSTOMIZATION_ITEM_TYPE::WHEEL, Item::COLOR::RED, 5);
    EXPECT_EQ(CarCustomization::GetCarInfo(model).current_wheels, 3);
    // Both additions for one model share a single cars_info entry.
    EXPECT_EQ(CarCustomization::itself->cars_info.size(), 1u);

    // A relaunch reads it back.
    SaveToDisk();
    RelaunchGame();
    CarCustomization::Init();
    EXPECT_EQ(CarCustomization::GetCarInfo(model).current_color, Item::COLOR::PINK);
    EXPECT_EQ(CarCustomization::GetCarInfo(model).current_wheels, 3);
}

TEST_F(CarCustomizationTest, WinningACarTwiceSavesOnce) {
    CarCustomization::AddLevelNewCar(CarModel::CAR_MODEL::RACE);
    // With the key gone, a repeated save would recreate it, so its absence below proves that the
    // second win wrote nothing.
    SavedData::DeleteKey(CarCustomization::SAVE_KEY);
    CarCustomization::AddLevelNewCar(CarModel::CAR_MODEL::RACE);
    EXPECT_FALSE(SavedData::HasKey(CarCustomization::SAVE_KEY));
    // The default 0 plus one entry for RACE; a duplicate would make it 3.
    EXPECT_EQ(CarCustomization::itself->cars_level_unlocked.size(), 2u);
}

TEST_F(CarCustomizationTest, PaletteColoursAndTheFallbackForUnknownValues) {
    const struct {
        int color;
        Vec2 point;
    } cases[] = {{0, {0.024f, 0.156f}},
                 {3, {0.03f, 0.781f}},
                 {9, {0.974f, 0.343f}},
                 {10, {0.463f, 0.278f}},
                 {-1, {0.463f, 0.278f}}};
    for (const auto& c : cases) {
        EXPECT_EQ(CarCustomization::ReturnColorXY(static_cast<Item::COLOR>(c.color)), c.point) << c.color;
    }
}

// A car dresses itself from the record when it is created: every texture coordinate of its own copy of the body mesh
// at the colour's palette point, and the stored wheel on every wheel, the nearest one when the store names a wheel
// the car lacks, made alone of the wheels.
TEST_F(CarCustomizationTest, ACarDressesFromTheRecordAndClampsAStoredWheelIndex) {
    // Car model 3 is BEETLE, set on the car below. With two wheels on offer, the stored 57 must
    // clamp to index 1.
    SavedData::SetJSON(CarCustomization::SAVE_KEY,
                       R"({"cars_info":[{"car_model":3,"current_color":8,"current_wheels":57}]})");
    auto shared = std::make_shared<engine::Mesh>("Body");
    shared->positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const std::vector<std::shared_ptr<engine::Mesh>> wheels{std::make_shared<engine::Mesh>("W0"),
                                                            std::make_shared<engine::Mesh>("W1")};
    std::vector<int> made;
    Object& car = NewObject("Car");
    // Kept inactive while it is put together: activation triggers the dressing, which needs the
    // meshes, m_wheelModel and m_wheelCount already in place.
    car.SetActive(false);
    auto& body = car.AddChild("Body").Add<engine::MeshRenderer>();
    body.mesh = shared;
    auto& wheel = car.AddChild("Wheel").Add<engine::MeshRenderer>();
    auto& model = car.Add<CarModel>();
    model.car_model = CarModel::CAR_MODEL::BEETLE;
    model.m_meshCarBody = &body;
    model.m_allWheelMeshFilter = {&wheel};
    model.m_wheelModel = [&](int index) {
        made.push_back(index);
        return wheels.at(static_cast<std::size_t>(index));
    };
    model.m_wheelCount = 2;
    car.SetActive(true);

    ASSERT_NE(body.mesh, shared) << "painted the mesh that every car of the kind shares";
    EXPECT_TRUE(shared->uvs.empty());
    ASSERT_EQ(body.mesh->uvs.size(), 3u);
    for (const Vec2& uv : body.mesh->uvs) EXPECT_EQ(uv, Vec2(0.909f, 0.28f));
    EXPECT_EQ(wheel.mesh, wheels[1]);
    EXPECT_EQ(made, std::vector<int>{1}) << "made a wheel that the car does not wear";
}

TEST_F(CarCustomizationTest, TheStartScreensResetForgetsTheLoadedRecord) {
    CarCustomization::SelectCar(CarModel::CAR_MODEL::BEETLE);
    NewObject("Start").Add<game::StartSceneManager>().ResetSavedData();
    // Whatever saves next must not write the old choices back.
    CarCustomization::AddLevelNewCar(CarModel::CAR_MODEL::RACE);
    EXPECT_EQ(CarCustomization::itself->current_car_model, CarModel::CAR_MODEL::TRUCK);
    // 3 is the BEETLE chosen before the reset, so finding it here would mean the old record had
    // survived.
    EXPECT_EQ(SavedData::GetJSON(CarCustomization::SAVE_KEY).find("\"cars_unlocked\":[0,3]"), std::string::npos);
}

}  // namespace
}  // namespace tests
