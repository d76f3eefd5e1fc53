#pragma once

// Background work. The pool runs tasks on a few threads in no particular order; a SerialQueue runs its tasks one at
// a time in the order pushed, on a thread of its own. Tasks must not touch objects or components: hand
// results back with MainThread::Post or RunThen. An exception thrown by a task is logged and the queue goes on.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/callback.h"
#include "engine/core/main_thread.h"

namespace engine {

class Workers {
public:
    // From any thread.
    static void Run(std::function<void()> task);

    // Runs `work` on the pool, then `done` with its result on the main thread, in a later frame.
    template <class T>
    static void RunThen(std::function<T()> work, Callback<T> done) {
        Run([work = std::move(work), done = std::move(done)]() mutable {
            auto result = std::make_shared<T>(work());
            MainThread::Post([done = std::move(done), result] { done(std::move(*result)); });
        });
    }

    // Blocks until every task pushed so far has ended. Main thread; not from inside a task.
    static void WaitIdle();
    static int ThreadCount();
};

class TaskThreads;

// First in, first out, one at a time. The owner keeps it; destroying it waits for the tasks already pushed.
class SerialQueue {
public:
    explicit SerialQueue(std::string name);
    ~SerialQueue();
    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    // From any thread, including from one of its own tasks.
    void Push(std::function<void()> task);
    // Blocks until every task pushed so far has ended. Not from one of its own tasks.
    void Drain();
    bool IsIdle() const;
    const std::string& name() const { return name_; }

private:
    std::string name_;
    std::unique_ptr<TaskThreads> threads_;
};

}  // namespace engine
