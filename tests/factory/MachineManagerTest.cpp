// Buying a machine (paid only on the confirmed placement, the balance asked again then), placing it where the floor
// is free, moving it with cancel and confirm, selling it with its running order, staff sought on placing, and the
// repair tick of a workshop that is not shown.
#include <gtest/gtest.h>

#include "core/lang/LangManager.h"
#include "economy/OrderActiveState.h"
#include "economy/OrderDescription.h"
#include "economy/OrderItemRepository.h"
#include "tests/factory/MachineSceneTest.h"

namespace factory::testing {
namespace {

// Purchases go through the same path as in the game: BuyMachine spawns a view in Move mode, the
// view is put on a tile, and the strip's OK charges the price and records the machine, while
// Cancel drops it. Tests that are not about buying use Placed, which skips payment and puts the
// record, view and tiles in place directly. They share one model and one wallet, so a test sets
// the money and the staff level it needs before it buys.
class MachineManagerTest : public MachineSceneTest {
protected:
    MachineManagerTest() {
        model->SetExpUp(3);
        // The worker stands in front of the body, where staff can walk.
        model->offsetWorkerPos = {0.0f, -1.0f};
    }

    // True means that placing has begun, not that anything was paid; the charge comes with
    // PressOk.
    bool Buy() { return MachineManager::BuyMachine(model, Currency::RUB); }
};

TEST_F(MachineManagerTest, TooLittleMoneyOffersMoneyAndSpawnsNothing) {
    // One rouble below the price of 800 that the other tests pay, so this is the highest whole
    // balance that is refused.
    wallet.SetMoneyRUB(799);
    EXPECT_FALSE(Buy());
    ASSERT_TRUE(DialogOpen());
    EXPECT_EQ(Message(), LangManager::Translate(MachineDescription::BUY_MACHINE_ERROR_LABEL));
    EXPECT_TRUE(engine::FindObjectsOfType<MachineController>().empty());
    EXPECT_FALSE(strip->IsActive());
}

TEST_F(MachineManagerTest, CancelChargesNothingAndOkPaysAndPlaces) {
    // Exactly the price: the purchase must be allowed at equality and leave 0.
    wallet.SetMoneyRUB(800);
    ASSERT_TRUE(Buy());
    MachineController* view = Moving();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(strip->IsActive());
    EXPECT_FALSE(Singleton::Instance().camIsMoveble);
    PressCancel();
    // A step runs before the scene is searched, so the check does not depend on the view vanishing
    // within the click itself.
    Step();
    EXPECT_EQ(wallet.MoneyRUB(), 800);
    EXPECT_TRUE(shown->machinesInsideList.empty());
    EXPECT_TRUE(engine::FindObjectsOfType<MachineController>().empty());
    EXPECT_TRUE(Singleton::Instance().camIsMoveble);

    // Read after the cancelled attempt, so the gain of 3 checked below can come only from the
    // purchase that was confirmed.
    const auto experience = wallet.Experience();
    ASSERT_TRUE(Buy());
    view = Moving();
    ASSERT_NE(view, nullptr);
    PressOk();
    EXPECT_EQ(wallet.MoneyRUB(), 0);
    EXPECT_EQ(wallet.Experience(), experience + 3);
    ASSERT_EQ(shown->machinesInsideList.size(), 1u);
    EXPECT_EQ(shown->machinesInsideList.front(), view->MachineState());
    EXPECT_EQ(view->mode, MachineController::Mode::None);
    EXPECT_TRUE(TilesOf(*view->MachineState()));
    EXPECT_TRUE(GameManager::canSave);
}

TEST_F(MachineManagerTest, OkAsksForTheBalanceAgainAndKeepsPlacingWhenItIsGone) {
    wallet.SetMoneyRUB(800);
    ASSERT_TRUE(Buy());
    // Spent elsewhere while the machine was being placed.
    wallet.SetMoneyRUB(100);
    PressOk();
    EXPECT_EQ(wallet.MoneyRUB(), 100);
    EXPECT_TRUE(shown->machinesInsideList.empty());
    // The refused OK leaves the view in Move mode, so the player can find the money and press
    // again without starting over.
    ASSERT_NE(Moving(), nullptr);
    EXPECT_TRUE(strip->IsActive());
    ASSERT_TRUE(DialogOpen());
    EXPECT_EQ(Message(), LangManager::Translate(MachineDescription::BUY_MACHINE_ERROR_LABEL));

    wallet.SetMoneyRUB(800);
    // No second Buy is needed: the same placing continues, and 800 - 800 leaves 0.
    PressOk();
    EXPECT_EQ(wallet.MoneyRUB(), 0);
    EXPECT_EQ(shown->machinesInsideList.size(), 1u);
    EXPECT_FALSE(strip->IsActive());
}

TEST_F(MachineManagerTest, ABoughtMachineGoesToTheFirstFreeAnchorFromTheTopAndTheCameraFollows) {
    const auto found = MachineManager::FindPosNewMachine(*model);
    EXPECT_TRUE(found.isPosFound);
    // The body covers one column on either side of its anchor, and column 23 is the last allowed.
    // Anchor 22 covers 21 to 23 on the top row, 19.
    EXPECT_EQ(found.pos, (engine::Vector2{22.0f, 19.0f}));
    Placed(found.pos);
    // The body of the next one must clear the first one's reserved tiles.
    const auto next = MachineManager::FindPosNewMachine(*model);
    EXPECT_TRUE(next.isPosFound);
    // The first machine reserves columns 20 to 24, its body and one tile around it. Anchors 21, 20
    // and 19 would still reach column 20; anchor 18 covers 17 to 19 and is the first that fits.
    EXPECT_EQ(next.pos, (engine::Vector2{18.0f, 19.0f}));
    EXPECT_TRUE(NewMachine()->doCamFocus);
}

TEST_F(MachineManagerTest, TheOkFollowsWhetherTheFloorUnderTheMachineIsFree) {
    MachineController& standing = Placed({10.0f, 10.0f});
    // Enough for two machines, so money cannot be what disables the OK button here.
    wallet.SetMoneyRUB(1600);
    ASSERT_TRUE(Buy());
    MachineController* view = Moving();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(strip->okButton->Interactable());
    EXPECT_EQ(view->BackgroundTileColor(), MachineController::FREE_PLACE_COLOR);

    // Moving the view must refresh both the button and the colour, since nothing else is called
    // between this line and the checks on them.
    view->SetPositionIso(standing.MachineState()->curIsoPos);
    EXPECT_FALSE(view->CheckFreePlace());
    EXPECT_FALSE(strip->okButton->Interactable());
    EXPECT_EQ(view->BackgroundTileColor(), MachineController::BUSY_PLACE_COLOR);

    // The standing machine reserves rows 9 to 11, so row 14 is clear of it in the same columns.
    view->SetPositionIso({10.0f, 14.0f});
    EXPECT_TRUE(strip->okButton->Interactable());
    PressOk();
    EXPECT_EQ(shown->machinesInsideList.size(), 2u);
    EXPECT_EQ(view->BackgroundTileColor(), engine::Color::White());
}

TEST_F(MachineManagerTest, AMoveCancelledStandsOnItsOldTileAndOneConfirmedOnTheNew) {
    MachineController& view = Placed({10.0f, 10.0f});
    const auto record = view.MachineState();
    MachineManager::MoveMachine(view);
    // The old tiles are released as soon as the move starts, so the machine does not block itself;
    // Cancel therefore has to reserve them again.
    EXPECT_FALSE(TilesOf(*record));
    EXPECT_EQ(record->posBeforeMove, (engine::Vector2{10.0f, 10.0f}));
    view.SetPositionIso({5.0f, 5.0f});
    PressCancel();
    EXPECT_EQ(record->curIsoPos, (engine::Vector2{10.0f, 10.0f}));
    // A zero vector is what the field holds once the move is over, so the old position does not
    // linger in the record.
    EXPECT_EQ(record->posBeforeMove, engine::Vector2{});
    EXPECT_TRUE(TilesOf(*record));
    EXPECT_EQ(view.mode, MachineController::Mode::None);

    const auto worker = Hire(ManType::Worker, 0);
    // The worker is attached before the second move so that the confirmation has someone to send
    // to the new place.
    MachineManager::FindEmpls4Machine(view, MachineManager::DEFAULT_NEED_EMPL_LVL, false);
    MachineManager::MoveMachine(view);
    view.SetPositionIso({5.0f, 5.0f});
    PressOk();
    EXPECT_EQ(record->curIsoPos, (engine::Vector2{5.0f, 5.0f}));
    EXPECT_TRUE(TilesOf(*record));
    EXPECT_EQ(worker->targetIsoPos, record->GetEmplPos(ManType::Worker));
}

TEST_F(MachineManagerTest, PlacingAMachineAttachesFreeStaffThatFits) {
    const auto tooLow = Hire(ManType::Worker, 0);
    const auto worker = Hire(ManType::Worker, 1);
    const auto engineer = Hire(ManType::Engineer, 1);
    // The level is raised on the shared model before the purchase, so the worker of level 0 no
    // longer qualifies and the two of level 1 do.
    model->workersLvl = 1;
    wallet.SetMoneyRUB(800);
    ASSERT_TRUE(Buy());
    PressOk();
    ASSERT_EQ(shown->machinesInsideList.size(), 1u);
    const auto& machine = *shown->machinesInsideList.front();
    EXPECT_EQ(machine.workerId, worker->SceneObjectId());
    EXPECT_EQ(machine.engineerId, engineer->SceneObjectId());
    EXPECT_EQ(engineer->maintainedMachineCount, 1);
    // The two who were attached moved into the workshop's list; the one who did not fit must stay
    // outside.
    EXPECT_EQ(shown->workersInsideList.size(), 2u);
    ASSERT_EQ(gameData->workersOutsideList.size(), 1u);
    EXPECT_EQ(gameData->workersOutsideList.front(), tooLow);
    EXPECT_EQ(worker->targetIsoPos, machine.curIsoPos + model->OffsetManPos(ManType::Worker));
}

TEST_F(MachineManagerTest, AnEngineerInTheWorkshopServesUpToThreeMachines) {
    Hire(ManType::Engineer, 0);
    std::vector<MachineController*> views;
    // Steps of 4 keep each body off its neighbour's reserved tiles: the machine at 4 reserves
    // columns 2 to 6, and the body at 8 begins at 7.
    for (const float x : {4.0f, 8.0f, 12.0f, 16.0f}) {
        views.push_back(&Placed({x, 10.0f}));
        MachineManager::FindEmpls4Machine(*views.back(), MachineManager::DEFAULT_NEED_EMPL_LVL, false);
    }
    const auto engineer = shown->workersInsideList.front();
    EXPECT_EQ(engineer->maintainedMachineCount, 3);
    // The engineer is full after three machines, so the fourth search must leave the id empty
    // rather than overload him.
    EXPECT_TRUE(views.back()->MachineState()->engineerId.empty());
    const auto second = Hire(ManType::Engineer, 0);
    MachineManager::FindEmpls4Machine(*views.back(), MachineManager::DEFAULT_NEED_EMPL_LVL, false);
    EXPECT_EQ(views.back()->MachineState()->engineerId, second->SceneObjectId());
}

TEST_F(MachineManagerTest, SellingAMachineCancelsItsOrderAndPays) {
    MachineController& view = Placed({10.0f, 10.0f});
    const auto record = view.MachineState();
    auto product = ItemDescription::Create<OrderDescription>(OrderItemRepository::Id2OrderId("951"), "951");
    product->machineList.Add(model, 1);
    const auto order = SceneObjectState::Create<OrderActiveState>(product->itemId, shown->WorkshopId(),
                                                                  std::vector<std::shared_ptr<MachineState>>{record});
    // The order is wired by hand in both directions: it holds the machine, the game lists it, and
    // the machine gets its id on the next line.
    gameData->orderActiveList.push_back(order);
    record->SetOrderId(order->OrderId());
    // The price is read before the sale, while the record is still in the state it is sold in.
    const float price = record->CalcSellPrice();
    ASSERT_GT(price, 0.0f);
    wallet.SetMoneyRUB(0);

    MachineManager::SellMachineFromWorkshop(view);
    EXPECT_EQ(order->CurStatus(), OrderActiveState::Status::Cancelled);
    EXPECT_TRUE(shown->machinesInsideList.empty());
    EXPECT_FALSE(TilesOf(*record));
    // The payout is the price cut to whole roubles: a price of 399.75 would add 399.
    EXPECT_EQ(wallet.MoneyRUB(), static_cast<double>(static_cast<std::int64_t>(price)));
}

TEST_F(MachineManagerTest, SellingAMachineFromTheFloorCollectsItsWaitingProfitAndFreesItsStoreShareFirst) {
    auto store = ProductStoreDataManager::Create();
    gameData->productStoreDataManager = store;
    MachineController& view = Placed({10.0f, 10.0f});
    const auto record = view.MachineState();
    record->AddProfitMoney(300.0f, Currency::RUB);
    record->AddProfitMoney(4.0f, Currency::Gold);
    record->AddProfitExp(5.0f);
    record->AddProductStoreValue(12.0f);
    // The same 12 goes into the machine's share and the store's total, so giving the share back
    // must bring the store to exactly 0.
    store->AddProduct(12.0f);
    wallet.SetMoneyRUB(0);
    const double gold = wallet.MoneyGold();
    const std::int32_t experience = wallet.Experience();
    const float price = record->CalcSellPrice();

    MachineManager::SellMachineFromWorkshop(view);
    // The waiting 300 is collected in full and only the sale price is cut to a whole number. Gold
    // and experience are compared with their earlier values because they are not reset here.
    EXPECT_EQ(wallet.MoneyRUB(), 300.0 + static_cast<double>(static_cast<std::int64_t>(price)));
    EXPECT_EQ(wallet.MoneyGold(), gold + 4.0);
    EXPECT_EQ(wallet.Experience(), experience + 5);
    EXPECT_FLOAT_EQ(store->ProductQty(), 0.0f);
    EXPECT_FALSE(record->HasProfit());
}

TEST_F(MachineManagerTest, TheRepairTickReachesAWorkshopThatIsNotShownAndThenReleasesTheRepairer) {
    const auto other = WorkshopState::Construct(2, WorkshopDescription::Type::PremiumWorkshop);
    gameData->workshopList.push_back(other);
    // This machine has a record but no view, so the repair has to work from the saved data alone.
    auto machine = NewMachine();
    other->machinesInsideList.push_back(machine);
    auto repairer = SceneObjectState::Create<ManState>(ManDescription::GetManItemId(ManType::Repairer, 0),
                                                       ManType::Repairer, 0, ManDescription::NameByLvl(0));
    other->workersInsideList.push_back(repairer);
    // It must be broken before the repairer is attached, because a working machine refuses one.
    machine->SetBrokeValue(true);
    machine->AttachMan(*repairer);
    ASSERT_TRUE(machine->IsRepaired());

    clock->AdvanceSeconds(10.0);
    MachineManager::UpdateRepairedMachines();
    EXPECT_GT(machine->repairValue, 0.0f);
    EXPECT_TRUE(machine->IsBroken());

    // With the 10 seconds already spent, the total lies past maxRepair, so the repair has to
    // finish in this update.
    clock->AdvanceSeconds(model->maxRepair);
    MachineManager::UpdateRepairedMachines();
    EXPECT_FALSE(machine->IsBroken());
    EXPECT_TRUE(machine->repairerId.empty());
    EXPECT_FALSE(machine->IsRepaired());
}

TEST_F(MachineManagerTest, TheMachineLeftWithoutARepairerIsRepairedByTheOneHiredForIt) {
    const auto machine = Placed({10.0f, 10.0f}).MachineState();
    machine->SetBrokeValue(true);
    EXPECT_FALSE(machine->RepairMachine(false, MachineState::NOT_ENOUGH_REPAIRER_MESSAGE, false, true, nullptr));
    ASSERT_TRUE(DialogOpen());
    // The left button remembers this machine as the one waiting for a repairer; the hiring below
    // then serves it.
    dialog->leftButton->OnClick().Invoke();
    EXPECT_EQ(MachineManager::machineStateRepair.lock(), machine);

    const auto repairer = Hire(ManType::Repairer, 0);
    MachineManager::DoAutoRepairMachine(repairer);
    EXPECT_TRUE(machine->IsRepaired());
    EXPECT_EQ(machine->repairerId, repairer->SceneObjectId());
    // The test still holds the machine, so an expired pointer means the waiting entry was cleared
    // and not that the machine was destroyed.
    EXPECT_TRUE(MachineManager::machineStateRepair.expired());
}

}  // namespace
}  // namespace factory::testing
