/*
 * Takes the app from Launch through repeated Frame calls to Shutdown. Subsystems register
 * functions through PhaseHook, and Frame runs them in a fixed order between the lifecycle and
 * routine passes. Pausing is recorded and broadcast but does not stop Frame, and Quit only raises
 * a flag for whoever calls Frame to act on.
 */
#include "engine/core/application.h"

#include <array>
#include <vector>

#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/static_reset.h"

namespace engine {
namespace {

// Relies on Shutdown staying the last phase; one added after it would index past the array.
constexpr int kPhaseCount = static_cast<int>(Phase::Shutdown) + 1;
constexpr int kDefaultFrameRate = 60;

struct HookEntry {
    void (*run)();
    int order;
};

// Filled by static initialisers in any order, so built on first use.
std::array<std::vector<HookEntry>, kPhaseCount>& PhaseHooks() {
    static std::array<std::vector<HookEntry>, kPhaseCount> hooks;
    return hooks;
}

void RunPhase(Phase phase) {
    for (const HookEntry& hook : PhaseHooks()[static_cast<int>(phase)]) Guarded("a phase hook", hook.run);
}

bool g_running = false;
bool g_quit_requested = false;
bool g_paused = false;
bool g_focused = true;
int g_target_frame_rate = kDefaultFrameRate;

// g_running is not among these, as Shutdown clears it itself once the resets are done.
const StaticReset kReset{g_quit_requested, g_paused, g_focused, g_target_frame_rate};

}  // namespace

PhaseHook::PhaseHook(Phase phase, void (*run)(), int order) {
    auto& hooks = PhaseHooks()[static_cast<int>(phase)];
    // Finds the place after hooks of equal order, so they run in the order registered: a new 0
    // among 0 and 100 goes between them.
    const auto at = std::upper_bound(hooks.begin(), hooks.end(), order,
                                     [](int wanted, const HookEntry& hook) { return wanted < hook.order; });
    hooks.insert(at, {run, order});
}

void Application::Launch(const LaunchOptions& options) {
    if (g_running) {
        Log::Warning("Launch was called while running, so the running app shuts down first");
        Shutdown();
    }
    ClaimMainThread();
    Log::DropCaptured();
    Time::Start(options.wall_start);
    Random() = RandomStream(options.seed);
    g_running = true;
    if (options.before_first_scene) Guarded("before the first scene", options.before_first_scene);
    // Any negative index skips the load; the two callbacks still run.
    if (options.first_scene >= 0) {
        Scenes::Load(options.first_scene);
        HoldSceneRedirects(true);
        Scenes::RunPendingLoad();
        HoldSceneRedirects(false);
    }
    if (options.after_first_scene) Guarded("after the first scene", options.after_first_scene);
}

void Application::Frame(double elapsed_seconds) {
    if (!g_running) return;
    Time::Advance(elapsed_seconds);
    RunPhase(Phase::Input);
    MainThread::RunPosted();
    Log::DeliverCaptured();
    // Repeated before every step and before the updates, so that objects made in between have
    // their start hooks run first.
    Lifecycle::RunStarts();
    RunPhase(Phase::UiInput);
    // A frame may run no step or several, depending on the time gathered.
    while (Time::NextStep()) {
        Lifecycle::RunStarts();
        Lifecycle::RunSteps();
        RunPhase(Phase::Solve);
        ResumeRoutines(RoutinePass::Step);
    }
    RunPhase(Phase::Interpolate);
    Lifecycle::RunStarts();
    Lifecycle::RunUpdates();
    ResumeRoutines(RoutinePass::Frame);
    RunPhase(Phase::Animate);
    Lifecycle::RunLateUpdates();
    RunPhase(Phase::Present);
    RunPhase(Phase::Draw);
    ResumeRoutines(RoutinePass::EndOfFrame);
    RunPhase(Phase::FrameEnd);
    // Left until drawing and the routines are done, so that those passes do not lose objects
    // midway; the scene load follows for the same reason.
    Lifecycle::RunDeferredDestruction();
    Scenes::RunPendingLoad();
}

void Application::Shutdown() {
    if (!g_running) return;
    // The quit hooks need the objects alive, so this precedes Clear. The Shutdown phase then runs
    // with the objects gone but before the statics are reset.
    Lifecycle::Broadcast(Lifecycle::AppEvent::Quit);
    Lifecycle::Clear();
    ClearRoutines();
    RunPhase(Phase::Shutdown);
    StaticReset::RunAll();
    g_running = false;
}

bool Application::IsRunning() { return g_running; }

void Application::Quit() { g_quit_requested = true; }
bool Application::QuitRequested() { return g_quit_requested; }

void Application::SetPaused(bool paused) {
    if (g_paused == paused) return;
    // Set before the broadcast, so that a handler asking IsPaused gets the new state. Setting the
    // same value again broadcasts nothing.
    g_paused = paused;
    Lifecycle::Broadcast(Lifecycle::AppEvent::Pause, paused);
}

void Application::SetFocused(bool focused) {
    if (g_focused == focused) return;
    g_focused = focused;
    Lifecycle::Broadcast(Lifecycle::AppEvent::Focus, focused);
}

bool Application::IsPaused() { return g_paused; }
bool Application::IsFocused() { return g_focused; }

int Application::TargetFrameRate() { return g_target_frame_rate; }
void Application::SetTargetFrameRate(int frames_per_second) { g_target_frame_rate = frames_per_second; }

}  // namespace engine
