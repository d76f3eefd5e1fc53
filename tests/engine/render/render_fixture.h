#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "tests/support/engine_fixture.h"

namespace tests {

// A box of one colour with outward normals and clockwise front faces.
std::shared_ptr<Mesh> BoxMesh(Vec3 size, Color color = {});

// An object with a renderer of that mesh and material.
MeshRenderer& AddModel(Object& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

Camera& AddCamera(Vec3 position, Vec3 look_at, const std::string& tag = "MainCamera");

// The engine with an offscreen GL context at a small size; skipped where none can be had.
class OffscreenTest : public EngineTest {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;

    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Runs a frame and reads it back.
    FrameImage Draw();
    static Color PixelAt(const FrameImage& image, int x, int y);
};

}  // namespace tests
