// The twelve staff entries with their salaries, figures and look-ups, and the price of a hire for the rest of the
// day up to the next payday.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/lang/LangManager.h"
#include "factory/AllItemsRepository.h"
#include "personnel/EngineerItemRepository.h"
#include "personnel/RepairerItemRepository.h"
#include "personnel/WorkerItemRepository.h"
#include "tests/personnel/PersonnelTest.h"

namespace personnel::testing {
namespace {

using engine::DateTime;

// The rows below fill these fields by position, so a field added or moved here must be added or
// moved in every row too.
struct Row {
    const char* itemId;
    const char* nameLbl;
    Currency currency;
    double salary;  // as charged: gold ten times the stored value
    std::int32_t playerLvl;
    // A fraction, not a percentage: 1.0 is shown as 100%.
    float efficiency;
    // Signed: a positive share adds defects and a negative one takes them away, so -0.1 is shown
    // as -10%.
    float defects;
    float lvlUpExp;
    // The ceiling that finished searches fill the hiring pool up to, not the count a new game
    // starts with.
    std::int32_t availableMax;
    std::int32_t searchingTime;
    std::int32_t searchingPriceAu;
    bool advertSearch;
    float repairSpeed;
    const char* commentLbl;
    // The number of the kind, an underscore and the level: a level 2 engineer is 1_2. The hiring
    // pool's dictionaries use the same key.
    const char* dictKey;
};

// The order matters: rows are compared with emplAllList index by index, so workers come first,
// then engineers, then repairers, each from level 0 to 3.
const std::vector<Row> Catalogue = {
    {"Worker0", "LBLY0532", Currency::RUB, 500, 0, 0.7f, 0.15f, 864000, 6, 600, 50, true, 1, "", "0_0"},
    {"Worker1", "LBLY0533", Currency::RUB, 1000, 10, 0.8f, 0.1f, 1728000, 2, 3600, 250, false, 1, "", "0_1"},
    {"Worker2", "LBLY0534", Currency::RUB, 5000, 20, 0.9f, 0.05f, 3.456e7f, 1, 10800, 500, false, 1, "", "0_2"},
    {"Worker3", "LBLY0535", Currency::Gold, 50, 2, 1.1f, 0.0f, 3.456e7f, 5, 600, 10, false, 1, "", "0_3"},
    {"Engineer0", "LBLY0493", Currency::RUB, 2000, 0, 1.0f, -0.1f, 1296000, 3, 1200, 100, true, 1, "LBLW0409", "1_0"},
    {"Engineer1", "LBLY0494", Currency::RUB, 5000, 10, 1.1f, -0.3f, 2592000, 1, 3600, 300, false, 1, "LBLW0409", "1_1"},
    {"Engineer2", "LBLY0495", Currency::RUB, 20000, 20, 1.2f, -0.5f, 5184000, 1, 10800, 600, false, 1, "LBLW0409",
     "1_2"},
    {"Engineer3", "LBLY0496", Currency::Gold, 100, 2, 1.4f, -0.8f, 5184000, 5, 1200, 10, false, 1, "LBLW0409", "1_3"},
    {"Repairer0", "LBLY0501", Currency::RUB, 1000, 0, 0.1f, 0.0f, 1296000, 4, 600, 50, true, 1, "", "2_0"},
    {"Repairer1", "LBLY0502", Currency::RUB, 2000, 10, 0.3f, 0.0f, 2592000, 2, 3600, 250, false, 3, "", "2_1"},
    {"Repairer2", "LBLY0503", Currency::RUB, 10000, 20, 0.6f, 0.0f, 5184000, 1, 10800, 500, false, 6, "", "2_2"},
    {"Repairer3", "LBLY0504", Currency::Gold, 70, 2, 1.0f, 0.0f, 5184000, 5, 600, 10, false, 10, "", "2_3"},
};

using ManCatalogueTest = PersonnelTest;

TEST_F(ManCatalogueTest, TheTwelveEntriesCarryTheirSalariesFiguresAndHiringPool) {
    const auto& all = Singleton::Instance().emplAllList;
    // This has to stop the test on a mismatch, because the loop indexes both lists with the same
    // i.
    ASSERT_EQ(all.size(), Catalogue.size());
    for (std::size_t i = 0; i < Catalogue.size(); ++i) {
        const Row& row = Catalogue[i];
        SCOPED_TRACE(row.itemId);
        ManDescription& entry = *all[i];
        EXPECT_EQ(entry.ItemId(), row.itemId);
        EXPECT_EQ(entry.tileTxtLbl, row.nameLbl);
        EXPECT_EQ(entry.salaryCurrency, row.currency);
        EXPECT_DOUBLE_EQ(entry.PriceValue(row.currency), row.salary);
        EXPECT_EQ(entry.SalaryValue(), static_cast<std::int32_t>(row.salary));
        // A gold salary is not a silver one too.
        EXPECT_EQ(entry.PriceValue(row.currency == Currency::RUB ? Currency::Gold : Currency::RUB), 0.0);
        EXPECT_EQ(entry.playerLvl, row.playerLvl);
        EXPECT_FLOAT_EQ(entry.efficiency, row.efficiency);
        EXPECT_FLOAT_EQ(entry.defects, row.defects);
        EXPECT_FLOAT_EQ(entry.lvlUpExp, row.lvlUpExp);
        EXPECT_EQ(entry.availableMax, row.availableMax);
        EXPECT_EQ(entry.AvailableQtyMax(), row.availableMax);
        EXPECT_EQ(entry.searchingTime, row.searchingTime);
        EXPECT_EQ(entry.SearchingTime(), row.searchingTime);
        EXPECT_EQ(entry.SearchingPrice(Currency::RUB), row.searchingPriceAu);
        EXPECT_EQ(entry.EnableAdvertSearch, row.advertSearch);
        EXPECT_FLOAT_EQ(entry.RestorePerSec(), row.repairSpeed);
        EXPECT_EQ(entry.commentLbl, row.commentLbl);
        EXPECT_EQ(entry.DictKey(), row.dictKey);
        EXPECT_EQ(entry.expUp(), 1);
        EXPECT_EQ(entry.SortNum(), -20);
        EXPECT_EQ(entry.ResourcesPath(), "ManIcons/");
        EXPECT_EQ(entry.tileTxt, LangManager::Translate(row.nameLbl));
        // The space closes the number, so a salary of 500 cannot be matched by a text that begins
        // with 5000.
        EXPECT_TRUE(entry.SalaryText().starts_with(Singleton::Int2Str(static_cast<std::int32_t>(row.salary), false) +
                                                   " "));
        // The check is by address: the shared repository must hold this very object, not an equal
        // copy.
        EXPECT_TRUE(AllItemsRepository::Instance().Contains(&entry));
    }
}

TEST_F(ManCatalogueTest, EachKindHasItsOwnContainerInLevelOrder) {
    const Singleton& locator = Singleton::Instance();
    const std::pair<const ItemRepository*, ManType> containers[] = {
        {locator.workerItemRepository.get(), ManType::Worker},
        {locator.engineerItemRepository.get(), ManType::Engineer},
        {locator.repairerItemRepository.get(), ManType::Repairer},
    };
    for (const auto& [container, kind] : containers) {
        ASSERT_NE(container, nullptr);
        // Also a guard: the loop below indexes four items without checking again.
        ASSERT_EQ(container->itemList.size(), 4u);
        for (std::int32_t level = 0; level < 4; ++level) {
            // The cast is unchecked, so it holds only while these containers keep nothing but
            // staff entries. The index serves as the expected level, which ties the position in
            // the list to lvl.
            const auto& entry = static_cast<const ManDescription&>(*container->itemList[level]);
            EXPECT_EQ(entry.manType, kind);
            EXPECT_EQ(entry.lvl, level);
        }
    }
}

TEST_F(ManCatalogueTest, ASecondStartKeepsTheEntriesAndListsThemOnce) {
    // A copy, not a reference: a reference would compare the list with itself after the second
    // start and prove nothing.
    const auto first = Singleton::Instance().emplAllList;
    const std::size_t registered = AllItemsRepository::Instance().itemList.size();
    // Running the initialiser again must neither replace the entries, since others may hold
    // pointers to them, nor register them twice.
    EmplRepositoryIniter::Instance()->InitRepositories();
    EXPECT_EQ(Singleton::Instance().emplAllList, first);
    EXPECT_EQ(AllItemsRepository::Instance().itemList.size(), registered);
}

TEST_F(ManCatalogueTest, LookUpsByKindLevelAndId) {
    EXPECT_EQ(ManDescription::GetManItemId(ManType::Repairer, 2), "Repairer2");
    EXPECT_EQ(ManDescription::Find(ManType::Repairer, 2, false)->DictKey(), "2_2");
    EXPECT_EQ(ManDescription::Find("Engineer1", false)->ItemId(), "Engineer1");

    // Levels end at 3, so this id is unknown. The look-up gives null and logs the id.
    EXPECT_EQ(ManDescription::Find("Worker4", false), nullptr);
    EXPECT_TRUE(log.Contains("Worker4 was not found"));

    const auto worker0 = ManDescription::Find(ManType::Worker, 0, true);
    EXPECT_EQ(worker0->NextLevelDescription()->ItemId(), "Worker1");
    const auto repairer3 = ManDescription::Find(ManType::Repairer, 3, true);
    // The top level has no successor and returns itself, not null, so code that climbs the levels
    // must compare entries to know when to stop.
    EXPECT_EQ(repairer3->NextLevelDescription(), repairer3);
}

TEST_F(ManCatalogueTest, DefaultNamesAreTheLevelsAndTheSameForEveryKind) {
    EXPECT_EQ(ManDescription::NameByLvl(0), LangManager::Translate("LBLY0511"));
    EXPECT_EQ(ManDescription::NameByLvl(3), LangManager::Translate("LBLY0514"));
    EXPECT_EQ(ManDescription::Find(ManType::Engineer, 1, true)->DefaultName(),
              ManDescription::Find(ManType::Worker, 1, true)->DefaultName());
    // Levels outside 0 to 3 give an empty text, on both sides of the range.
    EXPECT_EQ(ManDescription::NameByLvl(4), "");
    EXPECT_EQ(ManDescription::NameByLvl(-1), "");
}

TEST_F(ManCatalogueTest, PercentTexts) {
    const auto engineer0 = ManDescription::Find(ManType::Engineer, 0, true);
    EXPECT_EQ(engineer0->EfficiencyPercentStr(), "100%");
    EXPECT_EQ(engineer0->DefectsPrcentText(), "-10%");
    EXPECT_EQ(ManDescription::Find(ManType::Worker, 0, true)->DefectsPrcentText(), "15%");
}

TEST(AdvanceSalaryRule, TheShareOfTheDayLeftRoundedUpAndNeverNothing) {
    struct Case {
        std::int32_t price;
        double seconds;
        std::int32_t expected;
    };
    // The price times the seconds left over 86400, rounded up: 2000 * 3600 / 86400 = 83.3 becomes
    // 84, and 500 for one second, about 0.006, becomes 1. Seconds of zero or less, of a day or
    // more, or not a number give the full price.
    const std::vector<Case> cases = {
        {500, 21600, 125},  // six hours before payday
        {500, 1, 1},        // the ceiling of a second's share
        {500, 86399, 500},
        {2000, 3600, 84},
        {50, 43200, 25},
        {500, 86400, 500},  // a whole day: the full salary
        {500, 90000, 500},  // the first day's next payday is further away
        {500, 0, 500},
        {500, -60, 500},
        {500, std::numeric_limits<double>::quiet_NaN(), 500},
    };
    // Mind the last case when changing the range check: every ordered comparison with NaN is
    // false, so a test that only looks for values too small or too large lets it through.
    for (const Case& c : cases)
        EXPECT_EQ(ManDescription::AdvanceSalary(c.price, c.seconds), c.expected) << c.price << " " << c.seconds;
}

class AdvanceSalaryTest : public PersonnelTest {
protected:
    // Begun on 1 March in the morning, so prices on 2 and 3 March follow the ordinary daily rule,
    // while those on 1 March fall under the rule for the first day.
    AdvanceSalaryTest() { gameData->startGame = DateTime(2024, 3, 1, 10, 0, 0); }

