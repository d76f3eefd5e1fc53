#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class MeshRenderer;

// What the last drawn frame cost; zero on frames that drew nothing, and always when headless.
struct RenderStats {
    int draws = 0;
    int triangles = 0;  // in the cameras' passes, as the budget counts them
    int shadow_draws = 0;
    int cameras = 0;
    int culled = 0;   // renderers left out by the view frustum
    int batched = 0;  // static renderers drawn through a batch
};

struct RenderQuality {
    bool shadows = true;
    int shadow_map_size = 2048;  // texels a side
    int msaa_samples = 4;        // 0 or 1 turns it off; clamped to what the driver has
};

// A finished frame, four bytes a pixel, rows bottom up.
struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Draws every enabled camera in Phase::Draw, then the UI's screen meshes and the immediate overlays. It draws only
// while a GL context is current (the window makes one); headless it still clears the per-frame lists.
class Renderer {
public:
    static bool HasContext();
    // Counts the contexts attached so far: what was drawn into a target lives as long as the context it counted.
    static int ContextCount();
    static const RenderStats& LastFrame();
    static void SetQuality(const RenderQuality& quality);

    // Merges static renderers that share a material into batches now. It also happens by itself on the first frame
    // after a scene starts.
    static void BuildStaticBatches();
    static int StaticBatchCount();
    static bool IsBatched(const MeshRenderer& renderer);

    // Compiles ahead, one a drawn frame from the next but one, the world's shader code that scenes draw most. The
    // software GL makes a draw's code on its first use, which a first visit to a scene would otherwise wait for; a
    // screen that idles before the world, such as the start screen, asks for this. Nothing is seen of it.
    static void PrepareWorldShaders();

    // The last drawn frame; empty when nothing has been drawn.
    static FrameImage ReadFrame();
    // Waits until the GL has finished everything asked of it, so that a measured frame is a finished one.
    static void Finish();

    // The window's side: a context was made current at this size, or is about to go.
    static bool AttachContext();
    static void DetachContext();
    // The window's drawable size, which a picture of the same size is resolved straight into.
    static void SetWindowSize(int width, int height);
};

}  // namespace engine
