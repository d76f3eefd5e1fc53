// bench [SCENE]
//
// One JSON line per scene (or for the one named), measured offscreen at 1280x720 in the game's normal quality while
// scripted input plays it: load_ms, the simulation's cost per frame without drawing (sim_ms_p50, sim_ms_p99), frames
// really drawn and finished per second, uncapped (fps), the last frame's draws and triangles, and resident memory.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/render/renderer.h"
#include "tools/common/offscreen.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int kWarmUpFrames = 60;
constexpr int kMeasuredFrames = 600;

// How long the frame spent in drawing, swap included, so that the simulation's share can be told apart.
Clock::time_point draw_began;
double draw_seconds = 0;
const PhaseHook kDrawBegins{Phase::Draw, [] { draw_began = Clock::now(); }, INT_MIN};
// Finished, not only asked for: the software GL may still be drawing when the swap returns.
const PhaseHook kDrawEnds{Phase::Draw,
                          [] {
                              Renderer::Finish();
                              draw_seconds = std::chrono::duration<double>(Clock::now() - draw_began).count();
                          },
                          INT_MAX};

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

// A player who taps about and drags the view: a tap every half second, a slow drag circling the middle between.
class ScriptedPlayer {
public:
    void Play(int frame) {
        const Vec2 size = Screen::Size();
        const int phase = frame % 90;
        if (phase == 0) {
            tap_ = {random_.Float(0.15f, 0.85f) * size.x, random_.Float(0.2f, 0.8f) * size.y};
            InputFeed::TouchDown(0, tap_);
        } else if (phase == 2) {
            InputFeed::TouchUp(0, tap_);
        } else if (phase == 30) {
            InputFeed::TouchDown(0, Circle(frame));
        } else if (phase > 30 && phase < 80) {
            InputFeed::TouchMove(0, Circle(frame));
        } else if (phase == 80) {
            InputFeed::TouchUp(0, Circle(frame));
        }
    }

private:
    static Vec2 Circle(int frame) {
        const float angle = static_cast<float>(frame) * 0.05f;
        return Screen::Size() * 0.5f + Vec2{std::cos(angle), std::sin(angle)} * (Screen::Size().y * 0.25f);
    }

    RandomStream random_{42};
    Vec2 tap_;
};

void Measure(const SceneDefinition& scene, const tools::ScratchData& data) {
    const auto load_start = Clock::now();
    tools::StartAt(data.path() / scene.name, scene.index);
    tools::RunFrames(1);
    const double load_ms = Milliseconds(Clock::now() - load_start);

    ScriptedPlayer player;
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        player.Play(frame);
        tools::RunFrames(1);
    }
    std::vector<double> sim_ms;
    sim_ms.reserve(kMeasuredFrames);
    const auto measured_start = Clock::now();
    for (int frame = kWarmUpFrames; frame < kWarmUpFrames + kMeasuredFrames; ++frame) {
        player.Play(frame);
        draw_seconds = 0;
        const auto frame_start = Clock::now();
        Application::Frame(1.0 / 60);
        sim_ms.push_back(Milliseconds(Clock::now() - frame_start) - draw_seconds * 1000);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - measured_start).count();
    const RenderStats& stats = Renderer::LastFrame();
    fmt::print(
        "{{\"scene\":\"{}\",\"load_ms\":{:.1f},\"sim_ms_p50\":{:.3f},\"sim_ms_p99\":{:.3f},\"fps\":{:.1f},"
        "\"draws\":{},\"triangles\":{},\"rss_mb\":{:.1f}}}\n",
        scene.name, load_ms, Percentile(sim_ms, 0.5), Percentile(sim_ms, 0.99), kMeasuredFrames / seconds, stats.draws,
        stats.triangles, static_cast<double>(Device::UsedMemoryBytes()) / (1024 * 1024));
    std::fflush(stdout);
    tools::Stop();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && std::string_view(argv[1]).starts_with("-"))) {
        fmt::print(stderr, "Usage: bench [SCENE]   (a scene's name or index)\n");
        return 2;
    }
    std::vector<SceneDefinition> scenes = Scenes::All();
    if (argc == 2) {
        const std::string wanted = argv[1];
        const auto index = ParseInt(wanted);
        std::erase_if(scenes, [&](const SceneDefinition& scene) {
            return scene.name != wanted && (!index || scene.index != *index);
        });
        if (scenes.empty()) {
            fmt::print(stderr, "bench: no scene is called {}\n", wanted);
            return 2;
        }
    }
    if (!tools::OpenOffscreen({1280, 720})) return 1;
    tools::ScratchData data;
    for (const SceneDefinition& scene : scenes) Measure(scene, data);
    tools::CloseOffscreen();
    return 0;
}
