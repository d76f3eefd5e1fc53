/*
 * Runs started coroutines until they finish, are stopped or lose their owner. Starting a routine
 * wraps it in a Drive frame and resumes it; when it awaits a Wait, await_suspend stores the
 * innermost frame and its terms in the state that R().current points to. ResumeRoutines then goes
 * through the entries once per pass and resumes those that Ready accepts. Ended entries move from
 * `all` to `ended`, and DestroyEnded frees their frames.
 */
#include "engine/core/routine.h"

#include <memory>
#include <vector>

#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/static_reset.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// The outermost frame of every routine: it owns the routine and catches what the routine throws.
struct Driver {
    struct promise_type {
        Driver get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Staying suspended at the end keeps the frame valid, so Resume can ask done() and
        // ~RoutineState can destroy it.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // Swallowing the exception here lets resume() return normally, so Resume still restores
        // `running` and `current`, then buries the routine as done.
        void unhandled_exception() { Log::CurrentException("a routine"); }
    };
    std::coroutine_handle<promise_type> frame;
};

// The routine is taken by value and so lives in this frame: destroying the driver destroys it too.
Driver Drive(Routine routine) { co_await routine; }

struct RoutineState : Tracked {
    ~RoutineState() {
        if (driver) driver.destroy();
    }
    // Makes every RoutineId to this false at once, though the frame may be destroyed later. The
    // base destructor's own Retire then finds a dead handle and does nothing.
    void Finish() { Retire(); }

    Handle owner;
    bool ends_on_deactivation = false;
    std::coroutine_handle<Driver::promise_type> driver;
    std::coroutine_handle<> waiting;  // the innermost frame, suspended in a Wait
    Wait::Kind kind = Wait::Kind::Frame;
    float due = 0;
    double real_due = 0;
    std::function<bool()> condition;
    std::int64_t mark = 0;  // the frame, step or end-of-frame pass in which the wait began
    bool running = false;
    bool stopped = false;
};

struct Routines {
    std::vector<std::unique_ptr<RoutineState>> all;  // in the order started; null once ended
    RoutineState* current = nullptr;
    std::int64_t steps = 0;
    std::int64_t frame_ends = 0;
    bool passing = false;  // a pass walks `all` by index
    // Ended routines wait here until nobody walks `all`: destroying a frame runs destructors that may start others.
    std::vector<std::unique_ptr<RoutineState>> ended;
};

Routines& R() {
    static auto* routines = new Routines;
    return *routines;
}

// Moving the pointer out leaves a null slot instead of shifting the others, so indices held by a
// pass stay right until Compact.
void Bury(std::unique_ptr<RoutineState>& slot) {
    slot->Finish();
    R().ended.push_back(std::move(slot));
}

void End(std::unique_ptr<RoutineState>& slot) {
    // A coroutine may be destroyed only while suspended, so one that stops itself is just marked,
    // and Resume buries it afterwards.
    if (slot->running) {
        slot->stopped = true;  // it ends when its step returns
        return;
    }
    Bury(slot);
}

void DestroyEnded() {
    Routines& r = R();
    while (!r.ended.empty()) {
        // The batch is destroyed at the end of each turn. Destructors that end more routines add
        // to the emptied `ended`, and the loop takes those next.
        const std::vector<std::unique_ptr<RoutineState>> ending = std::move(r.ended);
        r.ended.clear();
    }
}

std::unique_ptr<RoutineState>* SlotOf(const RoutineState* state) {
    for (auto& slot : R().all) {
        if (slot.get() == state) return &slot;
    }
    return nullptr;
}

void Resume(RoutineState& state) {
    Routines& r = R();
    // Steps nest when a routine starts another, so the outer one is put back afterwards for its
    // own next Wait.
    RoutineState* outer = std::exchange(r.current, &state);
    state.running = true;
    // Cleared before resuming, because the step may store a new frame here at its next Wait.
    std::exchange(state.waiting, nullptr).resume();
    state.running = false;
    r.current = outer;
    if (state.driver.done() || state.stopped) {
        // The slot is looked up only now: the step may have started routines and so reallocated
        // `all`. The state itself sits on the heap and does not move.
        if (auto* slot = SlotOf(&state)) Bury(*slot);
    }
}

void Compact() {
    if (R().current || R().passing) return;  // someone up the stack holds an index or a slot
    std::erase_if(R().all, [](const auto& slot) { return !slot; });
}

// The mark keeps a wait from ending in the pass that began it. A wait begun in frame 10 has mark
// 10, so frame 11 is the first that can resume it, even for Seconds(0).
bool Ready(RoutineState& state, RoutinePass pass) {
    switch (state.kind) {
        case Wait::Kind::Frame: return pass == RoutinePass::Frame && Time::FrameCount() > state.mark;
        case Wait::Kind::Scaled:
            return pass == RoutinePass::Frame && Time::FrameCount() > state.mark && Time::Now() >= state.due;
        case Wait::Kind::Real:
            return pass == RoutinePass::Frame && Time::FrameCount() > state.mark && Time::RealNow() >= state.real_due;
        case Wait::Kind::Condition:
            return pass == RoutinePass::Frame && Time::FrameCount() > state.mark && state.condition();
        case Wait::Kind::Step: return pass == RoutinePass::Step && R().steps > state.mark;
        case Wait::Kind::EndOfFrame: return pass == RoutinePass::EndOfFrame && R().frame_ends > state.mark;
    }
    return false;
}

