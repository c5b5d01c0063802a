// A machine's life time and wear, its breakdown plan, repairs and overhauls by repairers, its sale price and the
// collection of what it earned.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "core/lang/LangManager.h"
#include "core/utils/Random.h"
#include "factory/MachineImprovementDescription.h"
#include "factory/MachineItemRepository.h"
#include "personnel/ManDescription.h"
#include "tests/factory/MachineTest.h"
#include "ui/EntityInfoWindowController.h"

namespace factory::testing {
namespace {

using MachineWearTest = MachineTest;
using Type = MachineImprovementDescription::ImprovementType;

TEST_F(MachineWearTest, TheImprovementTableByLevel) {
    struct Case {
        Type type;
        std::int32_t lvl;
        float current;
        float total;
    };
    // The current value is in percent, the total is a fraction. For performance the current value
    // is the step of that level alone: level 3 adds 30, and the total of 0.52 also holds the 22 of
    // the levels below. For durability both are running sums, 52 and 0.52. At level 7 the step is
    // 0 while the total keeps its level 5 value.
    const Case cases[] = {
        {Type::Performance, 0, 0.0f, 0.0f},      {Type::Performance, 3, 30.0f, 0.52f},
        {Type::Performance, 5, 100.0f, 2.12f},   {Type::Performance, 7, 0.0f, 2.12f},
        {Type::Reliability, 3, 25.0f, 0.47f},    {Type::Reliability, 5, 50.0f, 1.32f},
        {Type::Durability, 1, 7.0f, 0.07f},      {Type::Durability, 3, 52.0f, 0.52f},
        {Type::Durability, 5, 202.0f, 2.02f},    {static_cast<Type>(7), 2, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << " level " << c.lvl);
        EXPECT_FLOAT_EQ(MachineImprovementDescription::CurrentPercentByLvl(c.type, c.lvl), c.current);
        EXPECT_FLOAT_EQ(MachineImprovementDescription::GetImprovmentPercentByLvl(c.type, c.lvl), c.total);
    }
}

TEST_F(MachineWearTest, TheLifeTimeStretchesWithDurabilityAndDropsTheFraction) {
    const auto machine = NewMachine();
    model->lifeTime = 500;
    EXPECT_EQ(machine->LifeTime(), 500);
    machine->AddDurabilityLvl();
    EXPECT_EQ(machine->LifeTime(), 535);
    // The machine reads the life from the shared model at the time of the call, so a change to the
    // model shows at once. 501 x 7 / 100 is 35.07, and the 0.07 is dropped.
    model->lifeTime = 501;
    EXPECT_EQ(machine->LifeTime(), 536);
    EXPECT_EQ(machine->ImprovementLvlAvg(), 0);
    machine->AddPerformanceLvl();
    machine->AddReliabilityLvl();
    EXPECT_EQ(machine->ImprovementLvlAvg(), 1);
    // The units differ: performance comes back as a fraction, the breakdown reduction in percent,
    // though both stand at 7 percent here.
    EXPECT_FLOAT_EQ(machine->Performance(), 0.07f);
    EXPECT_FLOAT_EQ(machine->BreakChanceLess(), 7.0f);
}

// Every model of the catalogue at every durability level: L plus the whole part of p x L / 100, to the second
// (a float fraction times L fell a second short at levels 2, 3 and 5).
TEST_F(MachineWearTest, TheLifeTimeOfEveryModelAndLevelIsExact) {
    const MachineItemRepository catalogue;
    constexpr std::array<std::int64_t, 6> percentByLvl{0, 7, 22, 52, 112, 202};
    ASSERT_EQ(catalogue.itemList.size(), MachineItemRepository::MODEL_COUNT);
    for (const auto& item : catalogue.itemList) {
        const auto machineModel = std::dynamic_pointer_cast<MachineDescription>(item);
        ASSERT_TRUE(machineModel);
        const auto machine = MachineState::ConstructFromMachineDescription(*machineModel, false);
        // Sixty-four bits keep the product exact: 202 times a life beyond about 10.6 million
        // seconds no longer fits in 32 bits.
        const std::int64_t life = machineModel->lifeTime;
        for (std::int32_t lvl = 0; lvl <= 5; ++lvl) {
            SCOPED_TRACE(::testing::Message() << machineModel->itemId << " level " << lvl);
            machine->durabilityLvl = lvl;
            const std::int64_t percent = percentByLvl[static_cast<std::size_t>(lvl)];
            EXPECT_EQ(machine->LifeTime(), life + percent * life / 100);
        }
    }
    // The case that was short: 216000 s at level 2 stretch by 47520 s, not 47519.
    model->lifeTime = 216000;
    const auto lp = NewMachine();
    lp->durabilityLvl = 2;
    EXPECT_EQ(lp->LifeTime(), 263520);
}

TEST_F(MachineWearTest, WearIsCappedAtTheLifeTimeAndAPremiumWorkshopHalvesWhatIsLeft) {
    const auto machine = NewMachine();
    machine->AddDegradationValue(216000.0f - 3600.0f);
    EXPECT_FLOAT_EQ(machine->LifeTimeLeft(false), 3600.0f);
    EXPECT_FLOAT_EQ(machine->LifeTimeLeft(true), 1800.0f);
    EXPECT_EQ(machine->LifeTimeLeftHours(false), 1);
    EXPECT_EQ(machine->LifeTimeLeftHours(true), 0);
    EXPECT_EQ(machine->LifeTimeHours(), 60);
    machine->SetProcessedTime(100.0);
    // The 100 s already processed are added to the 3600 s still left.
    EXPECT_DOUBLE_EQ(machine->FullDegradationInterval(false), 3700.0);
    machine->AddDegradationValue(1.0e6f);
    EXPECT_FLOAT_EQ(machine->degradation, 216000.0f);
    EXPECT_FLOAT_EQ(machine->DegradationPercent(), 100.0f);
    // Wear now equals the whole life, yet the interval is not zero: 108000 is half of the 216000 s
    // life, and the 100 s processed count twice under the premium.
    EXPECT_DOUBLE_EQ(machine->FullDegradationInterval(true), 108000.0 + 200.0);

    // Without a model there is no life and no wear to speak of.
    const auto none = MachineState::ConstructNone();
    EXPECT_EQ(none->LifeTime(), 0);
    // Dividing by a life of 0 would give no usable number, so the answer has to be a plain 0.
    EXPECT_FLOAT_EQ(none->DegradationPartOfOne(), 0.0f);
}

TEST_F(MachineWearTest, BreakdownsStillDueByWearAndCount) {
    const auto machine = NewMachine();
    EXPECT_EQ(machine->BrokenEventQty(), 4);
    // Two breakdowns counted and about 46 percent wear give 3, so the answer is not simply four
    // minus the counter. At a counter of 4 it drops to 0.
    machine->brokenEventCounter = 2;
    machine->degradation = 100000.0f;
    EXPECT_EQ(machine->BrokenEventQty(), 3);
    machine->brokenEventCounter = 4;
    EXPECT_EQ(machine->BrokenEventQty(), 0);
}

TEST_F(MachineWearTest, ABreakdownIsPlannedInsideItsWindowOrNotAtAll) {
    // A fixed seed makes the random draw repeatable. The checks still test bounds, so they do not
    // hang on one particular value of the sequence.
    Random::InitState(7);
    const auto machine = MachineInOrder();
    machine->CalcNextBrokenTime(216000.0);
    // The window opens at 30 percent of the model's life plus 1 s, here 64801, and closes 10 s
    // before the end of the interval passed in, here 215990.
    EXPECT_GE(machine->NextBrokenTime(), 0.3 * 216000.0 + 1.0);
    EXPECT_LE(machine->NextBrokenTime(), 216000.0 - 10.0);
    const engine::DateTime start(2024, 3, 1);
    EXPECT_EQ(machine->NextBrokenDateTime(start), start + engine::TimeSpan::FromSeconds(machine->NextBrokenTime()));

    // A window of a minute or less plans nothing.
    machine->CalcNextBrokenTime(0.3 * 216000.0 + 1.0 + 70.0);
    // The interval is 64871 s, so the window would run from 64801 to 64861, exactly 60 s, which is
    // still too short. The plan made by the first call is gone as well, not merely left unrenewed.
    EXPECT_FALSE(machine->HasBrokenTime());
    EXPECT_EQ(machine->NextBrokenDateTime(start), engine::DateTime::MaxValue());
}

TEST_F(MachineWearTest, ARepairTakesTheBestFreeRepairerAndEndsAtItsLimit) {
    const auto machine = NewMachine();
    Hire(ManType::Repairer, 0);
    const auto best = Hire(ManType::Repairer, 1);
    // Hired with 3 but owed salary, this repairer is passed over, which leaves the one hired with
    // 1 ahead of the one hired with 0.
    Hire(ManType::Repairer, 3)->salaryDebt = 10.0f;
    machine->SetBrokeValue(true);
    EXPECT_EQ(machine->BrokenEventCounter(), 1);

    ASSERT_TRUE(machine->RepairMachine(false, MachineState::NOT_ENOUGH_REPAIRER_MESSAGE, false, false, nullptr));
    EXPECT_EQ(machine->repairerId, best->sceneObjectId);
    EXPECT_EQ(machine->CurrentRepairer(), best);
    // The first step comes at once and adds one unit.
    EXPECT_FLOAT_EQ(machine->repairValue, 1.0f);
    // Work runs at three units a second, as the later step from 1 to 301 in 100 s shows. A repair
    // of 900 s is thus 2700 units, and (2700 - 1) / 3 = 899.67 reads as 899.
    EXPECT_EQ(machine->RepairCurrentTimeInt(), 899);
    // The forecast was made before that unit.
    EXPECT_EQ(machine->repairedDateTime, clock->Now() + engine::TimeSpan::FromSeconds(900));

    clock->AdvanceSeconds(100.0);
    // The length of a step comes from the clock, so time has to be advanced before the call.
    machine->IncRepairTime(true);
    EXPECT_FLOAT_EQ(machine->repairValue, 301.0f);
    EXPECT_GT(best->curExp, 0.0f);
    EXPECT_FALSE(machine->RepairMachine(false, MachineState::NOT_ENOUGH_REPAIRER_MESSAGE, false, false, nullptr));
    EXPECT_EQ(Message(), LangManager::Translate(MachineState::REPAIR_UNDER_WAY_LABEL));

    // A long absence is one capped step, and it completes the repair.
    clock->AdvanceSeconds(1.0e6);
    machine->IncRepairTime(true);
    EXPECT_FALSE(machine->IsBroken());
    EXPECT_EQ(machine->CurStatus(), MachineState::Status::Idle);
    // The end of a repair clears its progress, the repairer's id and the forecast, so the repairer
    // is no longer bound to this machine.
    EXPECT_FLOAT_EQ(machine->repairValue, 0.0f);
    EXPECT_EQ(machine->repairerId, "");
    EXPECT_FALSE(machine->IsRepaired());
    EXPECT_EQ(machine->CurrentRepairer(), nullptr);
    EXPECT_EQ(machine->repairedDateTime, engine::DateTime::MinValue());
}

TEST_F(MachineWearTest, ARepairOfAMachineThatIsNotBrokenIsRefused) {
    // No repairer is hired here, yet the message is about the machine not being broken: that
    // condition is tested before a repairer is looked for.
    EXPECT_FALSE(NewMachine()->RepairMachine(false, MachineState::NOT_ENOUGH_REPAIRER_MESSAGE, false, false, nullptr));
    EXPECT_EQ(Message(), LangManager::Translate(MachineState::REPAIR_NOT_BROKEN_LABEL));
}

TEST_F(MachineWearTest, WithoutAFreeRepairerWithoutDebtTheHireOfferIsShown) {
    const auto machine = NewMachine();
    machine->SetBrokeValue(true);
    Hire(ManType::Repairer, 2)->salaryDebt = 1.0f;
    EXPECT_FALSE(machine->RepairMachine(false, MachineState::NOT_ENOUGH_REPAIRER_MESSAGE, false, false, nullptr));
    EXPECT_EQ(Message(), LangManager::Translate(MachineState::NOT_ENOUGH_REPAIRER_MESSAGE));
    EXPECT_EQ(dialog->leftButtonTxt->GetText(), LangManager::Translate(MachineState::HIRE_REPAIRER_LABEL));
    EXPECT_FALSE(machine->IsRepaired());
    EXPECT_TRUE(machine->IsBroken());
}

TEST_F(MachineWearTest, OnlyTheOverhaulsHireOfferClosesTheEntityInfoWindowOnTheWayToHiring) {
    EntityInfoWindowController* info = EntityInfoWindowController::Build(theme, *dialog->GetGameObject().Parent());
    ASSERT_TRUE(info);
    for (const bool overhaul : {false, true}) {
        const auto machine = NewMachine();
        if (overhaul)
            machine->status = MachineState::Status::FullDegradation;
        else
            machine->SetBrokeValue(true);
        // The window is opened anew in each round, and the assertion after it makes sure that a
        // window found closed later was closed by the button.
        info->ShowMessage(ManDescription::Find(ManType::Worker, 0, true), false);
        ASSERT_TRUE(info->IsActive());
        constexpr auto message = MachineState::NOT_ENOUGH_REPAIRER_MESSAGE;
        EXPECT_FALSE(overhaul ? machine->RestoreMachine(false, message, false, nullptr)
                              : machine->RepairMachine(false, message, false, false, nullptr));
        dialog->leftButton->OnClick().Invoke();
        EXPECT_EQ(info->IsActive(), !overhaul) << (overhaul ? "overhaul" : "repair");
        info->CloseIfActive();
    }
}

TEST_F(MachineWearTest, AnOverhaulNeedsAFifthOfTheLifeAndLeavesTheRepairerAttached) {
    const auto machine = NewMachine();
    machine->degradation = 216000.0f;
    machine->brokenEventCounter = 3;
    machine->status = MachineState::Status::FullDegradation;
    EXPECT_FLOAT_EQ(machine->GetRestoreTime(), 43200.0f);
    const auto repairer = Hire(ManType::Repairer, 1);

    ASSERT_TRUE(machine->RestoreMachine(false, MachineState::NOT_ENOUGH_REPAIRER_MESSAGE, false, nullptr));
    EXPECT_FLOAT_EQ(machine->currentRestoreValue, 1.0f);
    EXPECT_FLOAT_EQ(machine->currentTimeForRestore, 43200.0f);
    // The pace is the same three units a second: (43200 - 1) / 3 = 14399.67, cut to whole seconds.
    EXPECT_EQ(machine->RestoreCurrentTimeInt(), 14399);

    // A clock set back still adds one unit.
    clock->SetDeviceTime(clock->UtcNow().AddSeconds(-50.0));
    // The time since the last step is negative here. It counts as one unit instead of taking
    // finished work away.
    machine->IncRestoreTime(true);
    EXPECT_FLOAT_EQ(machine->currentRestoreValue, 2.0f);

    clock->AdvanceSeconds(14400.0);
    machine->IncRestoreTime(true);
    EXPECT_FLOAT_EQ(machine->degradation, 0.0f);
    EXPECT_FLOAT_EQ(machine->currentRestoreValue, 0.0f);
    EXPECT_EQ(machine->BrokenEventCounter(), 0);
    EXPECT_EQ(machine->CurStatus(), MachineState::Status::Idle);
    // A finished repair clears this id, but a finished overhaul keeps it.
    EXPECT_EQ(machine->repairerId, repairer->sceneObjectId);
    EXPECT_EQ(machine->restoredDateTime, engine::DateTime::MinValue());

    // Wear is 0 and the status is Idle, yet the call is refused as under way, so those two alone
    // do not tell whether an overhaul can start.
    EXPECT_FALSE(machine->RestoreMachine(false, MachineState::NOT_ENOUGH_REPAIRER_MESSAGE, false, nullptr));
    EXPECT_EQ(Message(), LangManager::Translate(MachineState::RESTORE_UNDER_WAY_LABEL));
}

TEST_F(MachineWearTest, TheSalePriceFallsWithWear) {
    const auto machine = NewMachine();
    struct Case {
        float degradation;
        MachineState::Status status;
        float price;
    };
    // Wear takes off up to half of the 400 in proportion: at 108000 of 216000 s a quarter goes and
    // 300 is left. The last two rows have the same wear, so it is the FullDegradation status that
    // brings 200 down to 80.
    const Case cases[] = {
        {0.0f, MachineState::Status::Idle, 400.0f},
        {108000.0f, MachineState::Status::Idle, 300.0f},
        {216000.0f, MachineState::Status::Work, 200.0f},
        {216000.0f, MachineState::Status::FullDegradation, 80.0f},
    };
    for (const Case& c : cases) {
        machine->degradation = c.degradation;
        machine->status = c.status;
        EXPECT_FLOAT_EQ(machine->CalcSellPrice(), c.price) << c.degradation;
    }
    EXPECT_EQ(machine->GetSellCurrency(), Currency::RUB);
    EXPECT_TRUE(machine->CanBeSold());
    EXPECT_FALSE(MachineInOrder()->CanBeSold());

    // The loop leaves the last row's wear and status behind, which would lower the prices checked
    // below.
    machine->status = MachineState::Status::Idle;
    machine->degradation = 0.0f;
    model->SetPriceRUB(0.0f);
    model->SetPriceGoldOrig(0.5f);
    EXPECT_FLOAT_EQ(machine->CalcSellPrice(), 250.0f);
    EXPECT_EQ(machine->GetSellCurrency(), Currency::RUB);
    model->SetPriceRb(300.0f);
    // The Rb price goes before the gold price, which is still 0.5, and an unworn machine brings
    // half of it.
    EXPECT_FLOAT_EQ(machine->CalcSellPrice(), 150.0f);
    EXPECT_EQ(machine->GetSellCurrency(), Currency::Rb);
    model->SetPriceRb(0.0f);
    model->SetPriceGoldOrig(0.0f);
    EXPECT_FLOAT_EQ(machine->CalcSellPrice(), 1.0f);
}

TEST_F(MachineWearTest, CollectingHandsOverProfitAndWholeExperienceAndFreesTheStore) {
    const auto machine = NewMachine();
    int raised = 0;
    // The event belongs to the class, not to one machine, so the handler checks which machine sent
    // it.
    MachineState::OnCommitProfit.Subscribe([&](MachineState& sender, const EventArgsCommon&) {
        EXPECT_EQ(&sender, machine.get());
        ++raised;
    });
    EXPECT_EQ(machine->AddProfitMoney(100.0f, Currency::RUB), 100.0f);
    EXPECT_EQ(machine->AddProfitMoney(3.0f, Currency::Gold), 3.0f);
    // The return value is the amount taken, and Rb is not taken.
    EXPECT_EQ(machine->AddProfitMoney(5.0f, Currency::Rb), 0.0f);
    machine->AddProfitExp(10.9f);
    // The machine's share and the store are raised by the same 50, because collecting takes that
    // share out of the store. Goods booked in one place alone would keep the two from both ending
    // at zero.
    Store().AddProduct(machine->AddProductStoreValue(50.0f));
    EXPECT_TRUE(machine->HasProfit());
    const double rub = wallet.MoneyRUB();
    const double gold = wallet.MoneyGold();
    const std::int32_t exp = wallet.Experience();

    machine->CommitProfit(true);
    EXPECT_DOUBLE_EQ(wallet.MoneyRUB(), rub + 100.0);
    EXPECT_DOUBLE_EQ(wallet.MoneyGold(), gold + 3.0);
    // Of the 10.9 points the whole 10 are credited, and the remaining fraction does not count as
    // profit still to collect.
    EXPECT_EQ(wallet.Experience(), exp + 10);
    EXPECT_FALSE(machine->HasProfit());
    EXPECT_EQ(machine->ProductStoreValue(), 0.0f);
    EXPECT_EQ(Store().ProductQty(), 0.0f);
    EXPECT_EQ(raised, 1);

    // Nothing pending still raises the event, and a failing handler does not stop the collection.
    MachineState::OnCommitProfit.Subscribe([](MachineState&, const EventArgsCommon&) {
        throw std::runtime_error("handler");
    });
    machine->AddProfitMoney(7.0f, Currency::RUB);
    machine->CommitProfit(false);
    EXPECT_EQ(raised, 2);
    EXPECT_DOUBLE_EQ(wallet.MoneyRUB(), rub + 107.0);
    EXPECT_TRUE(log.Contains("MachineState.OnCommitProfit | handler"));
}

}  // namespace
}  // namespace factory::testing
