#include "sdk/core/utils/object_pool.h"

#include <memory>

#include "tests/sdk/support/sdk_fixture.h"

namespace tests {
namespace {

using Kestrune::Utils::ObjectPool;

TEST(ObjectPoolTest, ReusesUpToMaxCount) {
    int made = 0;
    int got = 0;
    int released = 0;
    ObjectPool<std::shared_ptr<int>> pool([&] { return std::make_shared<int>(++made); },
                                          [&](std::shared_ptr<int>&) { ++got; },
                                          [&](std::shared_ptr<int>&) { ++released; }, 1, 2);
    EXPECT_EQ(pool.Count(), 1);
    const auto first = pool.Get();
    EXPECT_EQ(*first, 1);
    const auto second = pool.Get();  // empty: made anew
    const auto third = pool.Get();
    EXPECT_EQ(made, 3);
    pool.Release(first);
    pool.Release(second);
    pool.Release(third);  // dropped
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_EQ(released, 3);
    EXPECT_EQ(pool.Get(), second);  // last in, first out
    EXPECT_EQ(got, 4);
    pool.Clear();
    EXPECT_EQ(pool.Count(), 0);
}

TEST(ObjectPoolTest, MissingFactoryOrItemIsAnArgumentError) {
    EXPECT_THROW(ObjectPool<int>(nullptr), std::invalid_argument);
    ObjectPool<std::shared_ptr<int>> pool([] { return std::make_shared<int>(); });
    EXPECT_THROW(pool.Release(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace tests
