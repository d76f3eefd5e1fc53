// The rides on the beach side of town: the pony's paddock on the sand, the jet ski bobbing at the sea's edge, the
// jet ski's dock (the doorway to the jet-ski ride) and the chequered gate of the checkpoint race.

#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "content/kit/showcase.h"
#include "content/kit/widgets/screen.h"
#include "content/models/town_models.h"
#include "content/scenes/town/town.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/manager/transition_radius.h"
#include "game/minigames/mounts/mount.h"
#include "game/minigames/ui/ui_touch_button.h"
#include "game/world/objects/interactable_object.h"

namespace content::town {

namespace {

namespace p = kit::palette;
using namespace engine;

constexpr Vec3 kPaddock{-24, 0, 25};
constexpr Vec3 kJetSkiAt{6, 0, 34};
constexpr Vec3 kDock{14, 0, 29};
constexpr Vec3 kGate{30, 0, 24};
constexpr float kGateStartAhead = 0.6f;  // the race starts this far in front of the gate, towards the town

const kit::Model& Pony() {
    static const kit::Model model = [] {
        kit::Model m("Pony", 301);
        kit::PartBuilder& body = m.Part("Body");
        body.Ellipsoid({0.42f, 0.42f, 0.7f}).At({0, 0.85f, 0}).Color(p::kCream);
        for (const float x : {-0.22f, 0.22f}) {
            // Down into the hooves: a capsule stands on its base.
            for (const float z : {-0.42f, 0.42f}) body.Capsule(0.11f, 0.62f).At({x, 0.1f, z}).Color(p::kCream);
        }
        for (const float x : {-0.22f, 0.22f}) {
            for (const float z : {-0.42f, 0.42f}) body.Ball(0.13f, 8).At({x, 0.05f, z}).Color(p::kBark);
        }
        body.Ellipsoid({0.36f, 0.2f, 0.5f}).At({0, 1.22f, 0}).Color(p::kRed);  // the saddle
        // A full tail falling from the rump, so the pony reads as a pony from behind too.
        for (int i = 0; i < 4; ++i)
            body.Ball(0.14f - i * 0.015f, 8).At({0, 1.0f - i * 0.16f, -0.72f - i * 0.06f}).Color(p::kPink);
        kit::PartBuilder& head = m.Part("Head");
        head.Capsule(0.17f, 0.6f).Turn({-35, 0, 0}).At({0, 1.3f, 0.62f}).Color(p::kCream);
        head.Ellipsoid({0.24f, 0.26f, 0.36f}).At({0, 1.62f, 0.86f}).Color(p::kCream);
        head.Ellipsoid({0.17f, 0.14f, 0.16f}).At({0, 1.54f, 1.12f}).Color(p::kPink);  // the muzzle
        for (const float x : {-0.13f, 0.13f}) {
            head.Ball(0.06f, 8).At({x, 1.72f, 1.06f}).Color(p::kInk);
            head.Ball(0.02f, 6).At({x + 0.015f, 1.745f, 1.11f}).Color(p::kCream);
            // Ears, not horns: broad, leaf-shaped and pink inside.
            head.Ellipsoid({0.07f, 0.13f, 0.04f}).Turn({0, 0, x * -120}).At({x * 1.3f, 1.9f, 0.78f}).Color(p::kCream);
            head.Ellipsoid({0.04f, 0.09f, 0.02f}).Turn({0, 0, x * -120}).At({x * 1.3f, 1.9f, 0.81f}).Color(p::kPink);
        }
        // The mane, down the back of the neck from a forelock between the ears.
        head.Ball(0.1f, 8).At({0, 1.86f, 0.94f}).Color(p::kPink);
        for (int i = 0; i < 5; ++i) head.Ball(0.14f, 8).At({0, 1.82f - i * 0.12f, 0.66f - i * 0.1f}).Color(p::kPink);
        return m;
    }();
    return model;
}

}  // namespace

const kit::Model& JetSkiModel() {
    static const kit::Model model = [] {
        kit::Model m("JetSki", 302);
        kit::PartBuilder& hull = m.Part("Hull");
        hull.Ellipsoid({0.5f, 0.24f, 1.1f}).At({0, 0.2f, 0}).Color(p::kBlue);
        hull.Box({0.8f, 0.08f, 1.5f}, 0.04f).At({0, 0.02f, -0.1f}).Color(p::kCream);
        hull.Ellipsoid({0.3f, 0.16f, 0.5f}).At({0, 0.45f, -0.15f}).Color(p::kYellow);  // the seat
        hull.Box({0.12f, 0.4f, 0.12f}, 0.04f).Turn({-25, 0, 0}).At({0, 0.6f, 0.5f}).Color(p::kInk);
        hull.Capsule(0.05f, 0.7f).Turn({0, 0, 90}).At({0.35f, 0.8f, 0.42f}).Color(p::kInk);  // the bars
        hull.Ellipsoid({0.22f, 0.12f, 0.2f}).At({0, 0.38f, 0.82f}).Color(p::kRed);
        return m;
    }();
    return model;
}

namespace {

const kit::Model& Dock() {
    static const kit::Model model = [] {
        kit::Model m("JetSkiDock", 303);
        kit::PartBuilder& deck = m.Part("Deck");
        for (int plank = 0; plank < 6; ++plank) {
            deck.Box({2.4f, 0.1f, 0.5f}, 0.03f)
                .At({0, 0.25f, -0.9f + plank * 0.55f})
                .Color(plank % 2 ? p::kWood : p::Shade(p::kWood, 0.12f));
        }
        for (const float x : {-1.1f, 1.1f}) {
            for (const float z : {-1.0f, 1.9f}) deck.Capsule(0.1f, 0.9f).At({x, 0.3f, z}).Color(p::kBark);
        }
        deck.Box({0.12f, 1.8f, 0.12f}, 0.04f).At({1.1f, 0.9f, -1.0f}).Color(p::kBark);  // the sign post
        deck.Box({1.1f, 0.6f, 0.1f}, 0.05f).At({1.1f, 1.9f, -1.05f}).Color(p::kTeal);
        deck.Ellipsoid({0.35f, 0.12f, 0.12f}).At({1.1f, 1.9f, -1.12f}).Color(p::kCream);   // a little boat
        deck.Torus(0.3f, 0.09f).Turn({90, 0, 0}).At({-1.1f, 0.9f, -1.1f}).Color(p::kRed);  // a ring buoy
        return m;
    }();
    return model;
}

const kit::Model& RaceGate() {
    static const kit::Model model = [] {
        kit::Model m("RaceGate", 304);
        kit::PartBuilder& gate = m.Part("Gate");
        // The banner stands high enough that a child under the arch shows below it from the camera's angle.
        for (const float x : {-1.6f, 1.6f}) {
            gate.Box({0.3f, 3.2f, 0.3f}, 0.08f).At({x, 1.6f, 0}).Color(p::kRed);
            gate.Ball(0.25f, 10).At({x, 3.35f, 0}).Color(p::kYellow);
        }
        for (int cell = 0; cell < 8; ++cell) {
            for (int row = 0; row < 2; ++row) {
                gate.Box({0.4f, 0.3f, 0.12f}, 0.02f)
                    .At({-1.4f + cell * 0.4f, 2.75f + row * 0.3f, 0})
                    .Color((cell + row) % 2 ? p::kInk : p::kCream);
            }
        }
        for (int cell = 0; cell < 6; ++cell) {
            gate.Box({0.5f, 0.02f, 0.5f})
                .At({-1.25f + cell * 0.5f, 0.02f, -0.6f})
                .Color(cell % 2 ? p::kInk : p::kCream);
        }
        gate.Cone(0.25f, 0.6f, 10).At({-2.3f, 0, -0.4f}).Color(p::kOrange);
        gate.Cone(0.25f, 0.6f, 10).At({2.3f, 0, -0.4f}).Color(p::kOrange);
        return m;
    }();
    return model;
}

// The pony walks towards +z; turned, it shows its face to the gallery.
const kit::ShowcaseModel kPonyShowcase{"pony", [](Object& root) {
                                           root.SetLocalEuler({0, 180, 0});
                                           kit::AddModel(root, Pony());
                                       }};
const kit::ShowcaseModel kJetSkiShowcase{"jet-ski", [](Object& root) { kit::AddModel(root, JetSkiModel()); }};
const kit::ShowcaseModel kGateShowcase{"race-gate", [](Object& root) { kit::AddModel(root, RaceGate()); }};
const kit::ShowcaseModel kDockShowcase{"jet-ski-dock", [](Object& root) { kit::AddModel(root, Dock()); }};

void BuildPony() {
    for (int i = 0; i < 8; ++i) {
        const float a = glm::two_pi<float>() * i / 8;
        Place(models::Fence(), "PaddockFence",
              {kPaddock + Vec3{std::sin(a) * 4.5f, 0, std::cos(a) * 4.5f}, glm::degrees(a) + 90});
    }
    Object& pony = NewObject("Pony", kPaddock);
    pony.layer = Layer("Interactable");
    auto& body = pony.Add<Rigidbody>();
    body.mass = 60;
    body.constraints = Freeze::Rotation;
    auto& box = pony.Add<BoxCollider>();
    box.center = {0, 0.9f, 0.2f};
    box.size = {0.8f, 1.5f, 1.8f};
    Object& look = pony.AddChild("Model");
    look.layer = Layer();
    kit::AddModel(look, Pony());
    look.SetLayerRecursively(Layer());
    auto& mount = pony.Add<game::Mount>();
    mount.mountType = game::Mount::MOUNT_TYPE::PONY;
    mount.m_seatCont = &pony.AddChild("Seat", {0, 1.0f, -0.05f});
    auto& use = pony.Add<game::InteractableObject>();
    use.interactionRadius = 1.8f;
    use.m_objectToHighlight = &pony;
    use.Action.Bind(mount, &game::Mount::MountUp);

    // The button to get off, shown while riding.
    kit::Screen screen(NewObject("PonyControls"));
    kit::Widget off = screen.Panel({.place = {.anchor = {1, 0}, .position = {-120, 120}, .size = {150, 150}},
                                    .color = p::kYellow,
                                    .pop_in = false});
    off.object().name = "PonyExitButton";
    off.Icon("👋", {.size = {100, 100}});
    mount.exit_button = &off.object().Add<game::UITouchButton>();
    off.object().SetActive(false);
}

void BuildJetSki() {
    Object& ski = NewObject("JetSki", kJetSkiAt);
    ski.layer = Layer("InteractableNonColidable");
    auto& body = ski.Add<Rigidbody>();
    body.use_gravity = false;
    body.constraints = Freeze::Rotation | Freeze::PositionY;
    auto& box = ski.Add<BoxCollider>();
    box.is_trigger = true;
    // Above the shore's solid, so that a tap finds it.
    box.center = {0, 0.9f, 0};
    box.size = {1.4f, 1.2f, 2.4f};
    Object& hull = ski.AddChild("Body");
    kit::AddModel(hull, JetSkiModel());
    hull.SetLayerRecursively(Layer());
    auto& mount = ski.Add<game::Mount>();
    mount.mountType = game::Mount::MOUNT_TYPE::JETSKI;
    mount.m_mainMeshCont = &hull;
    mount.m_seatCont = &hull.AddChild("Seat", {0, 0.35f, -0.2f});
    mount.m_passengerSeatCont = &hull.AddChild("PassengerSeat", {0, 0.35f, -0.75f});
    mount.multiplierRot = 4;
    mount.multiplierPos = 0.06f;
    mount.waveSpeed = 2.5f;
    auto& use = ski.Add<game::InteractableObject>();
    // It floats past where the player can walk: a tap hops on at once.
    use.interact_on_click = true;
    use.m_objectToHighlight = &ski;
    use.Action.Bind(mount, &game::Mount::MountUp);
}

}  // namespace

void BuildRides() {
    BuildPony();
    BuildJetSki();
    Object& dock = Place(Dock(), "JetSkiDock", {kDock});
    auto& to_sea = dock.Add<game::TransitionRadius>();
    to_sea.to_scene = game::SceneList::SCENE_INDEX::SHIP_RACE_MINIGAME;
    to_sea.radiusMultiplier = 2;  // reaches the deck's far corners, 2.2 units out, not only its middle
    Object& gate = Place(RaceGate(), "RaceGate", {kGate});
    // On the start squares in front of the banner: a child who comes from the beach side walks under it and is seen
    // when the race begins, not hidden behind it.
    gate.AddChild("RaceStart", {0, 0, -kGateStartAhead}).Add<game::TransitionRadius>().to_scene =
        game::SceneList::SCENE_INDEX::GREEN_RED_MINIGAME;
}

}  // namespace content::town
