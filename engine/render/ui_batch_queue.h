#pragma once

#include <vector>

#include "engine/render/ui_batch.h"

namespace engine {

// The renderer's side of UiDrawList: what was added this frame.
struct UiBatchQueue {
    struct World {
        std::shared_ptr<const UiMesh> mesh;
        Mat4 placement;
        Layer layer;
    };

    std::vector<std::shared_ptr<const UiMesh>> screen;
    std::vector<World> world;

    static UiBatchQueue& Current();
    void Clear();
};

}  // namespace engine
