/*
 * Turns shapes collected part by part into shaded meshes, and those into objects. PartBuilder
 * calls either append a piece or alter the one added last. Build then works in two passes: the
 * first crooks and places all pieces in model space, the second darkens each piece's vertices by
 * the pieces near it, cuts it and merges it into its part's mesh around the part's pivot. Built
 * runs this on first use and keeps the result, which AddModel walks in order, counting on parents
 * coming before their children.
 */
#include "content/kit/models/model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "content/kit/palette/palette.h"
#include "engine/core/random.h"
#include "engine/core/static_reset.h"
#include "engine/physics/collider.h"
#include "engine/platform/workers.h"
#include "engine/render/mesh_renderer.h"

namespace kit {

using namespace engine;

namespace {

// The same inputs give the same number on every run, since unsigned arithmetic wraps by
// definition. The arguments are not interchangeable. Blobs, crooks and leans draw on it, so
// changing a constant here reshapes every seeded model.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b) {
    std::uint32_t h = a * 0x9e3779b9u ^ (b + 0x7f4a7c15u + (a << 6) + (a >> 2));
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    return h;
}

// Written out because std::hash may differ between standard libraries, which would give a part
// another shape on another platform. The cast keeps the result the same whether char is signed or
// not.
std::uint32_t HashText(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

constexpr float kSmallOccluder = 0.3f;  // pieces under this fraction of another's size do not darken it

// A piece in model space, with what the others need to know of it to darken where they touch it.
struct Placed {
    Mesh mesh;
    Mat4 to_local;
    Bounds local_bounds;
    float scale = 1;
    float size = 0;  // of its bounds' diagonal, in metres
    bool boxy = false;
    Vec3 center;        // of its local bounds, in model space
    float stretch = 1;  // the root of the sum of the squares of its placement's turn and scale
};

// A part's mesh is kept for the whole run: merged into arrays of the exact size, not the slack of repeated growth.
void ReserveFor(Mesh& merged, const std::vector<Placed>& pieces) {
    // Counted before any piece is cut, so for pieces with `shown` or `closed_over` the numbers are
    // only an estimate. Being off costs memory or a reallocation, not correctness.
    std::size_t vertices = 0, indices = 0;
    bool normals = false, uvs = false;
    for (const Placed& piece : pieces) {
        vertices += piece.mesh.positions.size();
        for (const auto& sub_mesh : piece.mesh.sub_meshes) indices += sub_mesh.size();
        normals = normals || !piece.mesh.normals.empty();
        uvs = uvs || !piece.mesh.uvs.empty();
    }
    merged.positions.reserve(vertices);
    if (normals) merged.normals.reserve(vertices);
    merged.colors.reserve(vertices);  // every piece is coloured before it is merged
    if (uvs) merged.uvs.reserve(vertices);
    merged.sub_meshes.resize(1);
    merged.sub_meshes[0].reserve(indices);
}

// What of a mesh lies within the boxes, its triangles cut along their faces. A cut corner takes its edge's
// attributes in proportion, so that a flat face draws as it did where it is kept.
Mesh KeptWithin(const Mesh& mesh, const std::vector<Bounds>& boxes) {
    struct Corner {
        std::uint32_t index;  // in the mesh; kNew once cut
        Vec3 position, normal;
        Color color;
        Vec2 uv;
    };
    constexpr std::uint32_t kNew = std::numeric_limits<std::uint32_t>::max();
    const bool normals = !mesh.normals.empty(), colors = !mesh.colors.empty(), uvs = !mesh.uvs.empty();
    Mesh kept(mesh.name);
    // Maps each old vertex to its place in the kept mesh. An uncut corner is added once and shared
    // by all triangles that use it; a cut corner is added anew each time.
    std::vector<std::uint32_t> remap(mesh.positions.size(), kNew);
    const auto add = [&](const Corner& corner) {
        if (corner.index != kNew && remap[corner.index] != kNew) return remap[corner.index];
        const auto at = static_cast<std::uint32_t>(kept.positions.size());
        kept.positions.push_back(corner.position);
        if (normals) kept.normals.push_back(corner.normal);
        if (colors) kept.colors.push_back(corner.color);
        if (uvs) kept.uvs.push_back(corner.uv);
        if (corner.index != kNew) remap[corner.index] = at;
        return at;
    };
    const auto corner = [&](std::uint32_t i) {
        return Corner{i, mesh.positions[i], normals ? mesh.normals[i] : Vec3{}, colors ? mesh.colors[i] : Color{},
                      uvs ? mesh.uvs[i] : Vec2{}};
    };
    const auto between = [](const Corner& a, const Corner& b, float t) {
        return Corner{kNew, Lerp(a.position, b.position, t), Lerp(a.normal, b.normal, t), Lerp(a.color, b.color, t),
                      Lerp(a.uv, b.uv, t)};
    };
    std::vector<Corner> polygon, clipped;
    for (const auto& indices : mesh.sub_meshes) {
        std::vector<std::uint32_t>& out = kept.sub_meshes.emplace_back();
        for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
            // Each box cuts the whole triangle afresh, so a triangle lying in two overlapping
            // boxes would be drawn twice. The boxes may touch but should not overlap.
            for (const Bounds& box : boxes) {
                polygon = {corner(indices[t]), corner(indices[t + 1]), corner(indices[t + 2])};
                // One side of the box at a time: what lies beyond it goes, and the edges that cross it are cut.
                for (int side = 0; side < 6 && !polygon.empty(); ++side) {
                    // Sides 0 and 1 are the box's min and max in x, 2 and 3 in y, 4 and 5 in z.
                    const int axis = side / 2;
                    const float sign = side % 2 ? -1.f : 1.f;  // inside where sign * (p - plane) >= 0
                    const float plane = side % 2 ? box.max[axis] : box.min[axis];
                    clipped.clear();
                    for (std::size_t i = 0; i < polygon.size(); ++i) {
                        const Corner& a = polygon[i];
                        const Corner& b = polygon[(i + 1) % polygon.size()];
                        const float da = sign * (a.position[axis] - plane), db = sign * (b.position[axis] - plane);
                        if (da >= 0) clipped.push_back(a);
                        // With a 3 inside the plane and b 1 beyond it, da is 3, db is -1 and the
                        // cut lies at 3 / 4 of the edge. The two signs differ here, so the divisor
                        // is never zero.
                        if ((da >= 0) != (db >= 0)) clipped.push_back(between(a, b, da / (da - db)));
                    }
                    std::swap(polygon, clipped);
                }
                if (polygon.size() < 3) continue;
                const std::uint32_t first = add(polygon[0]);
                // A triangle cut by a box stays convex, so a fan from its first corner fills it
                // and keeps the winding. Five corners make three triangles.
                for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
                    out.insert(out.end(), {first, add(polygon[i]), add(polygon[i + 1])});
                }
            }
        }
    }
    kept.RecalculateBounds();
    return kept;
}

