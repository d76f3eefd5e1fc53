#include "engine/render/mesh.h"

#include <stdexcept>

namespace engine {

int Mesh::TriangleCount() const {
    std::size_t indices = 0;
    for (const auto& sub_mesh : sub_meshes) indices += sub_mesh.size();
    return static_cast<int>(indices / 3);
}

int Mesh::AddSubMesh(std::vector<std::uint32_t> indices) {
    sub_meshes.push_back(std::move(indices));
    return SubMeshCount() - 1;
}

void Mesh::Append(const Mesh& other, const Mat4& placement, int sub_mesh) {
    if (sub_mesh < 0) throw std::out_of_range("Mesh::Append: negative sub-mesh");
    // Filling missing attributes keeps the arrays parallel when meshes with and without them are merged.
    const std::size_t base = positions.size();
    const auto pad = [base](auto& values, auto fallback) {
        if (!values.empty() && values.size() < base) values.resize(base, fallback);
    };
    const bool want_normals = !normals.empty() || !other.normals.empty();
    const bool want_colors = !colors.empty() || !other.colors.empty();
    const bool want_uvs = !uvs.empty() || !other.uvs.empty();
    if (want_normals && normals.empty()) normals.resize(base, kUp);
    if (want_colors && colors.empty()) colors.resize(base, Color{});
    if (want_uvs && uvs.empty()) uvs.resize(base, Vec2{});
    pad(normals, kUp);
    pad(colors, Color{});
    pad(uvs, Vec2{});

    const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(placement)));
    for (std::size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(TransformPoint(placement, other.positions[i]));
        if (want_normals) {
            normals.push_back(i < other.normals.size() ? Normalized(normal_matrix * other.normals[i]) : kUp);
        }
        if (want_colors) colors.push_back(i < other.colors.size() ? other.colors[i] : Color{});
        if (want_uvs) uvs.push_back(i < other.uvs.size() ? other.uvs[i] : Vec2{});
    }
    if (static_cast<int>(sub_meshes.size()) <= sub_mesh) sub_meshes.resize(sub_mesh + 1);
    auto& target = sub_meshes[sub_mesh];
    for (const auto& indices : other.sub_meshes) {
        for (std::uint32_t index : indices) target.push_back(static_cast<std::uint32_t>(base + index));
    }
    if (base == 0) {
        bounds = other.bounds.Transformed(placement);
    } else {
        bounds.Include(other.bounds.Transformed(placement));
    }
    MarkChanged();
}

void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        bounds = {};
        return;
    }
    bounds = {positions[0], positions[0]};
    for (const Vec3& position : positions) bounds.Include(position);
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vec3{});
    for (const auto& indices : sub_meshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
            if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
            // Left-handed with clockwise front faces: (b - a) x (c - a) points out of the front.
            const Vec3 face = Cross(positions[b] - positions[a], positions[c] - positions[a]);
            normals[a] += face;
            normals[b] += face;
            normals[c] += face;
        }
    }
    for (Vec3& normal : normals) {
        normal = Normalized(normal);
        if (normal == Vec3{}) normal = kUp;
    }
    MarkChanged();
}

}  // namespace engine
