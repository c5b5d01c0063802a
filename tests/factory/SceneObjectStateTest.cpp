// The timed record: the catch-up of the first tick after loading, clocks set back, ids, throw-away copies, the
// whole seconds left and the look-up of the catalogue entry by item id.
#include "factory/SceneObjectState.h"

#include <gtest/gtest.h>

#include <limits>
#include <string_view>
#include <typeinfo>

#include "engine/serial/Reader.h"
#include "engine/serial/Registry.h"
#include "engine/serial/Writer.h"
#include "factory/AllItemsRepository.h"
#include "factory/FactorySavedClasses.h"
#include "factory/ItemRepository.h"
#include "tests/factory/FactoryTest.h"

namespace factory::testing {
namespace {

// 36 characters: lower-case hex digits in groups of 8, 4, 4, 4 and 12 joined by hyphens.
bool IsGuid(std::string_view text) {
    // The length check comes first, so the loop can rely on the fixed hyphen positions.
    if (text.size() != 36) return false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char c = text[index];
        // Each group ends where its length plus the hyphens before it puts it: 8, then 8+1+4 = 13,
        // 18 and 23, which leaves 12 digits at the end.
        const bool hyphen = index == 8 || index == 13 || index == 18 || index == 23;
        if (hyphen ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// Adds a type registry to the common fixture, so a record can be written and read back as a save
// would do it. TestRecord has to be registered beside the factory classes, because both the writer
// and the reader work from this registry.
class SceneObjectStateTest : public FactoryTest {
protected:
    SceneObjectStateTest() {
        RegisterFactorySavedClasses(registry);
        registry.Register<TestRecord>();
    }

    // As the save file would carry it.
    std::shared_ptr<TestRecord> Reload(const TestRecord& record) {
        return engine::serial::Read<TestRecord>(registry, engine::serial::Write(registry, record));
    }

    engine::serial::Registry registry;
};

TEST_F(SceneObjectStateTest, ASaveTwoHoursOldGainsTheTwoHoursOnceOnItsFirstTick) {
    auto record = SceneObjectState::Create<TestRecord>("LP1");
    record->SetProcessedTime(100.0);
    // Create stamps the record with the present time, so the old stamp has to be set afterwards.
    // Two hours are 7200 s, and 100 + 7200 gives the 7300 below.
    record->lastTickTime = Singleton::CurrentDateTime().AddHours(-2);
    const auto loaded = Reload(*record);
    ASSERT_NE(loaded, nullptr);

    // The bool form measures the step from the clock, while the form taking a double adds the
    // given seconds. The literal's type picks the overload, so true and 1.0 mean different things.
    loaded->IncProcessedTime(true);
    EXPECT_DOUBLE_EQ(loaded->ProcessedTime(), 7300.0);
    ASSERT_EQ(loaded->updates.size(), 1u);
    EXPECT_DOUBLE_EQ(loaded->updates[0].delta, 7200.0);
    EXPECT_DOUBLE_EQ(loaded->updates[0].pre, 100.0);

    loaded->IncProcessedTime(true);  // the same moment: nothing more
    EXPECT_DOUBLE_EQ(loaded->ProcessedTime(), 7300.0);
    clock->AdvanceSeconds(1.0);
    loaded->IncProcessedTime(false);
    EXPECT_DOUBLE_EQ(loaded->ProcessedTime(), 7301.0);
    EXPECT_EQ(loaded->updates.size(), 2u);
}

TEST_F(SceneObjectStateTest, ARecordNeverTickedOnlyRecordsTheTimeOnItsFirstTick) {
    // Constructed directly and not through Create, so it has no last tick time. Without a start
    // point the first tick can store the present but must not count anything.
    TestRecord record;
    record.IncProcessedTime(true);
    EXPECT_DOUBLE_EQ(record.ProcessedTime(), 0.0);
    EXPECT_TRUE(record.updates.empty());
    EXPECT_EQ(record.LastTickTime(), Singleton::CurrentDateTime());
    clock->AdvanceSeconds(5.0);
    record.IncProcessedTime(true);
    EXPECT_DOUBLE_EQ(record.ProcessedTime(), 5.0);
}

TEST_F(SceneObjectStateTest, AClockSetBackAddsNothingAndTimesOnFromTheNewTime) {
    auto record = SceneObjectState::Create<TestRecord>("LP1");
    record->SetProcessedTime(50.0);
    clock->SetDeviceTime(clock->UtcNow().AddHours(-1));
    record->IncProcessedTime(true);
    EXPECT_DOUBLE_EQ(record->ProcessedTime(), 50.0);
    ASSERT_EQ(record->updates.size(), 1u);
    // The update receives the raw step of -3600 s even though the processed time ignores it, so
    // code that uses delta must expect negative values.
    EXPECT_DOUBLE_EQ(record->updates[0].delta, -3600.0);

    clock->AdvanceSeconds(10.0);
    record->IncProcessedTime(true);
    // 50 + 10 = 60: the backward tick also moved the last tick time. Had it kept the old one, the
    // record would stand still until the clock had caught up the lost hour.
    EXPECT_DOUBLE_EQ(record->ProcessedTime(), 60.0);
}

TEST_F(SceneObjectStateTest, ANegativeStepIsLoggedAndCountsAsNothing) {
    TestRecord record;
    record.SetProcessedTime(3.0);
    record.IncProcessedTime(-2.0);
    EXPECT_DOUBLE_EQ(record.ProcessedTime(), 3.0);
    // Compared letter for letter with the logged text, so the spelling must stay the same in both
    // places.
    EXPECT_TRUE(log.Contains("IncProcessedTime отрицательно вермя _deltaTime -2"));
}

TEST_F(SceneObjectStateTest, AnOrderRunningForMonthsKeepsItsSingleSeconds) {
    TestRecord record;
    // With 86400 s in a day this is 15,552,000 s. A float can step only by whole seconds at that
    // size and would lose the fractions of short ticks; a double keeps them.
    record.SetProcessedTime(180.0 * Singleton::SEC_IN_DAY);
    record.IncProcessedTime(1.0);
    EXPECT_DOUBLE_EQ(record.ProcessedTime(), 180.0 * Singleton::SEC_IN_DAY + 1.0);
}

TEST_F(SceneObjectStateTest, ANewRecordIsNamedWithItsOwnPrefixAndAFreshGuidAndTimedFromNow) {
    const auto machine = SceneObjectState::Create<TestRecord>("LP1");
    const auto other = SceneObjectState::Create<TestRecord>("LP1");
    const auto cell = SceneObjectState::Create<DerivedTestRecord>("KO2");

    EXPECT_EQ(machine->ItemId(), "LP1");
    EXPECT_EQ(machine->LastTickTime(), Singleton::CurrentDateTime());
    // A hard stop before substr, which throws when the id is shorter than the prefix. Machine_ has
    // 8 characters and MachineStoreCell_ has 17, which gives the offsets used below.
    ASSERT_TRUE(machine->SceneObjectId().starts_with("Machine_"));
    EXPECT_TRUE(IsGuid(machine->SceneObjectId().substr(8))) << machine->SceneObjectId();
    EXPECT_NE(machine->SceneObjectId(), other->SceneObjectId());
    ASSERT_TRUE(cell->SceneObjectId().starts_with("MachineStoreCell_"));
    EXPECT_TRUE(IsGuid(cell->SceneObjectId().substr(17))) << cell->SceneObjectId();
}

TEST_F(SceneObjectStateTest, AThrowAwayCopyHasNoIdAndSharesWhatItsListsHold) {
    auto record = SceneObjectState::Create<TestRecord>("LP1");
    record->SetProcessedTime(12.0);
    record->children.push_back(std::make_shared<TestRecord>());

    const auto copy = record->CloneWithoutId<TestRecord>();
    EXPECT_TRUE(copy->SceneObjectId().empty());
    EXPECT_FALSE(record->SceneObjectId().empty());
    EXPECT_EQ(copy->ItemId(), "LP1");
    EXPECT_DOUBLE_EQ(copy->ProcessedTime(), 12.0);
    ASSERT_EQ(copy->children.size(), 1u);
    // The list is copied but its elements are shared pointers to the same children, so a change
    // made through the copy reaches the original, as the 4.0 below shows.
    EXPECT_EQ(copy->children[0], record->children[0]);
    copy->children[0]->SetProcessedTime(4.0);
    EXPECT_DOUBLE_EQ(record->children[0]->ProcessedTime(), 4.0);

    const SceneObjectState& asBase = *record;
    // The object is really a TestRecord, so asking for a copy of the derived type fails loudly and
    // does not return a half-filled one.
    EXPECT_THROW(asBase.CloneWithoutId<DerivedTestRecord>(), std::bad_cast);
}

TEST_F(SceneObjectStateTest, WholeSecondsLeftAreTruncatedOrRoundedAndNeverNegative) {
    struct Case {
        double left;
        std::int32_t truncated;
        std::int32_t rounded;
    };
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The -0.6 row matters for
    // rounding, which would give -1 without the lower bound of 0.
    const Case cases[] = {
        {2.9, 2, 3},
        {2.5, 2, 2},
        {3.5, 3, 4},
        {0.4, 0, 0},
        {-5.0, 0, 0},
        {-0.6, 0, 0},
        // The "no time" value does not overflow.
        {std::numeric_limits<float>::max(), std::numeric_limits<std::int32_t>::max(),
         std::numeric_limits<std::int32_t>::max()},
    };
    for (const Case& c : cases) {
        TestRecord record;
        record.totalTime = 100.0;
        // Sets the time left through the processed time: 2.5 left means 97.5 processed, and -5
        // left means 105, past the total. The largest float makes it hugely negative, and the
        // result must stop at the top of the 32-bit range.
        record.SetProcessedTime(100.0 - c.left);
        EXPECT_EQ(record.TimeLeftInt(false), c.truncated) << c.left;
        EXPECT_EQ(record.TimeLeftInt(true), c.rounded) << c.left;
    }
}

TEST_F(SceneObjectStateTest, TheCatalogueEntryIsLookedUpAgainAfterACatalogueChanges) {
    auto first = ItemDescription::Create<TestEntry>("LP1");
    ItemDescription::Create<TestEntry>("LP1");  // the one made first wins
    auto record = SceneObjectState::Create<TestRecord>("LP1");
    EXPECT_EQ(record->ItemDescription(), first);

    // A reload replaces the entry; the cache holds the old one until the counter moves.
    AllItemsRepository::Instance().itemList.clear();
    auto reloaded = ItemDescription::Create<TestEntry>("LP1");
    // The record answers from its cache. Code that changes the catalogue must call ChangeRepo
    // afterwards, or records keep handing out the old entry.
    EXPECT_EQ(record->ItemDescription(), first);
    ItemRepository::ChangeRepo();
    EXPECT_EQ(record->ItemDescription(), reloaded);

    auto unknown = SceneObjectState::Create<TestRecord>("NoSuchModel");
    // An unknown item id gives null, so callers have to check the result.
    EXPECT_EQ(unknown->ItemDescription(), nullptr);
}

TEST_F(SceneObjectStateTest, TheSceneObjectIsFoundByTheRecordsIdAndAMissIsLoggedOnlyWhenAsked) {
    auto record = SceneObjectState::Create<TestRecord>("LP1");
    // The silent look-up runs first; after the logging one, the check for an empty log would prove
    // nothing.
    EXPECT_EQ(record->GetGameObject(false), nullptr);
    EXPECT_FALSE(log.Contains("Не найден объект"));
    EXPECT_EQ(record->GetGameObject(true), nullptr);
    EXPECT_TRUE(log.Contains("SceneObjectState.GetGameObject() Не найден объект с именем " + record->SceneObjectId()));

    engine::GameObject& view = engine::GameObject::Create(record->SceneObjectId());
    // The two misses above are not remembered: an object created later under the record's id is
    // found.
    EXPECT_EQ(record->GetGameObject(true), &view);
}

}  // namespace
}  // namespace factory::testing