const StaticReset kReset{[] { ClearRoutines(); }};

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) {
    RoutineState* state = R().current;
    if (!state) {
        Log::Error("A routine waited without being started; start it with StartRoutine or StartTask");
        // The coroutine stays suspended, since no state holds its handle for a pass to resume.
        return;
    }
    state->waiting = waiting;
    state->kind = kind_;
    state->condition = condition_;
    switch (kind_) {
        case Kind::Step: state->mark = R().steps; break;
        case Kind::EndOfFrame: state->mark = R().frame_ends; break;
        default: state->mark = Time::FrameCount(); break;
    }
    // Both deadlines are set for every kind, but Ready reads `due` only for Scaled and `real_due`
    // only for Real.
    state->due = Time::Now() + seconds_;
    state->real_due = Time::RealNow() + seconds_;
}

Wait NextFrame() { return Wait(Wait::Kind::Frame); }
Wait Seconds(float seconds) { return Wait(Wait::Kind::Scaled, seconds); }
Wait RealSeconds(float seconds) { return Wait(Wait::Kind::Real, seconds); }
Wait Until(std::function<bool()> condition) { return Wait(Wait::Kind::Condition, 0, std::move(condition)); }
Wait NextStep() { return Wait(Wait::Kind::Step); }
Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }

void RoutineId::Stop() const {
    if (!handle_.IsAlive()) return;
    for (auto& slot : R().all) {
        if (slot && slot->handle() == handle_) {
            End(slot);
            break;
        }
    }
    // Destroying waits until the loop is left, as a destructor that starts a routine could
    // reallocate `all` under it.
    DestroyEnded();
}

RoutineId StartOwnedRoutine(Handle owner, bool ends_on_deactivation, Routine routine) {
    Compact();
    auto state = std::make_unique<RoutineState>();
    state->owner = owner;
    state->ends_on_deactivation = ends_on_deactivation;
    state->driver = Drive(std::move(routine)).frame;
    // The first Resume enters through the driver, whose co_await then starts the routine proper.
    state->waiting = state->driver;
    RoutineState& started = *state;
    // Taken before the first step, which may end the routine and let DestroyEnded free the state.
    // The caller then gets an id that is already false.
    const RoutineId id(started.handle());
    R().all.push_back(std::move(state));
    Resume(started);
    DestroyEnded();
    return id;
}

RoutineId StartTask(Routine task) { return StartOwnedRoutine({}, false, std::move(task)); }

RoutineId StartTask(const Tracked& owner, Routine task) {
    return StartOwnedRoutine(owner.handle(), false, std::move(task));
}

// An unset owner would match every routine started without one.
void StopRoutinesOf(Handle owner, bool deactivation_only) {
    for (auto& slot : R().all) {
        if (slot && slot->owner == owner && (!deactivation_only || slot->ends_on_deactivation)) End(slot);
    }
    DestroyEnded();
}

void ResumeRoutines(RoutinePass pass) {
    Routines& r = R();
    // Counted before the walk: a wait begun earlier has a lower mark and is ready now, while one
    // begun during this pass gets the new count and waits for the next.
    if (pass == RoutinePass::Step) ++r.steps;
    if (pass == RoutinePass::EndOfFrame) ++r.frame_ends;
    Compact();
    r.passing = true;
    // Routines started meanwhile ran their first step already.
    const std::size_t count = r.all.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState* state = r.all[i].get();
        if (!state || state->running || !state->waiting) continue;
        // Checked before Ready, so that a condition using the owner is not called once the owner
        // is gone.
        if (state->owner.IsSet() && !state->owner.IsAlive()) {
            Bury(r.all[i]);
            continue;
        }
        bool ready = false;
        try {
            ready = Ready(*state, pass);
        } catch (...) {
            Log::CurrentException("the condition of a routine");
            Bury(r.all[i]);
            continue;
        }
        if (ready) Resume(*state);
    }
    r.passing = false;
    DestroyEnded();
    Compact();
}

void ClearRoutines() {
    Routines& r = R();
    // Ending a routine runs its destructors, which may start or stop others.
    while (!r.all.empty() || !r.ended.empty()) {
        for (auto& slot : r.all) {
            if (slot) Bury(slot);
        }
        r.all.clear();
        DestroyEnded();
    }
    // Reset only when no routine is left, since a surviving mark of 500 would have to wait for the
    // count to climb past it again.
    r.steps = 0;
    r.frame_ends = 0;
}

}  // namespace engine
