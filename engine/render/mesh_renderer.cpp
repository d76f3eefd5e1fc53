/*
 * Picks the material each sub-mesh draws with and keeps one renderer's changes off materials that
 * others share. Reads go through MaterialFor and copy nothing; writes go through InstanceMaterial,
 * which puts a private copy into materials and marks its slot in instanced_. SetAnimated and
 * GetAnimated build on these two for sub-mesh 0, with ColorChannel telling the colour keys from
 * float parameters.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/object.h"

namespace engine {

namespace {

int ColorChannel(std::string_view property) {
    if (property == "color.r") return 0;
    if (property == "color.g") return 1;
    if (property == "color.b") return 2;
    if (property == "color.a") return 3;
    return -1;
}

float& Channel(Color& color, int channel) {
    switch (channel) {
        case 0: return color.r;
        case 1: return color.g;
        case 2: return color.b;
    }
    return color.a;
}

}  // namespace

Material& MeshRenderer::InstanceMaterial(int sub_mesh) {
    if (materials.empty()) materials.push_back(std::make_shared<Material>());
    // Indices out of range fall to the end slots: with two materials, sub-mesh 5 gives 1 and -1
    // gives 0. The push above keeps the upper bound from dropping to -1, below the lower one.
    const int index = std::clamp(sub_mesh, 0, static_cast<int>(materials.size()) - 1);
    // Content may lengthen materials at any time; the slots added here start false, so they still
    // count as shared.
    if (static_cast<int>(instanced_.size()) < static_cast<int>(materials.size())) instanced_.resize(materials.size());
    if (!instanced_[index] || !materials[index]) {
        materials[index] = materials[index] ? materials[index]->Copy() : std::make_shared<Material>();
        instanced_[index] = true;
    }
    return *materials[index];
}

bool MeshRenderer::HasInstanceMaterial(int sub_mesh) const {
    if (materials.empty()) return false;
    const int index = std::clamp(sub_mesh, 0, static_cast<int>(materials.size()) - 1);
    return index < static_cast<int>(instanced_.size()) && instanced_[index];
}

const Material* MeshRenderer::MaterialFor(int sub_mesh) const {
    if (materials.empty()) return nullptr;
    return materials[std::clamp(sub_mesh, 0, static_cast<int>(materials.size()) - 1)].get();
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) return Bounds::Around(object().Position(), {});
    return mesh->bounds.Transformed(object().WorldMatrix());
}

bool MeshRenderer::SetAnimated(std::string_view property, float value) {
    if (const int channel = ColorChannel(property); channel >= 0) {
        Material& material = InstanceMaterial();
        Color color = material.GetMainColor();
        Channel(color, channel) = value;
        material.SetMainColor(color);
        return true;
    }
    const Material* shared = MaterialFor(0);
    // Checked before InstanceMaterial, so that an unknown name returns false without making a
    // copy.
    if (!shared || !shared->FindFloat(property)) return false;
    InstanceMaterial().SetFloat(property, value);
    return true;
}

std::optional<float> MeshRenderer::GetAnimated(std::string_view property) const {
    const Material* material = MaterialFor(0);
    if (const int channel = ColorChannel(property); channel >= 0) {
        Color color = material ? material->GetMainColor() : Color{};
        return Channel(color, channel);
    }
    return material ? material->FindFloat(property) : std::nullopt;
}

}  // namespace engine
