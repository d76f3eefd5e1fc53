/*
 * Checks the shared worker pool, the hand-over of results to the main thread, and SerialQueue,
 * which runs its tasks one after another. Tasks write to locals captured by reference, so a test
 * waits with WaitIdle, Drain or the queue's destructor before it reads them or lets them go.
 */
#include "engine/platform/workers.h"

#include <atomic>
#include <future>

#include "tests/support/engine_fixture.h"

namespace {

using namespace tests;

using WorkersTest = EngineTest;

TEST_F(WorkersTest, PoolRunsEveryTaskOffTheMainThread) {
    // Atomic because several pool threads may count at the same time.
    std::atomic<int> ran = 0;
    std::atomic<int> on_main = 0;
    for (int i = 0; i < 200; ++i) {
        Workers::Run([&] {
            if (MainThread::IsCurrent()) ++on_main;
            ++ran;
        });
    }
    Workers::WaitIdle();
    EXPECT_EQ(ran, 200);
    EXPECT_EQ(on_main, 0);
    EXPECT_GE(Workers::ThreadCount(), 2);
}

TEST_F(WorkersTest, RunThenHandsTheResultToTheMainThreadLater) {
    std::optional<int> result;
    bool on_main = false;
    Workers::RunThen<int>([] { return 6 * 7; }, Callback<int>(kNoOwner, [&](int value) {
                              result = value;
                              on_main = MainThread::IsCurrent();
                          }));
    Workers::WaitIdle();
    EXPECT_FALSE(result);  // not before the next frame
    // The work is done by now, but its callback waits for a frame. It runs on the main thread, so
    // result and on_main need no lock.
    RunFrames();
    EXPECT_EQ(result, 42);
    EXPECT_TRUE(on_main);
}

TEST_F(WorkersTest, ATaskThatThrowsIsLoggedAndTheRestRun) {
    log.ExpectError("pond overflow");
    SerialQueue queue("test queue");
    std::atomic<int> ran = 0;
    queue.Push([] { throw std::runtime_error("pond overflow"); });
    queue.Push([&] { ++ran; });
    Workers::Run([] { throw std::runtime_error("pond overflow"); });
    Workers::Run([&] { ++ran; });
    queue.Drain();
    Workers::WaitIdle();
    // One task after the throwing one in the queue and one in the pool: both have to run.
    EXPECT_EQ(ran, 2);
}

TEST_F(WorkersTest, SerialQueueRunsOneAtATimeInOrder) {
    SerialQueue queue("saves");
    std::vector<int> order;  // only the queue's thread touches it until Drain returns
    std::atomic<int> running = 0;
    std::atomic<int> overlaps = 0;
    // Held until all are pushed, so that the one pushed from inside comes after them all.
    std::promise<void> pushed;
    // share() gives a future that can be copied, so the lambda holding it can be copied too.
    queue.Push([gate = pushed.get_future().share()] { gate.wait(); });
    for (int i = 0; i < 100; ++i) {
        queue.Push([&, i] {
            // The count passes 1 only if another task has started before this one reached its
            // decrement.
            if (++running > 1) ++overlaps;
            order.push_back(i);
            if (i == 50) queue.Push([&] { order.push_back(1000); });  // pushed from inside: runs last
            --running;
        });
    }
    pushed.set_value();
    queue.Drain();
    EXPECT_TRUE(queue.IsIdle());
    EXPECT_EQ(overlaps, 0);
    // The 100 numbered tasks and the one pushed from inside. The gate adds nothing, and Drain must
    // also wait for the late one.
    ASSERT_EQ(order.size(), 101u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
    EXPECT_EQ(order.back(), 1000);
}

TEST_F(WorkersTest, DestroyingAQueueFinishesWhatWasPushed) {
    std::atomic<int> ran = 0;
    {
        SerialQueue queue("short lived");
        for (int i = 0; i < 20; ++i) {
            queue.Push([&] {
                std::this_thread::yield();
                ++ran;
            });
        }
    }
    // No Drain was called, so it is the destructor that has to wait for the 20 tasks.
    EXPECT_EQ(ran, 20);
}

}  // namespace
