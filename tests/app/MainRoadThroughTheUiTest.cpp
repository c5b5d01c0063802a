// The main road played as a player plays it, on the real scenes from a new game: the first-run tutorial followed as
// it points, then its first product's order carried on: a repairer from the shop, taps on the machine in the
// workshop, the machine window's salary and repair buttons; then a quit and a second start that finds the same game.
// The shop, the hire tiles, the product list and its unlock window, the orders window and the statistics window on a
// factory begun without the tutorial. Every button showing on the way must do something.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/Random.h"
#include "core/utils/SceneService.h"
#include "economy/OrderActiveState.h"
#include "economy/OrderDescription.h"
#include "economy/OrderItemRepository.h"
#include "engine/form/Form.h"
#include "engine/object/ObjectFind.h"
#include "factory/FactoryStatsManager.h"
#include "factory/MachineController.h"
#include "factory/MachineDescription.h"
#include "factory/MachineItemRepository.h"
#include "factory/MachineState.h"
#include "factory/MachineView.h"
#include "factory/WorkshopState.h"
#include "personnel/HRManager.h"
#include "personnel/ManDescription.h"
#include "personnel/ManState.h"
#include "story/StoryStateEdu.h"
#include "tests/app/PlayedGameFixture.h"
#include "ui/InfoActionDialogController.h"
#include "ui/InfoCloudDialog.h"
#include "ui/WindowBottomDialogController.h"
#include "ui/WindowDefaultController.h"
#include "ui/WindowTab.h"
#include "windows/NewLevelInfoController.h"
#include "windows/ProductUnlockWindowController.h"
#include "windows/UIManager.h"
#include "windows/WindowOrdersInfoController.h"
#include "windows/machine/WindowMachineStateController.h"
#include "windows/stats/WindowContentStatGraph.h"
#include "windows/tiles/WindowTileIniterBuyItem.h"
#include "windows/tiles/WindowTileIniterProductListCell.h"
#include "windows/tiles/WindowTileIniterRecruitMan.h"

namespace joinery::testing {
namespace {

using engine::DateTime;

// The shop's tabs: machines, then workers, engineers and repairers.
constexpr int WorkerTab = 1;

class MainRoadThroughTheUiTest : public PlayedGameFixture {
protected:
    static UIManager& Hub() { return *UIManager::Instance(); }
    static GameDataManager& State() { return *GameDataManager::Instance(); }
    static PlayerState& Wallet() { return *State().playerState; }
    static engine::GameObject& Part(const engine::Component& window, std::string_view id) {
        return window.GetComponent<engine::form::Form>()->GetObject(id);
    }
    static double SecondsToPayday() {
        return (HRManager::GetNextSalaryPaymentDateTime() - Singleton::CurrentDateTime()).TotalSeconds();
    }

    // The tile of that entry showing in an open list.
    template <class Tile>
    static Tile* TileOf(const ItemDescription& entry) {
        for (Tile* tile : engine::FindObjectsOfType<Tile>())
            if (tile->itemDescription.get() == &entry && tile->GetGameObject().ActiveInHierarchy()) return tile;
        return nullptr;
    }
    static WindowTileIniterProductListCell* CellOf(const OrderDescription& product) {
        for (auto* cell : engine::FindObjectsOfType<WindowTileIniterProductListCell>())
            if (cell->GetOrderDescription().get() == &product && cell->GetGameObject().ActiveInHierarchy()) return cell;
        return nullptr;
    }
    static MachineController* Moving() {
        for (MachineController* view : engine::FindObjectsOfType<MachineController>())
            if (view->mode == MachineController::Mode::Move) return view;
        return nullptr;
    }

