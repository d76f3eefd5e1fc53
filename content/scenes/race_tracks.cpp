/*
 * Builds a race track as one object tree from an index: a table entry gives its colours and anchor
 * points, the anchors become a BezierPath, and what follows the road is measured along that path.
 * BuildThemedTrack drives it: flat meshes first, then the cones, the scattered scenery and the
 * pickups, which come from PlacePickups. The index does triple duty, choosing the theme, the
 * scenery list and the random seed, so the order of the table matters. The finish line and the
 * start grid use fixed coordinates instead of the path, and so rely on how each theme's anchors
 * begin and end.
 */
#include "content/scenes/race_tracks.h"

#include <functional>
#include <memory>
#include <string>

#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "content/models/town_models.h"
#include "content/scenes/race_pickups.h"
#include "engine/core/random.h"
#include "engine/core/templates.h"
#include "engine/paths/bezier_path.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/minigames/race/race_track_object_spawner.h"

namespace content::race {

namespace {

namespace p = kit::palette;
using engine::Color;

// Each theme lists its points as (x, z) seen from above, so the second number becomes z and the
// height is zero: {12, 58} turns into (12, 0, 58).
std::vector<engine::Vec3> Flat(std::initializer_list<engine::Vec2> points) {
    std::vector<engine::Vec3> anchors;
    for (const engine::Vec2& point : points) anchors.push_back({point.x, 0, point.y});
    return anchors;
}

}  // namespace

// Reordering entries also means reordering SceneryOf's cases. Every theme starts at (0, 8), heads
// up +z and ends at (0, -30) without repeating the first point. GridSlot and the finish line
// depend on that straight along x = 0, so a new theme has to keep it.
const std::array<TrackTheme, kTrackCount>& Tracks() {
    static const std::array<TrackTheme, kTrackCount> tracks{{
        {"Meadow", p::kGrass, Color::Hex(0x8d8aa0), p::kRed,
         Flat({{0, 8},
               {0, 40},
               {12, 58},
               {32, 62},
               {50, 50},
               {56, 25},
               {56, -10},
               {50, -35},
               {32, -48},
               {12, -46},
               {0, -30}})},
        {"Beach", p::kSand, Color::Hex(0xc9a46a), p::kBlue,
         Flat({{0, 8},
               {0, 40},
               {-15, 60},
               {-40, 62},
               {-60, 45},
               {-62, 15},
               {-50, -15},
               {-30, -40},
               {-10, -45},
               {0, -30}})},
        {"Forest", p::kGrassDark, Color::Hex(0x9b7a5a), p::kYellow,
         Flat({{0, 8},
               {0, 40},
               {10, 60},
               {30, 64},
               {44, 50},
               {40, 30},
               {50, 12},
               {66, 2},
               {72, -20},
               {58, -42},
               {30, -50},
               {8, -45},
               {0, -30}})},
        {"Snow", Color::Hex(0xf4f8ff), Color::Hex(0x9fb3cc), p::kPurple,
         Flat({{0, 8},
               {0, 50},
               {14, 70},
               {34, 72},
               {46, 56},
               {46, 20},
               {46, -20},
               {40, -45},
               {22, -55},
               {6, -48},
               {0, -30}})},
        {"Candy", Color::Hex(0xffc6dd), Color::Hex(0xb08bd0), p::kPink,
         Flat({{0, 8},
               {0, 40},
               {-14, 58},
               {-36, 60},
               {-50, 44},
               {-48, 20},
               {-56, -6},
               {-60, -32},
               {-44, -50},
               {-18, -50},
               {0, -30}})},
        {"Desert", Color::Hex(0xf0b86a), Color::Hex(0xb0714a), p::kOrange,
         Flat({{0, 8},
               {0, 44},
               {8, 66},
               {28, 76},
               {52, 70},
               {62, 48},
               {56, 28},
               {70, 8},
               {78, -18},
               {66, -42},
               {40, -52},
               {16, -50},
               {0, -30}})},
    }};
    return tracks;
}

// Staggers the cars in two columns, 2.2 either side of x = 0, each slot four units behind the
// last. Slot 0 is at (-2.2, 0, -2) and slot 3 at (2.2, 0, -14), all short of the finish line at z
// = 8.
engine::Vec3 GridSlot(int slot) {
    const float side = slot % 2 == 0 ? -2.2f : 2.2f;
    return {side, 0, -2.f - 4.f * static_cast<float>(slot)};
}

namespace {

using namespace engine;

constexpr float kKerbWidth = 0.8f;
// Half the twelve-unit road plus 4 makes 10. The verge ends at 6 + 0.8 + 2.5 = 9.3, so a prop's
// origin always falls beyond the mown grass.
constexpr float kSceneryClearance = kRoadHalfWidth + 4;  // from any centre line

// A strip along the path between two offsets to its right (negative: its left), coloured per sample.
std::shared_ptr<Mesh> Strip(std::string name, const BezierPath& path, float from, float to, float y,
                            const std::function<Color(int)>& color_at) {
    // Callers pass `from` smaller than `to`; swapping them would reverse the triangles' winding
    // and turn the strip face down.
    auto mesh = std::make_shared<Mesh>(std::move(name));
    const float length = path.Length();
    // About one sample per unit of road, so the colour callbacks can count in units. A length of
    // 250.6 gives 250 spans, each slightly longer than 1.
    const int samples = static_cast<int>(length);
    std::vector<std::uint32_t> indices;
    for (int i = 0; i <= samples; ++i) {
        const float d = length * static_cast<float>(i) / static_cast<float>(samples);
        const Vec3 at = path.PointAtDistance(d);
        const Vec3 side = path.NormalAtDistance(d);
        // Each sample adds two vertices, the `from` side at 2i and the `to` side at 2i + 1; the
        // indices below rely on this order.
        mesh->positions.push_back(WithY(at + side * from, y));
        mesh->positions.push_back(WithY(at + side * to, y));
        const Color color = color_at(i);
        // Neighbouring spans share their vertices, so where color_at changes its answer the colour
        // blends across one span instead of stopping at a hard edge.
        mesh->colors.insert(mesh->colors.end(), {color, color});
        // The last sample only closes the span before it. Indices from here would point past the
        // final pair of vertices.
        if (i == samples) break;
        const auto l = static_cast<std::uint32_t>(2 * i);
        indices.insert(indices.end(), {l, l + 2, l + 3, l, l + 3, l + 1});
    }
    mesh->sub_meshes.push_back(std::move(indices));
    // Sized from the positions, so this has to come after the loop that fills them.
    mesh->normals.assign(mesh->positions.size(), kUp);
    mesh->RecalculateBounds();
    return mesh;
}

// Takes over the mesh and returns the new object, so that a caller can still change it, as the
// minimap's road does with its layer.
Object& AddFlatMesh(Object& parent, std::string name, std::shared_ptr<Mesh> mesh) {
    Object& object = parent.AddChild(std::move(name));
    object.layer = TrackSceneryLayer();
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.materials = {kit::LitMaterial()};
    renderer.cast_shadows = false;
    renderer.is_static = true;
    return object;
}

// One square centred on the track's origin, not on the path. For props to stand on it,
// kGroundReach has to cover the furthest anchor plus ScatterScenery's margin: Desert's x = 78 plus
// 30 makes 108.
std::shared_ptr<Mesh> GroundSheet(Color color) {
    auto mesh = std::make_shared<Mesh>("TrackGround");
    const float r = kGroundReach;
    mesh->positions = {{-r, 0, -r}, {-r, 0, r}, {r, 0, r}, {r, 0, -r}};
    mesh->colors.assign(4, color);
    mesh->sub_meshes.push_back({0, 1, 2, 0, 2, 3});
    mesh->normals.assign(4, kUp);
    mesh->RecalculateBounds();
    return mesh;
}

// The themes' scenery, a few lines of the kit each.
const kit::Model& Palm() {
    // Built on the first call and kept until the program ends, as are the other models here.
    // SceneryOf hands out plain pointers to them, which a local model would leave dangling.
    static const kit::Model model = [] {
        kit::Model m("Palm", 21);
        m.Part("Trunk").Bent(3.2f, 14, 0.22f, 0.14f, 7).Color(p::kBark);
        kit::PartBuilder& leaves = m.Part("Leaves");
        for (int i = 0; i < 6; ++i) {
            // The six leaves share one centre and one tilt and differ only in heading: 0, 60, 120
            // and so on to 300 degrees.
            leaves.Ellipsoid({1.3f, 0.12f, 0.42f}).Turn({0, 60.f * i, -18}).At({0.45f, 3.15f, 0}).Color(p::kLeafGreen);
        }
        return m;
    }();
    return model;
}

const kit::Model& Umbrella() {
    static const kit::Model model = [] {
        kit::Model m("Umbrella", 22);
        m.Part("Pole").Capsule(0.05f, 2.2f).Color(p::kCream);
        m.Part("Top").Cone(1.3f, 0.6f, 12).At({0, 2.0f, 0}).Color(p::kRed);
        return m;
    }();
    return model;
}

// Forest and Snow share this model, so its whitish top tier shows in both. Each tier starts below
// the tip of the one under it, which leaves no gap between them.
const kit::Model& Pine() {
    static const kit::Model model = [] {
        kit::Model m("Pine", 23);
        m.Part("Trunk").Capsule(0.14f, 0.9f).Color(p::kBark);
        kit::PartBuilder& needles = m.Part("Needles");
        needles.Cone(1.1f, 1.4f, 10).At({0, 0.6f, 0}).Color(p::kGrassDark);
        needles.Cone(0.85f, 1.2f, 10).At({0, 1.3f, 0}).Color(p::kGrassDark);
        needles.Cone(0.6f, 1.0f, 10).At({0, 1.95f, 0}).Color(Color::Hex(0xf4f8ff));
        return m;
    }();
    return model;
}

const kit::Model& Snowman() {
    static const kit::Model model = [] {
        kit::Model m("Snowman", 24);
        kit::PartBuilder& body = m.Part("Body");
        body.Ball(0.6f).At({0, 0.55f, 0}).Color(Color::Hex(0xffffff));
        body.Ball(0.42f).At({0, 1.35f, 0}).Color(Color::Hex(0xffffff));
        body.Cone(0.08f, 0.35f, 8).Turn({90, 0, 0}).At({0, 1.38f, -0.4f}).Color(p::kOrange);
        body.Box({0.5f, 0.1f, 0.5f}).At({0, 1.74f, 0}).Color(p::kInk);
        return m;
    }();
    return model;
}

const kit::Model& Lollipop() {
    static const kit::Model model = [] {
        kit::Model m("Lollipop", 25);
        m.Part("Stick").Capsule(0.06f, 1.8f).Color(p::kCream);
        m.Part("Candy").Torus(0.45f, 0.2f).Turn({90, 0, 0}).At({0, 2.0f, 0}).Color(p::kPink);
        m.Part("Middle").Ball(0.3f).Scale({1, 1, 0.5f}).At({0, 2.0f, 0}).Color(p::kYellow);
        return m;
    }();
    return model;
}

const kit::Model& Cupcake() {
    static const kit::Model model = [] {
        kit::Model m("Cupcake", 26);
        // Turned upside down, the cone hangs below its own base; raising it by its height of 0.7
        // brings the narrow end back to the ground.
        m.Part("Cup").Cone(0.7f, 0.7f, 12).Turn({180, 0, 0}).At({0, 0.7f, 0}).Color(p::kPurple);
        m.Part("Cream").Blob({0.75f, 0.5f, 0.75f}, 0.1f).At({0, 0.9f, 0}).Color(Color::Hex(0xfff0f6));
        m.Part("Cherry").Ball(0.18f).At({0, 1.45f, 0}).Color(p::kRed);
        return m;
    }();
    return model;
}

const kit::Model& Cactus() {
    static const kit::Model model = [] {
        kit::Model m("Cactus", 27);
        kit::PartBuilder& body = m.Part("Body");
        body.Capsule(0.32f, 2.4f).Color(p::kLeafGreen);
        body.Capsule(0.2f, 0.9f).At({0.5f, 1.0f, 0}).Color(p::kLeafGreen);
        body.Capsule(0.18f, 0.7f).At({-0.45f, 1.4f, 0}).Color(p::kLeafGreen);
        return m;
    }();
    return model;
}

const kit::Model& Cone() {
    static const kit::Model model = [] {
        kit::Model m("TrafficCone", 28);
        m.Part("Cone").Cone(0.25f, 0.6f, 10).Color(p::kOrange);
        m.Part("Foot").Box({0.5f, 0.06f, 0.5f}).Color(p::kCream);
        return m;
    }();
    return model;
}

struct Scenery {
    // A model listed twice is placed twice as often, since ScatterScenery goes round the list in
    // order.
    std::vector<const kit::Model*> models;
    // The number to aim for; ScatterScenery may stop short of it when too few spots are clear.
    int count;
};

// Cases follow the order of Tracks(). Snow lists Pine twice among four entries, so half of its
// props are pines.
Scenery SceneryOf(int track) {
    switch (track) {
        case 0:
            return {{&models::Tree(), &models::Flowers(), &models::GrassTuft(), &models::Rock(), &models::BlossomTree(),
                     &models::Flowers(), &models::GrassTuft(), &models::Rock()},
                    150};
        case 1: return {{&Palm(), &Umbrella(), &models::Pebbles(), &models::Rock()}, 110};
        case 2: return {{&models::Tree(), &Pine(), &models::Fir(), &models::Rock(), &models::GrassTuft()}, 190};
        case 3: return {{&Pine(), &Snowman(), &Pine(), &models::Rock()}, 130};
        case 4: return {{&Lollipop(), &Cupcake(), &Lollipop()}, 120};
        // Desert, index 5, lands here, and so would a theme added after it until it gets a case of
        // its own.
        default: return {{&Cactus(), &models::Rock(), &models::Pebbles(), &Cactus()}, 110};
    }
}

// True when the spot lies clear of every stretch of the road.
bool ClearOfRoad(const BezierPath& path, Vec3 spot) {
    // Testing the nearest point alone is enough, even where the road bends back on itself: if that
    // one is far enough away, all the others are too. Height is ignored, and the distance is to
    // the prop's origin, not its outer edge.
    const Vec3 closest = path.ClosestPoint(spot);
    return Length(Vec2(closest.x - spot.x, closest.z - spot.z)) > kSceneryClearance;
}

// The cone template the spawner lines the bends with.
void BuildTrackCone(Object& root) { kit::AddModel(root, Cone()); }
// BuildThemedTrack loads the cone by this name, so the two strings have to match.
const Template kTrackCone{"Race/TrackCone", BuildTrackCone};

void ScatterScenery(Object& track, const BezierPath& path, int index) {
    // A fixed seed per track gives the same layout on each build. Rejected spots use up numbers
    // too, so changing the margin, the clearance or the order of the draws rearranges everything
    // after.
    RandomStream random(400 + index);
    const Scenery scenery = SceneryOf(index);
    // Starts inside out, so that the first anchor replaces both corners. Meadow ends with x from 0
    // to 56 and z from -48 to 62.
    Vec3 low{1e9f}, high{-1e9f};
    for (const Vec3& anchor : Tracks()[index].anchors) {
        low = glm::min(low, anchor);
        high = glm::max(high, anchor);
    }
    const float margin = 30;
    // The cap on tries guarantees an end when clear ground is scarce: Meadow's 150 props get at
    // most 3000 attempts.
    for (int placed = 0, tries = 0; placed < scenery.count && tries < scenery.count * 20; ++tries) {
        const Vec3 at{random.Float(low.x - margin, high.x + margin), 0, random.Float(low.z - margin, high.z + margin)};
        if (!ClearOfRoad(path, at)) continue;
        // Chosen by props placed, not by tries, so rejected spots do not upset the mix.
        const kit::Model& model = *scenery.models[static_cast<std::size_t>(placed) % scenery.models.size()];
        Object& prop = track.AddChild(model.name(), at);
        prop.SetLocalEuler({0, random.Float(0, 360), 0});
        prop.SetLocalScale(Vec3(random.Float(0.9f, 1.4f)));
        kit::AddModel(prop, model, true);
        // Comes after AddModel so that any child objects the model brings are moved to the layer
        // as well.
        prop.SetLayerRecursively(TrackSceneryLayer());
        ++placed;
    }
}

}  // namespace

const Layer& TrackSceneryLayer() {
    static const Layer layer{"TrackScenery"};
    return layer;
}

// A camera that draws this layer along with the scenery would see the dark minimap road covering
// the ordinary one and the finish line.
const Layer& MinimapOnlyLayer() {
    static const Layer layer{"MinimapOnly"};
    return layer;
}

// The index is not checked and must be a valid position in Tracks(). The path gets its anchors
// before anything else, because the strips, cones, scenery and pickups all read it.
Object& BuildThemedTrack(Object& tracks, int index, bool path_race) {
    const TrackTheme& theme = Tracks()[index];
    Object& track = tracks.AddChild(std::string("Track") + std::string(theme.name));
    auto& path = track.Add<BezierPath>();
    path.SetAnchors(theme.anchors, true);

    AddFlatMesh(track, "Ground", GroundSheet(theme.ground));
    // A verge along both kerbs in mown bands of two tones, so that the ground the chase camera looks down on beside
    // the road is not one flat colour.
    const auto mown = [&](int i) {
        return i % 6 < 3 ? p::Shade(theme.ground, 0.14f) : p::Lighten(theme.ground, 0.08f);
    };
    constexpr float kVerge = 2.5f, kFromKerb = kRoadHalfWidth + kKerbWidth;
    AddFlatMesh(track, "VergeRight", Strip("Verge", path, kFromKerb, kFromKerb + kVerge, 0.01f, mown));
    AddFlatMesh(track, "VergeLeft", Strip("Verge", path, -kFromKerb - kVerge, -kFromKerb, 0.01f, mown));
    const Color edge = p::Shade(theme.road, 0.12f);
    AddFlatMesh(track, "Road", Strip("Road", path, -kRoadHalfWidth, kRoadHalfWidth, 0.02f, [&](int i) {
                    return i % 8 < 4 ? theme.road : p::Shade(theme.road, 0.05f);
                }));
    AddFlatMesh(track, "RoadEdge",
                Strip("RoadEdge", path, kRoadHalfWidth - 0.3f, kRoadHalfWidth, 0.03f, [&](int) { return edge; }));
    // Whole-number division pairs the samples: 0 and 1 are cream, 2 and 3 the theme's colour, 4
    // and 5 cream again.
    const auto kerb = [&](int i) { return (i / 2) % 2 ? theme.kerb : p::kCream; };
    AddFlatMesh(track, "KerbRight", Strip("Kerb", path, kRoadHalfWidth, kRoadHalfWidth + kKerbWidth, 0.035f, kerb));
    AddFlatMesh(track, "KerbLeft", Strip("Kerb", path, -kRoadHalfWidth - kKerbWidth, -kRoadHalfWidth, 0.035f, kerb));
    if (path_race) {
        // Seen from high above, the road's own colour is too close to some grounds (sand, the forest's green) to
        // follow; the minimap draws it in the road's deepest shade.
        const Color bold = p::Shade(theme.road, 1);
        AddFlatMesh(track, "MinimapRoad",
                    Strip("MinimapRoad", path, -kRoadHalfWidth, kRoadHalfWidth, 0.05f, [&](int) { return bold; }))
            .layer = MinimapOnlyLayer();
    }
    // The finish line: a chequered band across the road at the path's start.
    AddFlatMesh(track, "FinishLine", [&] {
        auto mesh = std::make_shared<Mesh>("FinishLine");
        std::vector<std::uint32_t> indices;
        for (int row = 0; row < 2; ++row) {
            for (int cell = 0; cell < 12; ++cell) {
                // Twelve one-unit cells run from x = -6 to 6, in two rows covering z from 8 to 10.
                // They are axis-aligned, which fits only because every path sets off along +z from
                // (0, 8).
                const float x0 = -kRoadHalfWidth + cell, z0 = 8 + row * 1.f;
                // Read before the cell's corners are added, so it is the index of the first one:
                // 0, then 4, then 8. Each cell owns its four vertices, which keeps the edges
                // between colours sharp, unlike in Strip.
                const auto base = static_cast<std::uint32_t>(mesh->positions.size());
                mesh->positions.insert(
                    mesh->positions.end(),
                    {{x0, 0.04f, z0}, {x0, 0.04f, z0 + 1}, {x0 + 1, 0.04f, z0 + 1}, {x0 + 1, 0.04f, z0}});
                const Color color = (row + cell) % 2 ? p::kInk : p::kCream;
                mesh->colors.insert(mesh->colors.end(), 4, color);
                indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            }
        }
        mesh->sub_meshes.push_back(std::move(indices));
        mesh->normals.assign(mesh->positions.size(), kUp);
        mesh->RecalculateBounds();
        return mesh;
    }());

    // Cones along both sides, just off the kerbs.
    Object& cones = track.AddChild("Cones");
    auto& spawner = cones.Add<game::RaceTrackObjectSpawner>();
    // Hangs under the track, not under the cones, so the layer change below leaves it alone.
    spawner.follow_object = &track.AddChild("SpawnerFollow");
    spawner.spawn_object = Templates::Load("Race/TrackCone");
    spawner.spawn_step = 9;
    spawner.distance_from_centre = kRoadHalfWidth + kKerbWidth + 0.6f;
    spawner.path_creator = &path;
    // Needs the fields above filled in first. The layer and static flag are set afterwards because
    // they have to reach the cones it spawns.
    spawner.RunSpawner();
    cones.SetLayerRecursively(TrackSceneryLayer());
    for (const Ref<MeshRenderer>& cone : cones.GetAllInChildren<MeshRenderer>(Search::IncludeInactive))
        cone->is_static = true;

    ScatterScenery(track, path, index);
    PlacePickups(track, path, path_race);
    return track;
}

}  // namespace content::race