// The mesh without its faces that look up and lie wholly within the box; its vertices stay as they were.
void DropClosedOver(Mesh& mesh, const Bounds& box) {
    for (auto& indices : mesh.sub_meshes) {
        std::vector<std::uint32_t> kept;
        kept.reserve(indices.size());
        for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
            const Vec3 a = mesh.positions[indices[t]], b = mesh.positions[indices[t + 1]],
                       c = mesh.positions[indices[t + 2]];
            // Up is read from the winding, not from stored normals, and means within about 18
            // degrees of vertical. Build has already turned the winding of mirrored pieces, so the
            // test holds for them too.
            const bool up = Normalized(Cross(b - a, c - a)).y > 0.95f;
            if (!(up && box.Contains(a) && box.Contains(b) && box.Contains(c))) {
                kept.insert(kept.end(), {indices[t], indices[t + 1], indices[t + 2]});
            }
        }
        indices = std::move(kept);
    }
}

// Roughly how far a model-space point lies outside a placed piece, in metres.
float DistanceOutside(const Placed& piece, Vec3 point) {
    const Vec3 local = TransformPoint(piece.to_local, point);
    const Vec3 center = piece.local_bounds.Center();
    // The floor keeps a piece without thickness, such as a flat disc, from dividing by zero below.
    const Vec3 extents = glm::max(piece.local_bounds.Extents(), Vec3{1e-4f});
    if (piece.boxy) {
        const Vec3 outside = glm::max(glm::abs(local - center) - extents, Vec3{0});
        return Length(outside) * piece.scale;
    }
    // Pieces that are not boxy are taken as the ellipsoid that fills their bounds: k is 1 on its
    // surface and less inside. The shortest half-axis turns k into a length, so with extents (1,
    // 2, 1) a point at (0, 4, 0) has k = 2 and counts as 1 away, although the real gap is 2.
    const float k = Length((local - center) / extents);
    return std::max(0.f, k - 1) * std::min({extents.x, extents.y, extents.z}) * piece.scale;
}

