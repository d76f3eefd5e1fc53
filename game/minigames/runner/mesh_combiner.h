#pragma once

// Replaces many scene objects with one: merges their meshes in world space into one mesh with a sub-mesh per
// distinct material, optionally with a collider of the same geometry, and destroys the sources. Static, working
// state lives for one call only, so calls are not reentrant.

#include "engine/core/layers.h"
#include "game/core/engine_names.h"

namespace engine {
class Mesh;
}

namespace game {

class MeshCombiner {
public:
    // One combine entry: a source mesh's sub-mesh placed by a matrix.
    struct CombineInstance {
        std::shared_ptr<const engine::Mesh> mesh;
        int subMeshIndex = 0;
        engine::Mat4 transform{1};
    };

    class Submesh {
    public:
        explicit Submesh(SharedMaterial material) : material(std::move(material)) {}
        SharedMaterial material;
        std::vector<CombineInstance> combineInstances;
        std::vector<CombineInstance> ReturnSubmeshes() const { return combineInstances; }
    };

    static Ref<Object> CombineMeshFromArray(const std::vector<Ref<engine::MeshRenderer>>& renderers,
                                            const std::string& name, bool castShadows, bool generateCollider,
                                            engine::Layer layer, Ref<Object> parent = {});
    static void CombineMesh(engine::Layer layer, bool generateCollider, bool castShadows, const std::string& name);

private:
    static void AddMesh(const std::shared_ptr<const engine::Mesh>& mesh, const std::vector<SharedMaterial>& materials,
                        const engine::Mat4& matrix);
    static void AddSubmesh(const SharedMaterial& material, CombineInstance entry);
    static std::shared_ptr<engine::Mesh> ReturnCombinedMesh();
    static std::vector<SharedMaterial> ReturnMaterialArray();
    static void CreateCombinedObjectInScene();
    static void ClearData();
    static void Finish(const std::string& name, bool castShadows, bool generateCollider, engine::Layer layer,
                       Ref<Object> parent);

    static inline std::vector<Submesh> m_submeshes;
    static inline std::vector<CombineInstance> m_combinedInstances;
    static inline Ref<Object> m_combinedObject;
    static inline Ref<engine::MeshRenderer> m_combinedMeshRenderer;
};

}  // namespace game
