// bench [--built] [--headless] [--pictures DIR] [SCENE]
//
// One JSON line per scene (or for the one named), measured offscreen at 1280x720 in the game's normal quality while
// scripted input plays it (tools/common/scripted_player.h): the frames measured, the taps played, load_ms, the
// simulation's cost per frame without drawing (sim_ms_p50, sim_ms_p99), the same in the main thread's CPU time
// (sim_cpu_ms_p50, sim_cpu_ms_p99: what a busy machine's other work does not inflate), frames really drawn and
// finished per second, uncapped (fps), the CPU time of all threads per frame (cpu_ms), the last frame's draws and
// triangles, and memory: resident (rss_mb) and allocated (heap_mb). A measure ends where its scene changes: the
// loader's line says where it handed over to, and a "left_for" says the scripted player walked out.
//
// Each scene is measured in a process of its own, launched as the game launches onto the start screen and changed
// from there to the scene, as a player does: load_ms is that change, from the end of the start screen's last frame to
// the end of the scene's first (load_cpu_ms: the main thread's CPU time in it), and rss_mb is the process's at the end
// of the measure. So a scene's line is the same alone or in the whole run, whatever the scenes before it left behind.
//
// --startup instead starts the game anew three times, as a launch would, and gives the time from the process's start
// to its first finished frame (first_frame_ms) and to the start screen's first one (start_screen_ms).
//
// --built first plays the main map until every building of its build table stands, and starts each scene from the
// save that leaves.
//
// --pictures DIR also writes SCENE-FRAME.png there every hundred measured frames: the same from run to run, so two
// builds' pictures can be compared pixel by pixel.
//
// --headless runs it all with no GL context, as the tests do: the simulation alone, whose instruction count under
// callgrind (--toggle-collect='*MeasuredFrame*') is the same from run to run, however busy the machine.

#include <fmt/format.h>

#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <algorithm>
#include <chrono>

#include <climits>
#include <ctime>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/core/templates.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/render/renderer.h"
#include "game/core/grid/world_grid.h"
#include "game/core/manager/game_manager.h"
#include "game/core/manager/scene_list.h"
#include "game/core/player/player_controller.h"
#include "game/world/building/building.h"
#include "game/world/building/building_data.h"
#include "game/world/building_ui/building_ui.h"
#include "sdk/core/entry/loader.h"
#include "tools/common/offscreen.h"
#include "tools/common/scripted_player.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int kWarmUpFrames = 60;
constexpr int kMeasuredFrames = 600;

double CpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
// CPU time of every thread of the process, the software GL's included: steadier than the wall clock on a busy machine.
double ProcessCpuSeconds() { return CpuSeconds(CLOCK_PROCESS_CPUTIME_ID); }
// The main thread's alone, where the simulation runs: it leaves out the time the machine gave to others.
double ThreadCpuSeconds() { return CpuSeconds(CLOCK_THREAD_CPUTIME_ID); }

// How long the frame spent in drawing, swap included, so that the simulation's share can be told apart.
Clock::time_point draw_began;
double draw_seconds = 0;
double draw_cpu_began = 0;
double draw_cpu_seconds = 0;
const PhaseHook kDrawBegins{Phase::Draw,
                            [] {
                                draw_began = Clock::now();
                                draw_cpu_began = ThreadCpuSeconds();
                            },
                            INT_MIN};
// Finished, not only asked for: the software GL may still be drawing when the swap returns.
const PhaseHook kDrawEnds{Phase::Draw,
                          [] {
                              Renderer::Finish();
                              draw_seconds = std::chrono::duration<double>(Clock::now() - draw_began).count();
                              draw_cpu_seconds = ThreadCpuSeconds() - draw_cpu_began;
                          },
                          INT_MAX};

// What the process has allocated and not freed, the software GL's allocations among it: steadier than the resident
// size, which also counts pages the allocator keeps for reuse and the shared libraries' code.
double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

namespace fs = std::filesystem;