    bool TapPart(const engine::Component& window, std::string_view id) {
        AuditButtons();
        return Tap(Part(window, id));
    }
    bool TapButton(const engine::Handle<engine::UIButton>& button) {
        AuditButtons();
        return button && Tap(button->GetGameObject());
    }
    void OpenShopTab(int tab) {
        if (!Hub().windowControllerMachineShop->IsActive()) {
            ASSERT_TRUE(TapButton(Hub().shopButton));
        }
        const auto& tabs = Hub().windowControllerMachineShop->tabList;
        ASSERT_GT(tabs.size(), static_cast<std::size_t>(tab));
        AuditButtons();
        ASSERT_TRUE(Tap(*tabs[static_cast<std::size_t>(tab)]->tabButton.Get()));
    }
    void CloseShop() { ASSERT_TRUE(TapPart(*Hub().windowControllerMachineShop, "close")); }

    // A hire from the shop's tile of that kind at level 0, confirmed in the dialog; charged his salary up to the
    // next payday.
    void Hire(ManType type) {
        ASSERT_NO_FATAL_FAILURE(OpenShopTab(WorkerTab + static_cast<int>(type)));
        ASSERT_NO_FATAL_FAILURE(HireFromShownTile(type));
    }
    void HireFromShownTile(ManType type) {
        const auto kind = ManDescription::Find(type, 0, true);
        ASSERT_TRUE(kind);
        auto* tile = TileOf<WindowTileIniterRecruitMan>(*kind);
        ASSERT_NE(tile, nullptr) << kind->ItemId();
        const std::int32_t advance =
            ManDescription::AdvanceSalary(static_cast<std::int32_t>(kind->priceRUB()), SecondsToPayday());
        const std::size_t staff = HRManager::GetEmpsList().size();
        const std::int32_t threshold = Wallet().GetExp4LvlUp();
        ASSERT_TRUE(TapButton(tile->recruitButton));
        ASSERT_TRUE(Dialog().IsActive()) << "a hire is confirmed first";
        ASSERT_TRUE(TapButton(Dialog().leftButton));
        ASSERT_EQ(HRManager::GetEmpsList().size(), staff + 1) << kind->ItemId();
        rub -= advance;
        EXPECT_EQ(Wallet().MoneyRUB(), rub) << kind->ItemId();
        ASSERT_NO_FATAL_FAILURE(Gained(kind->expUp(), threshold)) << kind->ItemId();
    }

    static InfoActionDialogController& Dialog() { return *InfoActionDialogController::Instance(); }
    static WindowMachineStateController& MachineWindow() { return *WindowMachineStateController::Instance(); }
    MachineView& View() { return *machine->GetController<MachineController>(true)->GetComponent<MachineView>(); }
    engine::Vector3 MachineSpot() { return MachinePoint(*machine->GetController<MachineController>(true)); }

