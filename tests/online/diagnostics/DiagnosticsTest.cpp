// Stall reports against the fake server on the test clock: the stopwatches' threshold and table, the slow-frame
// check, the "error.php" form and the rate limits.
#include "online/diagnostics/TarvDiagnostic.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/save/GameDataFromStr.h"
#include "core/save/GameDataManager.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/settings/SettingManager.h"
#include "engine/object/GameObject.h"
#include "online/diagnostics/TarvDiagnosticController.h"
#include "online/diagnostics/TarvWeb.h"
#include "online/server/ServerApi.h"
#include "tests/core/server/OnlineTest.h"

namespace online::testing {
namespace {

using joinery::testing::AnswerWith;
using joinery::testing::FakeRequest;

// Measure moves the test clock between a stopwatch's start and end; Reports then runs frames until
// the fake server has the resulting requests. Tests therefore judge what arrived at the server and
// not what was queued.
class DiagnosticsTest : public core::testing::OnlineTest {
protected:
    DiagnosticsTest() {
        Singleton::Instance().gameDataManager = gameData;
        // The level is set so that it can be recognised in a report, both in its own field and
        // inside the saved data.
        gameData->playerState->SetLvl(7);
        config.SetServerNameURL(server.BaseUrl());
        server.Serve("error.php", AnswerWith(200, "ok"));
        Step(0.0f);
    }

    // The stopwatch around `ms` milliseconds of the monotonic clock.
    void Measure(std::string_view key, double ms, std::string_view message = {}) {
        TarvDiagnostic::IStartKey(key);
        // Only the clock moves; no frame passes, so the slow-frame check has no part in what is
        // measured.
        clock->AdvanceSeconds(ms / 1000.0);
        TarvDiagnostic::IEndKey(key, message);
    }
    // The reports the server has, once `expected` arrived; with none expected, after a few rounds that would have
    // let one arrive.
    std::vector<FakeRequest> Reports(std::size_t expected) {
        int rounds = 0;
        // With none expected the wait ends at the sixth look. The list returned holds every report
        // since the test began, not just the new ones.
        FramesUntil([&] { return expected == 0 ? ++rounds > 5 : server.Requests("error.php").size() >= expected; });
        return server.Requests("error.php");
    }

    // Members are built in the order they are declared, so `services` has to stand before the two
    // components added to it.
    std::shared_ptr<GameDataManager> gameData = GameDataManager::Create();
    RemoteConfigManager& config = engine::GameObject::Create("config").AddComponent<RemoteConfigManager>();
    engine::GameObject& services = engine::GameObject::Create("Services");
    ServerApi& api = services.AddComponent<ServerApi>();
    TarvWeb& web = services.AddComponent<TarvWeb>();
};

TEST_F(DiagnosticsTest, AStopwatchOfExactlyTheThresholdReportsWithTheFormInOrder) {
    // The first stopwatch is one millisecond short of the threshold and must stay silent; the
    // second meets it exactly and reports.
    Measure("OrderManager.CalcNewStatusOrderList()", 1999.0);
    Measure("OrderManager.CalcNewStatusOrderList()", 2000.0, "Order count = 3");
    const std::vector<FakeRequest> reports = Reports(1);
    ASSERT_EQ(reports.size(), 1u);
    const FakeRequest& report = reports.front();
    std::vector<std::string> names;
    for (const auto& [name, value] : report.fields) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"Method", "DeviceId", "AppVersion", "AndroidVersion", "ErrorCode",
                                               "DelayTime", "UserId", "Level", "Message", "SavedData"}));
    EXPECT_EQ(report.Field("Method"), "ANR");
    EXPECT_EQ(report.Field("ErrorCode"), "OrderManager.CalcNewStatusOrderList()");
    EXPECT_EQ(report.Field("DelayTime"), "2000");
    EXPECT_EQ(report.Field("Message"), "Order count = 3");
    EXPECT_EQ(report.Field("Level"), "7");
    EXPECT_EQ(report.Field("UserId"), "") << "signed out";
    // The saved data is restored from the form's text, which shows that it arrives complete enough
    // to load and still holds level 7.
    const auto restored = GameDataManager::ResotreFromStr(report.Field("SavedData"), true);
    ASSERT_TRUE(restored.gameDataManager);
    EXPECT_EQ(restored.gameDataManager->playerState->Lvl(), 7);
    EXPECT_TRUE(log.Contains("TarvDiagnostic_LongTime: key - <OrderManager.CalcNewStatusOrderList()>"));
}

