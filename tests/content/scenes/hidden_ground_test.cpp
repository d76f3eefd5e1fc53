// The ground under the tennis court and under the rooms' and the garage's floors is left out where they hide it from
// every view from above. Looked at straight down, nothing may have been cut that the floor over it does not cover: were
// the court or the tiles moved, or the joins between tiles shifted, the cut would open a hole onto the clear colour.

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/scenes.h"
#include "engine/render/mesh_renderer.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/journeys/support/journey.h"

namespace tests {
namespace {

using HiddenGroundTest = Journey;

constexpr float kNothing = -std::numeric_limits<float>::infinity();

// The faces turned up of the meshes at these paths ("Root" or "Root/Part"), in the world.
class Faces {
public:
    explicit Faces(const std::vector<std::string>& paths) {
        for (const std::string& path : paths) {
            const auto slash = path.find('/');
            const std::string root = path.substr(0, slash);
            const std::string part = slash == std::string::npos ? "" : path.substr(slash + 1);
            for (const Ref<Object>& object : Scenes::Roots()) {
                if (!object || object->name != root) continue;
                for (const Ref<MeshRenderer>& renderer : object->GetAllInChildren<MeshRenderer>()) {
                    if (part.empty() || renderer->object().name == part) Add(*renderer);
                }
            }
        }
    }

    bool Empty() const { return faces_.empty(); }

    // The height of the highest face over (x, z).
    float TopAt(float x, float z) const {
        float top = kNothing;
        for (const Face& f : faces_) {
            if (x < f.low.x || x > f.high.x || z < f.low.y || z > f.high.y) continue;
            const float area = (f.b.x - f.a.x) * (f.c.z - f.a.z) - (f.c.x - f.a.x) * (f.b.z - f.a.z);
            const float u = ((f.b.x - x) * (f.c.z - z) - (f.c.x - x) * (f.b.z - z)) / area;
            const float v = ((f.c.x - x) * (f.a.z - z) - (f.a.x - x) * (f.c.z - z)) / area;
            if (u < -1e-5f || v < -1e-5f || u + v > 1 + 1e-5f) continue;
            top = std::max(top, f.a.y * u + f.b.y * v + f.c.y * (1 - u - v));
        }
        return top;
    }

private:
    struct Face {
        Vec3 a, b, c;
        Vec2 low, high;  // x, z
    };

    void Add(const MeshRenderer& renderer) {
        const Mesh& mesh = *renderer.mesh;
        const Mat4 world = renderer.object().WorldMatrix();
        for (const auto& indices : mesh.sub_meshes) {
            for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
                Face f{TransformPoint(world, mesh.positions[indices[t]]),
                       TransformPoint(world, mesh.positions[indices[t + 1]]),
                       TransformPoint(world, mesh.positions[indices[t + 2]]),
                       {},
                       {}};
                if (Cross(f.b - f.a, f.c - f.a).y <= 1e-7f) continue;
                f.low = {std::min({f.a.x, f.b.x, f.c.x}) - 1e-4f, std::min({f.a.z, f.b.z, f.c.z}) - 1e-4f};
                f.high = {std::max({f.a.x, f.b.x, f.c.x}) + 1e-4f, std::max({f.a.z, f.b.z, f.c.z}) + 1e-4f};
                faces_.push_back(f);
            }
        }
    }

    std::vector<Face> faces_;
};

struct Case {
    const char* scene;
    std::vector<std::string> ground, cover;
    Vec2 low, high;  // the stretch looked down on: the floor and some ground round it
    Vec2 cut;        // where the ground is left out
    // Lines across the stretch at these z and x, looked down on finely enough to land in every join.
    std::vector<float> rows, columns;
};

TEST_F(HiddenGroundTest, WhatTheGroundLeavesOutTheFloorOverItCovers) {
    const std::vector<Case> cases{
        {"TennisMinigame", {"Ground"}, {"Court"}, {-6, 2}, {6, 18}, {0, 10}, {4.3f, 10, 16.1f}, {-3.9f, 0, 3.9f}},
        {"BathHouse", {"Room/Lawn"}, {"Room/Floor"}, {-6, -4.5f}, {6, 4.5f}, {0, 0}, {-3, 0, 3}, {-4.9f, 0, 4.9f}},
        {"Garage",
         {"GarageRoom/Lawn"},
         {"GarageRoom/Floor"},
         {-6, -4.5f},
         {6, 5.5f},
         {1, 0.5f},
         {-3.5f, -0.5f, 2.5f, 4.5f},
         {-5, -2, 1, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // As a player who left the game there: the scene is the one to resume.
        const int scene = Scenes::IndexOf(c.scene);
        Launch({}, scene);
        ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() > 0; }, 30));
        Kestrune::SavedData::SetInt("LastSceneLoaded", scene);
        Quit();
        Launch({}, scene);
        ASSERT_TRUE(WaitUntil([&] { return Scenes::ActiveIndex() == scene; }, 30));
        const Faces ground(c.ground), cover(c.cover);
        ASSERT_FALSE(ground.Empty());
        ASSERT_FALSE(cover.Empty());
        EXPECT_EQ(ground.TopAt(c.cut.x, c.cut.y), kNothing) << "the ground under the floor is drawn";
        int holes = 0;
        const auto look = [&](float x, float z) {
            if (std::max(ground.TopAt(x, z), cover.TopAt(x, z)) > kNothing) return;
            if (++holes <= 5) ADD_FAILURE() << "nothing over " << x << ", " << z;
        };
        for (float x = c.low.x; x <= c.high.x; x += 0.1f) {
            for (float z = c.low.y; z <= c.high.y; z += 0.1f) look(x, z);
        }
        // Two millimetres, a tenth of the narrowest join.
        for (const float z : c.rows) {
            for (float x = c.low.x; x <= c.high.x; x += 0.002f) look(x, z);
        }
        for (const float x : c.columns) {
            for (float z = c.low.y; z <= c.high.y; z += 0.002f) look(x, z);
        }
        EXPECT_EQ(holes, 0);
    }
}

}  // namespace
}  // namespace tests