// The build table's buildings, each placed on the free ground nearest the player's start as the table's preview
// would place it, then finished by time spent away from the map: the save is the game's own. The number placed.
int BuildTown(const fs::path& folder) {
    using game::SceneList;
    const int map = static_cast<int>(SceneList::SCENE_INDEX::MAIN_MAP);
    tools::StartAt(folder, map);
    tools::RunFrames(30);
    const Ref<game::PlayerController> player = Scenes::Find<game::PlayerController>();
    const Vec3 start = player ? player->object().Position() : Vec3{};
    int placed = 0;
    for (const Ref<game::BuildButton>& button : Scenes::FindAll<game::BuildButton>(Search::IncludeInactive)) {
        if (!button || !button->m_buildingToBuild || !game::WorldGrid::itself) continue;
        std::vector<Vec3> spots;
        for (int x = 0; x < game::WorldGrid::GRID_SIZE_X; ++x) {
            for (int z = 0; z < game::WorldGrid::GRID_SIZE_Z; ++z) {
                const Ref<game::WorldGrid::Node> node = game::WorldGrid::itself->ReturnNodeByIndex({x, z});
                if (!node) continue;
                const auto at = node->ReturnNodePosition();
                spots.emplace_back(static_cast<float>(at.x), 0.f, static_cast<float>(at.y));
            }
        }
        std::sort(spots.begin(), spots.end(), [&](Vec3 a, Vec3 b) { return Distance(a, start) < Distance(b, start); });
        Object& copy = Instantiate(&button->m_buildingToBuild->object());
        const Ref<game::Building> building = copy.Get<game::Building>();
        building->m_itselfBuildable = button->m_buildingToBuild;
        const auto spot =
            std::find_if(spots.begin(), spots.end(), [&](Vec3 p) { return building->CheckIfAvailable(p); });
        if (spot == spots.end()) {
            fmt::print(stderr, "bench: no room on the map for {}\n", button->m_buildingToBuild->object().name);
            DestroyNow(&copy);
            continue;
        }
        building->ConstructAnimation();
        ++placed;
        tools::RunFrames(2);
    }
    // A long while in a room, as a player who waits out the timers would spend it, gone there and back through the
    // game's own scene change, which saves what the map's log holds.
    const auto go = [](int scene) {
        if (game::GameManager::itself) game::GameManager::itself->GoToNextScene(scene);
        for (int frame = 0; frame < 600 && Scenes::ActiveIndex() != scene; ++frame) tools::RunFrames(1);
    };
    go(static_cast<int>(SceneList::SCENE_INDEX::BAKERY));
    tools::RunFrames(30);
    game::GameManager::timeSpentOffMap = 24 * 3600;
    go(map);
    tools::RunFrames(300);
    tools::Stop();
    return placed;
}

fs::path pictures;  // where --pictures writes, empty when not asked
constexpr int kFramesBetweenPictures = 100;

// One frame of the measure, apart so that a profiler can collect on it alone.
[[gnu::noinline]] void MeasuredFrame() { Application::Frame(1.0 / 60); }

// Where each frame's drawing and routines are done, before its pending scene load: where a scene change begins.
Clock::time_point frame_ended;
double frame_ended_cpu = 0;
const PhaseHook kFrameEnds{Phase::FrameEnd,
                           [] {
                               frame_ended = Clock::now();
                               frame_ended_cpu = ThreadCpuSeconds();
                           },
                           INT_MAX};

// Frames on the start screen before the change, so that what it set going at launch is not counted as the load.
constexpr int kStartScreenFrames = 60;

