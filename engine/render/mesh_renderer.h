#pragma once

#include <memory>
#include <vector>

#include "engine/core/animated.h"
#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

// Draws a mesh at its object's pose, one material per sub-mesh. Content sets the fields after Add.
//
// Animation keys "color.r", "color.g", "color.b", "color.a" and any float parameter by name; those go to the
// per-instance material, which is made on the first such write so that the shared one is left alone.
class MeshRenderer : public BuiltInComponent, public AnimatedProperties {
public:
    std::shared_ptr<Mesh> mesh;
    // One per sub-mesh; when there are fewer, the last one serves the rest. None draws nothing.
    std::vector<std::shared_ptr<Material>> materials;
    bool cast_shadows = true;
    bool receive_shadows = true;
    // Scenery that never moves: merged with others of the same material into one draw at the next scene start or
    // Renderer::BuildStaticBatches. Moving it or destroying it takes it back out of its batch.
    bool is_static = false;

    // The material of that sub-mesh, copied for this renderer alone on first use.
    Material& InstanceMaterial(int sub_mesh = 0);
    bool HasInstanceMaterial(int sub_mesh = 0) const;
    // What the sub-mesh draws with: the per-instance copy when there is one. Null when there are no materials.
    const Material* MaterialFor(int sub_mesh) const;

    Bounds WorldBounds() const;

    bool SetAnimated(std::string_view property, float value) override;
    std::optional<float> GetAnimated(std::string_view property) const override;

private:
    std::vector<bool> instanced_;
};

}  // namespace engine
