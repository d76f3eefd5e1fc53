#include "content/models/building_models.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/render/mesh.h"

namespace models {
namespace {

using namespace engine;

struct Triangle {
    Vec3 a, b, c;
};

// Faces cut away where others close over them leave no hole: any look from above at a building first meets one of
// its faces from the front. Through a hole it would meet the inside of a box, which the picture does not draw.
TEST(BuildingModelsTest, EveryLookFromAboveMeetsAFaceFromTheFront) {
    const struct {
        const char* name;
        const kit::Model& model;
    } buildings[] = {{"garage", Garage()},          {"fuel station", FuelStation()}, {"guest house", GuestHouse()},
                     {"fishing hut", FishingHut()}, {"bath house", BathHouse()},     {"mall", Mall()}};
    // The town camera's look, straight down, and steep looks from each side.
    const float slope = std::sqrt(0.5f);
    const Vec3 looks[] = {{0, -slope, slope},  {0, -1, 0},         {0.5f, -0.866f, 0},
                          {-0.5f, -0.866f, 0}, {0, -0.866f, 0.5f}, {0, -0.866f, -0.5f}};
    for (const auto& building : buildings) {
        std::vector<Triangle> triangles;
        for (const kit::BuiltPart& part : building.model.Built()) {
            const Mesh& mesh = *part.mesh;
            for (const auto& indices : mesh.sub_meshes) {
                for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                    triangles.push_back({mesh.positions[indices[i]] + part.pivot,
                                         mesh.positions[indices[i + 1]] + part.pivot,
                                         mesh.positions[indices[i + 2]] + part.pivot});
                }
            }
        }
        int seen = 0, through = 0;
        constexpr int kSteps = 24;
        for (const Vec3& look : looks) {
            // Each triangle's box on the ground, seen along the look, so that a look passes most by at once.
            std::vector<Rect> shadows;
            for (const Triangle& t : triangles) {
                const auto down = [&](Vec3 v) {
                    return Vec2{v.x - look.x * v.y / look.y, v.z - look.z * v.y / look.y};
                };
                const Vec2 a = down(t.a), b = down(t.b), c = down(t.c);
                const Vec2 lo = glm::min(a, glm::min(b, c)), hi = glm::max(a, glm::max(b, c));
                shadows.push_back({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
            }
            for (int i = 0; i <= kSteps; ++i) {
                for (int j = 0; j <= kSteps; ++j) {
                    // Aimed at a point of the ground under the building.
                    const Vec3 aim{-2.5f + 5.f * i / kSteps, 0, -2.f + 4.f * j / kSteps};
                    const Vec3 from = aim - look * 20.f;
                    // Along an edge two faces meet the look at once; one from the front will do.
                    float nearest = 1e9f;
                    bool front = false;
                    for (std::size_t k = 0; k < triangles.size(); ++k) {
                        const Rect& r = shadows[k];
                        if (aim.x < r.x || aim.x > r.x + r.width || aim.z < r.y || aim.z > r.y + r.height) continue;
                        const Triangle& t = triangles[k];
                        const auto at = MeetsTriangle(from, look, t.a, t.b, t.c);
                        if (!at || *at > nearest + 1e-3f) continue;
                        const bool facing = Dot(Cross(t.b - t.a, t.c - t.a), look) < 0;
                        if (*at < nearest - 1e-3f) front = facing;
                        front = front || facing;
                        nearest = std::min(nearest, *at);
                    }
                    if (nearest > 1e8f) continue;
                    ++seen;
                    if (!front) {
                        ++through;
                        ADD_FAILURE() << building.name << ": a look along " << look.x << ", " << look.y << ", "
                                      << look.z << " at " << aim.x << ", " << aim.z << " meets a face from behind";
                    }
                }
            }
        }
        EXPECT_GT(seen, 500) << building.name;
        EXPECT_EQ(through, 0) << building.name;
    }
}

}  // namespace
}  // namespace models