// How far from a piece's centre a point must be for DistanceOutside to put it out of `range`. The local offset is at
// least the model-space one over the placement's largest stretch, which `stretch` bounds from above; the bound is
// taken a little wide, for rounding.
float ContactReach(const Placed& piece, float range) {
    // Written as a negation so that a NaN scale is caught as well as zero. An infinite reach means
    // that the piece is never passed over.
    if (!(piece.scale > 0)) return std::numeric_limits<float>::infinity();
    const Vec3 extents = glm::max(piece.local_bounds.Extents(), Vec3{1e-4f});
    const float beyond = range * 1.01f / piece.scale;
    // This has to follow DistanceOutside: if that formula changes, so must this one, or pieces
    // that should darken are skipped. For extents (1, 2, 1), scale 1 and range 0.1, the second
    // form gives 2 * 1.101 = 2.202.
    const float local = piece.boxy ? Length(extents) + beyond
                                   : std::max({extents.x, extents.y, extents.z}) *
                                         (1 + beyond / std::min({extents.x, extents.y, extents.z}));
    return local * piece.stretch * 1.01f;
}

// A piece that may darken another, and the squared distance from its centre past which it cannot.
struct Occluder {
    // Points into Build's `placed`, whose lists no longer grow once the second pass begins.
    const Placed* piece;
    float reach_squared;
};

}  // namespace

// ---- PartBuilder

Piece& PartBuilder::Last() {
    // Position, turn, colour and the like belong to the latest shape, so a shape has to come first
    // in the chain.
    if (pieces_.empty()) throw std::logic_error("kit::PartBuilder: add a shape to part '" + path_ + "' first");
    return pieces_.back();
}

PartBuilder& PartBuilder::Add(Mesh shape, bool boxy) {
    pieces_.push_back({.shape = std::move(shape), .boxy = boxy});
    return *this;
}

PartBuilder& PartBuilder::Box(Vec3 size, float rounding, float row_span) {
    // Boxes and extrusions are marked boxy, so contact shade measures to their flat sides; all
    // other shapes are measured as ellipsoids.
    return Add(RoundedBox(size, rounding, row_span), true);
}
PartBuilder& PartBuilder::Ball(float radius, int segments) { return Add(Sphere(radius, segments)); }
// Inside the class the plain name would find this method, so kit:: is needed to reach the free
// function that makes the mesh.
PartBuilder& PartBuilder::Ellipsoid(Vec3 radii, int segments) { return Add(kit::Ellipsoid(radii, segments)); }
PartBuilder& PartBuilder::Lens(Vec3 radii, int segments) { return Add(kit::Lens(radii, segments)); }
PartBuilder& PartBuilder::Blob(Vec3 radii, float lumpiness, int segments) {
    // The count of pieces so far enters the seed, so two blobs in a part differ. Inserting a shape
    // before a blob therefore changes the blob.
    return Add(kit::Blob(radii, Mix(seed_, static_cast<std::uint32_t>(pieces_.size())), lumpiness, segments));
}
PartBuilder& PartBuilder::Capsule(float radius, float height, int segments) {
    return Add(kit::Capsule(radius, height, segments));
}
PartBuilder& PartBuilder::Cone(float radius, float height, int segments) {
    return Add(kit::Cone(radius, height, segments));
}
PartBuilder& PartBuilder::Torus(float major_radius, float minor_radius, int segments, int sides) {
    return Add(kit::Torus(major_radius, minor_radius, segments, sides));
}
PartBuilder& PartBuilder::Lathe(std::span<const Vec2> profile, int segments) {
    return Add(kit::Lathe(profile, segments));
}
PartBuilder& PartBuilder::Extrude(std::span<const Vec2> outline, float depth, float bevel) {
    return Add(kit::Extrude(outline, depth, bevel), true);
}
PartBuilder& PartBuilder::Tube(std::span<const Vec3> path, float radius_start, float radius_end, int sides) {
    return Add(kit::Tube(path, radius_start, radius_end, sides));
}
PartBuilder& PartBuilder::Bent(float length, float bend_degrees, float radius_start, float radius_end, int sides,
                               int steps) {
    return Add(BentTube(length, bend_degrees, radius_start, radius_end, sides, steps));
}