TEST_F(DiagnosticsTest, ARepeatedKeyOrTheThousandAndFirstEmptiesTheTable) {
    TarvDiagnostic& diagnostic = TarvDiagnostic::Instance();
    TarvDiagnostic::IStartKey("A");
    // Starting a key that is already open drops the whole table, not just that key.
    TarvDiagnostic::IStartKey("A");
    EXPECT_EQ(diagnostic.OpenCount(), 0u);
    for (std::size_t i = 0; i < TarvDiagnostic::MAX_COUNT; ++i) TarvDiagnostic::IStartKey(std::to_string(i));
    EXPECT_EQ(diagnostic.OpenCount(), TarvDiagnostic::MAX_COUNT);
    // The table is full with the keys "0" up to MAX_COUNT - 1. One more start empties it, and the
    // new key is not kept either.
    TarvDiagnostic::IStartKey("one too many");
    EXPECT_EQ(diagnostic.OpenCount(), 0u);
    // Five seconds would be over the threshold, so if "0" were still open its end would send a
    // report. The silence shows it was dropped, and ending an unknown key does nothing.
    clock->AdvanceSeconds(5.0);
    TarvDiagnostic::IEndKey("0");
    TarvDiagnostic::IEndKey("never started");
    EXPECT_TRUE(Reports(0).empty());
}

TEST_F(DiagnosticsTest, ThresholdZeroSwitchesEverythingOff) {
    config.SetANRTime(0.0f);
    Measure("Timer.UpdateStates()", 10'000.0);
    EXPECT_EQ(TarvDiagnostic::Instance().OpenCount(), 0u);
    // The stopwatch was tried above; the controller covers the other source, with a frame of ten
    // seconds.
    services.AddComponent<TarvDiagnosticController>();
    Step(10.0f);
    EXPECT_TRUE(Reports(0).empty());
}

TEST_F(DiagnosticsTest, AFrameOverTheThresholdReportsOneOfExactlyItDoesNot) {
    services.AddComponent<TarvDiagnosticController>();
    // A frame has to exceed the threshold: 2.0 seconds sends nothing and 2.5 does. The stopwatches
    // differ, as they already report at exactly 2000 ms.
    Step(2.0f);
    EXPECT_TRUE(Reports(0).empty());
    Step(2.5f);
    const std::vector<FakeRequest> reports = Reports(1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports.front().Field("ErrorCode"), "ANR_CONTROLLER");
    EXPECT_EQ(reports.front().Field("Message"), "TarvDiagnosticController");
    EXPECT_EQ(reports.front().Field("DelayTime"), "2500");
}

TEST_F(DiagnosticsTest, ALabelGoesOnceInTenMinutesAndARunSendsAtMostTwenty) {
    Measure("PROCESS_STORY", 3000.0);
    // The same label again within the interval is dropped, so the server still has one report.
    Measure("PROCESS_STORY", 3000.0);
    EXPECT_EQ(Reports(1).size(), 1u);
    // Waiting exactly the interval is enough for the label to go again.
    clock->AdvanceSeconds(TarvWeb::REPORT_INTERVAL_SECONDS);
    Measure("PROCESS_STORY", 3000.0);
    EXPECT_EQ(Reports(2).size(), 2u);
    // Every key is new, so the limit per label does not apply and only the total does: 2 reports
    // are already out, and 18 of these 30 bring them to 20.
    for (int i = 0; i < 30; ++i) Measure("key " + std::to_string(i), 3000.0);
    const auto most = static_cast<std::size_t>(TarvWeb::MAX_REPORTS);
    ASSERT_EQ(Reports(most).size(), most);
    EXPECT_EQ(Reports(0).size(), most) << "none after the twentieth";
}

TEST_F(DiagnosticsTest, TheDeviceClockMovedForwardIsNoStall) {
    TarvDiagnostic::IStartKey("GameManager.Start()");
    // Only the device's time jumps by five hours. The stopwatch measures on the monotonic clock,
    // which has not moved, so no time has passed for it.
    clock->SetDeviceTime(clock->Now().AddHours(5));
    TarvDiagnostic::IEndKey("GameManager.Start()");
    EXPECT_TRUE(Reports(0).empty());
}

}  // namespace
}  // namespace online::testing
