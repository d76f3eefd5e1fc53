#pragma once

// Merged static scenery: renderers flagged static that share a material, layer and shadow flags and lie in the same
// cell of the world become one mesh in world space, drawn once. Only for the renderer's own source files.

#include <memory>
#include <vector>

#include "engine/core/layers.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace engine::batching {

// A run of a batch's triangles that lie together, so that a draw can leave out the shadow taps, or the whole run,
// where they are not needed.
struct Tile {
    int first = 0;  // index range within the batch's sub-mesh
    int count = 0;
    Bounds bounds;  // in the world, of exactly these triangles
};

struct Batch {
    std::shared_ptr<Mesh> mesh;  // in world space, one sub-mesh
    std::shared_ptr<Material> material;
    Layer layer;
    bool cast_shadows = true;
    bool receive_shadows = true;
    // Of batches wide enough to split, in order; empty for the rest.
    std::vector<Tile> tiles;
};

// Sorts the triangles of a world-space mesh's one sub-mesh by the tile of space their middle lies in, keeping their
// order within a tile, and returns the tiles; none when it spans less than two.
std::vector<Tile> SortIntoTiles(Mesh& mesh);
// The same tiles without moving a triangle: the runs of triangles in order that lie in one tile, each a tile of its
// own; none when there are fewer than two.
std::vector<Tile> RunsThroughTiles(const Mesh& mesh);

void Build(const std::vector<Ref<MeshRenderer>>& renderers);
// Takes out members that moved, changed or died, and merges what is left of their batches again.
void Validate();
const std::vector<Batch>& All();
// Goes up whenever All() changes, so that what was drawn from the batches can be kept until then.
int Generation();
bool Contains(const MeshRenderer& renderer);
int RendererCount();
void Clear();

}  // namespace engine::batching
