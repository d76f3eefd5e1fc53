// The shapes with flat sides: rounded boxes and extruded outlines, and the finishing passes.

#include <algorithm>
#include <cmath>

#include "content/kit/shapes/shapes.h"
#include "engine/core/random.h"

namespace kit {

using namespace engine;

namespace {

// Adds one triangle, swapping two corners if needed so that its face looks to the `outward` side.
// Callers can then list corners in any order. `outward` need not have unit length, but must not
// lie in the triangle's plane, where the sign says nothing. For (0,0,0), (1,0,0), (0,1,0) the face
// is +z, so an outward of -z stores them as a, c, b.
void AddFacing(std::vector<std::uint32_t>& indices, const Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c,
               Vec3 outward) {
    const Vec3 face = Cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    if (Dot(face, outward) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

// The shoelace sum: positive for an anticlockwise outline, negative for a clockwise one. The unit
// square taken anticlockwise gives 1.
float SignedArea(std::span<const Vec2> outline) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

// Ear clipping of a simple polygon that winds anticlockwise; gives indices into it.
std::vector<int> Triangulate(std::span<const Vec2> polygon) {
    // Indices of the corners not yet clipped, still in outline order. A square first gives {3, 0,
    // 1}, then the remaining {1, 2, 3}; n corners give n - 2 triangles when every ear is found.
    std::vector<int> left(polygon.size());
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = static_cast<int>(i);
    std::vector<int> triangles;
    auto cross = [](Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    // A pass removes one corner or ends the loop, so n - 3 passes do; this is only an upper bound.
    int guard = static_cast<int>(polygon.size() * polygon.size());
    while (left.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (std::size_t i = 0; i < left.size(); ++i) {
            const int p = left[(i + left.size() - 1) % left.size()], c = left[i], n = left[(i + 1) % left.size()];
            // Reflex corners and nearly straight ones are no ears: the triangle would lie outside
            // the polygon or have no area.
            if (cross(polygon[p], polygon[c], polygon[n]) <= 1e-9f) continue;
            // An ear must hold no other remaining corner. The >= counts a corner on the triangle's
            // border as held, so a cut never runs through one.
            const bool holds_another = std::any_of(left.begin(), left.end(), [&](int k) {
                return k != p && k != c && k != n && cross(polygon[p], polygon[c], polygon[k]) >= 0 &&
                       cross(polygon[c], polygon[n], polygon[k]) >= 0 && cross(polygon[n], polygon[p], polygon[k]) >= 0;
            });
            if (holds_another) continue;
            triangles.insert(triangles.end(), {p, c, n});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            // The erase has shifted the indices, so the search starts again from the front.
            break;
        }
        if (!clipped) break;  // not simple: keep what was clipped rather than loop
    }
    if (left.size() == 3) triangles.insert(triangles.end(), {left[0], left[1], left[2]});
    return triangles;
}

// Moves an anticlockwise outline inwards by `distance`, keeping corners from shooting out.
std::vector<Vec2> Inset(std::span<const Vec2> outline, float distance) {
    // Gives one point for each input point, in the same order; Extrude relies on this to join
    // rings by index.
    std::vector<Vec2> inset;
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 previous = outline[(i + n - 1) % n], here = outline[i], next = outline[(i + 1) % n];
        const Vec2 d0 = Normalized(here - previous), d1 = Normalized(next - here);
        // Left-hand normals of the two edges, which point inwards only because the outline winds
        // anticlockwise.
        const Vec2 in0{-d0.y, d0.x}, in1{-d1.y, d1.x};
        const Vec2 miter = Normalized(in0 + in1);
        // Cosine of half the turn at this corner. Dividing by it keeps both edges `distance` away:
        // a right angle has 0.707, so its corner moves 1.41 times as far. The floor of 0.5 limits
        // the move to twice the distance at sharp corners.
        const float along = std::max(0.5f, glm::dot(miter, in1));
        inset.push_back(here + miter * (distance / along));
    }
    return inset;
}

}  // namespace

// Makes a box centred on the origin, which the outward tests below depend on. With one span per
// axis it has 24 vertices and 44 triangles: 12 on the faces, 24 on the edges and 8 at the corners.
// Without rounding only the 12 remain.
Mesh RoundedBox(Vec3 size, float radius, float row_span) {
    const Vec3 half = glm::max(size * 0.5f, Vec3{1e-4f});
    // Staying just under the smallest half size leaves every face a little width, so no grid
    // collapses to a line.
    radius = std::clamp(radius, 0.f, std::min({half.x, half.y, half.z}) * 0.999f);
    // Below this the faces all but meet, and strips between them would be slivers.
    const bool rounded = radius > 1e-4f;
    const Vec3 inner = half - radius;
    // Rows across each face: long faces get inner ones, so baked shading has vertices to land on.
    std::vector<float> rows[3];
    for (int axis = 0; axis < 3; ++axis) {
        // An inner half size of 0.9 with a row span of 0.5 gives ceil(3.6) = 4 spans, so 5 rows.
        // The floor on row_span avoids dividing by zero and bounds the row count.
        const int spans = std::max(1, static_cast<int>(std::ceil(2 * inner[axis] / std::max(row_span, 0.01f))));
        for (int i = 0; i <= spans; ++i) {
            rows[axis].push_back(Lerp(-inner[axis], inner[axis], static_cast<float>(i) / static_cast<float>(spans)));
        }
    }
    // Each face is a flat grid inside the rounding; bevel strips join neighbouring faces and a triangle fills each
    // corner. The face normals, blended across the strips, read as a rounded edge for a third of the triangles.
    Mesh mesh;
    std::vector<std::uint32_t> indices;
    // Index of the first vertex of each face, by axis and side. It must be set before face_vertex
    // is used for that face.
    std::uint32_t face_start[3][2];
    auto face_vertex = [&](int axis, int side, std::size_t i, std::size_t j) {
        // Row by row with i running fastest, which must match the order of the two loops that push
        // the vertices.
        return face_start[axis][side] + static_cast<std::uint32_t>(j * rows[(axis + 1) % 3].size() + i);
    };
    for (int axis = 0; axis < 3; ++axis) {
        // Taking the axes in cyclic order gives each face the same u and v here, in edge_vertex
        // and at the corners.
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (int side = 0; side < 2; ++side) {
            const float sign = side == 0 ? -1.f : 1.f;
            face_start[axis][side] = static_cast<std::uint32_t>(mesh.positions.size());
            Vec3 normal{};
            normal[axis] = sign;
            for (float b : rows[v]) {
                for (float a : rows[u]) {
                    Vec3 at;
                    at[axis] = sign * half[axis];
                    at[u] = a;
                    at[v] = b;
                    mesh.positions.push_back(at);
                    mesh.normals.push_back(normal);
                }
            }
            for (std::size_t j = 0; j + 1 < rows[v].size(); ++j) {
                for (std::size_t i = 0; i + 1 < rows[u].size(); ++i) {
                    const std::uint32_t a = face_vertex(axis, side, i, j), b = face_vertex(axis, side, i + 1, j),
                                        c = face_vertex(axis, side, i, j + 1),
                                        d = face_vertex(axis, side, i + 1, j + 1);
                    AddFacing(indices, mesh, a, b, c, normal);
                    AddFacing(indices, mesh, b, d, c, normal);
                }
            }
        }
    }
    // Where a face's grid index lies along another axis: its first or last row on that side.
    auto edge_row = [&](int axis, int side) { return side == 0 ? std::size_t{0} : rows[axis].size() - 1; };
    // The vertex of face `axis` on its edge towards face `towards`, `run` rows along the third axis.
    auto edge_vertex = [&](int axis, int side, int towards, int towards_side, std::size_t run) {
        // The edge lies at a fixed first or last row along `towards`; `run` counts along the
        // remaining axis.
        const std::size_t fixed = edge_row(towards, towards_side);
        // The fixed index goes first when `towards` is this face's u axis, and second when it is
        // the v axis.
        return towards == (axis + 1) % 3 ? face_vertex(axis, side, fixed, run) : face_vertex(axis, side, run, fixed);
    };
    if (rounded) {
        // Three axis pairs with four side combinations each cover the 12 edges once.
        for (int a = 0; a < 3; ++a) {
            const int b = (a + 1) % 3, c = (a + 2) % 3;
            for (int sa = 0; sa < 2; ++sa) {
                for (int sb = 0; sb < 2; ++sb) {
                    // Both faces use rows[c] along their shared edge, so equal t means equal
                    // height and the strip needs no vertices of its own.
                    for (std::size_t t = 0; t + 1 < rows[c].size(); ++t) {
                        const std::uint32_t p0 = edge_vertex(a, sa, b, sb, t), p1 = edge_vertex(a, sa, b, sb, t + 1);
                        const std::uint32_t q0 = edge_vertex(b, sb, a, sa, t), q1 = edge_vertex(b, sb, a, sa, t + 1);
                        // The middle of the strip's quad as seen from the box centre, up to a
                        // factor of 2.
                        const Vec3 outward = mesh.positions[p0] + mesh.positions[q1];
                        AddFacing(indices, mesh, p0, p1, q0, outward);
                        AddFacing(indices, mesh, p1, q1, q0, outward);
                    }
                }
            }
        }
        for (int corner = 0; corner < 8; ++corner) {
            // One bit per axis picks the side: corner 5 is binary 101, so x and z are on the
            // positive side and y on the negative.
            const int sx = corner & 1, sy = corner >> 1 & 1, sz = corner >> 2 & 1;
            const int sides[3] = {sx, sy, sz};
            std::uint32_t three[3];
            for (int axis = 0; axis < 3; ++axis) {
                const int u = (axis + 1) % 3, v = (axis + 2) % 3;
                // The vertex of each of the three faces that is nearest this corner.
                three[axis] = face_vertex(axis, sides[axis], edge_row(u, sides[u]), edge_row(v, sides[v]));
            }
            AddFacing(indices, mesh, three[0], three[1], three[2], mesh.positions[three[0]]);
        }
    }
    // The normals written with the faces are kept. Recalculating them here would lose the flat
    // faces and the blend across the strips.
    mesh.AddSubMesh(std::move(indices));
    mesh.RecalculateBounds();
    return mesh;
}

// Makes a solid centred on z = 0 from an outline wound either way. The walls are rings of n
// vertices each, joined band by band, and the caps are triangulated from the first and last ring.
// Fewer than 3 points give an empty mesh.
Mesh Extrude(std::span<const Vec2> given, float depth, float bevel) {
    if (given.size() < 3) return {};
    std::vector<Vec2> outline(given.begin(), given.end());
    // Inset, Triangulate and the outward direction of the walls all assume an anticlockwise
    // outline.
    if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    const float half = depth / 2;
    // Kept just under half the depth, so the front and back roundings never meet or cross.
    bevel = std::clamp(bevel, 0.f, half * 0.99f);
    // Rings from front to back: a quarter round at each edge, two steps each.
    struct Level {
        float z, inset;
    };
    // For depth 1 and bevel 0.1, z runs -0.5, -0.471, -0.4, 0.4, 0.471, 0.5 with insets 0.1,
    // 0.029, 0, 0, 0.029, 0.1.
    std::vector<Level> levels;
    const float steps[] = {0, 45, 90};
    for (float degrees : steps) {
        const float angle = degrees * kDegToRad;
        levels.push_back({-half + bevel * (1 - std::cos(angle)), bevel * (1 - std::sin(angle))});
    }
    // The same steps in reverse, so that z keeps rising from ring to ring.
    for (auto it = std::rbegin(steps); it != std::rend(steps); ++it) {
        const float angle = *it * kDegToRad;
        levels.push_back({half - bevel * (1 - std::cos(angle)), bevel * (1 - std::sin(angle))});
    }
    // Without a bevel the three levels at each edge would coincide and give bands of no height.
    if (bevel < 1e-4f) levels = {{-half, 0}, {half, 0}};

    Mesh mesh;
    std::vector<std::uint32_t> indices;
    const auto n = static_cast<std::uint32_t>(outline.size());
    std::vector<std::vector<Vec2>> rings;
    // Ring l starts at vertex l * n, as the wall indices below expect, so nothing else may be
    // added to the positions before or between the rings.
    for (const Level& level : levels) {
        rings.push_back(Inset(outline, level.inset));
        for (const Vec2& p : rings.back()) mesh.positions.push_back({p.x, p.y, level.z});
    }
    for (std::uint32_t l = 0; l + 1 < levels.size(); ++l) {
        for (std::uint32_t i = 0; i < n; ++i) {
            const std::uint32_t j = (i + 1) % n;
            const Vec2 edge = Normalized(outline[j] - outline[i]);
            // Even the bevel's steepest band leans outwards enough for this to tell its side.
            const Vec3 outward{edge.y, -edge.x, 0};
            const std::uint32_t a = l * n + i, b = l * n + j, c = (l + 1) * n + i, d = (l + 1) * n + j;
            AddFacing(indices, mesh, a, b, c, outward);
            AddFacing(indices, mesh, b, d, c, outward);
        }
    }
    // The caps have their own vertices, so that their normals stay flat.
    for (int side = 0; side < 2; ++side) {
        // The caps use the inset rings, so they end exactly where the bevel begins.
        const std::vector<Vec2>& ring = side == 0 ? rings.front() : rings.back();
        const float z = side == 0 ? -half : half;
        const auto start = static_cast<std::uint32_t>(mesh.positions.size());
        for (const Vec2& p : ring) mesh.positions.push_back({p.x, p.y, z});
        const std::vector<int> triangles = Triangulate(ring);
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
            // Triangulate counts from the start of the ring, so its indices are shifted to this
            // cap's first vertex.
            AddFacing(indices, mesh, start + static_cast<std::uint32_t>(triangles[t]),
                      start + static_cast<std::uint32_t>(triangles[t + 1]),
                      start + static_cast<std::uint32_t>(triangles[t + 2]), {0, 0, side == 0 ? -1.f : 1.f});
        }
    }
    mesh.AddSubMesh(std::move(indices));
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    return mesh;
}

// Runs anticlockwise from the lower right corner. It gives corner_steps + 1 points per corner, or
// 4 in all when the radius is close to 0. corner_steps must be at least 1, since it divides the
// angle.
std::vector<Vec2> RoundedRectOutline(Vec2 size, float corner_radius, int corner_steps) {
    const Vec2 half = size * 0.5f;
    corner_radius = std::clamp(corner_radius, 0.f, std::min(half.x, half.y));
    const Vec2 corners[] = {{half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}, {-half.x, -half.y}};
    std::vector<Vec2> outline;
    for (int c = 0; c < 4; ++c) {
        // The sign of the corner tells which way is inwards on each axis.
        const Vec2 center = corners[c] - glm::sign(corners[c]) * corner_radius;
        for (int i = 0; i <= corner_steps; ++i) {
            const float angle =
                (-90 + 90 * c + 90.f * static_cast<float>(i) / static_cast<float>(corner_steps)) * kDegToRad;
            outline.push_back(center + corner_radius * Vec2{std::cos(angle), std::sin(angle)});
            // With no radius the points of a corner would all fall together, so one is enough.
            if (corner_radius < 1e-4f) break;
        }
    }
    return outline;
}

// Outer and inner corners alternate anticlockwise from a tip at the top. Five points give 10
// corners, 36 degrees apart.
std::vector<Vec2> StarOutline(int points, float outer_radius, float inner_radius) {
    std::vector<Vec2> outline;
    for (int i = 0; i < points * 2; ++i) {
        const float angle = kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(points);
        const float radius = i % 2 == 0 ? outer_radius : inner_radius;
        outline.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return outline;
}

// Starts at the notch and runs clockwise; Extrude turns it round.
std::vector<Vec2> HeartOutline(float size, int steps) {
    std::vector<Vec2> outline;
    for (int i = 0; i < steps; ++i) {
        const float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(steps);
        const float x = 16 * std::pow(std::sin(t), 3.f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // The curve is 32 wide, so the heart comes out 32/34 of `size` across. Adding 2 roughly
        // centres it in height: the bottom point moves from -17 to -15.
        outline.push_back(Vec2{x, y + 2} * (size / 34));
    }
    return outline;
}

// Anticlockwise from +x. The first point is not repeated at the end, because outlines close by
// themselves.
std::vector<Vec2> CircleOutline(float radius, int steps) {
    std::vector<Vec2> outline;
    for (int i = 0; i < steps; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(steps);
        outline.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return outline;
}

std::vector<Vec2> FlowerOutline(int petals, float outer_radius, float inner_radius, int steps_per_petal) {
    std::vector<Vec2> outline;
    // Two steps are the least that reach both the side and the tip of a petal.
    const int steps = std::max(1, petals) * std::max(2, steps_per_petal);
    for (int i = 0; i < steps; ++i) {
        const float turn = static_cast<float>(i) / static_cast<float>(steps);
        // Each petal swells from the inner radius at its sides to the outer one at its tip.
        const float within = turn * static_cast<float>(petals) - std::floor(turn * static_cast<float>(petals));
        // The power below 1 makes petals blunt: with 4 steps per petal the swell goes 0, 0.81, 1,
        // 0.81. `within` stays in 0..1, so the sine is not negative, which a fractional power
        // needs.
        const float swell = std::pow(std::sin(kPi * within), 0.6f);
        const float radius = Lerp(inner_radius, outer_radius, swell);
        outline.push_back({radius * std::cos(2 * kPi * turn), radius * std::sin(2 * kPi * turn)});
    }
    return outline;
}

// Bends a mesh in place with one slow sine wave per axis, so no coordinate moves by more than
// `amount`. The same seed and mesh give the same bend. Normals are not recalculated.
void Crook(Mesh& mesh, float amount, std::uint32_t seed) {
    if (amount <= 0 || mesh.positions.empty()) return;
    // The wave lengths come from the bounds, which may be out of date after earlier edits.
    mesh.RecalculateBounds();
    const float scale = std::max(Length(mesh.bounds.Size()), 1e-3f);
    RandomStream random(seed * 747796405u + 2891336453u);
    Vec3 frequency[3];
    float phase[3];
    for (int i = 0; i < 3; ++i) {
        // The phase changes by at most 2 to 4 radians over the box's diagonal, less than a full
        // wave, so the shape leans rather than ripples at any size.
        frequency[i] = random.OnUnitSphere() * (random.Float(2, 4) / scale);
        phase[i] = random.Float(0, 2 * kPi);
    }
    // A function of position, so vertices that share a place move together and no crack opens.
    for (Vec3& position : mesh.positions) {
        // All three axes read the position from before the move; otherwise y and z would depend on
        // the shift already made to x.
        const Vec3 p = position;
        for (int i = 0; i < 3; ++i) position[i] += amount * std::sin(Dot(p, frequency[i]) + phase[i]);
    }
    mesh.RecalculateBounds();
    mesh.MarkChanged();
}

// Gives each triangle its own three vertices, so 100 triangles end up with 300. A flatness of 0
// keeps the old normals, 1 gives the pure face normal, and values between blend the two.
void Facet(Mesh& mesh, float flatness) {
    if (mesh.normals.size() != mesh.positions.size()) mesh.RecalculateNormals();
    Mesh flat(mesh.name);
    const bool coloured = mesh.colors.size() == mesh.positions.size();
    for (const auto& indices : mesh.sub_meshes) {
        // Sub-meshes are rebuilt one for one in the same order, so their indices keep their
        // meaning.
        std::vector<std::uint32_t> unwelded;
        for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
            const Vec3 a = mesh.positions[indices[t]], b = mesh.positions[indices[t + 1]],
                       c = mesh.positions[indices[t + 2]];
            const Vec3 face = Normalized(Cross(b - a, c - a));
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t source = indices[t + k];
                // Pushed before the position, so the current size is the index the new vertex will
                // get.
                unwelded.push_back(static_cast<std::uint32_t>(flat.positions.size()));
                flat.positions.push_back(mesh.positions[source]);
                const Vec3 bent = Normalized(Lerp(mesh.normals[source], face, flatness));
                // A blend that cancels out has no direction, so the face normal stands in.
                flat.normals.push_back(bent == Vec3{} ? face : bent);
                if (coloured) flat.colors.push_back(mesh.colors[source]);
            }
        }
        flat.AddSubMesh(std::move(unwelded));
    }
    flat.RecalculateBounds();
    // Replaces the whole mesh: only the name, positions, normals, colours and sub-meshes were
    // carried over.
    mesh = std::move(flat);
}

}  // namespace kit
