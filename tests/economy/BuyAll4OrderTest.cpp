// The buy-all of a product: its shortfalls and prices with the fallback to gold, the places its missing machines
// would take, and the purchase that hires, buys, places, charges the fee and starts the order, or stops with
// nothing bought.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/assets/BundleAssetManager.h"
#include "core/lang/LangManager.h"
#include "core/save/PlayerState.h"
#include "economy/BuyAll4Order.h"
#include "economy/OrderSelectMode.h"
#include "economy/PayableServiceItemDescription.h"
#include "engine/form/FormBuilder.h"
#include "factory/MachineController.h"
#include "factory/Workshop.h"
#include "personnel/HRDataManager.h"
#include "tests/economy/OrderTest.h"
#include "ui/InfoActionDialogController.h"
#include "ui/WindowBottomDialogController.h"

namespace economy::testing {
namespace {

using Offer = PayableServiceItemDescription;

// Each test starts with 20000 RUB and 100 gold, a floor of 25 by 20 tiles and a product that lacks
// both its machines and their workers. The tests then place machines or take money, room or
// candidates away to reach their case.
class BuyAll4OrderTest : public OrderTest {
protected:
    BuyAll4OrderTest() {
        engine::GameObject::Create("game").AddComponent<GameManager>();
        engine::GameObject::Create("bundles").AddComponent<BundleAssetManager>();
        strip = WindowBottomDialogController::Build(theme, engine::form::FormBuilder::MakeCanvas("Strip"));
        gameData->isEducationActive = false;
        Floor(25, 20);
        product->manList.Add(Entry(ManType::Worker), 1);
        wallet().SetMoneyRUB(20000.0);
        wallet().SetMoneyGold(100.0);
    }

    PlayerState& wallet() { return *gameData->playerState; }
    // The workshop state and its id stay the same and only the floor object is new, so a test can
    // call this again to shrink the room or to restore it.
    void Floor(std::int32_t lenX, std::int32_t lenY) {
        Singleton::Instance().workshopState = workshop;
        Singleton::Instance().workshop = std::make_shared<Workshop>(workshop->WorkshopId(), lenX, lenY);
    }
    // A machine of the model standing in the shown workshop with its view, staffed or not.
    std::shared_ptr<MachineState> Placed(engine::Vector2 tile, bool staffed) {
        // Spawning is given no tile of its own, so the position has to be set on the machine
        // first. The machine is also added to the workshop state's list by hand, and its worker is
        // assigned last.
        auto machine = MachineState::ConstructFromMachineDescription(*model, false);
        machine->curIsoPos = tile;
        EXPECT_NE(Singleton::Instance().workshop->SpawnMachine(model, machine), nullptr);
        machine->CalcMachineTiles();
        workshop->machinesInsideList.push_back(machine);
        if (staffed) Staff(*machine, ManType::Worker, *workshop);
        return machine;
    }
    std::int32_t Pool(ManType type) { return HRDataManager::Instance()->GetAvailableQty(*Entry(type)); }
    std::string Message() const { return dialog->messageText->GetText(); }
    std::shared_ptr<Offer> BuyAllOffer() { return Offer::BuyAll4OrderService(product, true); }