    // A tap on the machine takes its pending profit when its bubble shows: the cycles done since the last
    // collection, each worth the product's profit and experience. A level reached on the way starts its experience
    // afresh (from 0 on level 2, else with the overshoot, short of the next level) and its window pays the reward
    // of the level when the player closes it. Other machines may run their own orders, so the cycles are read off
    // this machine's pending profit.
    void Collect() {
        ASSERT_TRUE(View().RewardIsActive());
        const double pending = machine->ProfitRub();
        const auto cycles = static_cast<std::int32_t>(std::lround(pending / rubPerCycle));
        ASSERT_GT(cycles, 0);
        EXPECT_FLOAT_EQ(machine->ProfitRub(), static_cast<float>(cycles * rubPerCycle)) << "whole cycles only";
        const std::int32_t threshold = Wallet().GetExp4LvlUp();
        AuditButtons();
        TapScene(MachineSpot());
        EXPECT_FALSE(MachineWindow().IsActive()) << "the first tap collects";
        EXPECT_EQ(machine->ProfitRub(), 0.0f);
        rub += cycles * rubPerCycle;
        EXPECT_EQ(Wallet().MoneyRUB(), rub);
        ASSERT_NO_FATAL_FAILURE(Gained(cycles * expPerCycle, threshold));
        ASSERT_NO_FATAL_FAILURE(CloseLevelWindow());
    }
    // Experience as the wallet takes it, at most a level at a time: a level reached starts afresh, from 0 on level 2,
    // else with the overshoot short of the next level. `threshold` is the level's, read before the gain.
    void Gained(std::int32_t amount, std::int32_t threshold) {
        exp += amount;
        if (exp >= threshold) {
            ++lvl;
            exp = lvl == 2 ? 0 : std::min(exp - threshold, Wallet().GetExp4LvlUp() - 1);
        }
        EXPECT_EQ(Wallet().Experience(), exp);
        EXPECT_EQ(Wallet().Lvl(), lvl);
    }
    // The level-up window of a level reached, once the screen is free: its reward is paid on OK.
    void CloseLevelWindow() {
        if (Wallet().Lvl() == shownLvl) return;
        NewLevelInfoController& window = *NewLevelInfoController::Instance();
        Settle();
        ASSERT_TRUE(window.IsActive());
        const std::int32_t level = Wallet().Lvl();
        ASSERT_EQ(level, shownLvl + 1) << "one level at a time here";
        const bool silver = level <= LastSilverLevel;
        const std::int64_t reward = LevelReward(level);
        ASSERT_EQ(silver ? window.CurrentRewardAg() : window.CurrentRewardAu(), reward) << "level " << level;
        ASSERT_TRUE(TapPart(window, "ok"));
        (silver ? rub : gold) += static_cast<double>(reward);
        shownLvl = level;
        EXPECT_EQ(Wallet().MoneyRUB(), rub);
        EXPECT_EQ(Wallet().MoneyGold(), gold);
        EXPECT_FALSE(window.IsActive());
    }
    // The machine window by a tap on the machine; a first tap collects when there is profit.
    void OpenMachineWindow() {
        if (View().RewardIsActive()) {
            ASSERT_NO_FATAL_FAILURE(Collect());
        }
        AuditButtons();
        TapScene(MachineSpot());
        ASSERT_TRUE(MachineWindow().IsActive());
    }
    // The one-time hints a window shows over itself, each closed by its own button.
    void CloseHints() {
        InfoCloudDialog& bubble = *InfoCloudDialog::Instance();
        for (int hint = 0; hint < MaxHintsInARow && bubble.IsActive(); ++hint)
            ASSERT_TRUE(TapButton(bubble.closeButton));
        ASSERT_FALSE(bubble.IsActive());
    }
    void CloseMachineWindow() {
        if (MachineWindow().IsActive()) {
            ASSERT_TRUE(TapPart(MachineWindow(), "close"));
        }
    }
    // The worker's and the engineer's debts, paid from the machine window by the buttons of their salary currency.
    void PaySalaries() {
        ASSERT_NO_FATAL_FAILURE(OpenMachineWindow());
        for (const ManType type : {ManType::Worker, ManType::Engineer}) {
            const auto man = machine->GetEmplState(type);
            ASSERT_TRUE(man);
            const double debt = man->salaryDebt;
            ASSERT_GT(debt, 0.0);
            const std::string kind = type == ManType::Worker ? "worker" : "engineer";
            ASSERT_TRUE(TapPart(MachineWindow(), kind + "PaySilver")) << kind;
            EXPECT_EQ(man->salaryDebt, 0.0f) << kind;
            rub -= debt;
            EXPECT_EQ(Wallet().MoneyRUB(), rub) << kind;
        }
        ASSERT_NO_FATAL_FAILURE(CloseMachineWindow());
    }

