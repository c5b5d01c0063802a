// The generic pool: free elements reused last in first out, its counts, its actions, and a second release of the
// same element refused so it is never handed out twice.
#include "core/pool/ObjectPool.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "tests/support/GameTest.h"

namespace core::testing {
namespace {

class ObjectPoolTest : public joinery::testing::GameTest {
protected:
    int made = 0;
    std::vector<int> got;
    std::vector<int> released;
    ObjectPool<int> pool{[this] { return ++made; }, [this](int& element) { got.push_back(element); },
                         [this](int& element) { released.push_back(element); }};
};

TEST_F(ObjectPoolTest, FreeElementsAreReusedAndCounted) {
    const int a = pool.Get();
    const int b = pool.Get();
    EXPECT_EQ(pool.countAll(), 2);
    EXPECT_EQ(pool.countActive(), 2);
    EXPECT_TRUE(pool.Release(a));
    EXPECT_TRUE(pool.Release(b));
    EXPECT_EQ(pool.countInactive(), 2);
    EXPECT_EQ(pool.countActive(), 0);
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.countAll(), 2);
    EXPECT_EQ(got, (std::vector<int>{1, 2, 2, 1}));
    EXPECT_EQ(released, (std::vector<int>{1, 2}));
}

TEST_F(ObjectPoolTest, AnElementReleasedTwiceIsRefusedAndNeverHandedOutTwice) {
    const int a = pool.Get();
    const int b = pool.Get();
    ASSERT_TRUE(pool.Release(a));
    ASSERT_TRUE(pool.Release(b));
    // Not on top of the free stack, still free.
    EXPECT_FALSE(pool.Release(a));
    EXPECT_TRUE(log.Contains("already released to pool"));
    EXPECT_EQ(pool.countInactive(), 2);
    EXPECT_NE(pool.Get(), pool.Get());
}

TEST_F(ObjectPoolTest, AFailingMakerIsLoggedAndCountsNothing) {
    ObjectPool<int> broken{[]() -> int { throw std::runtime_error("no memory"); }};
    EXPECT_EQ(broken.Get(), 0);
    EXPECT_EQ(broken.countAll(), 0);
    EXPECT_TRUE(log.Contains("ObjectPool.Get() | no memory"));
}

}  // namespace
}  // namespace core::testing