PartBuilder& PartBuilder::At(Vec3 position) {
    Last().position = position;
    return *this;
}
PartBuilder& PartBuilder::Turn(Vec3 degrees) {
    Last().euler = degrees;
    return *this;
}
PartBuilder& PartBuilder::Scale(Vec3 scale) {
    Last().scale = scale;
    return *this;
}
PartBuilder& PartBuilder::Color(engine::Color color) {
    Last().color = color;
    return *this;
}
PartBuilder& PartBuilder::Crooked(float metres) {
    Last().crook = metres;
    return *this;
}
PartBuilder& PartBuilder::Flatness(float flatness) {
    Last().flatness = flatness;
    return *this;
}
PartBuilder& PartBuilder::ShownWithin(std::vector<Bounds> boxes) {
    Last().shown = std::move(boxes);
    return *this;
}
PartBuilder& PartBuilder::ClosedOverWithin(const Bounds& box) {
    Last().closed_over = box;
    return *this;
}

std::vector<Bounds> AroundRectangle(Vec2 min, Vec2 max) {
    constexpr float kFar = 1000;
    // The rectangle lies in x and z and the boxes cover all heights. For (-1, -2) to (3, 4) they
    // are x below -1, x above 3, and between those z below -2 and z above 4. They share faces but
    // no volume, as KeptWithin needs. Anything more than 1000 from the origin is cut away.
    return {{{-kFar, -kFar, -kFar}, {min.x, kFar, kFar}},
            {{max.x, -kFar, -kFar}, {kFar, kFar, kFar}},
            {{min.x, -kFar, -kFar}, {max.x, kFar, min.y}},
            {{min.x, -kFar, max.y}, {max.x, kFar, kFar}}};
}

PartBuilder& PartBuilder::Pivot(Vec3 model_point) {
    pivot_ = model_point;
    return *this;
}
PartBuilder& PartBuilder::Material(MaterialSource material) {
    material_ = material;
    return *this;
}
PartBuilder& PartBuilder::Unbaked() {
    baked_ = false;
    return *this;
}
PartBuilder& PartBuilder::NoShadows() {
    shadows_ = false;
    return *this;
}
PartBuilder& PartBuilder::SolidBox(Vec3 center, Vec3 size) {
    colliders_.push_back({ColliderHint::Kind::Box, center, size});
    return *this;
}
PartBuilder& PartBuilder::SolidCapsule(Vec3 base, float radius, float height) {
    // The caller gives the foot, while the collider wants the middle: a base at y = 0 and a height
    // of 2 put the centre at y = 1. Radius and height travel in x and y of the size, where
    // AddColliders reads them.
    colliders_.push_back({ColliderHint::Kind::Capsule, base + Vec3{0, height / 2, 0}, {radius, height, 0}});
    return *this;
}

// ---- Model

Model::Model(std::string name, std::uint32_t seed) : name_(std::move(name)), seed_(seed) {}

Model& Model::LieFlat() {
    ground_fade = 0;
    crook = 0;
    tilt = 0;
    return *this;
}

Model& Model::ShownWithin(const std::vector<Bounds>& boxes) {
    for (PartBuilder& part : parts_) {
        // Reaches only the pieces added so far, and replaces any boxes they had. Call it after the
        // last shape.
        for (Piece& piece : part.pieces_) piece.shown = boxes;
    }
    return *this;
}

PartBuilder& Model::Part(const std::string& path) {
    for (PartBuilder& part : parts_) {
        if (part.path_ == path) return part;
    }
    const std::size_t slash = path.rfind('/');
    // Makes missing ancestors first: asking for "Body/Arm/Hand" adds "Body", then "Body/Arm", then
    // the part itself. AddModel relies on this order.
    if (slash != std::string::npos) Part(path.substr(0, slash));
    built_.reset();
    // The seed comes from the path and not from the part's position in the list, so adding other
    // parts leaves this one's shapes as they were.
    return parts_.emplace_back(PartBuilder(path, Mix(seed_, HashText(path))));
}

