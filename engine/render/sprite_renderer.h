#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/maths.h"
#include "engine/render/draw_mesh.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {

// A textured quad in the world at its object, turned to the main camera: markers, glows, speech bubbles.
class SpriteRenderer : public Component, private DrawnEffect {
public:
    std::shared_ptr<const Texture> texture;
    Vec2 size{1, 1};  // world units, times the object's scale
    Color color;
    Vec2 pivot{0.5f, 0.5f};   // the point of the quad at the object, 0..1 from the bottom left
    bool face_camera = true;  // false keeps the object's own facing, seen along its +z
    // Unlit and blended unless given one; its "texture" is set from the field above.
    std::shared_ptr<Material> material;

private:
    void OnLateUpdate() override;
    void BuildDraw() override;

    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Material> own_material_;
};

}  // namespace engine
