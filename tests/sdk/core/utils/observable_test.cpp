#include "sdk/core/utils/observable.h"

#include <thread>

#include "tests/sdk/support/sdk_fixture.h"

namespace tests {
namespace {

using Kestrune::Utils::Observable;

TEST(ObservableTest, RaisesOnlyOnChange) {
    Observable<int> score = 3;
    std::vector<int> seen;
    score.OnValueChanged.Add([&](const int& value) { seen.push_back(value); });
    score.SetValue(3);
    score.SetValue(5);
    score.SetValue(5);
    EXPECT_EQ(seen, std::vector<int>{5});
    EXPECT_EQ(score.Value(), 5);
}

TEST(ObservableTest, HandlersMayLeaveDuringTheirOwnEventAndJoinFromOtherThreads) {
    Observable<int> value;
    int once = 0;
    Kestrune::Utils::ConcurrentEvent<const int&>::Id id = 0;
    id = value.OnValueChanged.Add([&](const int&) {
        ++once;
        value.OnValueChanged.Remove(id);
    });
    std::vector<std::thread> threads;
    std::atomic<int> calls = 0;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&] {
            for (int j = 0; j < 50; ++j) value.OnValueChanged.Add([&](const int&) { ++calls; });
        });
    }
    for (std::thread& thread : threads) thread.join();
    value.SetValue(1);
    value.SetValue(2);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(calls, 400);
}

}  // namespace
}  // namespace tests
