#pragma once

// The bench's player: a tap every 1.5 s and a slow drag circling the middle of the screen between, as a child plays,
// kept inside the scene that is measured. It never presses a button nor taps a thing that acts on taps (the exits,
// pause and home are among them); where a character walks, its taps go to open ground near it, clear of every
// doorway, and a walk or a drag that still heads into a doorway is turned away before it arrives.

#include <optional>

#include "engine/core/maths.h"
#include "engine/core/random.h"

namespace tools {

class ScriptedPlayer {
public:
    static constexpr int kCycle = 90;  // frames from one tap to the next

    // Feeds this frame's input; call before the frame runs.
    void Play(int frame);

    // Taps fed.
    int taps() const { return taps_; }

private:
    void Tap(engine::Vec2 at);
    void PlayDrag(int phase, int frame);
    // Called each frame while a character walks: turns it from a doorway it is closing in on.
    void KeepOutOfDoorways();

    engine::RandomStream random_{42};
    engine::Vec2 tap_;
    int tap_up_at_ = -1;  // the frame of the pending tap's release
    bool dragging_ = false;
    engine::Vec2 drag_at_;
    std::optional<engine::Vec2> last_at_;  // the walking character's, a frame ago
    bool fed_ = false;                     // a touch was fed this frame
    int frame_ = 0;
    int taps_ = 0;
};

}  // namespace tools
