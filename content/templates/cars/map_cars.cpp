// The player's car as the map parks it beside the garage, "MapCars/<name>": tapped, it brings the player over; the
// pet then drives by the held finger while the character waits out of sight, so that one drag never steers both.
// The character steps out beside the car however the drive ends (the car's button, a finished mission, the
// tutorial).

#include <string>

#include "content/kit/palette/palette.h"
#include "content/kit/widgets/screen.h"
#include "content/models/car_models.h"
#include "content/templates/cars/car_looks.h"
#include "engine/core/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/minigames/cars/car_controller.h"
#include "game/minigames/ui/ui_touch_button.h"
#include "game/world/objects/interactable_object.h"

namespace content {

namespace {

using namespace engine;
using State = game::PlayerController::PLAYER_STATE;

// Where the character stands on getting out, in the car's frame: beside the pet's spot, a little behind it.
constexpr Vec3 kCharacterOut{-1.6f, 0, -1.3f};

class CarDoor final : public Component {
public:
    Ref<game::CarController> car;

    void GetIn() {
        if (!car || car->isBeingDriven() || parked_) return;
        const Ref<game::PlayerController> walker = game::GameManager::ReturnPlayerRefrence();
        if (!walker || !walker->object().IsActive()) return;
        car->EnterCar();
        if (!car->isBeingDriven()) return;
        walker->ChangeState(State::DRIVING, true);
        walker->object().SetActive(false);
        parked_ = walker;
    }

private:
    void OnUpdate() override {
        if (!parked_ || (car && car->isBeingDriven())) return;
        Object& walker = parked_->object();
        if (car) walker.SetPosition(car->object().ToWorld(kCharacterOut));
        walker.SetActive(true);
        parked_->ChangeState(State::IDLE, true);
        parked_ = {};
    }

    Ref<game::PlayerController> parked_;
};

void BuildMapCar(Object& root, int index) {
    BuildDrivableCar(root, index);
    root.layer = Layer("Interactable");
    auto& car = *root.Get<game::CarController>();
    // Slow on the map (its cap is 4 units a second), so it may turn tightly enough to reach a spot on screen.
    car.max_steering_angle = 35;

    // Its own button to get out, shown while driving.
    kit::Screen screen(root.AddChild("CarControls"));
    kit::Widget out = screen.Panel({.place = {.anchor = {1, 0}, .position = {-120, 120}, .size = {150, 150}},
                                    .color = kit::palette::kOrange,
                                    .pop_in = false});
    out.object().name = "CarExitButton";
    out.Icon("🚪", {.size = {100, 100}});
    car.exit_button = &out.object().Add<game::UITouchButton>();
    out.object().SetActive(false);

    auto& door = root.Add<CarDoor>();
    door.car = &car;
    auto& use = root.Add<game::InteractableObject>();
    use.interactionRadius = 2.4f;
    use.m_objectToHighlight = &root;
    use.Action.Bind(door, &CarDoor::GetIn);
}

Template MapCarTemplate(int index) {
    return {std::string("MapCars/") + models::kCarNames[index], [index](Object& root) { BuildMapCar(root, index); }};
}

const Template kMapCars[] = {MapCarTemplate(0), MapCarTemplate(1), MapCarTemplate(2), MapCarTemplate(3),
                             MapCarTemplate(4), MapCarTemplate(5), MapCarTemplate(6)};

}  // namespace

}  // namespace content
