#include "engine/core/main_thread.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/static_reset.h"

namespace engine {
namespace {

std::mutex g_mutex;
std::vector<std::function<void()>> g_posted;
// The thread that starts the program; Application::Launch claims it again. Read from any thread.
std::atomic<std::thread::id> g_main{std::this_thread::get_id()};

const StaticReset kReset{[] {
    const std::lock_guard lock(g_mutex);
    g_posted.clear();
}};

}  // namespace

void ClaimMainThread() { g_main = std::this_thread::get_id(); }

bool MainThread::IsCurrent() { return std::this_thread::get_id() == g_main; }

void MainThread::Post(std::function<void()> work) {
    if (!work) return;
    const std::lock_guard lock(g_mutex);
    g_posted.push_back(std::move(work));
}

void MainThread::RunPosted() {
    std::vector<std::function<void()>> work;
    {
        const std::lock_guard lock(g_mutex);
        work.swap(g_posted);
    }
    // What these post in turn waits for the next frame.
    for (const auto& job : work) Guarded("posted work", job);
}

}  // namespace engine
