/*
 * Checks the geometry of tubes, hoses and water jets, and the on and off state of speakers.
 * CylinderGenerator turns a line of points into frames with CalcNormals and into a mesh with
 * CreateMesh; ShowTube keeps such a mesh between calls and builds it again when its input has
 * changed enough. The tests compare a kept mesh with a freshly built one and feed in degenerate
 * input, such as coincident points, to see that the results stay finite.
 */
#include "game/world/props/hose.h"

#include <cmath>
#include <functional>
#include <tuple>

#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "game/world/props/cylinder_generator.h"
#include "game/world/props/speakers.h"
#include "game/world/props/water_stream.h"
#include "tests/game/support/game_fixture.h"

namespace tests {
namespace {

using game::CylinderGenerator;

// Normalizing a vector of length zero can give NaN or infinity, which this catches per component.
bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

class PropsTest : public GameTest {};

TEST_F(PropsTest, FramesStartFromUpOrFromBackForASteepFirstSegment) {
    // Along x the reference is up, so the normal is up × x... turned into the plane across the tube.
    const std::vector<Vec3> flat{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    const auto along = CylinderGenerator::CalcNormals(flat);
    ASSERT_EQ(along.size(), 3u);
    // Up × x is (0, 0, -1), so the first normal points along -z.
    EXPECT_NEAR(Distance(along[0].normal, Normalized(Cross(kUp, Vec3{1, 0, 0}))), 0, 1e-5f);
    const std::vector<Vec3> steep{{0, 0, 0}, {0.1f, 1, 0}, {0.2f, 2, 0}};
    const auto up = CylinderGenerator::CalcNormals(steep);
    // This segment is nearly parallel to up, and a cross product with up would be short and
    // unstable; back, (0, 0, -1), is the reference instead.
    EXPECT_NEAR(Distance(up[0].normal, Normalized(Cross(Vec3{0, 0, -1}, up[0].tangent))), 0, 1e-5f);
    // Frames stay across the tube all along a bend.
    const std::vector<Vec3> bend{{0, 0, 0}, {1, 0, 0}, {2, 0, 0.5f}, {2.5f, 0, 1.5f}};
    for (const auto& frame : CylinderGenerator::CalcNormals(bend))
        EXPECT_NEAR(Dot(frame.normal, frame.tangent), 0, 1e-4f);
}

TEST_F(PropsTest, AShownTubeIsBuiltAgainOnlyWhenItsPointsOrSizesChange) {
    // A rebuild gives what a first build would: the triangles it keeps among it.
    const auto fresh = [](const std::vector<Vec3>& along, int resolution, float thickness) {
        // Starts null, so nothing of an earlier mesh can slip into the comparison.
        std::shared_ptr<engine::Mesh> made;
        CylinderGenerator::CreateMesh(made, along, resolution, thickness);
        return std::tuple(made->positions, made->normals, made->sub_meshes);
    };
    std::vector<Vec3> points{{0, 0, 0}, {1, 0, 0}, {2, 0, 0.5f}};
    std::shared_ptr<engine::Mesh> mesh;
    const auto shown = [&] { return std::tuple(mesh->positions, mesh->normals, mesh->sub_meshes); };
    // Holds what the mesh was last built from, so it has to travel with that mesh from call to
    // call.
    CylinderGenerator::Built built;
    CylinderGenerator::ShowTube(nullptr, mesh, built, points, 5, 0.1f);
    ASSERT_TRUE(mesh);
    const std::uint32_t first = mesh->Version();
    CylinderGenerator::ShowTube(nullptr, mesh, built, points, 5, 0.1f);
    EXPECT_EQ(mesh->Version(), first);
    // A sway of less than the stillness, even frame after frame, keeps the tube as first built.
    const std::vector<Vec3> at_build = points;
    for (int frame = 0; frame < 3; ++frame) {
        // Three steps of 0.3 add up to 0.9 of kStill since the build, still below the limit.
        points[1].y += CylinderGenerator::kStill * 0.3f;
        CylinderGenerator::ShowTube(nullptr, mesh, built, points, 5, 0.1f);
    }
    EXPECT_EQ(mesh->Version(), first);
    EXPECT_EQ(shown(), fresh(at_build, 5, 0.1f));

    // These run in order on the same points: one moves by twice kStill, then the count goes from 3
    // to 4 and back to 3.
    const std::function<void()> changes[] = {
        [&] { points[2].y += CylinderGenerator::kStill * 2; },
        [&] {
            points.push_back({3, 0, 1});
        },
        [&] { points.pop_back(); },
    };
    for (const auto& change : changes) {
        change();
        const std::uint32_t before = mesh->Version();
        CylinderGenerator::ShowTube(nullptr, mesh, built, points, 5, 0.1f);
        EXPECT_NE(mesh->Version(), before);
        EXPECT_EQ(shown(), fresh(points, 5, 0.1f));
    }
    CylinderGenerator::ShowTube(nullptr, mesh, built, points, 6, 0.1f);
    EXPECT_EQ(shown(), fresh(points, 6, 0.1f));
    CylinderGenerator::ShowTube(nullptr, mesh, built, points, 6, 0.2f);
    EXPECT_EQ(shown(), fresh(points, 6, 0.2f));
}

TEST_F(PropsTest, CoincidentPointsGiveAFiniteTubeAndThePullPartsThem) {
    const std::vector<Vec3> points{{0, 1, 0}, {0, 1, 0}, {1, 1, 0}, {1, 1, 0}};
    for (const auto& frame : CylinderGenerator::CalcNormals(points)) {
        EXPECT_TRUE(Finite(frame.normal));
        EXPECT_TRUE(Finite(frame.tangent));
    }
    std::shared_ptr<engine::Mesh> mesh;
    CylinderGenerator::CreateMesh(mesh, points, 5, 0.1f);
    // Four points times five around gives 20 vertices; coincident points keep their own rings.
    ASSERT_EQ(mesh->positions.size(), 20u);
    for (const Vec3& vertex : mesh->positions) EXPECT_TRUE(Finite(vertex));
    // The mesh is reused, so the 20 old vertices must be gone and not just left alone.
    CylinderGenerator::CreateMesh(mesh, std::vector<Vec3>{{0, 0, 0}}, 5, 0.1f);
    EXPECT_TRUE(mesh->positions.empty()) << "one point makes no tube";

    Object& object = NewObject("Hose");
    auto& hose = object.Add<game::Hose>();
    hose.points = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
    hose.pointSpacing = 0.5f;
    hose.pinEnd = false;
    // A single call has to part them by more than 0.2 of the wanted 0.5.
    hose.ConstrainConnections();
    for (const Vec3& p : hose.points) EXPECT_TRUE(Finite(p));
    EXPECT_GT(Distance(hose.points[0], hose.points[1]), 0.2f) << "coincident points were not parted";
    EXPECT_GT(Distance(hose.points[1], hose.points[2]), 0.2f) << "coincident points were not parted";
    EXPECT_EQ(hose.points[0], (Vec3{0, 1, 0})) << "the pinned start moved";
}

TEST_F(PropsTest, AJetThatMeetsNothingEndsAtTheWorldOrigin) {
    Object& nozzle = NewObject("Nozzle", {5, 2, 5});
    auto& jet = nozzle.Add<game::WaterStream>();
    jet.origin = &nozzle;
    Vec3 impact, direction;
    EXPECT_EQ(jet.FindCollisionPoint(impact, direction), Vec3{});
    EXPECT_EQ(impact, kUp);
    EXPECT_EQ(direction, kUp);
    jet.DrawCurve();
    // Eleven points make ten pieces, from the nozzle to the origin that stands for a miss.
    ASSERT_EQ(jet.updated_points.size(), 11u);
    EXPECT_EQ(jet.updated_points.front(), (Vec3{5, 2, 5}));
    EXPECT_EQ(jet.updated_points.back(), Vec3{});
    // Evenly spaced points on a line, so halfway is x = 1.5.
    EXPECT_EQ(game::WaterStream::EvaluateCurve({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 0.5f), (Vec3{1.5f, 0, 0}));
}

TEST_F(PropsTest, SpeakersStartSilentAndIgnoreTheStateTheyAreIn) {
    Object& object = NewObject("Speakers");
    Object& notes = object.AddChild("Notes");
    auto& speakers = object.Add<game::Speakers>();
    speakers.m_particles = {&notes.Add<engine::ParticleSystem>()};
    RunFrames();
    EXPECT_FALSE(speakers.playState);
    EXPECT_FALSE(notes.IsActiveSelf());
    speakers.Play(true);
    EXPECT_TRUE(notes.IsActiveSelf());
    // Switched off by hand, so a second Play that acted again would show by turning the notes back
    // on.
    notes.SetActive(false);
    speakers.Play(true);  // already playing: nothing changes
    EXPECT_FALSE(notes.IsActiveSelf());
}

}  // namespace
}  // namespace tests