const std::vector<BuiltPart>& Model::Built() const {
    // Held for the whole build, so a second caller waits for the result instead of starting its
    // own.
    const std::lock_guard lock(*building_);
    if (!built_) built_ = std::make_shared<const std::vector<BuiltPart>>(Build());
    return *built_;
}

void Model::BuildAhead() const {
    // The job holds a bare pointer to the model, which therefore has to stay alive and in place
    // until the job is done. Material sources are only copied while building, not called, so no
    // material is made on a worker.
    engine::Workers::Run([this] { Built(); });
}

int Model::TriangleCount() const {
    int triangles = 0;
    // Builds the model if that has not happened yet, so the first call can be slow. Parts that
    // only hold children count as 0.
    for (const BuiltPart& part : Built()) triangles += part.mesh ? part.mesh->TriangleCount() : 0;
    return triangles;
}

std::vector<BuiltPart> Model::Build() const {
    // Every piece into model space first: each one darkens where the others touch it.
    std::vector<std::vector<Placed>> placed(parts_.size());
    std::optional<Bounds> all;
    for (std::size_t p = 0; p < parts_.size(); ++p) {
        PartBuilder& part = parts_[p];
        for (std::size_t i = 0; i < part.pieces_.size(); ++i) {
            Piece& piece = part.pieces_[i];
            const std::uint32_t seed = Mix(part.seed_, static_cast<std::uint32_t>(i) + 1);
            // Taken, not copied: only the built meshes are read from here on.
            Mesh shape = std::exchange(piece.shape, Mesh());
            // A negative crook on the piece means that the model's own value applies; zero is a
            // real choice and keeps the piece straight. Flatness below works the same way.
            Crook(shape, piece.crook >= 0 ? piece.crook : crook, seed);
            shape.RecalculateBounds();
            RandomStream random(seed);
            // Braces fix the order of the three draws as x, y, z. As arguments in parentheses they
            // could be drawn in any order, and the lean would depend on the compiler.
            const Vec3 lean{random.Float(-tilt, tilt), random.Float(-tilt, tilt), random.Float(-tilt, tilt)};
            // The lean is applied first and the piece's own turn after it, so the piece tips about
            // its own axes.
            const Mat4 placement = Placement(piece.position, Euler(piece.euler) * Euler(lean), piece.scale);
            const glm::mat3 turn(placement);
            // Scale is the mean of the three factors, so distances are approximate for unevenly
            // scaled pieces. Stretch never falls below the largest factor: a turned but unscaled
            // piece gets the root of 3, about 1.73.
            Placed out{.to_local = glm::inverse(placement),
                       .local_bounds = shape.bounds,
                       .scale = (std::abs(piece.scale.x) + std::abs(piece.scale.y) + std::abs(piece.scale.z)) / 3,
                       .boxy = piece.boxy,
                       .center = TransformPoint(placement, shape.bounds.Center()),
                       .stretch = std::sqrt(Dot(turn[0], turn[0]) + Dot(turn[1], turn[1]) + Dot(turn[2], turn[2]))};
            out.mesh.Append(shape, placement);
            // A scale such as (-1, 1, 1) mirrors the piece and turns its triangles inside out.
            // Swapping two corners of each makes them face outward again.
            if (glm::determinant(glm::mat3(placement)) < 0) {
                for (auto& indices : out.mesh.sub_meshes) {
                    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) std::swap(indices[t + 1], indices[t + 2]);
                }
            }
            Facet(out.mesh, piece.flatness >= 0 ? piece.flatness : flatness);
            out.size = Length(out.mesh.bounds.Size());
            if (!out.mesh.positions.empty()) {
                // Starts from the first real bounds. Starting from an empty box at the origin
                // would stretch the size of a model that lies away from it.
                if (all) {
                    all->Include(out.mesh.bounds);
                } else {
                    all = out.mesh.bounds;
                }
            }
            placed[p].push_back(std::move(out));
        }
    }
    const float size = all ? Length(all->Size()) : 1;
    // Contact shade reaches 3% of the model's diagonal, within limits: 2 m gives 0.06, 0.3 m is
    // raised to 0.015 and 10 m is held at 0.12.
    const float contact_range = std::clamp(size * 0.03f, 0.015f, 0.12f);

    std::vector<BuiltPart> built;
    for (std::size_t p = 0; p < parts_.size(); ++p) {
        const PartBuilder& part = parts_[p];
        BuiltPart out{.path = part.path_,
                      .pivot = part.pivot_,
                      .material = part.material_,
                      .cast_shadows = part.shadows_,
                      .colliders = part.colliders_};
        // Hints are given in model space, but the part's object sits at its pivot.
        for (ColliderHint& hint : out.colliders) hint.center -= part.pivot_;
        if (!part.pieces_.empty()) {
            auto mesh = std::make_shared<Mesh>(name_ + "/" + part.path_);
            ReserveFor(*mesh, placed[p]);
            for (std::size_t i = 0; i < part.pieces_.size(); ++i) {
                Mesh& piece_mesh = placed[p][i].mesh;
                const Color base = part.pieces_[i].color;
                piece_mesh.colors.resize(piece_mesh.positions.size(), Color{});
                // Only pieces within reach of some vertex can darken this one; the others are passed over.
                std::vector<Occluder> occluders;
                if (part.baked_ && !piece_mesh.positions.empty()) {
                    Bounds own{piece_mesh.positions.front(), piece_mesh.positions.front()};
                    for (const Vec3& at : piece_mesh.positions) own.Include(at);
                    for (std::size_t q = 0; q < placed.size(); ++q) {
                        for (std::size_t k = 0; k < placed[q].size(); ++k) {
                            const Placed& other = placed[q][k];
                            // A small thing on a big face would smear its shade across the face's few vertices.
                            if ((q == p && k == i) || other.size < kSmallOccluder * placed[p][i].size) continue;
                            const float reach = ContactReach(other, contact_range);
                            // The shortest way from the other piece's centre to this one's box,
                            // and zero on an axis where the centre lies within it. With the box
                            // ending at x = 1 and the centre at x = 3, the gap is 2, and a reach
                            // of 1.5 rules the piece out for all vertices at once.
                            const Vec3 gap =
                                glm::max(glm::max(own.min - other.center, other.center - own.max), Vec3{0});
                            if (Dot(gap, gap) <= reach * reach) occluders.push_back({&other, reach * reach});
                        }
                    }
                }
                for (std::size_t v = 0; v < piece_mesh.positions.size(); ++v) {
                    Color color = piece_mesh.colors[v] * base;
                    if (part.baked_) {
                        const Vec3 at = piece_mesh.positions[v], normal = piece_mesh.normals[v];
                        // Falls from 1 at the ground to 0 at `ground_fade`. The floor avoids
                        // dividing by zero when LieFlat has set that to 0; the shade then ends
                        // within 0.0001 of the ground.
                        const float near_ground = 1 - Clamp01(at.y / std::max(ground_fade, 1e-4f));
                        float shade = ground_darkening * near_ground * near_ground;
                        float contact = 0;
                        for (const Occluder& occluder : occluders) {
                            const Vec3 offset = at - occluder.piece->center;
                            if (Dot(offset, offset) > occluder.reach_squared) continue;
                            const float closeness = 1 - Clamp01(DistanceOutside(*occluder.piece, at) / contact_range);
                            // The strongest contact wins instead of all adding up, so a crowded
                            // corner does not turn black. Halfway through the range closeness is
                            // 0.5 and counts as 0.25.
                            contact = std::max(contact, closeness * closeness);
                        }
                        // Faces that look down get up to 0.18 more, and the sum is capped at 0.8
                        // so that some of the colour survives.
                        shade += contact_darkening * contact + 0.18f * std::max(0.f, -normal.y);
                        color = palette::Lighten(palette::Shade(color, std::min(shade, 0.8f)),
                                                 0.1f * std::max(0.f, normal.y));
                    }
                    piece_mesh.colors[v] = color;
                }
                // Cut only after shading, so that new corners blend finished colours. The
                // darkening of later pieces is not affected, since they read this one's stored
                // bounds and size and not its mesh.
                if (!part.pieces_[i].shown.empty()) piece_mesh = KeptWithin(piece_mesh, part.pieces_[i].shown);
                if (part.pieces_[i].closed_over) DropClosedOver(piece_mesh, *part.pieces_[i].closed_over);
                // Moves the piece so that the pivot becomes the mesh's origin, with no turn: the
                // quaternion's w comes first.
                mesh->Append(piece_mesh, Placement(-part.pivot_, Quat{1, 0, 0, 0}));
            }
            mesh->RecalculateBounds();
            out.mesh = std::move(mesh);
        }
        built.push_back(std::move(out));
    }
    return built;
}