void Measure(const SceneDefinition& scene, const fs::path& folder) {
    tools::StartAt(folder, static_cast<int>(game::SceneList::SCENE_INDEX::START_SCREEN));
    tools::RunFrames(kStartScreenFrames);
    Scenes::Load(scene.index);
    tools::RunFrames(1);
    const auto load_start = frame_ended;
    const double load_cpu_start = frame_ended_cpu;
    tools::RunFrames(1);
    const double load_ms = Milliseconds(Clock::now() - load_start);
    const double load_cpu_ms = (ThreadCpuSeconds() - load_cpu_start) * 1000;

    // The loader takes no input and hands over by itself: it is measured up to then.
    const bool hands_over = static_cast<bool>(Scenes::Find<Kestrune::IntroSceneController>());
    tools::ScriptedPlayer player;
    const auto play = [&](int frame) {
        if (!hands_over) player.Play(frame);
    };
    const auto left = [&] { return Scenes::ActiveIndex() != scene.index; };
    for (int frame = 0; frame < kWarmUpFrames && !left(); ++frame) {
        play(frame);
        tools::RunFrames(1);
    }
    std::vector<double> sim_ms, sim_cpu_ms;
    sim_ms.reserve(kMeasuredFrames);
    sim_cpu_ms.reserve(kMeasuredFrames);
    const auto measured_start = Clock::now();
    const double cpu_start = ProcessCpuSeconds();
    for (int frame = kWarmUpFrames; frame < kWarmUpFrames + kMeasuredFrames && !left(); ++frame) {
        play(frame);
        draw_seconds = draw_cpu_seconds = 0;
        const auto frame_start = Clock::now();
        const double frame_cpu_start = ThreadCpuSeconds();
        MeasuredFrame();
        // The frame that loaded the next scene is that scene's.
        if (left()) break;
        if (!pictures.empty() && (frame - kWarmUpFrames) % kFramesBetweenPictures == 0) {
            tools::WriteFramePng(pictures / fmt::format("{}-{}.png", scene.name, frame));
        }
        sim_ms.push_back(Milliseconds(Clock::now() - frame_start) - draw_seconds * 1000);
        sim_cpu_ms.push_back((ThreadCpuSeconds() - frame_cpu_start - draw_cpu_seconds) * 1000);
    }
    const int frames = static_cast<int>(sim_ms.size());
    const double seconds = std::chrono::duration<double>(Clock::now() - measured_start).count();
    const double cpu_ms = (ProcessCpuSeconds() - cpu_start) * 1000 / std::max(frames, 1);
    const RenderStats& stats = Renderer::LastFrame();
    // The scripted player keeps to the scene; a line that says it left shows a fault of its policy.
    std::string moved;
    if (left()) moved = fmt::format(",\"{}\":\"{}\"", hands_over ? "handed_over_to" : "left_for", Scenes::ActiveName());
    fmt::print(
        "{{\"scene\":\"{}\"{},\"frames\":{},\"taps\":{},\"load_ms\":{:.1f},\"load_cpu_ms\":{:.1f},\"sim_ms_p50\":{:.3f}"
        ",\"sim_ms_p99\":{:.3f},"
        "\"sim_cpu_ms_p50\":{:.3f},\"sim_cpu_ms_p99\":{:.3f},\"fps\":{:.1f},\"cpu_ms\":{:.1f},\"draws\":{},"
        "\"triangles\":{},\"rss_mb\":{:.1f},\"heap_mb\":{:.1f}}}\n",
        scene.name, moved, frames, player.taps(), load_ms, load_cpu_ms, Percentile(sim_ms, 0.5),
        Percentile(sim_ms, 0.99), Percentile(sim_cpu_ms, 0.5), Percentile(sim_cpu_ms, 0.99), frames / seconds, cpu_ms,
        stats.draws, stats.triangles, static_cast<double>(Device::UsedMemoryBytes()) / (1024 * 1024), HeapMegabytes());
    std::fflush(stdout);
    tools::Stop();
}

std::int64_t MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The launched side: the game as the window starts it, on the real clock, from a fresh data folder.
int StartupChild(std::int64_t spawned_at) {
    const auto since_spawn = [&] { return static_cast<double>(MonotonicNanoseconds() - spawned_at) / 1e6; };
    if (!tools::OpenOffscreen({1280, 720})) return 1;
    tools::ScratchData data;
    tools::StartAt(data.path(), -2);
    double first_frame = -1, start_screen = -1;
    auto last = Clock::now();
    for (int frame = 0; frame < 6000 && start_screen < 0; ++frame) {
        const auto now = Clock::now();
        Application::Frame(std::min(std::chrono::duration<double>(now - last).count(), 0.1));
        last = now;
        Renderer::Finish();
        if (Renderer::LastFrame().cameras == 0 && Renderer::LastFrame().draws == 0) continue;
        if (first_frame < 0) first_frame = since_spawn();
        if (Scenes::ActiveName() == "StartScreen") start_screen = since_spawn();
    }
    fmt::print("{{\"first_frame_ms\":{:.1f},\"start_screen_ms\":{:.1f}}}\n", first_frame, start_screen);
    std::fflush(stdout);
    tools::Stop();
    tools::CloseOffscreen();
    return start_screen < 0 ? 1 : 0;
}

