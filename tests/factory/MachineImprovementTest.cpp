// The improvement offered for a machine: the price of each level from the model's price, its effect and its
// purchase, which raises the level only once the payment went through.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/PlayerState.h"
#include "factory/AllItemsRepository.h"
#include "factory/MachineImprovementDescription.h"
#include "factory/MachineItemRepository.h"
#include "factory/MachineState.h"
#include "tests/factory/FactoryTest.h"

namespace factory::testing {
namespace {

using Type = MachineImprovementDescription::ImprovementType;
using Model = MachineDescription::TypeOfMachine;

// Each test builds a machine with MachineOf, constructs an entry for one kind and reads or buys
// it. An entry takes its prices from the model and the machine's level, and buying writes back to
// both the machine and the wallet.
class MachineImprovementTest : public FactoryTest {
protected:
    MachineImprovementTest() {
        // Needed before MachineOf, whose static look-up searches the Singleton's catalogue.
        Singleton::Instance().machineItemRepository = std::make_shared<MachineItemRepository>();
        // Large enough for the purchases below, so a refusal comes from the cause under test
        // unless the test lowers the balance itself.
        wallet.SetMoneyRUB(1.0e6);
        wallet.SetMoneyGold(1.0e4);
        wallet.SetMoneyRb(1.0e4);
    }
    // Builds a machine of the catalogue model and raises one kind to the given level; the other
    // two stay at the start.
    static std::shared_ptr<MachineState> MachineOf(Model type, std::int32_t level, Type kind) {
        const auto model = MachineItemRepository::FindMachine(type);
        // ASSERT cannot be used here, since it returns without a value and this function has a
        // result.
        EXPECT_TRUE(model);
        auto machine = MachineState::ConstructFromMachineDescription(*model, false);
        for (std::int32_t i = 0; i < level; ++i) switch (kind) {
                case Type::Performance: machine->AddPerformanceLvl(); break;
                case Type::Reliability: machine->AddReliabilityLvl(); break;
                case Type::Durability: machine->AddDurabilityLvl(); break;
            }
        return machine;
    }
};

TEST_F(MachineImprovementTest, EachLevelsPriceFollowsTheModelsPrice) {
    const struct {
        Model model;
        Type kind;
        // Level 0 therefore prices the first level and 4 the fifth, while 5 leaves nothing to
        // offer.
        std::int32_t level;  // the machine's, the entry offering the next one
        // The share of the model's price grows with the level. On LP1, level 1 gives 0.15 x 5000 =
        // 750, down to 700, and 0.15 x 5 = 0.75, up to 0.8 or 8 gold; level 2 gives 0.3 x 5000 =
        // 1500. The fifth level costs 50 gold, as much as the model itself. For RP6 it is 0.05 x
        // 300 = 15 Rb. The percent is the effect of the level on offer.
        float rub, gold, rb, percent;
        std::int32_t exp;
    } cases[] = {
        // 0.05 x 5000 = 250, down to a multiple of 100; gold base 0.25 to 0.2 (the even digit).
        {Model::LP1, Type::Performance, 0, 200.0f, 2.0f, 0.0f, 7.0f, 1},
        {Model::LP1, Type::Reliability, 1, 700.0f, 8.0f, 0.0f, 15.0f, 1},
        {Model::LP1, Type::Durability, 2, 1500.0f, 15.0f, 0.0f, 52.0f, 1},
        // The fifth level is sold for gold alone.
        {Model::LP1, Type::Performance, 4, 0.0f, 50.0f, 0.0f, 100.0f, 1},
        {Model::LP1, Type::Durability, 4, 0.0f, 50.0f, 0.0f, 202.0f, 1},
        {Model::FR4, Type::Performance, 2, 9000.0f, 90.0f, 0.0f, 30.0f, 1},
        // A premium model: Rb only.
        {Model::RP6, Type::Reliability, 0, 0.0f, 0.0f, 15.0f, 7.0f, 1},
        // No level left: no price at all, no effect, no experience.
        {Model::LP1, Type::Reliability, 5, 0.0f, 0.0f, 0.0f, 0.0f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.model)) + " kind " + std::to_string(static_cast<int>(c.kind)) +
                     " level " + std::to_string(c.level));
        // The last argument, false, asks for the next level; true would describe the level the
        // machine already has.
        const auto entry = MachineImprovementDescription::Construct(MachineOf(c.model, c.level, c.kind), c.kind, false);
        EXPECT_EQ(entry->PriceValue(Currency::RUB), c.rub);
        // Compared with a tolerance, because the charged gold is ten times a decimal base such as
        // 0.2, which binary floating point cannot hold exactly.
        EXPECT_FLOAT_EQ(static_cast<float>(entry->PriceValue(Currency::Gold)), c.gold);
        EXPECT_EQ(entry->PriceValue(Currency::Rb), c.rb);
        EXPECT_EQ(entry->CurrentImprovementPercent(), c.percent);
        EXPECT_EQ(entry->expUp(), c.exp);
        EXPECT_EQ(entry->HasNextLvl(), c.level < MachineImprovementDescription::MAX_IMPROVE_LVL);
    }
}

