// The links between machines, their running orders, their staff and their workshops stay what the ids say through
// every operation that changes membership (buy and place, hire, take, tick, complete, cancel, free, store, sell,
// dismiss, load): after each, the links read afresh from the ids equal the kept ones. A staff id that names nobody
// links no one after a load, logged, and the rest runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/assets/BundleAssetManager.h"
#include "core/tick/Timer.h"
#include "economy/OrderActiveState.h"
#include "economy/OrderDescription.h"
#include "economy/OrderItemRepository.h"
#include "economy/OrderManager.h"
#include "engine/object/ObjectFind.h"
#include "factory/MachineController.h"
#include "factory/MachineItemRepository.h"
#include "factory/MachineLinks.h"
#include "factory/MachineManager.h"
#include "factory/MachineRepositoryIniter.h"
#include "factory/Workshop.h"
#include "factory/WorkshopFloor.h"
#include "factory/WorkshopState.h"
#include "personnel/EmplRepositoryIniter.h"
#include "personnel/HRManager.h"
#include "personnel/ManDescription.h"
#include "personnel/ManState.h"
#include "tests/factory/FactoryTest.h"

namespace factory::testing {
namespace {

using Type = MachineDescription::TypeOfMachine;

// Each step changes the game through its own managers and then asks ExpectLinksTrue whether the
// kept links still match the ids. The constructor prepares a loaded default workshop, BuyAndPlace
// and Hire fill it, and Tick lets the orders run. For a load, a test saves gameData, puts a new
// game data manager into Singleton, loads and validates it, and checks the links again. The steps
// of one test share one game, so each starts from what the earlier ones left.
class MachineLinksTest : public FactoryTest {
protected:
    MachineLinksTest() {
        engine::GameObject& services = engine::GameObject::Create("Services");
        services.AddComponent<BundleAssetManager>();
        services.AddComponent<EmplRepositoryIniter>().InitRepositories();
        services.AddComponent<MachineRepositoryIniter>().InitRepositories();
        engine::GameObject::Create("UI").AddComponent<GameManager>();
        // The floor is built before LoadWorkshop shows a workshop on it, and InitDefault comes
        // before front(), which needs a list that is not empty.
        WorkshopFloor::Build(Workshop::LenXWorkshopDefault, Workshop::LenYWorkshopDefault);
        wallet.SetLvl(30);
        wallet.SetMoneyRUB(1.0e9);
        wallet.SetMoneyGold(1.0e6);
        gameData->InitDefault();
        GameManager::Instance()->LoadWorkshop(gameData->workshopList.front()->WorkshopId());
    }

    // Bought and placed where the game puts a new machine.
    static std::shared_ptr<MachineState> BuyAndPlace() {
        const auto model = MachineItemRepository::FindMachine(Type::LP1);
        const MachineManager::FindPosRet found = MachineManager::FindPosNewMachine(*model);
        EXPECT_TRUE(found.isPosFound);
        EXPECT_TRUE(MachineManager::BuyMachine(model, Currency::RUB));
        MachineController* view = nullptr;
        // BuyMachine only answers yes or no, so the new view is recognised by its Move mode.
        // Without one the helper returns null, and the callers assert on that.
        for (MachineController* candidate : engine::FindObjectsOfType<MachineController>())
            if (candidate->mode == MachineController::Mode::Move) view = candidate;
        if (!view) return nullptr;
        // The tile has to be set before SaveBoughtMachinePos, because that call confirms the place
        // where the view stands at that moment.
        view->SetPositionIso(found.pos);
        MachineManager::SaveBoughtMachinePos(*view, Currency::RUB);
        return view->MachineState();
    }
    static MachineController& View(const MachineState& machine) {
        return *machine.GetController<MachineController>(true);
    }
    // A worker and an engineer of the machine's level go to the first free machines.
    static void Hire(const MachineState& machine) {
        // Find is dereferenced unchecked, so a worker and an engineer of this level must be in the
        // repositories. A failed ASSERT leaves only this helper; the calling test goes on, marked
        // as failed.
        ASSERT_TRUE(HRManager::RecruitMan(*ManDescription::Find(ManType::Worker, machine.workersLvl, true), false, true));
        ASSERT_TRUE(HRManager::RecruitMan(*ManDescription::Find(ManType::Engineer, machine.workersLvl, true), false, true));
    }
    std::shared_ptr<OrderDescription> Product(std::int32_t machines) {
        auto product = ItemDescription::Create<OrderDescription>(OrderItemRepository::Id2OrderId("951"), "951");
        product->SetProductionTime(60);
        product->SetProfitRUB(10.0f);
        product->isSpecOffer = true;
        product->machineList.Add(MachineItemRepository::FindMachine(Type::LP1), machines);
        return product;
    }
    // The clock moves before the update, so UpdateStates already runs at the new time.
    void Tick(double seconds) {
        clock->AdvanceSeconds(seconds);
        timer.UpdateStates();
    }
    // An empty list means that kept and recomputed links agree. On failure the message gives the
    // step and the first difference only. EXPECT lets the later steps run all the same.
    static void ExpectLinksTrue(const char* after) {
        const std::vector<std::string> differences = MachineLinks::Verify();
        EXPECT_TRUE(differences.empty()) << after << ": " << (differences.empty() ? "" : differences.front());
    }

