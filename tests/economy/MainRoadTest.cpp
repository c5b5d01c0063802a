// The main road of the game, headless and through public operations only: a new game, an LP1 bought and placed,
// a worker, an engineer and a repairer hired, the first product unlocked and taken on the machine chosen by a tap,
// the salary paid across 19:00, the first breakdown repaired, and the profit collected by tapping the machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/assets/BundleAssetManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/tick/Timer.h"
#include "core/utils/Random.h"
#include "economy/OrderActiveState.h"
#include "economy/OrderItemRepository.h"
#include "economy/OrderManager.h"
#include "economy/OrderSelectMode.h"
#include "engine/form/FormBuilder.h"
#include "engine/look/Theme.h"
#include "engine/object/ObjectFind.h"
#include "engine/platform/TempFolder.h"
#include "engine/prefs/DataFolder.h"
#include "factory/MachineController.h"
#include "factory/MachineItemRepository.h"
#include "factory/MachineManager.h"
#include "factory/MachineRepositoryIniter.h"
#include "factory/MachineState.h"
#include "factory/MachineView.h"
#include "factory/WorkshopState.h"
#include "personnel/EmplRepositoryIniter.h"
#include "personnel/HRManager.h"
#include "personnel/ManDescription.h"
#include "personnel/ManState.h"
#include "story/StoryStateEdu.h"
#include "tests/support/GameTest.h"
#include "ui/InfoActionDialogController.h"
#include "ui/UiWindows.h"
#include "ui/WindowBottomDialogController.h"

namespace economy::testing {
namespace {

using engine::DateTime;

class MainRoadTest : public joinery::testing::GameTest {
protected:
    MainRoadTest() {
        engine::GameObject& repositories = engine::GameObject::Create("repositories");
        repositories.AddComponent<MachineRepositoryIniter>();
        repositories.AddComponent<EmplRepositoryIniter>();
        game = &engine::GameObject::Create("game").AddComponent<GameManager>();
        engine::GameObject::Create("bundles").AddComponent<BundleAssetManager>();
        UiWindows::Register(theme);
        dialog = InfoActionDialogController::Build(theme, engine::form::FormBuilder::MakeCanvas("Canvas"));
        strip = WindowBottomDialogController::Build(theme, engine::form::FormBuilder::MakeCanvas("Strip"));
        engine::GameObject::Create("timer").AddComponent<Timer>();
        Step();
    }

    // One frame of `seconds`, in which the timer ticks once.
    void Tick(float seconds) { Step(seconds); }
    std::shared_ptr<ManState> Hire(ManType type) {
        return HRManager::RecruitMan(*ManDescription::Find(type, 0, true), false, true);
    }
    static double SecondsToPayday() {
        return (HRManager::GetNextSalaryPaymentDateTime() - Singleton::CurrentDateTime()).TotalSeconds();
    }
    static MachineController* Moving() {
        for (MachineController* view : engine::FindObjectsOfType<MachineController>())
            if (view->mode == MachineController::Mode::Move) return view;
        return nullptr;
    }