TEST_F(MachineImprovementTest, TheRemoteFactorsScaleThePricesWithinTheirFloors) {
    // Both factors are set before the entry is constructed, so it is priced with them.
    config.SetImproveMachinePriceRubFactor(0.1f);
    config.SetImproveMachinePriceGoldFactor(0.1f);
    const auto entry = MachineImprovementDescription::Construct(MachineOf(Model::LP1, 0, Type::Performance),
                                                                Type::Performance, false);
    // 250 x 0.1 = 25, below the floor of 100; gold base 0.025, below the floor of 0.1.
    EXPECT_EQ(entry->PriceValue(Currency::RUB), 100.0);
    EXPECT_FLOAT_EQ(static_cast<float>(entry->PriceValue(Currency::Gold)), 1.0f);
}

TEST_F(MachineImprovementTest, TheCurrentLevelsViewGivesTheEffectTheMachineHasNow) {
    const struct {
        Type kind;
        std::int32_t level;
        float percent;
    } cases[] = {{Type::Performance, 3, 30.0f}, {Type::Reliability, 3, 25.0f}, {Type::Durability, 3, 52.0f},
                 {Type::Performance, 0, 0.0f},  {Type::Durability, 5, 202.0f}};
    for (const auto& c : cases) {
        // With true the entry describes the level reached: performance at level 3 gives 30, the
        // same figure the offer shows when the machine is at level 2.
        const auto entry = MachineImprovementDescription::Construct(MachineOf(Model::LP1, c.level, c.kind), c.kind, true);
        EXPECT_EQ(entry->CurrentImprovementPercent(), c.percent) << static_cast<int>(c.kind) << " " << c.level;
        EXPECT_EQ(entry->CurrentImprovementPercentPartOfOne(), c.percent / 100.0f);
        // Counted from zero, so level 3 is 2. A machine without improvements gets -1, for which
        // the effect is 0.
        EXPECT_EQ(entry->currentLvl, c.level - 1);
    }
    // A fraction, not a percentage, and the level again counts from zero: 3 means the fourth.
    EXPECT_FLOAT_EQ(MachineImprovementDescription::GetImprovmentPercentByLvl(Type::Reliability, 3), 0.47f);
    // The index 7 is past the last level, 4, and still yields a value instead of failing.
    EXPECT_FLOAT_EQ(MachineImprovementDescription::GetImprovmentPercentByLvl(Type::Performance, 7), 2.12f);
    const auto durability =
        MachineImprovementDescription::Construct(MachineOf(Model::LP1, 0, Type::Durability), Type::Durability, false);
    // Index 2 is the third level. With true the result is 52, the effect shown for durability at
    // level 3 above; with false it is 22. The 99 passed in plays no part in either.
    EXPECT_EQ(durability->GetPercentByLvl(2, 99.0f, true), 52.0f);
    EXPECT_EQ(durability->GetPercentByLvl(2, 99.0f, false), 22.0f);
    const auto performance =
        MachineImprovementDescription::Construct(MachineOf(Model::LP1, 0, Type::Performance), Type::Performance, false);
    // For performance the second argument comes back as it is, unlike the durability entry above.
    EXPECT_EQ(performance->GetPercentByLvl(2, 99.0f, true), 99.0f);
}

