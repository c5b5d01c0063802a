// Multicast events: order, changes during a raise, removal by token and by handler identity, and throwing handlers.
#include "engine/object/Event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> calls;

struct Listener {
    std::string name;
    void OnChanged(int value) { calls.push_back(name + ":" + std::to_string(value)); }
};

void FreeHandler(int value) { calls.push_back("free:" + std::to_string(value)); }

class EventTest : public ::testing::Test {
protected:
    EventTest() { calls.clear(); }

    Event<int> changed;
};

TEST_F(EventTest, HandlersRunInSubscriptionOrderWithTheRaisedArguments) {
    Listener first{"first"};
    changed.Subscribe<&Listener::OnChanged>(first);
    changed.Subscribe<&FreeHandler>();
    changed.Subscribe([](int value) { calls.push_back("lambda:" + std::to_string(value)); });
    changed.Raise(7);
    EXPECT_THAT(calls, ElementsAre("first:7", "free:7", "lambda:7"));
}

TEST_F(EventTest, ChangesMadeDuringARaiseApplyFromTheNextRaise) {
    EventToken second;
    bool changeOnce = true;
    changed.Subscribe([&](int) {
        calls.push_back("first");
        if (!std::exchange(changeOnce, false)) return;
        changed.Unsubscribe(second);
        changed.Subscribe([](int) { calls.push_back("late"); });
    });
    second = changed.Subscribe([](int) { calls.push_back("second"); });

    changed.Raise(1);
    EXPECT_THAT(calls, ElementsAre("first", "second"));
    calls.clear();
    changed.Raise(2);
    EXPECT_THAT(calls, ElementsAre("first", "late"));
}

TEST_F(EventTest, ThrowingHandlerStopsTheRaiseAndReachesTheRaiser) {
    changed.Subscribe([](int) { calls.push_back("before"); });
    changed.Subscribe([](int) { throw std::runtime_error("handler failed"); });
    changed.Subscribe([](int) { calls.push_back("after"); });
    EXPECT_THROW(changed.Raise(3), std::runtime_error);
    EXPECT_THAT(calls, ElementsAre("before"));
}

TEST_F(EventTest, NamedHandlerRemovalTakesTheLatestMatchingSubscriptionOnly) {
    Listener a{"a"};
    Listener b{"b"};
    changed.Subscribe<&Listener::OnChanged>(a);
    changed.Subscribe<&Listener::OnChanged>(b);
    changed.Subscribe<&Listener::OnChanged>(a);

    EXPECT_TRUE(changed.Unsubscribe<&Listener::OnChanged>(a));
    changed.Raise(1);
    EXPECT_THAT(calls, ElementsAre("a:1", "b:1"));

    EXPECT_TRUE(changed.Unsubscribe<&Listener::OnChanged>(a));
    EXPECT_FALSE(changed.Unsubscribe<&Listener::OnChanged>(a));
    EXPECT_FALSE(changed.Unsubscribe<&FreeHandler>());
    EXPECT_EQ(changed.Count(), 1u);
}

TEST_F(EventTest, TokensRemoveExactlyTheirOwnSubscription) {
    const EventToken token = changed.Subscribe([](int) { calls.push_back("x"); });
    changed.Subscribe([](int) { calls.push_back("y"); });
    EXPECT_TRUE(changed.Unsubscribe(token));
    EXPECT_FALSE(changed.Unsubscribe(token));
    EXPECT_FALSE(changed.Unsubscribe(EventToken{}));
    changed.Raise(0);
    EXPECT_THAT(calls, ElementsAre("y"));
}

}  // namespace
}  // namespace engine