    // From a new game to the first product's order running on an LP1 bought, placed and staffed from the shop, the
    // product unlocked from its card and the machine chosen by a tap on its highlighted view.
    void TakeFirstOrder() {
        // The breakdown plan draws from the game's random numbers: one road, every run.
        Random::InitState(11);
        ASSERT_NO_FATAL_FAILURE(Start(true));
        EndTutorial();
        ReadWallet();

        // The machine: bought from its shop tile, dragged across the floor, paid when its place is confirmed.
        const auto lp1 = MachineItemRepository::FindMachine(MachineDescription::TypeOfMachine::LP1);
        ASSERT_TRUE(lp1);
        ASSERT_NO_FATAL_FAILURE(OpenShopTab(0));
        auto* shopTile = TileOf<WindowTileIniterBuyItem>(*lp1);
        ASSERT_NE(shopTile, nullptr);
        ASSERT_TRUE(TapButton(shopTile->buyRUBButton));
        MachineController* placing = Moving();
        ASSERT_NE(placing, nullptr) << "the bought machine waits to be placed";
        machine = placing->MachineState();
        const engine::Vector2 before = placing->IsoPos();
        DragScene(MachinePoint(*placing), {-160.0f, 90.0f});
        EXPECT_NE(placing->IsoPos(), before) << "the drag moves the machine";
        EXPECT_EQ(Wallet().MoneyRUB(), rub) << "nothing is paid before OK";
        WindowBottomDialogController& strip = *WindowBottomDialogController::Instance();
        ASSERT_TRUE(strip.IsActive());
        const std::int32_t threshold = Wallet().GetExp4LvlUp();
        ASSERT_TRUE(TapButton(strip.okButton));
        rub -= lp1->priceRUB();
        EXPECT_EQ(Wallet().MoneyRUB(), rub);
        ASSERT_NO_FATAL_FAILURE(Gained(lp1->expUp(), threshold));
        ASSERT_NO_FATAL_FAILURE(CloseLevelWindow());
        ASSERT_EQ(Singleton::Instance().workshopState->machinesInsideList.size(), 1u);
        EXPECT_EQ(Singleton::Instance().workshopState->machinesInsideList.front(), machine);

        // The staff, from the shop's hire tabs.
        for (const ManType type : {ManType::Worker, ManType::Engineer, ManType::Repairer})
            ASSERT_NO_FATAL_FAILURE(Hire(type));
        ASSERT_NO_FATAL_FAILURE(CloseShop());
        ASSERT_NO_FATAL_FAILURE(CloseLevelWindow());
        ASSERT_TRUE(machine->GetEmplState(ManType::Worker));
        ASSERT_TRUE(machine->GetEmplState(ManType::Engineer));

        // The first product of the shipped table: unlocked from its card, taken in its orders window, and the machine
        // chosen by a tap on its highlighted view.
        const auto product = OrderItemRepository::Instance()->FindOrder(OrderItemRepository::Id2OrderId("1"), true);
        ASSERT_TRUE(product);
        ASSERT_TRUE(TapButton(Hub().productListButton));
        auto* cell = CellOf(*product);
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(TapButton(cell->unlockButton));
        ProductUnlockWindowController& unlock = *ProductUnlockWindowController::Instance();
        ASSERT_TRUE(unlock.IsActive());
        ASSERT_TRUE(TapButton(unlock.buyAgButton));
        rub -= static_cast<double>(product->priceAg());
        EXPECT_EQ(Wallet().MoneyRUB(), rub);
        WindowOrdersInfoController& orders = *WindowOrdersInfoController::Instance();
        ASSERT_TRUE(orders.IsActive()) << "an unlocked product shows its orders";
        ASSERT_TRUE(TapButton(orders.acceptButton));
        MachineController& controller = *machine->GetController<MachineController>(true);
        ASSERT_EQ(controller.mode, MachineController::Mode::Select)
            << "the machine that can take the order is highlighted";
        AuditButtons();
        TapScene(MachineSpot());
        ASSERT_EQ(State().orderActiveList.size(), 1u);
        order = State().orderActiveList.front();
        EXPECT_EQ(order->CurStatus(), OrderActiveState::Status::Process);
        rubPerCycle = product->Profit(Currency::RUB, order.get(), true);
        expPerCycle = product->ExpValue();
    }

    void ReadWallet() {
        AuditButtons();
        rub = Wallet().MoneyRUB();
        gold = Wallet().MoneyGold();
        exp = Wallet().Experience();
        lvl = shownLvl = Wallet().Lvl();
    }

