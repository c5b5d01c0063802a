// The player tasks on the real scenes, played through the UI probe from the main screen of a game at level 3 whose
// tutorial the test ended, the fake server answering the time: the task button shows the open day tasks, the
// salaries paid from the machine window after 19:00 make a reward wait on the button and the day tab, and its
// reward button pays the wallet, flies the rewards to their counters and leaves the task done at the bottom.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <memory>
#include <thread>
#include <vector>

#include "core/server/ServerTimeManager.h"
#include "core/settings/RemoteConfigManager.h"
#include "engine/net/HttpClient.h"
#include "engine/object/ObjectFind.h"
#include "factory/MachineController.h"
#include "personnel/HRManager.h"
#include "personnel/ManDescription.h"
#include "story/StoryStateEdu.h"
#include "story/tasks/PlayerTaskManager.h"
#include "tests/app/PlayedFactoryFixture.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/FakeScripts.h"
#include "tests/support/PumpHttp.h"
#include "ui/TabButtonIniterPlayerTask.h"
#include "windows/machine/WindowMachineStateController.h"
#include "windows/tiles/WindowTileIniterPlayerTask.h"

namespace joinery::testing {
namespace {

class PlayerTaskThroughTheUiTest : public PlayedFactoryFixture {
protected:
    PlayerTaskThroughTheUiTest() { engine::HttpTransport::Install(client); }
    void TearDown() override {
        PlayedFactoryFixture::TearDown();
        engine::HttpTransport::Install(nullptr);
    }

    static PlayerTaskManager& Tasks() { return *PlayerTaskManager::Instance(); }
    static WindowMachineStateController& MachineWindow() { return *WindowMachineStateController::Instance(); }
    static std::vector<WindowTileIniterPlayerTask*> Tiles() {
        std::vector<WindowTileIniterPlayerTask*> tiles;
        for (auto* tile : engine::FindObjectsOfType<WindowTileIniterPlayerTask>())
            if (tile->GetGameObject().ActiveInHierarchy()) tiles.push_back(tile);
        return tiles;
    }
    static TabButtonIniterPlayerTask* DayTab() {
        for (auto* tab : engine::FindObjectsOfType<TabButtonIniterPlayerTask>())
            if (tab->GetGameObject().ActiveInHierarchy() && tab->taskType == PlayerTaskState::TaskType::Day)
                return tab;
        return nullptr;
    }

    // The game server of the remote settings is the fake one, and its time is taken.
    void ServerAnswersTheTime() {
        server.Serve("datetime.php", DateTimeEcho("01.03.2024 12:00:00"));
        RemoteConfigManager::Instance()->SetServerNameURL(server.BaseUrl());
        ServerTimeManager& time = *ServerTimeManager::Instance();
        time.GetCurrentServerTime();
        ASSERT_TRUE(PumpUntil(*client, [&time] { return time.IsServerDateTimeInited(); }, [this] { Frames(1); }));
        ASSERT_FALSE(server.Requests("datetime.php").empty());
    }

