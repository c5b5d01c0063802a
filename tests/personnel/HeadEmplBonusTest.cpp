// The head employees' catalogue: every role's bonus by hired flag, level and premium, the premium rule, the hire and
// improvement prices, the bonus lines of the panel and the warehouse cell-size cache.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/lang/LangManager.h"
#include "personnel/HeadEmplDescriptionRoles.h"
#include "tests/personnel/HeadEmplTest.h"

namespace personnel::testing {
namespace {

using Type = HeadEmplDescription::HeadEmplType;

// These readers share one float() signature so that the bonus table below can hold them side by
// side. Each goes through the role's shared description at the moment of the call, so it answers
// for whatever state was set last. Counts and sizes are cast to float to fit the same column.
float Exp() { return HeadEmplDescription::Manager()->ExpFactor(); }
float Broken() { return HeadEmplDescription::ChiefEngineer()->BrokenFactor(); }
float Production() { return HeadEmplDescription::ProductionManager()->ProductionSpeedFactor(); }
float Repair() { return HeadEmplDescription::HeadMechanic()->RepairSpeedFactor(); }
float ResearchSpeed() { return HeadEmplDescription::HeadOfLaboratory()->ResearchSpeedFactor(); }
float ResearchSlots() { return static_cast<float>(HeadEmplDescription::HeadOfLaboratory()->ResearchQtyMaxFactor()); }
// The argument says whether a running premium may count: with the CFO at level 3 and the premium
// on, true gives 10 and false gives 5.
float OrderQty() { return static_cast<float>(HeadEmplDescription::CFO()->OrderQtyFactor(true)); }
float OrderQtyPlain() { return static_cast<float>(HeadEmplDescription::CFO()->OrderQtyFactor(false)); }
float Search() { return HeadEmplDescription::HR()->SearchSpeedFactor(); }
float ExtraCandidates() { return static_cast<float>(HeadEmplDescription::HR()->AdditionalEmplQty()); }
float RewardSilver() { return HeadEmplDescription::QualityChecker()->RewardFactor().factorSilver; }
float RewardGold() { return HeadEmplDescription::QualityChecker()->RewardFactor().factorGold; }
float Cell() { return static_cast<float>(HeadEmplDescription::HeadOfWarehouse()->CellSize(true)); }
float CellPlain() { return static_cast<float>(HeadEmplDescription::HeadOfWarehouse()->CellSize(false)); }

// Each row puts one role into a given state and reads one bonus. Together the rows cover the
// table's ends, a level past the table, a role not hired, and the premium on top.
TEST_F(HeadEmplTest, EachBonusFollowsHiredLevelAndPremium) {
    struct Case {
        const char* name;
        Type type;
        bool active;
        int level;
        bool premium;
        // Stored as a callable and not as a value, because the bonus must be read after the row's
        // state is set, not while the table is being built.
        std::function<float()> bonus;
        float expected;
    };
    // The premium doubles what lies above the neutral value: the manager's 1.1 becomes 1 + 2 * 0.1
    // = 1.2, and the warehouse's 130 becomes 100 + 2 * 30 = 160. Counts start from 0 and double
    // whole, so the CFO's 5 becomes 10. The chief engineer's 90 would reach 180 and is capped at
    // 100. Level 11 lies past the table and falls back to the neutral value, 1 or 100, and does
    // not keep the top level's bonus.
    const std::vector<Case> cases = {
        {"manager at start", Type::Manager, true, 0, false, Exp, 1.1f},
        {"manager premium", Type::Manager, true, 0, true, Exp, 1.2f},
        {"manager top", Type::Manager, true, 10, false, Exp, 3.0f},
        {"manager past the table", Type::Manager, true, 11, false, Exp, 1.0f},
        {"manager not hired", Type::Manager, false, 5, false, Exp, 1.0f},
        {"chief engineer top", Type::ChiefEngineer, true, 10, false, Broken, 90.0f},
        {"chief engineer premium capped", Type::ChiefEngineer, true, 10, true, Broken, 100.0f},
        {"chief engineer premium", Type::ChiefEngineer, true, 2, true, Broken, 30.0f},
        {"chief engineer not hired", Type::ChiefEngineer, false, 10, true, Broken, 0.0f},
        {"production manager top", Type::ProductionManager, true, 10, false, Production, 2.0f},
        {"production manager premium", Type::ProductionManager, true, 10, true, Production, 3.0f},
        {"head mechanic level 7", Type::HeadMechanic, true, 7, false, Repair, 2.0f},
        {"head mechanic premium", Type::HeadMechanic, true, 7, true, Repair, 3.0f},
        {"head mechanic not hired with a premium flag", Type::HeadMechanic, false, 7, true, Repair, 1.0f},
        {"laboratory speed", Type::HeadOfLaboratory, true, 3, false, ResearchSpeed, 1.3f},
        {"laboratory slots not hired", Type::HeadOfLaboratory, false, 3, false, ResearchSlots, 1.0f},
        {"laboratory slots hired", Type::HeadOfLaboratory, true, 0, false, ResearchSlots, 2.0f},
        {"laboratory slots premium", Type::HeadOfLaboratory, true, 2, true, ResearchSlots, 8.0f},
        {"cfo level 3", Type::CFO, true, 3, false, OrderQty, 5.0f},
        {"cfo premium", Type::CFO, true, 3, true, OrderQty, 10.0f},
        {"cfo premium not asked", Type::CFO, true, 3, true, OrderQtyPlain, 5.0f},
        {"cfo not hired", Type::CFO, false, 3, true, OrderQty, 1.0f},
        {"hr search", Type::HR, true, 4, false, Search, 1.4f},
        {"hr candidates at hire", Type::HR, true, 0, false, ExtraCandidates, 1.0f},
        {"hr candidates premium", Type::HR, true, 0, true, ExtraCandidates, 2.0f},
        {"hr not hired", Type::HR, false, 4, true, ExtraCandidates, 0.0f},
        {"quality silver", Type::QualityChecker, true, 0, false, RewardSilver, 1.02f},
        {"quality gold", Type::QualityChecker, true, 0, false, RewardGold, 1.0f},
        {"quality silver premium", Type::QualityChecker, true, 0, true, RewardSilver, 1.04f},
        {"quality gold premium", Type::QualityChecker, true, 0, true, RewardGold, 1.0f},
        {"quality past the table", Type::QualityChecker, true, 11, false, RewardSilver, 1.0f},
        {"warehouse level 4", Type::HeadOfWarehouse, true, 4, false, Cell, 130.0f},
        {"warehouse premium", Type::HeadOfWarehouse, true, 4, true, Cell, 160.0f},
        {"warehouse premium not asked", Type::HeadOfWarehouse, true, 4, true, CellPlain, 130.0f},
        {"warehouse past the table", Type::HeadOfWarehouse, true, 11, false, Cell, 100.0f},
        {"warehouse not hired", Type::HeadOfWarehouse, false, 4, true, Cell, 100.0f},
    };
    for (const Case& c : cases) {
        Set(c.type, c.active, c.level, c.premium);
        // The factors are decimal fractions that float can't hold exactly, hence the tolerance;
        // the row's name identifies the failing case.
        EXPECT_NEAR(c.bonus(), c.expected, 1e-5f) << c.name;
        // Puts the role back as a new game has it, with the manager hired and the others not, so
        // no row depends on the one before it.
        Set(c.type, c.type == Type::Manager, 0, false);
    }
}

TEST_F(HeadEmplTest, ANewGameHiresOnlyTheManager) {
    EXPECT_EQ(HeadEmplDataManager::Count(), 1);
    // The manager is hired but stands at level 0, so the average is 0 although one role is active.
    EXPECT_FLOAT_EQ(HeadEmplDataManager::CalcLvlPercentAvg(), 0.0f);
    EXPECT_TRUE(State(Type::Manager).IsActive());
    EXPECT_NEAR(Exp(), 1.1f, 1e-6f);
    EXPECT_EQ(Broken(), 0.0f);
    // The function names decay to one pointer type, which lets the braces form a list. Exact
    // comparison is fine here, since a role not hired answers exactly 1 with no arithmetic
    // rounding.
    for (const auto bonus : {Production, Repair, ResearchSpeed, Search, RewardSilver, RewardGold})
        EXPECT_EQ(bonus(), 1.0f);
    EXPECT_EQ(ResearchSlots(), 1.0f);
    EXPECT_EQ(OrderQty(), 1.0f);
    EXPECT_EQ(ExtraCandidates(), 0.0f);
    EXPECT_EQ(Cell(), 100.0f);
    // A premium that was never started reports its full length, 432000 seconds or five days, even
    // for a role not hired.
    EXPECT_FLOAT_EQ(State(Type::HR).PremiumTimeLeft(), 432000.0f);

    Set(Type::CFO, true, 5, false);
    // The average is a percentage over all nine roles, hired or not. Dividing by the two hired
    // ones would give 25 instead of about 5.56.
    EXPECT_EQ(HeadEmplDataManager::Count(), 2);
    // (5 / 10) / 9 roles.
    EXPECT_NEAR(HeadEmplDataManager::CalcLvlPercentAvg(), 50.0f / 9.0f, 1e-4f);
}

// A negative factor from the configuration must not pull a multiplier below 1, even at the top
// level or with the premium on, or the bonus would turn into a penalty.
TEST_F(HeadEmplTest, ANegativeRemoteFactorLeavesEveryMultiplierAtOne) {
    config.SetHeadEmplManagerExpFactor(-1.0f);
    config.SetHeadEmplHeadMechanicFactor(-1.0f);
    config.SetHeadEmplQualityCheckerRewardFactorSilver(-1.0f);
    Set(Type::HeadMechanic, true, 10, true);
    Set(Type::QualityChecker, true, 10, false);
    EXPECT_EQ(Exp(), 1.0f);
    // The premium doubles only the part above 1, and there is none.
    EXPECT_EQ(Repair(), 1.0f);
    EXPECT_EQ(RewardSilver(), 1.0f);
    // Silver and gold have separate factors. Just the silver one was made negative, so gold keeps
    // its level 10 bonus of 1.4.
    EXPECT_NEAR(RewardGold(), 1.4f, 1e-6f);
}

// The table value is multiplied by the configured factor when the bonus is read: the chief
// engineer's 90 at level 10 becomes 90 * 0.5 = 45. The laboratory's slot count follows its own
// setting in the same way, without a restart or a reload between the setting and the read.
TEST_F(HeadEmplTest, TheRemoteFactorScalesTheTable) {
    config.SetHeadEmplChiefEngineerFactor(0.5f);
    config.SetHeadEmplHeadOfLaboratoryResearchQtyMax(3);
    Set(Type::ChiefEngineer, true, 10, false);
    Set(Type::HeadOfLaboratory, true, 1, false);
    EXPECT_FLOAT_EQ(Broken(), 45.0f);
    EXPECT_EQ(ResearchSlots(), 5.0f);
}

// The rule is a static function of its four arguments, so it needs no game and no fixture. For a
// multiplier, 1.5 gives 1 + 2 * (1.5 - 1) = 2. The bonus passes through unchanged unless the role
// is both hired and on premium.
TEST(HeadEmplPremiumRule, DoublesThePartAboveTheNeutralValue) {
    struct Case {
        float factor;
        bool active, premium;
        // The correction is the neutral value that must not be doubled: 1 for multipliers, 0 for
        // counts and percentages. With 0 the whole value doubles, so 30 gives 60.
        float correction, expected;
    };
    const std::vector<Case> cases = {
        {1.5f, true, true, 1.0f, 2.0f},    // multiplier
        {1.5f, false, true, 1.0f, 1.5f},   // not hired
        {1.5f, true, false, 1.0f, 1.5f},   // no premium
        {0.5f, true, true, 1.0f, 1.0f},    // below the neutral value: simply doubled
        {30.0f, true, true, 0.0f, 60.0f},  // count
        {0.0f, true, true, 0.0f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(HeadEmplDescription::PremiumRule(c.factor, c.active, c.premium, c.correction), c.expected)
            << c.factor << " " << c.active << c.premium << " " << c.correction;
}

TEST_F(HeadEmplTest, HirePricesFollowTheRoleTable) {
    struct Case {
        Type type;
        float rub, goldOrig;
        // The amount charged in Gold is ten times the original price, for example 2000 against
        // 20000 for the manager. Mixing up the two would sell a role for a tenth of its price.
        double goldCharged;
    };
    const std::vector<Case> cases = {
        {Type::Manager, 2000000, 2000, 20000},        {Type::ChiefEngineer, 700000, 700, 7000},
        {Type::ProductionManager, 0, 2000, 20000},    {Type::HeadMechanic, 500000, 500, 5000},
        {Type::HeadOfLaboratory, 200000, 200, 2000},  {Type::CFO, 100000, 100, 1000},
        {Type::HR, 400000, 400, 4000},                {Type::QualityChecker, 0, 1000, 10000},
        {Type::HeadOfWarehouse, 300000, 300, 3000},
    };
    for (const Case& c : cases) {
        // The pointer is dereferenced without a check, which holds for the nine roles listed; the
        // lookup answers null for a value outside the enum, as the end of this test shows.
        const HeadEmplDescription& role = *HeadEmplDescription::GetInstance(c.type);
        EXPECT_EQ(role.priceRUB(), c.rub) << role.ItemId();
        EXPECT_EQ(role.priceGoldOrig(), c.goldOrig) << role.ItemId();
        EXPECT_EQ(role.PriceValue(Currency::Gold), c.goldCharged) << role.ItemId();
        EXPECT_EQ(role.expUp(), 1);
        EXPECT_EQ(role.Type(), c.type);
    }
    EXPECT_EQ(HeadEmplDescription::HeadOfLaboratory()->ItemId(), "HeadOfLaboratory");
    // The roles are numbered 0 to 8, so 9 is the first value past the end.
    EXPECT_EQ(HeadEmplDescription::GetInstance(static_cast<Type>(9)), nullptr);
}

TEST_F(HeadEmplTest, ImprovementPricesFollowTheLevelTable) {
    // Entry n is the price of going from level n to n + 1. The first seven steps cost the hire
    // price in Gold times n + 1, so the head mechanic pays 5000, 10000 and so on up to 35000. The
    // last three steps are then a flat 5000, 10000 and 30000. The production manager and the
    // quality checker keep the rising rule to the top and end at ten times their hire price.
    const std::vector<std::pair<Type, std::vector<int>>> gold = {
        {Type::Manager, {20000, 40000, 60000, 80000, 100000, 120000, 140000, 5000, 10000, 30000}},
        {Type::ChiefEngineer, {7000, 14000, 21000, 28000, 35000, 42000, 49000, 5000, 10000, 30000}},
        {Type::ProductionManager, {20000, 40000, 60000, 80000, 100000, 120000, 140000, 160000, 180000, 200000}},
        {Type::HeadMechanic, {5000, 10000, 15000, 20000, 25000, 30000, 35000, 5000, 10000, 30000}},
        {Type::HeadOfLaboratory, {2000, 4000, 6000, 8000, 10000, 12000, 14000, 5000, 10000, 30000}},
        {Type::CFO, {1000, 2000, 3000, 4000, 5000, 6000, 7000, 5000, 10000, 30000}},
        {Type::HR, {4000, 8000, 12000, 16000, 20000, 24000, 28000, 5000, 10000, 30000}},
        {Type::QualityChecker, {10000, 20000, 30000, 40000, 50000, 60000, 70000, 80000, 90000, 100000}},
        {Type::HeadOfWarehouse, {3000, 6000, 9000, 12000, 15000, 18000, 21000, 5000, 10000, 30000}},
    };
    for (const auto& [type, prices] : gold) {
        const HeadEmplDescription& role = *HeadEmplDescription::GetInstance(type);
        for (int level = 0; level < 10; ++level) {
            EXPECT_EQ(role.ImproveLevelPriceAmount(level, Currency::Gold), prices[level]) << role.ItemId() << level;
            // The RUB amount is 100 times the Gold one at each level, even for steps sold for Gold
            // alone. The amount therefore doesn't tell whether RUB is accepted; IsImproveOnlyAu
            // does.
            EXPECT_EQ(role.ImproveLevelPriceAmount(level, Currency::RUB), prices[level] * 100) << role.ItemId();
        }
        // Nothing is left to buy at the top level, so the price is 0 and not a read past the ten
        // entries.
        EXPECT_EQ(role.ImproveLevelPriceAmount(10, Currency::Gold), 0);
    }
    // Level 6 is the last step the manager can take for RUB: 140000 * 100 = 14000000. From level 7
    // the flat prices begin and Gold becomes the one currency.
    Set(Type::Manager, true, 6, false);
    EXPECT_EQ(HeadEmplDescription::Manager()->ImproveNextLevelPrice(Currency::RUB), 14000000);
    EXPECT_FALSE(State(Type::Manager).IsImproveOnlyAu());
    Set(Type::Manager, true, 7, false);
    EXPECT_EQ(HeadEmplDescription::Manager()->ImproveNextLevelPrice(Currency::Gold), 5000);
    EXPECT_TRUE(State(Type::Manager).IsImproveOnlyAu());
    // These two roles take Gold for improvements from level 0 on, before they are even hired.
    EXPECT_TRUE(State(Type::QualityChecker).IsImproveOnlyAu());
    EXPECT_TRUE(State(Type::ProductionManager).IsImproveOnlyAu());
}

// The price is 500 times the level, with level 0 counted as 1: 500 at level 0, 1500 at level 3.
TEST_F(HeadEmplTest, ThePremiumCostsFiveHundredPerLevelAndFiveHundredAtLevelZero) {
    EXPECT_EQ(HeadEmplDescription::CFO()->PricePremium(), 500);
    Set(Type::CFO, true, 3, false);
    EXPECT_EQ(HeadEmplDescription::CFO()->PricePremium(), 1500);
    EXPECT_EQ(HeadEmplDescription::CFO()->StateNextLevel(), 4);
    Set(Type::CFO, true, 10, false);
    // The next level stops at 10, so code that shows or prices the next step never asks for level
    // 11.
    EXPECT_EQ(HeadEmplDescription::CFO()->StateNextLevel(), 10);
    EXPECT_TRUE(State(Type::CFO).IsMaxLevel());
}

// Without the hired flag in the key a hire at level 0 kept answering the size of the role before it.
TEST_F(HeadEmplTest, TheCellSizeCacheFollowsHireLevelAndPremium) {
    // This first read fills the cache for a role not hired. The reads that follow must not be
    // answered from it.
    EXPECT_EQ(Cell(), 100.0f);
    Set(Type::HeadOfWarehouse, true, 0, false);
    EXPECT_EQ(Cell(), 103.0f);
    // The field is written directly, bypassing SetActivePremium, so nothing tells the cache about
    // the change. The new size can come out only if the cache compares the premium flag itself:
    // 100 + 2 * 3 = 106.
    State(Type::HeadOfWarehouse).isPremiumActive = true;
    EXPECT_EQ(Cell(), 106.0f);
    State(Type::HeadOfWarehouse).currentLevel = 4;
    EXPECT_EQ(Cell(), 160.0f);
    HeadEmplDescription::ClearCash();
    // No real level is -1, so the next read can't match the cleared key and has to compute the
    // size again.
    EXPECT_EQ(HeadEmplDescriptionHeadOfWarehouse::CashStateLevel, -1);
    EXPECT_EQ(Cell(), 160.0f);
}

TEST_F(HeadEmplTest, BonusLinesShowNowAndAfterTheNextImprovement) {
    // The line shows the part above 1 as a percentage: the factor 1.1 at level 0 reads 10%, and
    // level 1 reads 20%.
    HeadEmplImprovementDescription manager = HeadEmplDescription::Manager()->GetImprovementDescription(0);
    EXPECT_EQ(manager.ImprovementLabel, LangManager::Translate("LBLW0173"));
    EXPECT_EQ(manager.CurrentValueStr(), "10%");
    EXPECT_EQ(manager.NextValueStr(), "20%");
    EXPECT_TRUE(manager.IsInited());
    manager.SetNextValue(30.0f);
    // Setting a value by hand drops the inited mark, while the text already follows the new value.
    EXPECT_FALSE(manager.IsInited());
    EXPECT_EQ(manager.NextValueStr(), "30%");

    // A role not hired shows what its hire brings: one more candidate for each kind and level.
    const auto worker1 = ManDescription::Find(ManType::Worker, 1, true);
    // Expected values are built from availableMax, so the test holds whatever pool sizes the
    // catalogue carries.
    const auto repairer3 = ManDescription::Find(ManType::Repairer, 3, true);
    HeadEmplImprovementDescription hr1 = HeadEmplDescription::HR()->GetImprovementDescription(2);
    EXPECT_EQ(hr1.ImprovementLabel, LangManager::Translate("LBLW0180"));
    EXPECT_EQ(hr1.CurrentValue(), static_cast<float>(worker1->availableMax));
    EXPECT_EQ(hr1.NextValue(), static_cast<float>(worker1->availableMax + 1));
    EXPECT_EQ(hr1.UnitStr(), "");
    // Page numbers are clamped into the role's range.
    HeadEmplImprovementDescription hr12 = HeadEmplDescription::HR()->GetImprovementDescription(40);
    EXPECT_EQ(hr12.ImprovementLabel, LangManager::Translate("LBLW0190"));
    EXPECT_EQ(hr12.NextValue(), static_cast<float>(repairer3->availableMax + 1));

    Set(Type::HeadOfWarehouse, true, 3, true);
    HeadEmplImprovementDescription store = HeadEmplDescription::HeadOfWarehouse()->GetImprovementDescription(0);
    // With the premium on, both columns show doubled values in percent above the normal size.
    // Level 4 gives a cell of 160, so the next value is 60; the premium is assumed to be still
    // running after the improvement.
    EXPECT_EQ(store.CurrentValue(), 40.0f);
    EXPECT_EQ(store.NextValue(), 60.0f);
}

}  // namespace
}  // namespace personnel::testing
