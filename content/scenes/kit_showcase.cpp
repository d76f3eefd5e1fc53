// The kit's content on a sunny lawn, with a character's dialog over it: what the game opens with until its own first
// scene exists. Answering the dialog pops it away and greets the player.

#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "content/kit/showcase.h"
#include "content/kit/widgets/dialog_panel.h"
#include "content/kit/widgets/screen.h"
#include "content/models/character_rig.h"
#include "content/models/town_models.h"
#include "content/screens/model_icons.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_texture.h"
#include "engine/ui/image.h"

namespace content {

namespace {

using namespace engine;

// A round lawn in rings of gently varied greens, darker towards its rim, large enough that the view never finds its
// edge.
std::shared_ptr<Mesh> LawnMesh() {
    constexpr int kRings = 30;
    constexpr int kSpokes = 96;
    constexpr float kRadius = 160;
    auto mesh = std::make_shared<Mesh>("Lawn");
    mesh->positions.push_back({0, 0, 0});
    mesh->colors.push_back(kit::palette::kGrass);
    for (int ring = 1; ring <= kRings; ++ring) {
        const float t = static_cast<float>(ring) / kRings;
        const float radius = kRadius * t * t;
        for (int spoke = 0; spoke < kSpokes; ++spoke) {
            const float angle = 2 * kPi * (spoke + (ring % 2) * 0.5f) / kSpokes;
            const Vec3 at{radius * std::sin(angle), 0, radius * std::cos(angle)};
            mesh->positions.push_back(at);
            // Patches of lighter and darker grass laid over the ground itself, so it is never one flat tone.
            const float patch = 0.5f + 0.25f * std::sin(at.x * 0.55f + at.z * 0.3f) +
                                0.25f * std::sin(at.z * 0.8f - at.x * 0.35f + 1.3f);
            Color color = Lerp(kit::palette::kGrass, kit::palette::kLeafLight, (patch - 0.5f) * 0.8f);
            color = Lerp(color, kit::palette::kGrassDark, Clamp01((0.35f - patch) * 2.5f) * 0.35f);
            mesh->colors.push_back(color);
        }
    }
    std::vector<std::uint32_t> indices;
    const auto at = [](int ring, int spoke) {
        return static_cast<std::uint32_t>(1 + (ring - 1) * kSpokes + (spoke + kSpokes) % kSpokes);
    };
    for (int spoke = 0; spoke < kSpokes; ++spoke) indices.insert(indices.end(), {0, at(1, spoke), at(1, spoke + 1)});
    for (int ring = 1; ring < kRings; ++ring) {
        const int shift = ring % 2;  // odd rings are turned half a spoke
        for (int spoke = 0; spoke < kSpokes; ++spoke) {
            indices.insert(indices.end(),
                           {at(ring, spoke), at(ring + 1, spoke - 1 + shift), at(ring + 1, spoke + shift)});
            indices.insert(indices.end(), {at(ring, spoke), at(ring + 1, spoke + shift), at(ring, spoke + 1)});
        }
    }
    mesh->sub_meshes.push_back(std::move(indices));
    mesh->normals.assign(mesh->positions.size(), kUp);
    mesh->RecalculateBounds();
    return mesh;
}

// A sandy lane from the viewer to the bakery's door, with soft wavy edges.
std::shared_ptr<Mesh> LaneMesh() {
    constexpr int kSteps = 24;
    auto mesh = std::make_shared<Mesh>("Lane");
    std::vector<std::uint32_t> indices;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        const float z = Lerp(1.f, 9.2f, t);
        const float x = Lerp(-0.4f, 1.5f, t * t) + 0.25f * std::sin(t * 5);
        const float half = Lerp(1.1f, 0.6f, t) + 0.06f * std::sin(t * 23);
        for (const float side : {-1.f, 1.f}) {
            mesh->positions.push_back({x + side * half, 0.015f, z});
            const float speck = 0.5f + 0.5f * std::sin(t * 37 + side * 2);
            mesh->colors.push_back(Lerp(kit::palette::kSand, kit::palette::Shade(kit::palette::kSand, 0.2f), speck));
        }
        if (i > 0) {
            const auto a = static_cast<std::uint32_t>(2 * i - 2);
            indices.insert(indices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
        }
    }
    mesh->sub_meshes.push_back(std::move(indices));
    mesh->normals.assign(mesh->positions.size(), kUp);
    mesh->RecalculateBounds();
    return mesh;
}

void BuildGround() {
    for (auto [name, mesh] : {std::pair{"Lawn", LawnMesh()}, std::pair{"Lane", LaneMesh()}}) {
        Object& ground = NewObject(name);
        auto& renderer = ground.Add<MeshRenderer>();
        renderer.mesh = mesh;
        renderer.materials = {kit::LitMaterial()};
        renderer.cast_shadows = false;
        renderer.is_static = true;
    }
}

struct Spot {
    Vec3 position;
    float yaw = 0;  // degrees
    float scale = 1;
};

void Scatter(const kit::Model& model, std::string_view name, std::initializer_list<Spot> spots) {
    for (const Spot& spot : spots) {
        Object& object = NewObject(std::string(name), spot.position);
        object.SetLocalEuler({0, spot.yaw, 0});
        object.SetLocalScale(Vec3(spot.scale));
        kit::AddModel(object, model, true);
    }
}

// The town so far, seen from its lane: the bakery ahead, trees behind it, a pond, and Pip waiting on the grass. The
// upper half of the view carries it, since the dialog covers the lower half.
// What the portrait camera draws: the speaker alone against the sky, so the town is not drawn twice.
const Layer kPortrait{"Portrait"};

// A camera that keeps Pip's face in a small picture, for the dialog's portrait: she blinks and breathes in it too.
std::shared_ptr<RenderTexture> BuildPortraitCamera(Object& character) {
    character.SetLayerRecursively(kPortrait);
    auto picture = std::make_shared<RenderTexture>(256, 256);
    // Before the face, which looks along the character's +z.
    Object& object = character.AddChild("PortraitCamera", {-0.25f, 0.86f, 1.7f});
    object.LookAt(character.ToWorld({0, 0.76f, 0}));
    Camera& camera = object.Add<Camera>();
    camera.field_of_view = 25;
    camera.depth = -1;
    camera.target = picture;
    camera.culling_mask = kPortrait;
    return picture;
}

std::shared_ptr<RenderTexture> BuildTown() {
    Object& bakery = NewObject("Bakery", {1.6f, 0, 10});
    bakery.SetLocalEuler({0, 12, 0});
    models::BuildHouse(bakery);

    Object& pip = NewObject("Pip", {-3.1f, 0, 10.8f});
    pip.SetLocalEuler({0, 195, 0});
    models::AddCharacter(pip, models::Pip());

    Scatter(models::Tree(), "Tree",
            {{{-4.5f, 0, 12}, 30, 1.2f},
             {{6.5f, 0, 13}, 100, 1.35f},
             {{-8, 0, 17}, 200, 1.5f},
             {{10, 0, 19}, 0, 1.6f},
             {{-1.5f, 0, 18}, 70, 1.4f},
             // Out at the sides, for wide screens.
             {{-11, 0, 9}, 140, 1.3f},
             {{-14, 0, 15}, 20, 1.6f},
             {{12, 0, 8.5f}, 250, 1.25f},
             {{15, 0, 15}, 60, 1.5f}});
    Scatter(models::Pond(), "Pond", {{{-5.2f, 0, 7.5f}, 20, 1}});
    Scatter(models::Rock(), "Rock",
            {{{3.8f, 0, 6.5f}, 40, 0.8f},
             {{-6.8f, 0, 11}, 160, 0.6f},
             {{7.5f, 0, 9}, 0, 1},
             {{-8.5f, 0, 5}, 30, 0.9f},
             {{9.5f, 0, 4.5f}, 200, 0.8f}});
    Scatter(models::Fence(), "Fence",
            {{{-2.2f, 0, 13.5f}, 0, 1}, {{-0.6f, 0, 13.6f}, 4, 1}, {{4, 0, 13.8f}, -3, 1}, {{5.6f, 0, 13.7f}, 2, 1}});
    Scatter(models::Flowers(), "Flowers",
            {{{-0.4f, 0, 7}, 0, 1},
             {{0.2f, 0, 8.3f}, 90, 1},
             {{3, 0, 8}, 30, 1.1f},
             {{-3, 0, 5.5f}, 60, 1},
             {{5, 0, 10.5f}, 10, 1},
             {{-6.5f, 0, 10}, 0, 1}});
    Scatter(models::GrassTuft(), "Tuft",
            {{{-1, 0, 5}, 0, 1},
             {{1.2f, 0, 5.8f}, 50, 1.2f},
             {{2.5f, 0, 4.6f}, 100, 1},
             {{-2.8f, 0, 7.8f}, 10, 1},
             {{4.6f, 0, 7.5f}, 70, 1.1f},
             {{-4.2f, 0, 4.8f}, 30, 1},
             {{0.6f, 0, 11.8f}, 0, 1},
             {{6, 0, 5.5f}, 0, 1}});
    Scatter(models::Pebbles(), "Pebbles",
            {{{0.8f, 0, 6.6f}, 0, 1}, {{-2.4f, 0, 11}, 120, 1}, {{3.4f, 0, 11.6f}, 60, 1}});
    // Close to the viewer, where the lawn shows once the dialog has gone.
    Scatter(models::Flowers(), "Flowers",
            {{{-2.3f, 0, 2.9f}, 20, 1.3f},
             {{2.3f, 0, 2.5f}, 80, 1.2f},
             {{-4, 0, 3.9f}, 0, 1.4f},
             {{4.1f, 0, 3.7f}, 40, 1.3f},
             {{1.9f, 0, 4.2f}, 0, 1.1f},
             {{-1.4f, 0, 4.6f}, 50, 1}});
    Scatter(models::GrassTuft(), "Tuft",
            {{{-1.6f, 0, 2.1f}, 0, 1.4f},
             {{1.6f, 0, 1.9f}, 30, 1.3f},
             {{3.1f, 0, 3.1f}, 60, 1.4f},
             {{-3.2f, 0, 2.6f}, 90, 1.3f},
             {{-0.2f, 0, 3.2f}, 0, 1},
             {{4.7f, 0, 2.4f}, 0, 1.4f},
             {{-4.9f, 0, 3.1f}, 10, 1.4f}});
    Scatter(models::Rock(), "Rock", {{{-3.9f, 0, 5.6f}, 80, 0.6f}, {{3.3f, 0, 1.8f}, 10, 0.4f}});
    Scatter(models::Pebbles(), "Pebbles", {{{1, 0, 2.8f}, 0, 1.3f}, {{-2.1f, 0, 4.1f}, 60, 1.1f}});
    return BuildPortraitCamera(pip);
}

void BuildCamera() {
    Object& object = NewObject("Camera", {0, 2.6f, -1.5f});
    object.tag = "MainCamera";
    object.LookAt({0, 0.2f, 10});
    object.Add<Camera>().field_of_view = 55;
}

void BuildGreeting(std::shared_ptr<RenderTexture> portrait) {
    Object& root = NewObject("KitScreen");
    kit::Screen screen(root);
    kit::DialogPanel dialog = kit::AddDialogPanel(screen);
    dialog.portrait.SetPortrait(std::move(portrait));
    dialog.dialog.on_accept.Bind({root, [screen]() mutable { screen.Burst("Hello!", {.position = {0, 40}}); }});
    dialog.dialog.on_decline.Bind({root, [screen]() mutable { screen.Burst("Bye-bye!", {.position = {0, 40}}); }});
}

void BuildKitShowcase() {
    RenderSettings::Current().fog.start = 25;
    BuildGround();
    auto portrait = BuildTown();
    BuildCamera();
    BuildGreeting(std::move(portrait));
}

const SceneRegistration kKitShowcase{{.index = 90, .name = "KitShowcase", .build = BuildKitShowcase}};

// The dialog alone over the sky, with its speaker's picture drawn from her model.
void BuildDialogScreen() {
    kit::Showcase::Backdrop();
    kit::Screen screen(NewObject("DialogScreen"));
    kit::AddDialogPanel(screen).portrait.SetPortrait(CharacterIcon(models::Pip())->texture);
}

const kit::ShowcaseScreen kDialogShowcase{"dialog", BuildDialogScreen};

}  // namespace

}  // namespace content
