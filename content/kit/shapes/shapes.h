#pragma once

// Shape functions: closed, welded meshes in their own space with smooth normals and one sub-mesh, no colours yet.
// kit::Model places, colours, facets and bakes them; they are also usable alone. Each stays low-poly on purpose:
// the facets are part of the look. All face outwards, clockwise from the front, as the renderer expects.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace kit {

using engine::Mesh;
using engine::Vec2;
using engine::Vec3;

// A box of `size` centred on the origin whose edges round by `radius` (in metres, clamped to half the smallest side).
// Its flat faces have rows at most `row_span` metres apart, for baked shading to land on; ground that bakes evenly
// needs few.
Mesh RoundedBox(Vec3 size, float radius, float row_span = 1.2f);
// Centred on the origin. `segments` around y; half as many from pole to pole.
Mesh Ellipsoid(Vec3 radii, int segments = 12);
Mesh Sphere(float radius, int segments = 12);
// An ellipsoid that faces -z, with `segments` round the outline seen from the front and a quarter as many rows from
// front to back: eyes, cheeks and ears read round face on for few triangles.
Mesh Lens(Vec3 radii, int segments = 16);
// Standing on the origin along +y, `height` in all.
Mesh Capsule(float radius, float height, int segments = 10);
// Standing on the origin along +y, with its base closed.
Mesh Cone(float radius, float height, int segments = 10);
// Lying in the xz plane around the origin.
Mesh Torus(float major_radius, float minor_radius, int segments = 14, int sides = 6);
// An ellipsoid with seeded lumps, `lumpiness` a fraction of its radii: bushes, canopies, clouds, rocks.
Mesh Blob(Vec3 radii, std::uint32_t seed, float lumpiness = 0.15f, int segments = 10);

// A profile of {radius, y} points turned about y, usually from bottom to top (the outside is to the right of
// the direction of travel in the radius-y plane). A radius of 0 closes the end in a point; a point given twice
// running makes a crease there. `closed` joins the last point to the first (a torus).
Mesh Lathe(std::span<const Vec2> profile, int segments = 12, bool closed = false);
// A tube through `path` whose radius goes from `radius_start` to `radius_end` along it, with domed ends.
Mesh Tube(std::span<const Vec3> path, float radius_start, float radius_end, int sides = 7);
// A tube rising from the origin along +y that bends towards +x by `bend_degrees` over `length`.
Mesh BentTube(float length, float bend_degrees, float radius_start, float radius_end, int sides = 7, int steps = 5);
// A flat outline in xy (either winding, no holes) given `depth` along z, centred on z = 0, its edges rounded by
// `bevel` in metres. The front faces -z.
Mesh Extrude(std::span<const Vec2> outline, float depth, float bevel);

// Outlines for Extrude.
std::vector<Vec2> RoundedRectOutline(Vec2 size, float corner_radius, int corner_steps = 3);
std::vector<Vec2> StarOutline(int points, float outer_radius, float inner_radius);
std::vector<Vec2> HeartOutline(float size, int steps = 20);
std::vector<Vec2> CircleOutline(float radius, int steps = 16);
// Rounded petals around a centre: flowers, rosettes, badges.
std::vector<Vec2> FlowerOutline(int petals, float outer_radius, float inner_radius, int steps_per_petal = 3);

// Finishing. A little seeded, smooth wobble of every vertex, `amount` in metres; the same seed gives the same wobble.
void Crook(Mesh& mesh, float amount, std::uint32_t seed);
// Unwelds every triangle and bends its normals towards the face's by `flatness` (0 smooth, 1 flat): facets that
// still read rounded. Keeps colours.
void Facet(Mesh& mesh, float flatness);

}  // namespace kit
