/*
 * Simulates a hose as a chain of points and draws it as a tube. OnStart lays the points along the
 * path and derives their spacing; each step moves them by their own momentum and gravity, then
 * repeatedly lifts them off the ground and pulls them back towards that spacing. OnLateUpdate
 * hands the result to CylinderGenerator.
 */
#include "game/world/props/hose.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/paths/bezier_path.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/props/cylinder_generator.h"
#include "game/world/props/path_auto_end_points.h"

namespace game {

void Hose::OnStart() {
    // One point would leave the samples without a step between them.
    numPoints = std::max(numPoints, 2);
    points.assign(static_cast<std::size_t>(numPoints), object().Position());
    if (pathInfo && pathInfo->pathCurve) {
        for (int j = 0; j < numPoints; ++j) {
            points[j] = pathInfo->pathCurve->PointAtFraction(static_cast<float>(j) / static_cast<float>(numPoints - 1),
                                                             engine::PathEnd::Clamp);
        }
    }
    // Equal old and new positions mean that the hose starts at rest.
    pointsOld = points;
    pathLength = 0;
    for (std::size_t j = 1; j < points.size(); ++j) pathLength += engine::Distance(points[j - 1], points[j]);
    pointSpacing = pathLength / static_cast<float>(numPoints);
}

void Hose::OnStep() {
    if (points.empty()) return;
    if (pathInfo && pathInfo->origin) points[0] = pathInfo->origin->Position();
    const float dt = engine::Time::Delta();
    const std::size_t last = points.size() - 1;
    for (std::size_t j = 0; j < points.size(); ++j) {
        if ((j == 0 && pinStart) || (j == last && pinEnd)) continue;
        const Vec3 previous = points[j];
        // Speed is not stored: it is the distance from the old position, so the place before the
        // move has to be kept. A damping of 1 would keep all of the speed.
        points[j] += (points[j] - pointsOld[j]) * damping + Vec3{0, -1, 0} * gravity * dt * dt;
        pointsOld[j] = previous;
    }
    for (int i = 0; i < iterations; ++i) {
        ConstrainCollisions();
        ConstrainConnections();
    }
}

void Hose::ConstrainCollisions() {
    for (std::size_t j = 1; j + 1 < points.size(); ++j) points[j].y = std::max(points[j].y, meshThickness * 0.5f);
}

void Hose::ConstrainConnections() {
    const std::size_t last = points.size() - 1;
    for (std::size_t j = 0; j + 1 < points.size(); ++j) {
        const Vec3 centre = (points[j] + points[j + 1]) * 0.5f;
        Vec3 d = engine::Normalized(points[j] - points[j + 1]);
        // Two points on top of each other have no direction between them; part them upwards so the rope hangs.
        if (d == Vec3{}) d = engine::kUp;
        // With a spacing of 2, points at 0 and 3 go to 0.5 and 2.5. A pinned end stays put, so its
        // pair is only partly corrected and further passes close in on the rest.
        if (!(j == 0 && pinStart)) points[j] = centre + d * pointSpacing * 0.5f;
        if (!(j + 1 == last && pinEnd)) points[j + 1] = centre - d * pointSpacing * 0.5f;
    }
}

void Hose::OnLateUpdate() {
    CylinderGenerator::ShowTube(meshFilter, mesh, built, points, cylinderResolution, meshThickness);
}

}  // namespace game