// Runs this program again with these arguments; false unless it ends well.
bool RunChild(const char* self, std::vector<std::string> arguments) {
    std::vector<char*> args{const_cast<char*>(self)};
    for (std::string& argument : arguments) args.push_back(argument.data());
    args.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, self, nullptr, nullptr, args.data(), environ) != 0) return false;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int MeasureStartup(const char* self) {
    for (int run = 0; run < 3; ++run) {
        if (!RunChild(self, {"--startup-child", std::to_string(MonotonicNanoseconds())})) return 1;
    }
    return 0;
}

bool headless = false;

// The offscreen window the measures draw into, or with --headless only the screen's size.
bool OpenScreen() {
    if (!headless) return tools::OpenOffscreen({1280, 720});
    Screen::Resize(1280, 720);
    return true;
}
void CloseScreen() {
    if (!headless) tools::CloseOffscreen();
}

// The measured side: one scene in a process of its own, from a data folder that is its alone.
int SceneChild(const fs::path& folder, int index) {
    const std::vector<SceneDefinition> scenes = Scenes::All();
    const auto scene = std::find_if(scenes.begin(), scenes.end(), [&](const auto& s) { return s.index == index; });
    if (scene == scenes.end() || !OpenScreen()) return 1;
    Measure(*scene, folder);
    CloseScreen();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const char* self = argv[0];
    if (argc == 3 && std::string_view(argv[1]) == "--startup-child") {
        return StartupChild(ParseInt64(argv[2]).value_or(0));
    }
    if (argc == 6 && std::string_view(argv[1]) == "--scene-child") {
        headless = std::string_view(argv[4]) == "headless";
        pictures = argv[5];
        return SceneChild(argv[2], ParseInt(argv[3]).value_or(-1));
    }
    if (argc == 2 && std::string_view(argv[1]) == "--startup") return MeasureStartup(self);
    bool built_town = false;
    for (; argc >= 2 && std::string_view(argv[1]).starts_with("--"); --argc, ++argv) {
        const std::string_view option = argv[1];
        if (option == "--built") {
            built_town = true;
        } else if (option == "--headless") {
            headless = true;
        } else if (option == "--pictures" && argc >= 3) {
            pictures = fs::absolute(argv[2]);
            fs::create_directories(pictures);
            --argc;
            ++argv;
        } else {
            break;
        }
    }
    if (argc > 2 || (argc == 2 && std::string_view(argv[1]).starts_with("-"))) {
        fmt::print(stderr,
                   "Usage: bench [--built] [--headless] [--pictures DIR] [SCENE]   (a scene's name or index)\n       "
                   "bench --startup\n");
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
    tools::ScratchData data;
    fs::path built;
    if (built_town) {
        if (!OpenScreen()) return 1;
        built = data.path() / "built";
        const int placed = BuildTown(built);
        CloseScreen();
        fmt::print(stderr, "bench: the town has {} buildings built\n", placed);
        if (placed == 0) return 1;
    }
    bool measured = true;
    for (const SceneDefinition& scene : scenes) {
        const fs::path folder = data.path() / scene.name;
        if (!built.empty()) fs::copy(built, folder, fs::copy_options::recursive);
        measured = RunChild(self, {"--scene-child", folder.string(), std::to_string(scene.index),
                                   headless ? "headless" : "drawn", pictures.string()}) &&
                   measured;
    }
    return measured ? 0 : 1;
}