// ---- Objects

namespace {

void AddColliders(Object& object, const std::vector<ColliderHint>& hints) {
    for (const ColliderHint& hint : hints) {
        switch (hint.kind) {
            case ColliderHint::Kind::Box: {
                auto& box = object.Add<BoxCollider>();
                box.center = hint.center;
                box.size = hint.size;
                break;
            }
            case ColliderHint::Kind::Sphere: {
                auto& sphere = object.Add<SphereCollider>();
                sphere.center = hint.center;
                // Size means something else for each kind: full extents for a box, radius in x for
                // a sphere, radius in x and height in y for a capsule.
                sphere.radius = hint.size.x;
                break;
            }
            case ColliderHint::Kind::Capsule: {
                auto& capsule = object.Add<CapsuleCollider>();
                capsule.center = hint.center;
                capsule.radius = hint.size.x;
                capsule.height = hint.size.y;
                break;
            }
        }
    }
}

}  // namespace

Object& AddModel(Object& root, const Model& model, bool is_static) {
    for (const BuiltPart& part : model.Built()) {
        Object* object = &root;
        Vec3 parent_pivot{};
        // The part with the empty path is the root object itself; every other part gets a child
        // object of its own.
        if (!part.path.empty()) {
            const std::size_t slash = part.path.rfind('/');
            if (slash != std::string::npos) {
                const Ref<Object> parent = root.Find(part.path.substr(0, slash));
                // Parents are looked up among the objects made in earlier rounds of this loop, so
                // a child listed before its parent ends here.
                if (!parent) throw std::logic_error("kit::AddModel: no parent for " + part.path);
                object = &*parent;
                for (const BuiltPart& other : model.Built()) {
                    if (other.path == part.path.substr(0, slash)) parent_pivot = other.pivot;
                }
            }
            // Pivots are in model space and the child's position is relative to its parent: a
            // pivot of (0.5, 1.4, 0) under one of (0, 1, 0) gives (0.5, 0.4, 0). A top-level part
            // keeps its pivot as it is.
            object = &object->AddChild(part.path.substr(slash == std::string::npos ? 0 : slash + 1),
                                       part.pivot - parent_pivot);
        }
        AddColliders(*object, part.colliders);
        if (!part.mesh) continue;
        auto& renderer = object->Add<MeshRenderer>();
        // The mesh is shared, not copied: all objects made from this model and its kept result use
        // the same one, so writing to it through a renderer changes them all.
        renderer.mesh = std::const_pointer_cast<Mesh>(part.mesh);
        // The source is called now and not when the part is described, so a model kept over a
        // reset still gets a current material.
        renderer.materials = {part.material ? part.material() : LitMaterial()};
        renderer.cast_shadows = part.cast_shadows;
        renderer.is_static = is_static;
    }
    return root;
}

// ---- Materials

namespace {
std::shared_ptr<engine::Material> lit_material;
std::shared_ptr<engine::Material> water_material;
// Lets go of both materials so that the next request makes fresh ones. Renderers that still hold
// an old one keep it alive through their own pointer.
const StaticReset kReset{[] {
    lit_material.reset();
    water_material.reset();
}};
}  // namespace

// All parts without a material of their own share this one, so changing it changes all of them.
std::shared_ptr<engine::Material> LitMaterial() {
    if (!lit_material) lit_material = std::make_shared<engine::Material>("Kit Lit", Shading::Lit);
    return lit_material;
}

std::shared_ptr<engine::Material> WaterMaterial() {
    // Set up once, when first asked for; later calls return it with whatever has been changed on
    // it since.
    if (!water_material) {
        water_material = std::make_shared<engine::Material>("Kit Water", Shading::Water);
        water_material->SetMainColor(palette::kWater.WithAlpha(0.85f));
        water_material->SetColor("edge_color", palette::kFoam);
        water_material->SetFloat("wave_height", 0.04f);
        water_material->SetFloat("wave_speed", 0.5f);
    }
    return water_material;
}

}  // namespace kit
