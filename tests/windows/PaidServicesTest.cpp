// The paid services: the offers' prices, experience and cost lines as the factory stands, the switch between the
// repairers' and the instant variant with the saved choice, the payday guard's amounts, and the purchases bought
// from the entity info window's paid-service panel, a stale or refused one charging nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "economy/PayableServiceItemDescription.h"
#include "engine/form/Form.h"
#include "engine/widgets/Toggle.h"
#include "factory/WorkshopState.h"
#include "personnel/HRManager.h"
#include "personnel/HeadEmplDataManager.h"
#include "personnel/HeadEmplState.h"
#include "personnel/ManDescription.h"
#include "tests/windows/machine/MachineWindowTest.h"
#include "ui/EntityInfoWindowController.h"
#include "windows/MEMessagePayableServiceController.h"
#include "windows/hud/BotButtonsController.h"

namespace windows::testing {
namespace {

using Offer = PayableServiceItemDescription;
using Type = PayableServiceItemDescription::ServiceType;
using Panel = MEMessagePayableServiceController;

// Offers are bought in two ways here: by tapping the panel in the info window, as a player does,
// or by calling DoBuy directly when the test needs a purchase that the panel might no longer
// allow. The wallet starts with round sums, so a charge can be read off as a difference.
class PaidServicesTest : public MachineWindowTest {
protected:
    PaidServicesTest() {
        // The info window gets the same parent as the dialog, since some purchases open the dialog
        // while the panel is still up.
        info = EntityInfoWindowController::Build(gameTheme, *dialog->GetGameObject().Parent());
        // With this model, the tests below expect 10 gold for the instant repair of one machine
        // and 20 gold for its overhaul.
        model->SetPriceGoldOrig(5.0f);
        model->SetExpUp(1);
        wallet.SetMoneyRUB(100000.0);
        wallet.SetMoneyGold(1000.0);
        wallet.SetMoneyRb(1000.0);
    }
    // Callers give each new machine its own x, so that the machines stand apart in the workshop.
    std::shared_ptr<MachineState> Another(float x) { return Placed({x, 10.0f}).MachineState(); }
    // Degradation and status are set together, so the machine counts as fully worn at once,
    // without its lifetime having to pass.
    static void WearOut(MachineState& worn) {
        worn.degradation = static_cast<float>(worn.LifeTime());
        worn.status = MachineState::Status::FullDegradation;
    }
    engine::GameObject& InfoPart(std::string_view id) { return info->GetComponent<engine::form::Form>()->GetObject(id); }
    bool InfoShown(std::string_view id) { return InfoPart(id).ActiveInHierarchy(); }
    std::string InfoText(std::string_view id) {
        return InfoPart(id).GetComponentInChildren<engine::Text>(true)->GetText();
    }
    // The frames run even when the tap did not land, so the result has to be asserted by the
    // caller. They give the panel time to react before anything is checked.
    bool TapInfo(std::string_view id) {
        const bool tapped = probe.Tap(InfoPart(id));
        for (int frame = 0; frame < 8; ++frame) Frame();
        return tapped;
    }
    // Shows the offer in the info window and lets it settle for as many frames as TapInfo does, so
    // that a tap can follow directly.
    void Show(const std::shared_ptr<Offer>& offer) {
        Offer::ShowMessage(offer);
        for (int frame = 0; frame < 8; ++frame) Frame();
    }
    Panel& ServicePanel() { return *InfoPart("servicePanel").GetComponent<Panel>(); }
    std::string Translated(std::string_view label) const { return LangManager::Translate(label); }

