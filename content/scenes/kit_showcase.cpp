// The kit's content on a sunny lawn, with a character's dialog over it: what the game opens with until its own first
// scene exists. Answering the dialog pops it away and greets the player.

#include "content/kit/palette/palette.h"
#include "content/kit/widgets/dialog_panel.h"
#include "content/kit/widgets/screen.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace content {

namespace {

using namespace engine;

// A round lawn in rings of gently varied greens, darker towards its rim, large enough that the view never finds its
// edge.
std::shared_ptr<Mesh> LawnMesh() {
    constexpr int kRings = 14;
    constexpr int kSpokes = 48;
    constexpr float kRadius = 160;
    auto mesh = std::make_shared<Mesh>("Lawn");
    mesh->positions.push_back({0, 0, 0});
    mesh->colors.push_back(kit::palette::kGrass);
    for (int ring = 1; ring <= kRings; ++ring) {
        const float t = static_cast<float>(ring) / kRings;
        const float radius = kRadius * t * t;
        for (int spoke = 0; spoke < kSpokes; ++spoke) {
            const float angle = 2 * kPi * (spoke + (ring % 2) * 0.5f) / kSpokes;
            mesh->positions.push_back({radius * std::sin(angle), 0, radius * std::cos(angle)});
            // Patches of lighter and darker grass, so the ground is never one flat tone.
            const float patch = 0.5f + 0.5f * std::sin(angle * 5 + ring * 1.7f) * std::cos(angle * 3 - ring * 0.9f);
            Color color = Lerp(kit::palette::kGrass, kit::palette::kLeafLight, patch * 0.35f);
            color = Lerp(color, kit::palette::kGrassDark, patch < 0.25f ? 0.3f : 0.f);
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

void BuildLawn() {
    Object& lawn = NewObject("Lawn");
    auto& renderer = lawn.Add<MeshRenderer>();
    renderer.mesh = LawnMesh();
    auto material = std::make_shared<Material>("Lawn");
    material->double_sided = true;
    renderer.materials = {material};
    renderer.cast_shadows = false;
    renderer.is_static = true;
}

void BuildCamera() {
    Object& object = NewObject("Camera", {0, 5.5f, -11});
    object.tag = "MainCamera";
    object.LookAt({0, 1, 4});
    object.Add<Camera>().field_of_view = 50;
}

void BuildGreeting() {
    Object& root = NewObject("KitScreen");
    kit::Screen screen(root);
    kit::DialogPanel dialog = kit::AddDialogPanel(screen);
    dialog.dialog.on_accept.Bind({root, [screen]() mutable { screen.Burst("Hello!", {.position = {0, 90}}); }});
    dialog.dialog.on_decline.Bind({root, [screen]() mutable { screen.Burst("Bye-bye!", {.position = {0, 90}}); }});
}

void BuildKitShowcase() {
    BuildLawn();
    BuildCamera();
    BuildGreeting();
}

const SceneRegistration kKitShowcase{{.index = 90, .name = "KitShowcase", .build = BuildKitShowcase}};

}  // namespace

}  // namespace content
