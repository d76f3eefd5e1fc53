#pragma once

// Which car a model is, with its paint and wheels. On every car object.

#include <boost/describe.hpp>

#include <functional>

#include "game/core/engine_names.h"
#include "game/minigames/cars/customization_item.h"

namespace engine {
class Mesh;
}

namespace game {

struct CarInfo;

class CarModel : public Component {
public:
    enum class CAR_MODEL { TRUCK = 0, MONSTER = 1, RACE = 2, BEETLE = 3, SUPER = 4, CART = 5, BURGER = 6 };
    BOOST_DESCRIBE_NESTED_ENUM(CAR_MODEL, TRUCK, MONSTER, RACE, BEETLE, SUPER, CART, BURGER)

    CAR_MODEL car_model = CAR_MODEL::TRUCK;
    Ref<engine::MeshRenderer> m_meshCarBody;
    std::vector<Ref<engine::MeshRenderer>> m_allWheelMeshFilter;
    // The wheel mesh of each index below m_wheelCount, made when first worn: a car wears one, and each is big.
    std::function<std::shared_ptr<engine::Mesh>(int)> m_wheelModel;
    int m_wheelCount = 0;

    // Dresses the car from the saved record: its paint and its wheels.
    void InitParts();
    // Points every texture coordinate of the body at the colour's texel of the palette.
    void SetColor();
    // A stored index past the wheel meshes takes the nearest one.
    void SetWheelMesh();
    // The wheel of that index, or the nearest there is; null for a car without wheels to choose.
    std::shared_ptr<engine::Mesh> WheelModel(int index) const;
    // Moves the spawned pet to this model's seat, facing where the car drives; nothing when the pet has no parent.
    void SetPlayerPosInSeat();
    // Where a model seats the pet, in its car body's space; the origin for an unknown model.
    static Vec3 SeatOffset(CAR_MODEL model);
    // The pet's turn in its car body's space, steering `steer` degrees: the car's models face -z and a pet faces its
    // Forward().
    static Quat SeatTurn(float steer = 0);
    // Puts `pet`, a child of the car body or its seat, on the model's seat facing the car's front.
    static void Seat(Object& pet, CAR_MODEL model);

    // The choices in use, from InitParts.
    std::shared_ptr<CarInfo> car_info;

private:
    void OnCreate() override { InitParts(); }
    void OnStart() override { SetPlayerPosInSeat(); }
};

// One model's choices.
struct CarInfo {
    CarModel::CAR_MODEL car_model = CarModel::CAR_MODEL::TRUCK;
    CustomizationItem::COLOR current_color = CustomizationItem::COLOR::RED;
    int current_wheels = 0;
};
BOOST_DESCRIBE_STRUCT(CarInfo, (), (car_model, current_color, current_wheels))

}  // namespace game
