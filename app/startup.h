#pragma once

#include <cstdint>
#include <optional>

#include "app/options.h"
#include "engine/audio/audio.h"
#include "engine/core/time.h"

namespace app {

// How the frames are driven. The window passes real time; tests, the gallery and the bench inject their own.
struct StartMode {
    engine::AudioOutput sound = engine::AudioOutput::Silent;  // tests choose the loopback to hear the mix
    std::uint64_t seed = 0;                                   // 0 draws one from the clock
    std::optional<engine::WallTime> wall_start;
    int first_scene = -2;  // -2: the first registered scene
};

// Everything the game needs before its first frame: the data folder, the network switch, the desktop stand-ins, the
// start-up hooks, then the first scene. Shutdown with engine::Application::Shutdown.
void StartGame(const Options& options, const StartMode& mode);

// Tells the game when a saved-data snapshot replaced the store, so that it drops what it had loaded from it. Part of
// StartGame's hooks before the first scene.
void ConnectSnapshotsToGame();

// The lowest registered scene index, or -1 when none is.
int FirstScene();

}  // namespace app