    // As a member initializer this runs before the constructor body, so the timer object exists
    // before the services and the workshop.
    Timer& timer = engine::GameObject::Create("Timer").AddComponent<Timer>();
};

// The machines are used in pairs: 0 and 1 run the first order, 2 and 3 the second. Later 0 is sold
// and 1 stored, which leaves 2 and 3 for the order that goes through the save.
TEST_F(MachineLinksTest, TheLinksStayWhatTheIdsSayThroughEveryOperation) {
    std::vector<std::shared_ptr<MachineState>> machines;
    for (int i = 0; i < 4; ++i) {
        machines.push_back(BuyAndPlace());
        ASSERT_TRUE(machines.back());
        ExpectLinksTrue("buy and place");
    }
    for (const auto& machine : machines) {
        Hire(*machine);
        ExpectLinksTrue("hire");
    }
    const auto worker = machines[0]->GetEmplState(ManType::Worker);
    ASSERT_TRUE(worker);
    // The link is read from the man's side here, and must give machine 0 alone, although three
    // more machines are staffed.
    EXPECT_EQ(MachineManager::GetMachineList4ManState(*worker), (std::vector{machines[0]}));
    EXPECT_EQ(MachineLinks::WorkshopOf(*machines[0]), gameData->workshopList.front());

    const auto product = Product(2);
    OrderManager::Instance().TakeOrder(product, {machines[0], machines[1]}, "", false);
    ExpectLinksTrue("take");
    const auto first = gameData->orderActiveList.back();
    EXPECT_EQ(machines[0]->KeptOrderLink(), first);
    OrderManager::Instance().TakeOrder(product, {machines[2], machines[3]}, "", false);
    ExpectLinksTrue("take a second");
    for (const auto& machine : machines) machine->SetNextBrokenTime(0.0);
    Tick(1.0);
    // One update has to catch up 125 seconds, more than twice the production time of 60, so
    // completions fall inside a single tick.
    Tick(125.0);
    ExpectLinksTrue("ticks and completions");
    // Without this the link check above could pass on an order that had never completed anything.
    EXPECT_GT(first->rewardedTime, 0.0);

    OrderManager::Instance().CancelOrder(*first, false);
    ExpectLinksTrue("cancel");
    EXPECT_EQ(machines[0]->KeptOrderLink(), nullptr);
    HRManager::SetFreeEmplMachine(*machines[0], ManType::Worker);
    ExpectLinksTrue("free a worker");
    ASSERT_TRUE(MachineManager::ToStoreMachine(View(*machines[1])));
    ExpectLinksTrue("store");
    // The order of machine 0 was cancelled above, so this sale has no running order to end. The
    // vector still holds the record after the workshop gives it up.
    MachineManager::SellMachineFromWorkshop(View(*machines[0]));
    ExpectLinksTrue("sell");
    if (const auto engineer = machines[3]->GetEmplState(ManType::Engineer)) engineer->Leave();
    ExpectLinksTrue("dismiss");
    // The first order left the list when it was cancelled; the second has to go because the
    // engineer of machine 3 left.
    EXPECT_EQ(gameData->orderActiveList.size(), 0u) << "a dismissal ends the order he runs";

    // Loaded back: the index is built afresh for the new game and the orders reach their machines again.
    OrderManager::Instance().TakeOrder(product, {machines[2], machines[3]}, "", false);
    gameData->Save();
    auto loaded = GameDataManager::Create();
    // The new manager becomes the current one before Load, so code that reaches the game through
    // Singleton while loading finds the new game and not the old one.
    Singleton::Instance().gameDataManager = loaded;
    loaded->Load();
    loaded->ValidateData();
    ExpectLinksTrue("load");
    ASSERT_EQ(loaded->orderActiveList.size(), 1u);
    const auto reloaded = loaded->orderActiveList.front();
    // Shared pointers are compared, so each machine must lead back to the very order object that
    // lists it, not just to one with an equal id.
    for (const auto& machine : reloaded->MachineList()) EXPECT_EQ(machine->OrderLink(), reloaded);
}

TEST_F(MachineLinksTest, AStaffIdThatNamesNobodyLinksNoOneAndTheRestRuns) {
    const auto staffed = BuyAndPlace();
    const auto orphan = BuyAndPlace();
    ASSERT_TRUE(staffed && orphan);
    Hire(*staffed);
    OrderManager::Instance().TakeOrder(Product(1), {staffed, orphan}, "", false);
    // A worker the save no longer holds.
    orphan->workerId = "Man_missing";
    // The missing id was written straight into the field, without attaching a man, so the save
    // carries a name with nobody behind it.
    gameData->Save();
    auto loaded = GameDataManager::Create();
    Singleton::Instance().gameDataManager = loaded;
    loaded->Load();
    loaded->ValidateData();
    ASSERT_EQ(loaded->orderActiveList.size(), 1u);
    const auto order = loaded->orderActiveList.front();
    EXPECT_EQ(MachineLinks::ManById("Man_missing"), nullptr);
    // Index 0 is the staffed machine, because TakeOrder was given it first. Its worker must
    // survive the load although the other machine's id leads nowhere.
    EXPECT_NE(order->MachineList()[0]->GetEmplState(ManType::Worker), nullptr);
    ExpectLinksTrue("a save with a broken id");
    for (const auto& machine : order->MachineList()) machine->SetNextBrokenTime(0.0);
    // The machines' breakdown times were just changed one by one, so the order's own minimum is
    // calculated again before the clock moves.
    order->CalcMinNextBrokenTime();
    Tick(1.0);
    Tick(61.0);
    EXPECT_GT(order->ProcessedTime(), 0.0);
}

}  // namespace
}  // namespace factory::testing