    std::shared_ptr<engine::HttpClient> client = std::make_shared<engine::HttpClient>(engine::HttpClientOptions{
        .connectTimeout = std::chrono::milliseconds(5000), .totalTimeout = std::chrono::milliseconds(5000)});
    FakeGameServer server;
};

TEST_F(PlayerTaskThroughTheUiTest, PaidSalariesMakeADayRewardThatIsCollectedFromItsTile) {
    ASSERT_NO_FATAL_FAILURE(Start(true));
    EndTutorial();
    ASSERT_NO_FATAL_FAILURE(BuyMachine());
    ReadMessages();
    StoryStateEdu::DoneEducation(true);
    for (const ManType type : {ManType::Worker, ManType::Engineer})
        ASSERT_TRUE(HRManager::RecruitMan(*ManDescription::Find(type, 0, true), false, true));
    Wallet().SetLvl(PlayerTaskManager::START_LVL);
    ASSERT_NO_FATAL_FAILURE(ServerAnswersTheTime());

    // The first tick makes the day's tasks; the button counts the open ones on its plain badge.
    Wait(1.0);
    const auto dayTasks = Tasks().TasksOfTab(PlayerTaskState::TaskType::Day);
    ASSERT_FALSE(dayTasks.empty());
    auto* salary = [&]() -> PlayerTaskStatePaySalary* {
        for (const auto& task : dayTasks)
            if (auto* found = dynamic_cast<PlayerTaskStatePaySalary*>(task.get())) return found;
        return nullptr;
    }();
    ASSERT_NE(salary, nullptr) << "the day of a payday";
    Settle();
    EXPECT_TRUE(Hub().playerTaskDoneAlarmBG->ActiveInHierarchy());
    EXPECT_EQ(Hub().playerTaskActiveText->GetText(), std::to_string(dayTasks.size()));
    EXPECT_FALSE(Hub().playerTaskDoneAlarmGreenBG->ActiveInHierarchy());

    // After 19:00 the salaries are owed; both are paid from the machine window.
    Wait((HRManager::GetNextSalaryPaymentDateTime() - Singleton::CurrentDateTime()).TotalSeconds() + 60.0);
    ASSERT_TRUE(HRManager::HasSalaryDebt());
    ReadMessages();
    AuditButtons();
    TapScene(MachinePoint(*machine->GetController<MachineController>(true)));
    ASSERT_TRUE(MachineWindow().IsActive());
    for (const char* pay : {"workerPaySilver", "engineerPaySilver"}) ASSERT_TRUE(TapChecked(Part(MachineWindow(), pay))) << pay;
    ASSERT_TRUE(TapChecked(Part(MachineWindow(), "close")));
    ASSERT_FALSE(HRManager::HasSalaryDebt());
    ASSERT_TRUE(salary->IsDone());

    // One reward waits: the green badge of the button, then the day tab's badge.
    Wait(1.0);
    Settle();
    ASSERT_TRUE(Hub().playerTaskDoneAlarmGreenBG->ActiveInHierarchy());
    EXPECT_EQ(Hub().playerTaskDoneText->GetText(), "1");
    EXPECT_FALSE(Hub().playerTaskDoneAlarmBG->ActiveInHierarchy());
    ASSERT_TRUE(TapChecked(Hub().playerTaskButton->GetGameObject()));
    ASSERT_TRUE(Hub().windowControllerPlayerTask->IsActive());
    Settle();
    TabButtonIniterPlayerTask* tab = DayTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->alarmBG->ActiveInHierarchy());
    EXPECT_EQ(tab->alarmText->GetText(), "1");

    // The salary's tile stands first under the day total, its reward waiting.
    std::vector<WindowTileIniterPlayerTask*> tiles = Tiles();
    ASSERT_GE(tiles.size(), dayTasks.size() + 1);
    const auto tileOf = [](const std::vector<WindowTileIniterPlayerTask*>& shown, const PlayerTaskState* task) {
        for (auto* tile : shown)
            if (tile->playerTaskState.get() == task) return tile;
        return static_cast<WindowTileIniterPlayerTask*>(nullptr);
    };
    WindowTileIniterPlayerTask* tile = tileOf(tiles, salary);
    ASSERT_NE(tile, nullptr);
    ASSERT_TRUE(tile->rewardButton->GetGameObject().ActiveInHierarchy());
    const double gold = Wallet().MoneyGold();
    const std::int32_t exp = Wallet().Experience();
    const std::int32_t flightsBefore = static_cast<std::int32_t>(Hub().topUIElementsGO->ChildCount());
    ASSERT_TRUE(TapChecked(tile->rewardButton->GetGameObject()));
    EXPECT_TRUE(salary->IsRewarded());
    EXPECT_EQ(Wallet().MoneyGold(), gold + salary->RewardAu());
    EXPECT_EQ(Wallet().Experience(), exp + salary->RewardExp());
    EXPECT_EQ(Tasks().DayTotal().GetDoneQty(), 1);
    EXPECT_EQ(Tasks().dayDoneCnt, 1);
    EXPECT_EQ(static_cast<std::int32_t>(Hub().topUIElementsGO->ChildCount()), flightsBefore + 2)
        << "a copy of the experience and of the gold";
    Frames(300);
    EXPECT_EQ(static_cast<std::int32_t>(Hub().topUIElementsGO->ChildCount()), flightsBefore)
        << "the copies flew to their counters and went";

    // Claimed, the task sinks to the bottom of the rebuilt list with its done mark.
    tiles = Tiles();
    tile = tileOf(tiles, salary);
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->doneMark->ActiveInHierarchy());
    EXPECT_FALSE(tile->rewardButton->GetGameObject().ActiveInHierarchy());
    float lowest = tile->GetGameObject().GetTransform().Position().y;
    for (auto* other : tiles) lowest = std::min(lowest, other->GetGameObject().GetTransform().Position().y);
    EXPECT_EQ(tile->GetGameObject().GetTransform().Position().y, lowest);
    EXPECT_FALSE(tab->alarmBG->ActiveInHierarchy());
    ASSERT_TRUE(TapChecked(Part(*Hub().windowControllerPlayerTask, "close")));
}

}  // namespace
}  // namespace joinery::testing
