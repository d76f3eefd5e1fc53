/*
 * Checks the queue that carries actions from other threads to the main thread. Execute only stores
 * an action, and a frame of the app then runs the stored ones in order. Init must come first, for
 * without an instance Execute returns false and drops the action.
 */
#include "sdk/core/files/main_thread_executor.h"

#include "engine/core/object.h"

#include <thread>

#include "engine/core/main_thread.h"
#include "tests/sdk/support/sdk_fixture.h"

namespace tests {
namespace {

using Kestrune::MainThreadExecutor;

class MainThreadExecutorTest : public SdkTest {};

TEST_F(MainThreadExecutorTest, ActionsFromOtherThreadsRunOnTheMainThreadInOrder) {
    EXPECT_FALSE(MainThreadExecutor::Execute([] {}));  // none yet: dropped
    MainThreadExecutor::Init();
    ASSERT_TRUE(MainThreadExecutor::Instance());

    std::vector<int> order;
    bool all_on_main = true;
    std::thread producer([&] {
        for (int i = 0; i < 100; ++i) {
            MainThreadExecutor::Execute([&, i] {
                all_on_main = all_on_main && engine::MainThread::IsCurrent();
                order.push_back(i);
                if (i == 99) MainThreadExecutor::Execute([&] { order.push_back(100); });  // same drain
            });
        }
    });
    // The thread has ended before `order` is read, so an empty list proves that nothing ran on the
    // producer's side.
    producer.join();
    EXPECT_TRUE(order.empty());
    RunFrames(1);
    // The loop's 100 actions and the one queued by the last of them, all in a single frame.
    ASSERT_EQ(order.size(), 101u);
    for (int i = 0; i <= 100; ++i) EXPECT_EQ(order[i], i);
    EXPECT_TRUE(all_on_main);
}

TEST_F(MainThreadExecutorTest, AFailingActionEndsTheDrainUntilNextFrame) {
    MainThreadExecutor::Init();
    std::vector<int> ran;
    MainThreadExecutor::Execute([&] { ran.push_back(1); });
    MainThreadExecutor::Execute([] { throw std::runtime_error("plugin event broke"); });
    MainThreadExecutor::Execute([&] { ran.push_back(3); });
    log.ExpectError("plugin event broke");
    RunFrames(1);
    // The throwing action is used up and not tried again: the first frame runs 1 and stops, the
    // second goes on with 3.
    EXPECT_EQ(ran, std::vector{1});
    RunFrames(1);
    EXPECT_EQ(ran, (std::vector{1, 3}));
}

TEST_F(MainThreadExecutorTest, EndsWithTheApp) {
    MainThreadExecutor::Init();
    EXPECT_EQ(MainThreadExecutor::Instance()->object().name, "[MainThreadExecutor]");
    RelaunchApp();
    EXPECT_FALSE(MainThreadExecutor::Instance());
    EXPECT_FALSE(MainThreadExecutor::Execute([] {}));
}

}  // namespace
}  // namespace tests
