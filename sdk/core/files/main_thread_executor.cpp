/*
 * Passes actions from any thread to the main thread through a locked queue. Execute finds the
 * queue through an atomic pointer that OnCreate publishes and OnDestroy withdraws, and Drain
 * empties it every frame. Only the executor that became the instance publishes its queue.
 */
#include "sdk/core/files/main_thread_executor.h"

#include <atomic>
#include <deque>
#include <mutex>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/core/static_reset.h"

namespace Kestrune {

// Held by shared_ptr, so a producer that has loaded it can finish its push even if the executor is
// destroyed meanwhile.
struct MainThreadExecutor::Queue {
    std::mutex lock;
    std::deque<Action> actions;
};

namespace {

engine::Ref<MainThreadExecutor> instance;
// The live executor's queue, for producers on other threads, which must not read a Ref.
std::atomic<std::shared_ptr<void>> live_queue;
const engine::StaticReset kReset{[] { live_queue.store(nullptr); }};

}  // namespace

MainThreadExecutor::MainThreadExecutor() : queue_(std::make_shared<Queue>()) {}

MainThreadExecutor::~MainThreadExecutor() = default;

void MainThreadExecutor::Init() {
    engine::Object& holder = engine::NewObject("[MainThreadExecutor]");
    engine::Scenes::KeepAcrossLoads(holder);
    holder.Add<MainThreadExecutor>();
}

engine::Ref<MainThreadExecutor> MainThreadExecutor::Instance() { return instance; }

bool MainThreadExecutor::Execute(Action _action) {
    // The atomic stores a void pointer because Queue is a private type that file-level variables
    // cannot name; only Queue objects are stored in it, so the cast holds.
    const std::shared_ptr<Queue> queue = std::static_pointer_cast<Queue>(live_queue.load());
    if (!queue) return false;
    const std::lock_guard lock(queue->lock);
    queue->actions.push_back(std::move(_action));
    return true;
}

void MainThreadExecutor::Drain() {
    for (;;) {
        // Taken out under the lock but run after it is released, so an action may call Execute
        // itself without deadlock, and producers do not wait for it.
        Action action;
        {
            const std::lock_guard lock(queue_->lock);
            if (queue_->actions.empty()) return;
            action = std::move(queue_->actions.front());
            // Removed before it runs, so an action that throws is not tried again next frame.
            queue_->actions.pop_front();
        }
        try {
            if (action) action();
        } catch (...) {
            engine::Log::CurrentException("MainThreadExecutor action");
            return;
        }
    }
}

void MainThreadExecutor::OnCreate() {
    // A second executor stays unpublished: its own queue receives nothing from Execute.
    if (instance) return;
    instance = this;
    live_queue.store(queue_);
}

void MainThreadExecutor::OnDestroy() {
    // Without this test, destroying an unpublished copy would cut producers off from the live
    // queue.
    if (instance.get() != this) return;
    instance = nullptr;
    live_queue.store(nullptr);
}

}  // namespace Kestrune
