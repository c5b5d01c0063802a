// The game tick asks the remote configuration to refresh itself, which it does once its 30 minutes have passed.
#include <gtest/gtest.h>

#include "core/tick/Timer.h"
#include "tests/core/settings/RemoteConfigTest.h"

namespace core::testing {
namespace {

// Runs the real tick steps against a configuration service and a clock moved by hand, and counts
// completed fetches. Each check ticks the timer and then polls the service, so a fetch begun by
// the tick can finish before the count is read.
class TimerRemoteConfigTest : public RemoteConfigTest {};

TEST_F(TimerRemoteConfigTest, TheTickRefreshesTheConfigurationEveryThirtyMinutes) {
    int fetches = 0;
    // Subscribed before the manager is made, or the fetch at its start would be missed.
    service.FetchCompleted.Subscribe([&fetches](const auto&) { ++fetches; });
    MakeManager(service);
    Timer& timer = engine::GameObject::Create("timer").AddComponent<Timer>(Timer::GameTickSteps());
    timer.StopTimer();  // ticks by hand below
    Step();
    ASSERT_EQ(fetches, 1) << "the forced fetch at start";

    // Changes the source after the first fetch, so the value 240 can be read only if a second one
    // took place.
    WriteDocument(R"({"savedBkpInterval": 240})");
    clock->Advance(engine::TimeSpan::FromMinutes(29));
    timer.StartTimer();
    timer.UpdateStates();
    service.Poll();
    EXPECT_EQ(fetches, 1);

    // 29 + 1 minutes: the refresh is due at exactly 30, not only after it.
    clock->Advance(engine::TimeSpan::FromMinutes(1));
    timer.UpdateStates();
    service.Poll();
    EXPECT_EQ(fetches, 2);
    EXPECT_EQ(RemoteConfigManager::Instance()->SavedBkpInterval(), 240);
}

TEST_F(TimerRemoteConfigTest, WithoutAConfigurationTheTickGoesOn) {
    Timer& timer = engine::GameObject::Create("timer").AddComponent<Timer>(Timer::GameTickSteps());
    timer.UpdateStates();
    EXPECT_FALSE(log.Contains("Ошибка в таймере"));
}

}  // namespace
}  // namespace core::testing