TEST_F(MachineImprovementTest, TheEntryNamesItsKindAndLevelAndStaysOutOfTheCatalogue) {
    const auto entry =
        MachineImprovementDescription::Construct(MachineOf(Model::LP1, 1, Type::Durability), Type::Durability, false);
    // The id is the name of the kind, so entries for different machines or levels share it.
    EXPECT_EQ(entry->ItemId(), "Durability");
    // The machine is at level 1, so the name carries the 2 that is on offer.
    EXPECT_EQ(entry->Name(), LangManager::Translate("LBLY0416") + " 2" + LangManager::Translate("LBLY0417"));
    // The description's format is filled with the effect.
    EXPECT_EQ(entry->descriptionLbl, "LBLY0413");
    // Looked up while the entry is still alive, so the miss shows that constructing one does not
    // register it.
    EXPECT_EQ(AllItemsRepository::Instance().Find("Durability", false), nullptr);
    EXPECT_FALSE(entry->ScaleIcon());
    EXPECT_TRUE(entry->IsAvailable());
}

TEST_F(MachineImprovementTest, BuyingRaisesTheLevelOnlyOncePaid) {
    const auto machine = MachineOf(Model::LP1, 0, Type::Performance);
    const auto entry = MachineImprovementDescription::Construct(machine, Type::Performance, false);
    const std::int32_t exp = wallet.Experience();
    // Fatal, because the checks on the level, the money and the experience below assume that this
    // purchase went through.
    ASSERT_TRUE(entry->BuyMethod(Currency::RUB));
    EXPECT_EQ(machine->PerformanceLvl(), 1);
    EXPECT_EQ(wallet.MoneyRUB(), 1.0e6 - 200.0);
    // The gain is the entry's expUp() of 1, given on top of the level.
    EXPECT_EQ(wallet.Experience(), exp + 1);

    // Gold for the next one: 0.15 x 5 = 0.75 to 0.8, 8 gold.
    const auto next = MachineImprovementDescription::Construct(machine, Type::Performance, false);
    // The second entry is constructed after the first purchase, so it prices the step from level 1
    // to 2.
    ASSERT_TRUE(next->BuyMethod(Currency::Gold));
    EXPECT_EQ(machine->PerformanceLvl(), 2);
    EXPECT_EQ(wallet.MoneyGold(), 1.0e4 - 8.0);
}

TEST_F(MachineImprovementTest, ARefusedPaymentOrNoLevelLeftBuysNothing) {
    // Too little money.
    const auto poor = MachineOf(Model::LP1, 0, Type::Reliability);
    // One short of the 200 that the first level costs on LP1.
    wallet.SetMoneyRUB(199.0);
    EXPECT_FALSE(MachineImprovementDescription::Construct(poor, Type::Reliability, false)->BuyMethod(Currency::RUB));
    EXPECT_EQ(poor->ReliabilityLvl(), 0);
    // A refusal takes nothing, not even the part that could be paid.
    EXPECT_EQ(wallet.MoneyRUB(), 199.0);

    // A price the wallet refuses to take as a spend.
    wallet.SetMoneyRUB(1.0e6);
    const auto entry = MachineImprovementDescription::Construct(poor, Type::Reliability, false);
    // Were a negative price accepted as a spend, it would raise the balance by 300, so both the
    // level and the money are checked after it.
    entry->SetPriceRUB(-300.0f);
    EXPECT_FALSE(entry->BuyMethod(Currency::RUB));
    EXPECT_EQ(poor->ReliabilityLvl(), 0);
    EXPECT_EQ(wallet.MoneyRUB(), 1.0e6);

    // A kind at its last level is sold no sixth, even for the gold a stale entry would ask.
    const auto top = MachineOf(Model::LP1, 5, Type::Durability);
    const auto last = MachineImprovementDescription::Construct(top, Type::Durability, false);
    // At level 5 the entry has no price of its own. A base of 5 makes it 50 gold, which the wallet
    // could pay, so the refusal has to come from the level.
    last->SetPriceGoldOrig(5.0f);
    EXPECT_FALSE(last->BuyMethod(Currency::Gold));
    EXPECT_EQ(top->DurabilityLvl(), 5);
    EXPECT_EQ(wallet.MoneyGold(), 1.0e4);
}

}  // namespace
}  // namespace factory::testing
