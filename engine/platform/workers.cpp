#include "engine/platform/workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace engine {

// Threads that take tasks from one queue in order; with one thread, a serial queue. Started on the first task.
// Destroying it still runs what was pushed: a queue of file writes must not drop one.
class TaskThreads {
public:
    TaskThreads(std::string name, int count) : name_(std::move(name)), count_(count) {}

    ~TaskThreads() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    void Push(std::function<void()> task) {
        {
            const std::lock_guard lock(mutex_);
            if (threads_.empty()) {
                for (int i = 0; i < count_; ++i) threads_.emplace_back([this] { Loop(); });
            }
            tasks_.push_back(std::move(task));
            ++unfinished_;
        }
        wake_.notify_one();
    }

    void WaitIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [&] { return unfinished_ == 0; });
    }

    bool IsIdle() {
        const std::lock_guard lock(mutex_);
        return unfinished_ == 0;
    }

    int ThreadCount() {
        const std::lock_guard lock(mutex_);
        return static_cast<int>(threads_.size());
    }

private:
    void Loop() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [&] { return stopping_ || !tasks_.empty(); });
            if (tasks_.empty()) return;
            std::function<void()> task = std::move(tasks_.front());
            tasks_.pop_front();
            lock.unlock();
            try {
                task();
            } catch (...) {
                Log::CurrentException(name_);
            }
            task = nullptr;  // its captures die off the lock too
            lock.lock();
            if (--unfinished_ == 0) idle_.notify_all();
        }
    }

    const std::string name_;
    const int count_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> tasks_;
    int unfinished_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

namespace {

TaskThreads& pool() {
    static TaskThreads instance("a worker task",
                                std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 2, 4));
    return instance;
}

// Nothing started by this run may still be running when the next launch begins.
const PhaseHook kWaitOnShutdown{Phase::Shutdown, [] { pool().WaitIdle(); }, -100};

}  // namespace

void Workers::Run(std::function<void()> task) { pool().Push(std::move(task)); }
void Workers::WaitIdle() { pool().WaitIdle(); }
int Workers::ThreadCount() { return pool().ThreadCount(); }

SerialQueue::SerialQueue(std::string name)
    : name_(std::move(name)), threads_(std::make_unique<TaskThreads>(name_, 1)) {}
SerialQueue::~SerialQueue() = default;

void SerialQueue::Push(std::function<void()> task) { threads_->Push(std::move(task)); }
void SerialQueue::Drain() { threads_->WaitIdle(); }
bool SerialQueue::IsIdle() const { return threads_->IsIdle(); }

}  // namespace engine
