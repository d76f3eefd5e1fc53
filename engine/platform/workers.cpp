#include "engine/platform/workers.h"

#include <algorithm>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace engine {
namespace {

void RunGuarded(const std::function<void()>& task, std::string_view where) {
    try {
        task();
    } catch (...) {
        Log::CurrentException(where);
    }
}

class Pool {
public:
    ~Pool() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    void Run(std::function<void()> task) {
        {
            const std::lock_guard lock(mutex_);
            if (threads_.empty()) Start();
            tasks_.push_back(std::move(task));
            ++unfinished_;
        }
        wake_.notify_one();
    }

    void WaitIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [&] { return unfinished_ == 0; });
    }

    int ThreadCount() {
        const std::lock_guard lock(mutex_);
        return static_cast<int>(threads_.size());
    }

private:
    // Under the lock.
    void Start() {
        const int count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 2, 4);
        for (int i = 0; i < count; ++i) threads_.emplace_back([this] { Loop(); });
    }

    void Loop() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [&] { return stopping_ || !tasks_.empty(); });
            if (tasks_.empty()) return;
            std::function<void()> task = std::move(tasks_.front());
            tasks_.pop_front();
            lock.unlock();
            RunGuarded(task, "a worker task");
            task = nullptr;  // its captures die off the lock too
            lock.lock();
            if (--unfinished_ == 0) idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> tasks_;
    int unfinished_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

Pool& pool() {
    static Pool instance;
    return instance;
}

// Nothing started by this run may still be running when the next launch begins.
const PhaseHook kWaitOnShutdown{Phase::Shutdown, [] { pool().WaitIdle(); }, -100};

}  // namespace

void Workers::Run(std::function<void()> task) { pool().Run(std::move(task)); }
void Workers::WaitIdle() { pool().WaitIdle(); }
int Workers::ThreadCount() { return pool().ThreadCount(); }

SerialQueue::SerialQueue(std::string name) : name_(std::move(name)), thread_([this] { Loop(); }) {}

SerialQueue::~SerialQueue() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void SerialQueue::Push(std::function<void()> task) {
    {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void SerialQueue::Drain() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return tasks_.empty() && !running_task_; });
}

bool SerialQueue::IsIdle() const {
    const std::lock_guard lock(mutex_);
    return tasks_.empty() && !running_task_;
}

void SerialQueue::Loop() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return stopping_ || !tasks_.empty(); });
        // Stopping still runs what was pushed: a queue of file writes must not drop one.
        if (tasks_.empty()) return;
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        running_task_ = true;
        lock.unlock();
        RunGuarded(task, name_);
        task = nullptr;
        lock.lock();
        running_task_ = false;
        if (tasks_.empty()) idle_.notify_all();
    }
}

}  // namespace engine