    engine::TempFolder data;
    engine::DataFolder::Binding dataBinding = engine::DataFolder::Use(data.Path());
    engine::Theme theme;
    GameManager* game = nullptr;
    InfoActionDialogController* dialog = nullptr;
    WindowBottomDialogController* strip = nullptr;
};

TEST_F(MainRoadTest, FromANewGameToTheFirstCollectedProfit) {
    // The breakdown plan draws from the game's random numbers: one road, every run.
    Random::InitState(11);
    game->StartNewGame();
    StoryStateEdu::DoneEducation(true);
    GameDataManager& state = *GameDataManager::Instance();
    PlayerState& wallet = *state.playerState;
    double rub = wallet.MoneyRUB();

    // The machine: paid when its place is confirmed.
    const auto lp1 = MachineItemRepository::FindMachine(MachineDescription::TypeOfMachine::LP1);
    ASSERT_TRUE(MachineManager::BuyMachine(lp1, Currency::RUB));
    MachineController* placing = Moving();
    ASSERT_NE(placing, nullptr);
    const auto machine = placing->MachineState();
    MachineManager::SaveBoughtMachinePos(*placing, Currency::RUB);
    rub -= lp1->priceRUB();
    EXPECT_EQ(wallet.MoneyRUB(), rub);
    ASSERT_EQ(Singleton::Instance().workshopState->machinesInsideList.size(), 1u);

    // The staff, each charged his salary up to the next payday.
    std::vector<std::shared_ptr<ManState>> staff;
    for (const ManType type : {ManType::Worker, ManType::Engineer, ManType::Repairer}) {
        const std::int32_t advance =
            ManDescription::AdvanceSalary(static_cast<std::int32_t>(ManDescription::Find(type, 0, true)->priceRUB()),
                                          SecondsToPayday());
        staff.push_back(Hire(type));
        ASSERT_TRUE(staff.back()) << static_cast<int>(type);
        rub -= advance;
        EXPECT_EQ(wallet.MoneyRUB(), rub);
    }
    EXPECT_EQ(machine->GetEmplState(ManType::Worker), staff[0]);
    EXPECT_EQ(machine->GetEmplState(ManType::Engineer), staff[1]);

    // The first product of the shipped table.
    const auto product = OrderItemRepository::Instance()->FindOrder(OrderItemRepository::Id2OrderId("1"), true);
    ASSERT_TRUE(product);
    ASSERT_TRUE(product->UnlockProduct(Currency::RUB));
    rub -= static_cast<double>(product->priceAg());
    EXPECT_EQ(wallet.MoneyRUB(), rub);

    // The machine is chosen by a tap on its highlighted view.
    OrderManager::Instance().RunOrderSelectMode(product);
    MachineView& view = *machine->GetController<MachineController>(true)->GetComponent<MachineView>();
    ASSERT_EQ(view.OnClick(), MachineView::TapAction::SelectForOrder);
    ASSERT_EQ(state.orderActiveList.size(), 1u);
    const auto order = state.orderActiveList.front();
    EXPECT_EQ(order->CurStatus(), OrderActiveState::Status::Process);
    const std::int32_t rubPerCycle = product->Profit(Currency::RUB, order.get(), true);
    const std::int32_t expPerCycle = product->ExpValue();

    // The machine's purchase brought its experience; production adds from here.
    const std::int32_t startLvl = wallet.Lvl();
    std::int32_t exp = wallet.Experience();
    std::int32_t lvl = startLvl;
    std::int32_t collectedCycles = 0;
    // The pending profit of the cycles done since the last collection, taken by a tap on the machine.
    const auto collect = [&] {
        const std::int32_t cycles = state.doneOrderCounter - collectedCycles;
        ASSERT_GT(cycles, 0);
        EXPECT_FLOAT_EQ(machine->ProfitRub(), static_cast<float>(cycles * rubPerCycle));
        EXPECT_EQ(wallet.MoneyRUB(), rub);
        Step(0.0f);
        // A level reached on the way starts its experience afresh: from 0 on level 2, else with the overshoot,
        // short of the next level.
        const std::int32_t threshold = wallet.GetExp4LvlUp();
        ASSERT_EQ(view.OnClick(), MachineView::TapAction::CollectProfit);
        rub += cycles * rubPerCycle;
        exp += cycles * expPerCycle;
        if (exp >= threshold) {
            ++lvl;
            exp = lvl == 2 ? 0 : std::min(exp - threshold, wallet.GetExp4LvlUp() - 1);
        }
        collectedCycles = state.doneOrderCounter;
        EXPECT_EQ(wallet.MoneyRUB(), rub);
        EXPECT_EQ(wallet.Experience(), exp);
        EXPECT_EQ(wallet.Lvl(), lvl);
    };
    const auto paySalaries = [&] {
        for (const auto& man : staff) {
            const double debt = man->salaryDebt;
            if (debt <= 0.0) continue;
            ASSERT_TRUE(man->PaySalary(true));
            rub -= debt;
            EXPECT_EQ(wallet.MoneyRUB(), rub);
        }
    };
    // Runs minute by minute, paying the salaries and collecting a full store, until `done` holds.
    const auto runUntil = [&](const auto& done) {
        for (int minute = 0; minute < 30 * 24 * 60 && !done(); ++minute) {
            Tick(60.0f);
            // A repairer's debt stops his repair while the order waits for the machine.
            paySalaries();
            if (order->CurStatus() == OrderActiveState::Status::FullStore) collect();
        }
    };

    // Across 19:00: the salary falls due and stops the machine until it is paid.
    const DateTime payday = HRManager::GetNextSalaryPaymentDateTime();
    while (Singleton::CurrentDateTime() < payday) Tick(60.0f);
    Tick(60.0f);
    EXPECT_EQ(order->CurStatus(), OrderActiveState::Status::WaitEmplSalary);
    paySalaries();
    Tick(1.0f);
    EXPECT_EQ(order->CurStatus(), OrderActiveState::Status::Process);

    // To the first breakdown, and its repair; the order resumes.
    runUntil([&] { return machine->IsBroken(); });
    ASSERT_TRUE(machine->IsBroken());
    EXPECT_EQ(order->CurStatus(), OrderActiveState::Status::WaitMachineBroke);
    ASSERT_TRUE(machine->RepairMachine(true, "", false, true, nullptr));
    // One tick past the end of the repair: the repair ends between the tick's two order updates, so the second
    // one already resumes the order from the repair moment.
    const double brokenAt = order->ProcessedTime();
    const std::int32_t breakdowns = machine->BrokenEventCounter();
    const std::int32_t repairSeconds = machine->RepairCurrentTimeInt();
    ASSERT_GT(repairSeconds, 0);
    Tick(static_cast<float>(repairSeconds + 30));
    EXPECT_GT(order->ProcessedTime(), brokenAt);
    // A machine worn past its breakdown share may break again at once.
    EXPECT_TRUE(!machine->IsBroken() || machine->BrokenEventCounter() > breakdowns);

    Tick(60.0f * 10.0f);
    collect();
    EXPECT_GT(wallet.Lvl(), startLvl);
}

}  // namespace
}  // namespace economy::testing