    // From a new game through the first-run tutorial, played as it points, to the order of the first product that
    // it leaves running on its first machine; then a repairer hired from the shop.
    void TakeOverTheTutorialsOrder() {
        Random::InitState(11);
        ASSERT_NO_FATAL_FAILURE(Start(true));
        ASSERT_TRUE(StoryStateEdu::IsEduActive());
        FollowTutorial();
        ASSERT_FALSE(StoryStateEdu::IsEduActive());
        Settle();
        ReadWallet();
        const auto product = OrderItemRepository::Instance()->FindOrder(OrderItemRepository::Id2OrderId("1"), true);
        ASSERT_TRUE(product);
        for (const auto& running : State().orderActiveList)
            if (running->OrderDescription() == product) order = running;
        ASSERT_TRUE(order) << "the tutorial runs the first product";
        ASSERT_EQ(order->MachineList().size(), 1u);
        machine = order->MachineList().front();
        ASSERT_TRUE(machine->GetEmplState(ManType::Worker));
        ASSERT_TRUE(machine->GetEmplState(ManType::Engineer));
        rubPerCycle = product->Profit(Currency::RUB, order.get(), true);
        expPerCycle = product->ExpValue();
        ASSERT_NO_FATAL_FAILURE(Hire(ManType::Repairer));
        ASSERT_NO_FATAL_FAILURE(CloseShop());
        ASSERT_NO_FATAL_FAILURE(CloseLevelWindow());
        if (View().RewardIsActive()) {
            ASSERT_NO_FATAL_FAILURE(Collect());
        }
    }

    static constexpr int MaxHintsInARow = 4;
    // The rewards of the level-up window: silver up to level 4, then five gold a level beyond it.
    static constexpr std::int32_t LastSilverLevel = 4;
    static std::int64_t LevelReward(std::int32_t level) {
        switch (level) {
            case 2: return 25000;
            case 3: return 50000;
            case 4: return 100000;
            default: return (level - LastSilverLevel) * 5;
        }
    }