    WindowBottomDialogController* strip = nullptr;
    // Two machines and a worker at each.
    std::shared_ptr<OrderDescription> product = NewProduct(60, 10.0f, 2, false);
};

TEST_F(BuyAll4OrderTest, ShortfallsCountWhatIsFreeAndEngineersServeThreeMachinesEach) {
    product->manList.Add(Entry(ManType::Engineer), 1);
    product->machineList.Remove(model);
    product->machineList.Add(model, 4);
    Placed({4.0f, 4.0f}, true);
    BuyAll4Order plan(product);

    // Four machines wanted less the one placed leaves 3. Each machine needs one worker and the
    // placed one has its own, so 3 again. Engineers are shared: 4 / 3 rounded up is 2, and the
    // placed machine has none to deduct.
    EXPECT_FLOAT_EQ(plan.GetNeededQtyItem(*model), 3.0f);
    EXPECT_FLOAT_EQ(plan.GetNeededQtyItem(*Entry(ManType::Worker)), 3.0f);
    EXPECT_FLOAT_EQ(plan.GetNeededQtyItem(*Entry(ManType::Engineer)), 2.0f) << "four machines need two engineers";
}

TEST_F(BuyAll4OrderTest, ThePriceFallsBackToGoldWhereSilverIsShortAndFailsWhereNeitherPays) {
    // Staff is priced before machines.
    const auto adv = static_cast<float>(Entry(ManType::Worker)->AdvanceSalary());
    // A worker hired for gold has a description of his own, with his own advance, so the gold case
    // can't be worked out from the RUB advance.
    const auto goldWorker = BuyAll4Order::GoldManDescription(ManType::Worker);
    ASSERT_NE(goldWorker, nullptr);
    const auto goldAdv = static_cast<float>(goldWorker->AdvanceSalary());
    const auto machineGold = static_cast<float>(model->PriceValue(Currency::Gold));
    ASSERT_GT(machineGold, 0.0f);
    // Two workers are needed, so with more than one candidate a case can fail only for money.
    ASSERT_GT(Pool(ManType::Worker), 1);
    struct Case {
        const char* name;
        double rubWallet;
        double goldWallet;
        bool priced;
        float rub;
        float gold;
    };
    // A machine costs 5000 RUB. With 10000 RUB the two advances come off first, so what is left
    // pays for one machine and the second moves to gold. With 6000 RUB and no gold, nothing pays
    // for the second machine and the whole plan has no price.
    const Case cases[] = {
        {"silver pays everything", 20000.0, 1000.0, true, 2 * adv + 10000.0f, 0.0f},
        {"silver short for the second machine: it is priced in gold", 10000.0, 1000.0, true, 2 * adv + 5000.0f,
         machineGold},
        {"no silver: workers and machines in gold", 0.0, 1000.0, true, 0.0f, 2 * goldAdv + 2 * machineGold},
        {"neither silver nor gold covers the second machine", 6000.0, 0.0, false, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wallet().SetMoneyRUB(c.rubWallet);
        wallet().SetMoneyGold(c.goldWallet);
        BuyAll4Order plan(product);
        EXPECT_EQ(plan.CalcPrice(true), c.priced);
        // A plan that could not be priced has no costs to compare.
        if (!c.priced) continue;
        EXPECT_FLOAT_EQ(plan.RubCost(), c.rub);
        EXPECT_FLOAT_EQ(plan.GoldCost(), c.gold);
    }
}

TEST_F(BuyAll4OrderTest, AProductNeedingNothingCostsOnlyTheFee) {
    Placed({4.0f, 4.0f}, true);
    Placed({8.0f, 4.0f}, true);
    // Both machines stand and have their workers, so the extra prices are 0 and the fee of 10 gold
    // is all that remains.
    const auto offer = BuyAllOffer();
    EXPECT_DOUBLE_EQ(offer->PriceValue(Currency::Gold), 10.0);
    EXPECT_EQ(offer->AdditionalPriceAg(), 0);
    EXPECT_EQ(offer->AdditionalPriceAu(), 0);
    ASSERT_TRUE(offer->IsServiceAvailable());
    const double gold = wallet().GetMoneyValue(Currency::Gold);

    offer->DoBuy(nullptr, Currency::Gold, nullptr);

    EXPECT_DOUBLE_EQ(wallet().GetMoneyValue(Currency::Gold), gold - 10.0);
    EXPECT_EQ(gameData->orderActiveList.size(), 1u);
}

TEST_F(BuyAll4OrderTest, TheOfferShowsThePlansExtraPricesAndIsUnavailableWithoutRoom) {
    const auto offer = BuyAllOffer();
    // Two machines at 5000 RUB and two advances, with fractions cut off by the cast.
    EXPECT_EQ(offer->AdditionalPriceAg(), static_cast<std::int32_t>(10000.0 + 2 * Entry(ManType::Worker)->AdvanceSalary()));
    ASSERT_NE(offer->buyAll4Order, nullptr);
    EXPECT_TRUE(offer->buyAll4Order->RecruitManList().empty()) << "the hire list is reset after pricing";

    // Two machines do not fit on 6 by 3 tiles. A new offer is made because the one above was made
    // for the large floor.
    Floor(6, 3);
    EXPECT_FALSE(BuyAllOffer()->IsServiceAvailable());
    EXPECT_FALSE(BuyAll4Order::ValidatePlace4MachinesByOrder(product));
    // No product means no machines to place, which counts as having room.
    EXPECT_TRUE(BuyAll4Order::ValidatePlace4MachinesByOrder(nullptr));
}

TEST_F(BuyAll4OrderTest, PlannedPlacesAreFreeAndDoNotOverlapOneAnother) {
    Placed({20.0f, 17.0f}, false);
    BuyAll4Order plan(product);
    ASSERT_TRUE(plan.ValidatePlace4Machines());
    // This is a reference into the plan, so the second validation below shows through it: first 2
    // - 1 = 1 place, then 4 - 1 = 3.
    const auto& planned = plan.PlannedPlaces();
    ASSERT_EQ(planned.size(), 1u) << "one machine of two is there already";

    product->machineList.Remove(model);
    product->machineList.Add(model, 4);
    ASSERT_TRUE(plan.ValidatePlace4Machines());
    ASSERT_EQ(planned.size(), 3u);
    MachinePlacement::TileList taken = Singleton::Instance().workshop->busyTilesList;
    for (const auto& [anchor, planModel] : planned) {
        ASSERT_EQ(planModel, model);
        // A machine's unwalkable tiles are checked against what is taken so far. Then all its busy
        // tiles are added, so a later machine may not stand on any of them either.
        const auto body = MachineState::UnwalkableTilesOf(anchor, *model);
        EXPECT_TRUE(MachinePlacement::IsFreePlace(body, 25, 20, taken, {}));
        for (const auto tile : MachineState::BusyTilesOf(anchor, *model))
            taken.push_back(WorkshopTileState::Construct(tile, "planned"));
    }
}

TEST_F(BuyAll4OrderTest, BuyingHiresPlacesChargesTheFeeAndStartsTheOrder) {
    const auto offer = BuyAllOffer();
    // A copy taken before the purchase, so the comparison does not depend on what buying does to
    // the plan.
    const auto planned = offer->buyAll4Order->PlannedPlaces();
    ASSERT_EQ(planned.size(), 2u);
    const double goldBefore = wallet().GetMoneyValue(Currency::Gold);
    const double rubBefore = wallet().GetMoneyValue(Currency::RUB);

    offer->DoBuy(nullptr, Currency::Gold, nullptr);

    ASSERT_EQ(workshop->machinesInsideList.size(), 2u);
    // The machines must also be placed in the plan's order, since both lists are compared by
    // index.
    for (std::size_t n = 0; n < planned.size(); ++n)
        EXPECT_EQ(workshop->machinesInsideList[n]->curIsoPos, planned[n].first) << "where the plan put it";
    EXPECT_DOUBLE_EQ(wallet().GetMoneyValue(Currency::Gold), goldBefore - 10.0);
    EXPECT_DOUBLE_EQ(wallet().GetMoneyValue(Currency::RUB),
                     rubBefore - 10000.0 - 2 * Entry(ManType::Worker)->AdvanceSalary());
    ASSERT_EQ(gameData->orderActiveList.size(), 1u);
    EXPECT_EQ(gameData->orderActiveList.front()->ItemId(), product->itemId);
    EXPECT_EQ(Message(), LangManager::Translate("LBLW0146"));
}

TEST_F(BuyAll4OrderTest, EveryStopLeavesWalletMachinesAndStaffAsTheyWere) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string message;
    };
    // The second case takes the whole pool away, leaving no candidates; the third leaves 5 gold
    // for a fee of 10.
    const Case cases[] = {
        {"no room on the floor", [this] { Floor(6, 3); }, LangManager::Translate("LBLY0456")},
        {"too few candidates in the pool",
         [this] { HRDataManager::Instance()->AddAvailableQty(*Entry(ManType::Worker), -Pool(ManType::Worker), false); },
         LangManager::Translate(ManDescription::NOT_ENOUGH_CANDIDATES_LABEL)},
        {"the fee not covered", [this] { wallet().SetMoneyGold(5.0); }, LangManager::Translate("LBLY0407")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wallet().SetMoneyRUB(20000.0);
        wallet().SetMoneyGold(100.0);
        const auto offer = BuyAllOffer();
        // The obstacle appears after the offer is made, so the purchase itself has to notice it
        // and not rely on what held when the offer was built.
        c.arrange();
        // The figures are taken after the arrangement, so its own changes to the wallet are not
        // mistaken for the purchase's.
        const auto staffBefore = gameData->workersOutsideList.size();
        const double rubBefore = wallet().GetMoneyValue(Currency::RUB);
        const double goldBefore = wallet().GetMoneyValue(Currency::Gold);

        offer->DoBuy(nullptr, Currency::Gold, nullptr);

        EXPECT_TRUE(workshop->machinesInsideList.empty());
        EXPECT_EQ(gameData->workersOutsideList.size(), staffBefore);
        EXPECT_DOUBLE_EQ(wallet().GetMoneyValue(Currency::RUB), rubBefore);
        EXPECT_DOUBLE_EQ(wallet().GetMoneyValue(Currency::Gold), goldBefore);
        EXPECT_TRUE(gameData->orderActiveList.empty());
        EXPECT_EQ(Message(), c.message);
        dialog->CloseWindow();
        // Floor and candidates are put back, or the next case would stop for this one's reason.
        // Five candidates are enough for the two workers, even after the case that empties the
        // pool.
        Floor(25, 20);
        HRDataManager::Instance()->AddAvailableQty(*Entry(ManType::Worker), 5, false);
    }
}

}  // namespace
}  // namespace economy::testing