    std::int32_t PriceAt(DateTime now, ManType type, std::int32_t level) {
        // The clock has to be set first, because AdvanceSalary without arguments works from the
        // current time.
        SetNow(now);
        return ManDescription::Find(type, level, true)->AdvanceSalary();
    }
};

TEST_F(AdvanceSalaryTest, OnTheClockBeforeAndAfterSevenAndAcrossMidnight) {
    // Payday is at 19:00. Six hours before it a quarter of the day is left: 500 / 4 = 125.
    EXPECT_EQ(PriceAt(DateTime(2024, 3, 2, 13, 0, 0), ManType::Worker, 0), 125);
    EXPECT_EQ(PriceAt(DateTime(2024, 3, 2, 18, 59, 59), ManType::Worker, 0), 1);
    // At 19:00 sharp the next payday is already tomorrow's, a whole day away, so the price jumps
    // from 1 to the full 500.
    EXPECT_EQ(PriceAt(DateTime(2024, 3, 2, 19, 0, 0), ManType::Worker, 0), 500);
    EXPECT_EQ(PriceAt(DateTime(2024, 3, 2, 23, 0, 0), ManType::Worker, 0), 417);
    // Midnight does not reset the share: 19 hours are left, and 500 * 19 / 24 = 395.8 is rounded
    // up to 396.
    EXPECT_EQ(PriceAt(DateTime(2024, 3, 3, 0, 0, 0), ManType::Worker, 0), 396);
    // Gold salaries are prorated in charged Gold.
    EXPECT_EQ(PriceAt(DateTime(2024, 3, 2, 13, 0, 0), ManType::Worker, 3), 13);
}

TEST_F(AdvanceSalaryTest, OnTheFirstDayOfAGameBegunInTheMorningAHirePaysUpToTheEvening) {
    // Seven hours are left until 19:00 the same evening: 2000 * 7 / 24 = 583.3, rounded up to 584.
    EXPECT_EQ(PriceAt(DateTime(2024, 3, 1, 12, 0, 0), ManType::Engineer, 0), 584);
    EXPECT_EQ(PriceAt(DateTime(2024, 3, 1, 13, 0, 0), ManType::Engineer, 0), 500);
    EXPECT_EQ(PriceAt(DateTime(2024, 3, 1, 18, 0, 0), ManType::Engineer, 0), 84);
}

TEST_F(AdvanceSalaryTest, OnTheFirstDayOfAGameBegunFromOneOClockAHireCostsTheFullSalary) {
    // Replaces the fixture's morning start. One o'clock sharp already counts as a late start.
    gameData->startGame = DateTime(2024, 3, 1, 13, 0, 0);
    // The same hours cost 500 and 84 in a game begun in the morning. Here the first evening is no
    // payday for the hire, so no share is taken off.
    EXPECT_EQ(PriceAt(DateTime(2024, 3, 1, 13, 0, 0), ManType::Engineer, 0), 2000);
    EXPECT_EQ(PriceAt(DateTime(2024, 3, 1, 18, 0, 0), ManType::Engineer, 0), 2000);
}

}  // namespace
}  // namespace personnel::testing