    std::shared_ptr<MachineState> machine;
    std::shared_ptr<OrderActiveState> order;
    double rub = 0.0;
    double gold = 0.0;
    std::int32_t exp = 0;
    std::int32_t lvl = 0;
    std::int32_t shownLvl = 0;
    std::int32_t rubPerCycle = 0;
    std::int32_t expPerCycle = 0;
};

TEST_F(MainRoadThroughTheUiTest, FromANewGameThroughTheTutorialToTheFirstRepairAndBackAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(TakeOverTheTutorialsOrder());
    MachineController& controller = *machine->GetController<MachineController>(true);
    const std::int32_t startLvl = lvl;

    // Across 19:00: the salary falls due and stops the machine until it is paid from the machine window.
    const DateTime payday = HRManager::GetNextSalaryPaymentDateTime();
    Wait((payday - Singleton::CurrentDateTime()).TotalSeconds() + 60.0);
    EXPECT_EQ(order->CurStatus(), OrderActiveState::Status::WaitEmplSalary);
    ASSERT_NO_FATAL_FAILURE(PaySalaries());
    Wait(1.0);
    EXPECT_EQ(order->CurStatus(), OrderActiveState::Status::Process);

    // To the first breakdown, an hour at a time; each payday is paid and each full store collected on the way.
    for (int hour = 0; hour < 30 * 24 && !machine->IsBroken(); ++hour) {
        Wait(3600.0);
        if (order->CurStatus() == OrderActiveState::Status::WaitEmplSalary) {
            ASSERT_NO_FATAL_FAILURE(PaySalaries());
        }
        if (order->CurStatus() == OrderActiveState::Status::FullStore) {
            ASSERT_NO_FATAL_FAILURE(Collect());
        }
    }
    ASSERT_TRUE(machine->IsBroken());
    EXPECT_EQ(order->CurStatus(), OrderActiveState::Status::WaitMachineBroke);

    // The repair from the machine window. The repairer hired first owes his salary since 19:00, and nothing on
    // screen pays a repairer yet, so the window's repair asks for another; his hire sends him to the machine.
    ASSERT_NO_FATAL_FAILURE(OpenMachineWindow());
    ASSERT_NO_FATAL_FAILURE(CloseHints());
    ASSERT_TRUE(TapPart(MachineWindow(), "repair"));
    EXPECT_FALSE(machine->IsRepaired());
    ASSERT_TRUE(Dialog().IsActive()) << "no repairer is free";
    ASSERT_TRUE(TapButton(Dialog().leftButton));
    WindowDefaultController& staffShop = *Hub().windowControllerEmplShop;
    ASSERT_TRUE(staffShop.IsActive());
    ASSERT_NO_FATAL_FAILURE(HireFromShownTile(ManType::Repairer)) << "the staff shop opens on the repairers";
    ASSERT_TRUE(machine->IsRepaired()) << "the new repairer is at work on the machine";
    ASSERT_TRUE(TapPart(staffShop, "close"));
    ASSERT_NO_FATAL_FAILURE(CloseLevelWindow());

    // One tick past the end of the repair resumes the order from the repair moment.
    const double brokenAt = order->ProcessedTime();
    const std::int32_t repairSeconds = machine->RepairCurrentTimeInt();
    ASSERT_GT(repairSeconds, 0);
    Wait(repairSeconds + 30.0);
    EXPECT_GT(order->ProcessedTime(), brokenAt);

    // Past its breakdown share of life the machine breaks again at the moment drawn within its slot: the profit of
    // the cycles before it waits on the machine, and the wallet holds the figures of the collections on the way,
    // the last one by the tap that opened the machine window.
    ASSERT_TRUE(machine->HasBrokenTime());
    Wait(machine->NextBrokenTime() - machine->ProcessedTime() + 60.0);
    EXPECT_TRUE(machine->IsBroken());
    EXPECT_TRUE(View().RewardIsActive());
    EXPECT_EQ(Wallet().MoneyRUB(), rub);
    EXPECT_EQ(Wallet().MoneyGold(), gold);
    EXPECT_EQ(Wallet().Experience(), exp);
    EXPECT_EQ(Wallet().Lvl(), lvl);
    EXPECT_GT(Wallet().Lvl(), startLvl);
    AuditButtons();

    // A quit saves; the next start, without a new game, finds the same game.
    const std::string machineId = machine->sceneObjectId;
    const engine::Vector2 machineAt = controller.IsoPos();
    const std::size_t machineCount = Singleton::Instance().workshopState->machinesInsideList.size();
    std::vector<std::string> staff;
    for (const auto& man : HRManager::GetEmpsList()) staff.push_back(man->sceneObjectId);
    const std::string orderId = order->sceneObjectId;
    machine.reset();
    order.reset();
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(Wallet().MoneyRUB(), rub);
    EXPECT_EQ(Wallet().MoneyGold(), gold);
    EXPECT_EQ(Wallet().Lvl(), lvl);
    EXPECT_EQ(Wallet().Experience(), exp);
    const auto& machines = Singleton::Instance().workshopState->machinesInsideList;
    EXPECT_EQ(machines.size(), machineCount);
    const auto again = std::find_if(machines.begin(), machines.end(),
                                    [&machineId](const auto& inside) { return inside->sceneObjectId == machineId; });
    ASSERT_NE(again, machines.end());
    const MachineController* shown = (*again)->GetController<MachineController>(true);
    ASSERT_NE(shown, nullptr) << "the machine stands in the workshop again";
    EXPECT_EQ(shown->IsoPos(), machineAt);
    EXPECT_TRUE((*again)->GetEmplState(ManType::Worker));
    EXPECT_TRUE((*again)->GetEmplState(ManType::Engineer));
    std::vector<std::string> staffAgain;
    for (const auto& man : HRManager::GetEmpsList()) staffAgain.push_back(man->sceneObjectId);
    EXPECT_EQ(staffAgain, staff);
    const auto& orders = State().orderActiveList;
    EXPECT_TRUE(std::any_of(orders.begin(), orders.end(),
                            [&orderId](const auto& running) { return running->sceneObjectId == orderId; }));
    AuditButtons();

    std::string unbound;
    for (const std::string& path : UnboundButtons()) unbound += "\n  " + path;
    EXPECT_TRUE(UnboundButtons().empty()) << "buttons that do nothing:" << unbound;
}

// The statistics button after the first collection: today's points of income and of finished cycles hold what the
// collection brought and the cycles the order finished, and they are still there after a restart.
TEST_F(MainRoadThroughTheUiTest, TheStatisticsShowTodaysCollectedSilverAndCycles) {
    ASSERT_NO_FATAL_FAILURE(TakeFirstOrder());
    for (int step = 0; step < 60 && !View().RewardIsActive(); ++step) Wait(10.0);
    const FactoryStatsManager* stats = FactoryStatsManager::Instance();
    ASSERT_NE(stats, nullptr);
    const double incomeBefore = stats->ProfitRub();
    const double rubBefore = Wallet().MoneyRUB();
    ASSERT_NO_FATAL_FAILURE(Collect());
    const double collected = Wallet().MoneyRUB() - rubBefore;
    ASSERT_GT(collected, 0.0);
    EXPECT_EQ(stats->ProfitRub() - incomeBefore, collected);
    EXPECT_EQ(stats->DoneOrders(), State().doneOrderCounter) << "every cycle of the game was finished today";

    ASSERT_TRUE(TapButton(Hub().statsButton));
    WindowDefaultController& window = *Hub().windowControllerStats;
    ASSERT_TRUE(window.IsActive());
    WindowContentStatGraph* page = SceneService<WindowContentStatGraph>::Find();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->CurrentGraphType(), WindowContentStatGraph::StatGraphType::FactoryEfficiency);
    const auto today = [page](std::string_view category) {
        const auto& points = page->graphChart->FindCategory(category)->points;
        return points.empty() ? -1.0 : points.back().value;
    };
    const auto show = [&](WindowContentStatGraph::StatGraphType type) {
        return TapButton(page->graphTabButtons[static_cast<int>(type)]->GetComponent<engine::UIButton>());
    };
    ASSERT_TRUE(show(WindowContentStatGraph::StatGraphType::IncomeAndCostsRub));
    EXPECT_EQ(today(WindowContentStatGraph::CATEGORY_1), stats->ProfitRub());
    EXPECT_EQ(today(WindowContentStatGraph::CATEGORY_2), stats->SpendRub());
    EXPECT_GT(stats->SpendRub(), 0.0) << "the machine, the staff and the product were paid today";
    ASSERT_TRUE(show(WindowContentStatGraph::StatGraphType::DoneOrders));
    EXPECT_EQ(today(WindowContentStatGraph::CATEGORY_1), static_cast<double>(State().doneOrderCounter));
    ASSERT_TRUE(TapPart(window, "close"));
    EXPECT_FALSE(window.IsActive());

    const double income = stats->ProfitRub();
    const std::int32_t cycles = stats->DoneOrders();
    machine.reset();
    order.reset();
    ASSERT_NO_FATAL_FAILURE(Restart());
    ASSERT_NE(FactoryStatsManager::Instance(), nullptr);
    EXPECT_EQ(FactoryStatsManager::Instance()->ProfitRub(), income);
    EXPECT_EQ(FactoryStatsManager::Instance()->DoneOrders(), cycles);
    AuditButtons();

    std::string unbound;
    for (const std::string& path : UnboundButtons()) unbound += "\n  " + path;
    EXPECT_TRUE(UnboundButtons().empty()) << "buttons that do nothing:" << unbound;
}

}  // namespace
}  // namespace joinery::testing