    EntityInfoWindowController* info = nullptr;
};

TEST_F(PaidServicesTest, OffersArePricedFromTheFactoryAsItStands) {
    // The offer is built by a function because its price depends on the factory, which each case
    // must first bring into the right state.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Offer>()> build;
        double gold;
        double rb;
        std::int32_t exp;
    };
    // The count includes the fixture's own machine, so the loop starts at 1: broken(3) adds two
    // machines, at x 3 and 6.
    const auto broken = [this](int count) {
        machine->SetBrokeValue(true);
        for (int i = 1; i < count; ++i) Another(3.0f * static_cast<float>(i))->SetBrokeValue(true);
    };
    // The repairers' fee comes in units of 10 gold and falls with the factor f. Three machines at
    // f = 10 are 0.3 of a unit and pay the minimum of one, 10 gold; fifteen are 1.5 and pay two,
    // 20 gold. Experience does not follow the price: the fifteen overhauls give 15.
    const Case cases[] = {
        {"three broken machines, at once", [&] { broken(3); return Offer::RepairAllMachinesGold(); }, 30.0, 0.0, 3},
        {"three broken machines, by repairers at f = 10: the minimum fee",
         [&] { broken(3); return Offer::RepairAllMachinesRUB(); }, 10.0, 0.0, 1},
        {"fifteen worn machines at f = 10: a fee of 2",
         [&] {
             WearOut(*machine);
             for (int i = 1; i < 15; ++i) WearOut(*Another(1.5f * static_cast<float>(i)));
             return Offer::OverhaulAllMachinesRUB();
         },
         20.0, 0.0, 15},
        {"a factor of 0 gives the minimum fee",
         [&] {
             // Zero is the edge case of a factor that the count is measured against. The expected
             // result is the same 10 gold as for the minimum fee.
             config.SetRepairAllMachinesRubPriceFactor(0);
             broken(3);
             return Offer::RepairAllMachinesRUB();
         },
         10.0, 0.0, 1},
        {"two debtors at 5 a fee: 1 held",
         [&] {
             // The repairer hired last owes nothing and must not be counted: only the two debtors
             // make up the fee.
             Hire(ManType::Worker, 0)->salaryDebt = 50.0f;
             Hire(ManType::Engineer, 0)->salaryDebt = 70.0f;
             Hire(ManType::Repairer, 0);
             return Offer::PayAllSalaryService();
         },
         10.0, 0.0, 1},
        {"a 301-Rb premium model: its overhaul for 150 Rb",
         [&] {
             // The overhaul of a premium model is paid in Rb at half its price. Half of 301 is
             // 150.5, and the half Rb is dropped.
             model->isSpecOffer = true;
             model->SetPriceRb(301.0f);
             WearOut(*machine);
             return Offer::OverhaulMachine(machine);
         },
         0.0, 150.0, 1},
        {"an employee at level 1 rises for level + 1", [&] { return Offer::EmplLevelUp(Hire(ManType::Worker, 1)); },
         20.0, 0.0, 1},
        {"collect all: 2 a workshop holding profit",
         [&] {
             // One workshop holds profit here, which makes 20 gold and 2 experience.
             machine->profitRub = 100.0f;
             return Offer::GetAllProfit();
         },
         20.0, 0.0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The build runs inside the trace, so a failure in it is reported under the case's name.
        const auto offer = c.build();
        // Both currencies are checked in each case, so an amount charged in the wrong one is
        // noticed too.
        EXPECT_DOUBLE_EQ(offer->PriceValue(Currency::Gold), c.gold);
        EXPECT_DOUBLE_EQ(offer->PriceValue(Currency::Rb), c.rb);
        EXPECT_EQ(offer->expUp(), c.exp);
        // Back to one working machine for the next case.
        shown->machinesInsideList.resize(1);
        // The cases share one machine, model and configuration, so whatever any case touches is
        // put back by hand. A new case that changes something else must add its reset here, or the
        // cases after it will be priced wrongly.
        machine->SetBrokeValue(false);
        machine->status = MachineState::Status::Idle;
        machine->degradation = 0.0f;
        model->isSpecOffer = false;
        model->SetPriceRb(0.0f);
        machine->profitRub = 0.0f;
        gameData->workersOutsideList.clear();
        // 10 is the factor that the case names call f.
        config.SetRepairAllMachinesRubPriceFactor(10);
    }
}

TEST_F(PaidServicesTest, TheCostLineTellsTheExtraPricesBesideTheServicesOwn) {
    const auto worn = Another(3.0f);
    WearOut(*machine);
    WearOut(*worn);
    // Writes an amount the way the cost line does: a whole number, a space, and the currency's
    // name.
    const auto amount = [](int value, Currency currency) {
        return Singleton::Float2StrInt(static_cast<float>(value), true) + " " + DurationExtensions::ToDescription(currency);
    };
    // The repairers' overhaul of two RUB machines: its fee beside the machines' own overhauls.
    EXPECT_EQ(Panel::CostText(*Offer::OverhaulAllMachinesRUB()),
              amount(10, Currency::Gold) + " + " + amount(1280, Currency::RUB));
    // One machine by a repairer: silver or gold.
    EXPECT_EQ(Panel::CostText(*Offer::OverhaulMachineRUB(machine)),
              amount(640, Currency::RUB) + " / " + amount(20, Currency::Gold));
    // A premium model among them: its Rb, then the others' gold.
    const auto premium = ItemDescription::Create<MachineDescription>(MachineDescription::KindOfMachine::BandSawmill,
                                                                     MachineDescription::TypeOfMachine::KO2);
    // Both the flag and the Rb price are set, as in the premium case of the price table. At 300 Rb
    // its overhaul costs 150.
    premium->isSpecOffer = true;
    premium->SetPriceRb(300.0f);
    // The lifetime is set before the machine is made from the model, as WearOut copies the
    // machine's lifetime into its degradation.
    premium->lifeTime = 216000;
    const auto special = MachineState::ConstructFromMachineDescription(*premium, false);
    WearOut(*special);
    // The machine goes straight into the workshop's list without being placed in the scene, which
    // is enough for counting and pricing.
    shown->machinesInsideList.push_back(special);
    // The repairers leave the premium model out, counted and priced; the instant overhaul takes it.
    EXPECT_EQ(BotButtonsController::CountFullDegradationMachinesNotRepaired(true), 2);
    // The argument tells whether premium models are left out: two worn RUB machines with true, all
    // three with false.
    EXPECT_EQ(BotButtonsController::CountFullDegradationMachinesNotRepaired(false), 3);
    // The line is the same as before the premium machine came: 2 × 640 RUB for the other two,
    // beside the minimum fee of 10 gold.
    EXPECT_EQ(Panel::CostText(*Offer::OverhaulAllMachinesRUB()),
              amount(10, Currency::Gold) + " + " + amount(1280, Currency::RUB));
    // The instant variant adds up each kind in its own currency: 300 / 2 = 150 Rb for the premium
    // machine and 2 × 20 = 40 gold for the others.
    EXPECT_EQ(Panel::CostText(*Offer::OverhaulAllMachinesGold()),
              amount(150, Currency::Rb) + " + " + amount(40, Currency::Gold));
    EXPECT_EQ(Panel::CostText(*Offer::FastRepairMachine(machine)), amount(10, Currency::Gold));
    // An offer without a price to tell gives an empty line, not a zero.
    EXPECT_EQ(Panel::CostText(*Offer::GetAllOrders()), "");
}

TEST_F(PaidServicesTest, TheSwitchOffersTheOtherVariantOnlyWhenItCanServeAndTheChoiceIsKept) {
    machine->SetBrokeValue(true);
    // No repairer: the instant repair stays, with the hiring dialog.
    Show(Offer::RepairAllMachinesGold());
    ASSERT_TRUE(info->IsActive());
    ASSERT_TRUE(InfoShown("servicePremium"));
    EXPECT_TRUE(InfoPart("servicePremium").GetComponent<engine::Toggle>()->IsOn());
    // The tap itself lands, but the switch is refused: the panel keeps its offer, the toggle
    // returns to on, and the dialog explains why.
    ASSERT_TRUE(TapInfo("servicePremium"));
    EXPECT_EQ(ServicePanel().serviceDescription->Type(), Type::RepairAllMachinesGold);
    EXPECT_TRUE(InfoPart("servicePremium").GetComponent<engine::Toggle>()->IsOn()) << "put back";
    EXPECT_EQ(Message(), Translated("LBLY0301"));
    // The dialog is closed before the next tap is aimed at the panel beneath it.
    dialog->InstantCloseWindow();

    // With a free repairer the switch goes to the repairers, and the choice is saved.
    Hire(ManType::Repairer, 0);
    // The same tap as before now succeeds; the hired repairer is the only thing that changed.
    ASSERT_TRUE(TapInfo("servicePremium"));
    EXPECT_EQ(ServicePanel().serviceDescription->Type(), Type::RepairAllMachinesRUB);
    EXPECT_FALSE(gameData->isPremiumRepairServiceActive);
    // This builds the offer from the saved flag, not from the panel, so it shows that the choice
    // outlasts the panel.
    EXPECT_EQ(Offer::GetActiveRepairAllMachinesService()->Type(), Type::RepairAllMachinesRUB);
    // Switching back proves that the choice is saved in both directions.
    ASSERT_TRUE(TapInfo("servicePremium"));
    EXPECT_EQ(ServicePanel().serviceDescription->Type(), Type::RepairAllMachinesGold);
    EXPECT_TRUE(gameData->isPremiumRepairServiceActive);
    EXPECT_EQ(Offer::GetActiveRepairAllMachinesService()->Type(), Type::RepairAllMachinesGold);

    // The overhaul's switch: the repairers' variant follows only while a worn RUB machine waits.
    machine->SetBrokeValue(false);
    // The flag is set by hand because the overhaul keeps its own choice, apart from the one for
    // repairs.
    gameData->isPremiumRestoreServiceActive = true;
    EXPECT_EQ(Offer::GetActiveRestoreAllMachinesService()->Type(), Type::OverhaulAllMachinesGold);
    // With no worn machine the offer comes back as the instant one, and a message tells the
    // player.
    EXPECT_EQ(Offer::SwitchToPremiumDescription(Offer::OverhaulAllMachinesGold())->Type(),
              Type::OverhaulAllMachinesGold);
    EXPECT_EQ(Message(), Translated("LBLW0170"));
    WearOut(*machine);
    EXPECT_EQ(Offer::SwitchToPremiumDescription(Offer::OverhaulAllMachinesGold())->Type(), Type::OverhaulAllMachinesRUB);
    // No panel takes part here, so the choice is recorded by a direct call. In the repair half of
    // the test, tapping the switch was enough to save it.
    Offer::RecordPremiumChoice(Type::OverhaulAllMachinesRUB);
    EXPECT_FALSE(gameData->isPremiumRestoreServiceActive);
    EXPECT_EQ(Offer::GetActiveRestoreAllMachinesService()->Type(), Type::OverhaulAllMachinesRUB);
}

TEST_F(PaidServicesTest, ThePaydayGuardGetsEachButtonsAmountsAndPayAllAndPremiumSkipIt) {
    WearOut(*machine);
    const auto byRepairer = Offer::OverhaulMachineRUB(machine);
    // The guard amounts are RUB first, then gold. A repairer's overhaul costs either 640 RUB or 20
    // gold, so only the pressed button's currency is filled in.
    EXPECT_EQ(byRepairer->GuardAmountsFor(Currency::RUB), (Offer::GuardAmounts{640.0, 0.0}));
    EXPECT_EQ(byRepairer->GuardAmountsFor(Currency::Gold), (Offer::GuardAmounts{0.0, 20.0}));
    const auto all = Offer::OverhaulAllMachinesRUB();
    // The machines' RUB overhauls ride along whichever button is pressed.
    EXPECT_EQ(all->GuardAmountsFor(Currency::Gold), (Offer::GuardAmounts{640.0, 10.0}));
    EXPECT_FALSE(byRepairer->SkipCommitTransValidation());
    // Paying all salaries settles the very debts that a payday is about, and it skips the guard,
    // as a head employee's premium does.
    EXPECT_TRUE(Offer::PayAllSalaryService()->SkipCommitTransValidation());
    EXPECT_TRUE(Offer::HeadEmplPremium(HeadEmplDescription::HeadEmplType::CFO)->SkipCommitTransValidation());
}

TEST_F(PaidServicesTest, AFastRepairShortOfGoldChangesNothingAndOtherwiseEndsTheBreakdownAtOnce) {
    const auto repairer = Hire(ManType::Repairer, 0);
    machine->SetBrokeValue(true);
    // The repairer is sent to the machine before the window opens, so the fast repair has to end
    // work that is already under way.
    ASSERT_TRUE(machine->RepairMachine(false, MachineState::NOT_ENOUGH_REPAIRER_MESSAGE, false, false, nullptr));
    // One gold short of the 10 that the fast repair costs.
    wallet.SetMoneyGold(9.0);
    Open();
    ASSERT_TRUE(Shown("repairFast"));
    ASSERT_TRUE(Takes("repairFast"));
    EXPECT_FALSE(Takes("repair")) << "a repairer is at work";
    ASSERT_TRUE(Tap("repairFast"));
    for (int frame = 0; frame < 8; ++frame) Frame();
    ASSERT_TRUE(info->IsActive());
    EXPECT_EQ(InfoText("serviceType"), Translated("LBLY0219"));
    ASSERT_TRUE(InfoShown("serviceBuyGoldBig"));
    EXPECT_EQ(InfoText("serviceBuyGoldBig"), "10");
    EXPECT_FALSE(InfoShown("servicePremium"));

    // The purchase is refused with a message: the machine stays broken and the 9 gold stay in the
    // wallet. The panel remains open, so the same button can be tried again below.
    ASSERT_TRUE(TapInfo("serviceBuyGoldBig"));
    EXPECT_EQ(Message(), Translated("LBLY0422"));
    EXPECT_TRUE(machine->IsBroken());
    EXPECT_DOUBLE_EQ(wallet.MoneyGold(), 9.0);
    dialog->InstantCloseWindow();

    wallet.SetMoneyGold(100.0);
    ASSERT_TRUE(TapInfo("serviceBuyGoldBig"));
    EXPECT_FALSE(machine->IsBroken());
    // 100 - 10 = 90: the refused attempt before this one left no charge behind.
    EXPECT_DOUBLE_EQ(wallet.MoneyGold(), 90.0);
    EXPECT_EQ(machine->repairerId, "") << "the repairer at work is released";
    // A completed purchase closes both the panel and the machine's window beneath it.
    EXPECT_FALSE(info->IsActive());
    EXPECT_FALSE(window->IsActive());
    (void)repairer;
}

TEST_F(PaidServicesTest, AServiceConfirmedAfterItsWorkWentAwayChargesNothing) {
    // Each case builds an offer while there is work for it, then takes that work away before the
    // purchase is made. Where meanwhile is empty, there was nothing to serve from the start.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Offer>()> offer;
        std::function<void()> meanwhile;
        Currency currency;
    };
    const Case cases[] = {
        {"a fast repair of a machine repaired meanwhile",
         [&] {
             machine->SetBrokeValue(true);
             return Offer::FastRepairMachine(machine);
         },
         [&] { machine->SetBrokeValue(false); }, Currency::Gold},
        {"an instant overhaul of a machine no longer worn",
         [&] {
             WearOut(*machine);
             return Offer::OverhaulMachine(machine);
         },
         [&] { machine->Overhaul(); }, Currency::Gold},
        {"a repair of all with nothing left broken",
         [&] {
             machine->SetBrokeValue(true);
             return Offer::RepairAllMachinesGold();
         },
         [&] { machine->SetBrokeValue(false); }, Currency::Gold},
        {"a level-up the employee cannot take",
         [&] { return Offer::EmplLevelUp(Hire(ManType::Worker, 0)); }, [] {}, Currency::Gold},
        {"clearing boxes that never fill", [] { return Offer::ClearAllBoxes(); }, [] {}, Currency::Gold},
        {"collecting profit already collected",
         [&] {
             // The profit is what gives this offer a price. Without it, the check for a price
             // above zero would stop the test.
             machine->profitRub = 100.0f;
             return Offer::GetAllProfit();
         },
         [&] { machine->profitRub = 0.0f; }, Currency::Gold},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto offer = c.offer();
        // A price above zero is needed for the test to mean anything: with a free offer the wallet
        // would stay the same even if the purchase went through.
        ASSERT_GT(offer->PriceValue(c.currency), 0.0);
        Show(offer);
        c.meanwhile();
        // DoBuy is called directly because a button may stop taking taps once its work is gone.
        // This reaches the purchase's own check, made at the moment of paying.
        offer->DoBuy(nullptr, c.currency, info);
        // The wallet is not refilled between the cases, so a charge in any of them would also show
        // in the ones after it.
        EXPECT_DOUBLE_EQ(wallet.MoneyGold(), 1000.0);
        EXPECT_FALSE(info->IsActive());
        dialog->InstantCloseWindow();
    }
}

TEST_F(PaidServicesTest, TheRepairersBulkServicesChargeForTheMachinesSentAndStopAtTheFirstUnserved) {
    // Two repairers for three broken machines, so the third machine has nobody to serve it.
    Hire(ManType::Repairer, 0);
    Hire(ManType::Repairer, 0);
    machine->SetBrokeValue(true);
    const auto second = Another(3.0f);
    const auto third = Another(6.0f);
    second->SetBrokeValue(true);
    third->SetBrokeValue(true);
    // At a factor of 1 each machine counts for a full unit of the fee: 3 × 10 = 30 gold as shown.
    config.SetRepairAllMachinesRubPriceFactor(1);
    const auto offer = Offer::RepairAllMachinesRUB();
    EXPECT_DOUBLE_EQ(offer->PriceValue(Currency::Gold), 30.0);
    Show(offer);
    ASSERT_TRUE(TapInfo("serviceBuyGoldBig"));
    // The machines are served in the order they stand in the workshop's list, which is why the
    // third is the one left broken.
    EXPECT_TRUE(machine->IsRepaired());
    EXPECT_TRUE(second->IsRepaired());
    EXPECT_FALSE(third->IsRepaired());
    // Two of three sent: 2 × 10 gold, not the 30 shown.
    EXPECT_DOUBLE_EQ(wallet.MoneyGold(), 980.0);
    // Serving only some of the machines still completes the purchase, so the panel closes.
    EXPECT_FALSE(info->IsActive());
}

TEST_F(PaidServicesTest, PayAllPaysEveryDebtAndItsFeeOrRefusesWhenNobodyOwes) {
    // Nobody is hired yet, so there is no debt to pay and only a message appears.
    HRManager::PaySalaryAll();
    EXPECT_EQ(Message(), Translated("LBLY0474"));
    dialog->InstantCloseWindow();

    const auto worker = Hire(ManType::Worker, 0);
    const auto engineer = Hire(ManType::Engineer, 0);
    worker->salaryDebt = 50.0f;
    engineer->salaryDebt = 70.0f;
    EXPECT_EQ(HRManager::CountAllEmplsSalaryDebt(), 2);
    Show(Offer::PayAllSalaryService());
    ASSERT_TRUE(InfoShown("serviceBuyGoldBig"));
    EXPECT_TRUE(engine::UiProbe::IsInteractable(InfoPart("serviceBuyGoldBig")));
    // The RUB are read just before the purchase, so the difference is the two debts alone: 50 + 70
    // = 120. The fee is separate, 10 gold out of 1000.
    const double rub = wallet.MoneyRUB();
    ASSERT_TRUE(TapInfo("serviceBuyGoldBig"));
    EXPECT_FALSE(worker->HasSalaryDebt());
    EXPECT_FALSE(engineer->HasSalaryDebt());
    EXPECT_DOUBLE_EQ(wallet.MoneyRUB(), rub - 120.0);
    EXPECT_DOUBLE_EQ(wallet.MoneyGold(), 990.0);
    EXPECT_TRUE(gameData->paySalaryAllIsDone);
    EXPECT_FALSE(info->IsActive());

    // Shown while someone owes, its buttons stop taking taps once nobody does.
    worker->salaryDebt = 50.0f;
    Show(Offer::PayAllSalaryService());
    ASSERT_TRUE(info->IsActive());
    // The button is seen taking taps first, so that the last check proves a change.
    EXPECT_TRUE(engine::UiProbe::IsInteractable(InfoPart("serviceBuyGoldBig")));
    // The salary is paid past the panel, which is not told of it. It has to notice within the two
    // frames that nobody owes any more.
    ASSERT_TRUE(worker->PaySalary(false));
    for (int frame = 0; frame < 2; ++frame) Frame();
    EXPECT_FALSE(engine::UiProbe::IsInteractable(InfoPart("serviceBuyGoldBig")));
}

TEST_F(PaidServicesTest, APremiumIsConfirmedFirstAndChargedOnlyWhileItIsNotActive) {
    // The head employees' data is created only when the fixture has none, so that existing data is
    // not replaced.
    if (!gameData->headEmplDataManager) gameData->headEmplDataManager = HeadEmplDataManager::Create();
    HeadEmplDescription* cfo = HeadEmplDescription::GetInstance(HeadEmplDescription::HeadEmplType::CFO);
    ASSERT_NE(cfo, nullptr);
    HeadEmplState* state = cfo->State();
    ASSERT_NE(state, nullptr);
    // The head employee is made active before a premium is offered for him.
    state->isActive = true;
    // The price is not fixed in this test, so the wallet is filled well beyond the usual 1000 to
    // keep a shortage of gold from being the reason for a refusal.
    wallet.SetMoneyGold(100000.0);
    const auto offer = Offer::HeadEmplPremium(HeadEmplDescription::HeadEmplType::CFO);
    const double price = offer->PriceValue(Currency::Gold);
    ASSERT_GT(price, 0.0);
    Show(offer);
    ASSERT_TRUE(TapInfo("serviceBuyGoldBig"));
    ASSERT_TRUE(dialog->IsActive()) << "asked first";
    // Unlike the other purchases, the panel's button only opens a question here. The premium
    // starts and the gold goes once the left button confirms it.
    ASSERT_TRUE(probe.Tap(dialog->leftButton->GetGameObject()));
    for (int frame = 0; frame < 8; ++frame) Frame();
    EXPECT_TRUE(state->IsPremiumActive());
    EXPECT_DOUBLE_EQ(wallet.MoneyGold(), 100000.0 - price);

    // Bought again while it runs: nothing charged.
    offer->DoBuy(nullptr, Currency::Gold, info);
    for (int frame = 0; frame < 8; ++frame) Frame();
    // The second purchase may or may not ask first. If it does, the question is confirmed, so the
    // check below also covers a repeat that the player agreed to.
    if (dialog->IsActive()) ASSERT_TRUE(probe.Tap(dialog->leftButton->GetGameObject()));
    EXPECT_DOUBLE_EQ(wallet.MoneyGold(), 100000.0 - price);
}

TEST_F(PaidServicesTest, AWorkshopIsFinishedForPayOnceAndABuiltOneIsNotCharged) {
    // The workshop is constructed the usual way and then marked as unfinished, and it joins the
    // save's list before the offer is built and priced.
    const auto building = WorkshopState::Construct(2, WorkshopDescription::Type::DefaultWorkshop);
    building->isConstructed = false;
    gameData->workshopList.push_back(building);
    const auto offer = Offer::AccelerateConstructingWorkshopService();
    const double price = offer->PriceValue(Currency::Gold);
    ASSERT_GT(price, 0.0);
    // The offer itself names no workshop. The one to finish is passed beside it, here to the panel
    // and further down to DoBuy.
    Offer::ShowMessage(offer, building);
    for (int frame = 0; frame < 8; ++frame) Frame();
    ASSERT_TRUE(TapInfo("serviceBuyGoldBig"));
    EXPECT_TRUE(building->IsConstructed());
    EXPECT_DOUBLE_EQ(wallet.MoneyGold(), 1000.0 - price);
    EXPECT_FALSE(info->IsActive());

    // The same offer and workshop once more, but the workshop is finished now: a message appears
    // and the price has been paid only once.
    offer->DoBuy(building, Currency::Gold, info);
    EXPECT_EQ(Message(), Translated("LBLY0423"));
    EXPECT_DOUBLE_EQ(wallet.MoneyGold(), 1000.0 - price);
}

}  // namespace
}  // namespace windows::testing
