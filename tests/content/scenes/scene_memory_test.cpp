// Changing scene again and again must not grow the process: whatever a scene builds goes with it, and what is kept
// across loads (meshes, icons, sounds) is made once. Early loads fill those caches; later ones must add nothing.

#include <malloc.h>
#include <cstddef>
#if defined(__SANITIZE_ADDRESS__)
// From the address sanitizer's runtime, which the sanitized build links.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <algorithm>

#include "engine/core/scenes.h"
#include "engine/platform/device.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

class SceneMemoryTest : public EngineTest {
protected:
    // Loads the two scenes in turn, each played for a few frames.
    void ChangeScenes(int count, int first, int second) {
        for (int i = 0; i < count; ++i) {
            const int next = Scenes::ActiveIndex() == first ? second : first;
            Scenes::Load(next);
            RunFrames(3);
            ASSERT_EQ(Scenes::ActiveIndex(), next);
        }
    }
    // The least of a few readings, with freed memory handed back first: a worker's passing buffer or the allocator's
    // spare pages are not growth.
    double ResidentMegabytes() {
        double least = 1e9;
        for (int reading = 0; reading < 3; ++reading) {
            RunFrames(2);
            malloc_trim(0);
            least = std::min(least, static_cast<double>(Device::UsedMemoryBytes()) / (1024 * 1024));
        }
        return least;
    }
    // What is allocated and not freed, in every arena. The resident size above also holds pages the allocator keeps
    // for reuse, which wander by several megabytes from one reading point to the next with no growth at all.
    // Under the address sanitizer its own allocator holds the heap, and glibc's figures stand still.
    double LiveHeapMegabytes() {
        RunFrames(2);
#if defined(__SANITIZE_ADDRESS__)
        return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1024 * 1024);
#else
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
#endif
    }
};

// Two mini-games, which no saved scene redirects from: characters, the HUD, sounds and props on both.
TEST_F(SceneMemoryTest, StaysFlatOverTwoHundredChangesBetweenTwoMiniGames) {
    const int tennis = Scenes::IndexOf("TennisMinigame");
    const int gifts = Scenes::IndexOf("ZumZumMinigame");
    ASSERT_GE(tennis, 0);
    ASSERT_GE(gifts, 0);
    Relaunch(tennis);
    ChangeScenes(20, tennis, gifts);
    const double after_twenty = LiveHeapMegabytes();
    RecordProperty("in_use_mb_after_20", std::to_string(after_twenty));
    RecordProperty("resident_mb_after_20", std::to_string(ResidentMegabytes()));
    ChangeScenes(180, tennis, gifts);
    const double after_two_hundred = LiveHeapMegabytes();
    RecordProperty("in_use_mb_after_200", std::to_string(after_two_hundred));
    RecordProperty("resident_mb_after_200", std::to_string(ResidentMegabytes()));
    // A leak of 45 KB a load, a model part of a few hundred triangles or a 128-pixel texture, would add more than
    // this.
    EXPECT_LT(after_two_hundred - after_twenty, 8.0)
        << after_twenty << " MB in use after 20 loads, " << after_two_hundred << " MB after 200";
}

}  // namespace
}  // namespace tests
