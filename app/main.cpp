// The desktop game: a window driven by real time.

#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "app/options.h"
#include "app/startup.h"
#include "engine/core/application.h"
#include "engine/platform/window.h"

namespace {

// Frames are paced to the game's target rate when the driver does not wait for the display.
void RunFrames() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!engine::Application::QuitRequested()) {
        engine::Window::PollEvents();
        // Taken once per frame, before the work, so the next delta covers this frame's work and
        // sleep and no time is lost between frames.
        const auto now = Clock::now();
        engine::Application::Frame(std::chrono::duration<double>(now - last).count());
        last = now;
        const int rate = engine::Application::TargetFrameRate();
        if (rate > 0) {
            // The deadline counts from the frame's start, so the work is part of it: at a rate of
            // 50, a frame that took 5 ms sleeps about 15 ms. A frame that overran does not sleep,
            // and the lost time is not made up.
            const auto next =
                now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
            std::this_thread::sleep_until(next);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = app::ParseOptions({argv + 1, argv + argc});
    // Help is looked at before the error, so --help followed by a bad option still prints the
    // usage and exits with 0.
    if (parsed.options.help) {
        fmt::print("{}", app::UsageText());
        return 0;
    }
    if (!parsed.error.empty()) {
        fmt::print(stderr, "pebblebrook: {}\n", parsed.error);
        // Exit code 2 marks a bad command line; 1 marks a data folder or window that could not be
        // had.
        return 2;
    }
    app::Options options = parsed.options;
    const auto folder = app::PrepareDataFolder(options.data_dir);
    if (!folder.error.empty()) {
        fmt::print(stderr, "pebblebrook: {}\n", folder.error);
        return 1;
    }
    options.data_dir = folder.path;

    if (!engine::Window::Open({.width = options.width, .height = options.height})) return 1;
    app::StartGame(options, {.sound = engine::AudioOutput::Device});
    RunFrames();
    engine::Application::Shutdown();
    engine::Window::Close();
    return 0;
}
