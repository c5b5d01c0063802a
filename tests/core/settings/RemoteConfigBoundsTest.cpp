// Remote configuration from a hostile source: documents too deep or too large, numbers a float cannot hold or
// outside what the game can use, and keys given twice.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/settings/RemoteConfigManager.h"
#include "core/settings/RemoteSettingRange.h"
#include "tests/core/settings/RemoteConfigTest.h"

namespace core::testing {
namespace {

using M = RemoteConfigManager;

// Deep(2) gives "[[]]". The brackets balance, so the text stays valid JSON and its depth is the
// one thing that can get it refused.
std::string Deep(std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// Adds to the shared fixture a second service, a way to plant a kept copy by hand, and a way to
// run a fetch through without stepping the scene.
class RemoteConfigBoundsTest : public RemoteConfigTest {
protected:
    // Plants the kept copy directly, so a test can start from one that the service itself would
    // have refused to store. The stream is a temporary that closes at the end of the statement, so
    // the file is complete before anything reads it.
    void WriteCache(const std::string& json) {
        std::ofstream(dataFolder.Path() / RemoteConfigService::CACHE_FILE_NAME) << json;
    }
    // Applies a document at once, as a completed fetch does.
    void Apply(M& manager, const std::string& document) {
        WriteDocument(document);
        // The request alone changes nothing. Poll completes it, and the manager then takes over
        // what the service holds.
        service.FetchConfigs({}, {});
        service.Poll();
        // Called by hand because the tests using Apply take no Step: the manager's Start has not
        // run, so it is not yet subscribed and the completed fetch would not reach it.
        manager.DoApplySettings();
    }

    // Plays the service of the next start of the game. It works in the same data folder as the
    // fixture's own service, so it meets the document and kept copy that the test left there.
    RemoteConfigService laterRun;
};

TEST_F(RemoteConfigBoundsTest, ADocumentNestedTenThousandLevelsDeepIsRefusedAndSoIsAKeptCopyOfIt) {
    // The good key stands before the deep one, so a reader that applied what it had seen before
    // giving up would show 240 instead of 120.
    const std::string deep = R"({"savedBkpInterval": 240, "deep": )" + Deep(10'000) + "}";
    WriteDocument(deep);
    M& manager = MakeManager(service);
    Step();
    EXPECT_TRUE(log.Contains("nested deeper than 16 levels"));
    EXPECT_TRUE(log.Contains("using default values"));
    EXPECT_EQ(manager.SavedBkpInterval(), 120);
    // A refused document must not become the kept copy, or the next start without a document would
    // run into it again.
    EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / RemoteConfigService::CACHE_FILE_NAME));

    // A later run finds the same in the kept copy, as an older build could have left it.
    RemoveDocument();
    // Written by hand, since the check above has just shown that the service stored nothing.
    WriteCache(deep);
    // The first run has already logged "using default values", so without clearing, the same check
    // below would pass on the old entry.
    log.entries.clear();
    M& later = MakeManager(laterRun);
    Step();
    EXPECT_TRUE(log.Contains(std::string(RemoteConfigService::CACHE_FILE_NAME) + " is not used"));
    EXPECT_TRUE(log.Contains("using default values"));
    EXPECT_EQ(later.SavedBkpInterval(), 120);
}

TEST_F(RemoteConfigBoundsTest, ADocumentLargerThanTheBoundIsRefusedAndTheKeptCopyServesInstead) {
    // Three different numbers tell the sources apart: 240 is the kept copy, 300 the refused
    // document and 120 the value on creation.
    WriteCache(R"({"savedBkpInterval": 240})");
    // The padding alone is as long as the bound, so the whole text exceeds it by the length of
    // everything around the padding, whatever the constant is. The raw literal ends with the quote
    // that opens the padding, and the last piece closes it, so the JSON is well formed and size is
    // the one reason to refuse it.
    WriteDocument(R"({"savedBkpInterval": 300, "padding": ")" +
                  std::string(RemoteConfigService::MAX_DOCUMENT_BYTES, ' ') + "\"}");
    M& manager = MakeManager(service);
    Step();
    EXPECT_TRUE(log.Contains("allowed"));
    EXPECT_TRUE(log.Contains("using cached values"));
    EXPECT_EQ(manager.SavedBkpInterval(), 240);
}

TEST_F(RemoteConfigBoundsTest, AKeyGivenTwiceIsNamedInAWarningAndTheLastOneCounts) {
    // Another key stands between the two, so the repeat has to be found across the whole object
    // and not just between neighbours.
    WriteDocument(R"({"savedBkpInterval": 200, "advertType": 3, "savedBkpInterval": 240})");
    M& manager = MakeManager(service);
    Step();
    EXPECT_EQ(manager.SavedBkpInterval(), 240);
    // The count covers the extra occurrences: a key given twice has 1 repeat.
    EXPECT_TRUE(log.Contains("more than once (the last of each counts): savedBkpInterval (1 repeat)"));
}

// One value the game cannot use per numeric key with a range, after a good one: the good one stays. Values are
// JSON texts, as a float literal past the double's range cannot be written in C++.
struct Refusal {
    const char* key;
    // Has to be acceptable and to differ from the value on creation, or the test could not tell
    // that it arrived.
    const char* good;
    const char* bad;
    // Returns double so that whole-number and float settings share one table.
    std::function<double(const M&)> read;
};

// Wraps a getter in a lambda that widens its result. A 32-bit integer and a float both fit a
// double exactly, so two reads can be compared with plain equality.
#define JOINERY_READ(property) [](const M& m) { return static_cast<double>(m.property()); }

// The bad values fail in different ways. Most lie below the range's lower edge, and 100.5 is above
// a percentage's upper one. 1e39 fits a double but not a float, whose largest value is about
// 3.4e38; anrTime has no range, so that is the sole reason its row is refused. For
// wsChangeColorPrice the getter multiplies by ten: 214748365 would become 2147483650, past the
// 32-bit limit of 2147483647.
const std::vector<Refusal>& Refusals() {
    static const std::vector<Refusal> table{
        {"fraudDiffServerTimeInverval", "12", "0", JOINERY_READ(FraudDiffServerTimeInverval)},
        {"fraudDiffServerTimeInverval", "12", "1e39", JOINERY_READ(FraudDiffServerTimeInverval)},
        {"fraudDiffServerTimeInverval", "12", "-1e39", JOINERY_READ(FraudDiffServerTimeInverval)},
        {"anrTime", "1500", "1e39", JOINERY_READ(ANRTime)},
        {"savedBkpInterval", "240", "0", JOINERY_READ(SavedBkpInterval)},
        {"savedBkpInterval", "240", "-60", JOINERY_READ(SavedBkpInterval)},
        {"syncCloudInterval", "600", "-1", JOINERY_READ(SyncCloudInterval)},
        {"mainAdvertReadyDelay", "7", "-1", JOINERY_READ(MainAdvertReadyDelay)},
        {"advertShowDelay", "20", "-1", JOINERY_READ(AdvertShowDelay)},
        {"stockGoldValue", "100", "-100", JOINERY_READ(StockGoldValue)},
        {"stockRubValue", "5000", "-1", JOINERY_READ(StockRubValue)},
        {"stockQtyAivailable", "3", "-3", JOINERY_READ(StockQtyAivailable)},
        {"orderSpeedFactorLvl_1", "0.5", "0", JOINERY_READ(OrderSpeedFactorLvl_1)},
        {"orderSpeedFactorLvl_2", "0.5", "-0.5", JOINERY_READ(OrderSpeedFactorLvl_2)},
        {"orderSpeedFactorLvl_3", "0.5", "0", JOINERY_READ(OrderSpeedFactorLvl_3)},
        {"orderSpeedFactorLvl_4", "0.5", "0", JOINERY_READ(OrderSpeedFactorLvl_4)},
        {"orderSpeedFactorLvl_5", "0.5", "0", JOINERY_READ(OrderSpeedFactorLvl_5)},
        {"orderProfitFactor1", "0.25", "-1.5", JOINERY_READ(OrderProfitFactor_01_05)},
        {"orderProfitFactor2", "0.25", "-2", JOINERY_READ(OrderProfitFactor_06_10)},
        {"orderProfitFactor3", "0.25", "-2", JOINERY_READ(OrderProfitFactor_11_15)},
        {"orderProfitFactor4", "0.25", "-2", JOINERY_READ(OrderProfitFactor_16_20)},
        {"orderProfitFactor5", "0.25", "-2", JOINERY_READ(OrderProfitFactor_21_25)},
        {"orderProfitFactor6", "0.25", "-2", JOINERY_READ(OrderProfitFactor_26_99)},
        {"pTaskOrderFactor", "0.5", "-0.5", JOINERY_READ(PTaskOrderFactor)},
        {"orderBrokeChanceFactor", "0.5", "-0.5", JOINERY_READ(OrderBrokeChanceFactor)},
        {"machineBrokenFactorPerTime", "12", "-1", JOINERY_READ(MachineBrokenFactorPerTime)},
        {"maxRestoreMachineFactor", "25", "-1", JOINERY_READ(MaxRestoreMachineFactor)},
        {"brokenMachineNotifPercent", "15", "100.5", JOINERY_READ(BrokenMachineNotifPercent)},
        {"brokenMachineNotifPercent", "15", "-1", JOINERY_READ(BrokenMachineNotifPercent)},
        {"improveMachinePriceRubFactor", "1.5", "-1", JOINERY_READ(ImproveMachinePriceRubFactor)},
        {"improveMachinePriceGoldFactor", "1.5", "-1", JOINERY_READ(ImproveMachinePriceGoldFactor)},
        {"machineImproveHelpCount", "4", "-1", JOINERY_READ(MachineImproveHelpCount)},
        {"machineImproveTimeMin", "11", "-1", JOINERY_READ(MachineImproveTimeMin)},
        {"machineImproveTimeMax", "31", "-1", JOINERY_READ(MachineImproveTimeMax)},
        {"itemResearchPriceFactor", "2.5", "-4", JOINERY_READ(ItemResearchPriceFactor)},
        {"itemResearchTimeFactor", "3.5", "-1", JOINERY_READ(ItemResearchTimeFactor)},
        {"headEmplManagerExpFactor", "1.25", "-1", JOINERY_READ(HeadEmplManagerExpFactor)},
        {"headEmplChiefEngineerFactor", "1.25", "-1", JOINERY_READ(HeadEmplChiefEngineerFactor)},
        {"headEmplProductionManagerFactor", "1.25", "-1", JOINERY_READ(HeadEmplProductionManagerFactor)},
        {"headEmplHeadMechanicFactor", "1.25", "-1", JOINERY_READ(HeadEmplHeadMechanicFactor)},
        {"headEmplQualityCheckerRewardFactorSilver", "1.25", "-1",
         JOINERY_READ(HeadEmplQualityCheckerRewardFactorSilver)},
        {"headEmplQualityCheckerRewardFactorGold", "1.25", "-1", JOINERY_READ(HeadEmplQualityCheckerRewardFactorGold)},
        {"headEmplHeadOfLaboratorySpeedFactor", "1.25", "0", JOINERY_READ(HeadEmplHeadOfLaboratorySpeedFactor)},
        {"headEmplHeadOfLaboratoryResearchQtyMax", "2", "-1", JOINERY_READ(HeadEmplHeadOfLaboratoryResearchQtyMax)},
        {"headEmplHRSearchSpeedFactor", "1.25", "0", JOINERY_READ(HeadEmplHRSearchSpeedFactor)},
        {"payAllSalaryPrice", "6", "-6", JOINERY_READ(PayAllSalaryPrice)},
        {"repairAllMachinesRubPriceFactor", "12", "-12", JOINERY_READ(RepairAllMachinesRubPriceFactor)},
        {"getAllProfitPriceGold", "3", "-3", JOINERY_READ(GetAllProfitPriceGold)},
        {"wsChangeColorPrice", "7", "214748365", JOINERY_READ(WSChangeColorPrice)},
        {"wsChangeColorPrice", "7", "-1", JOINERY_READ(WSChangeColorPrice)},
        {"salaryMoneyValidationMin", "7200", "-1", JOINERY_READ(SalaryMoneyValidationMin)},
        {"ratingGetPlayerValuesInterval", "60", "0", JOINERY_READ(RatingGetPlayerValuesInterval)},
        {"ratingChangeNameInterval", "3600", "0", JOINERY_READ(RatingChangeNameInterval)},
        {"feedbackLvl", "8", "-1", JOINERY_READ(FeedbackLvl)},
    };
    return table;
}

#undef JOINERY_READ

// The value goes in without quotes, so its text reaches the parser as a JSON number.
// Document("anrTime", "1e39", 4) gives {"anrTime": 1e39, "advertType": 4}.
std::string Document(const char* key, const char* value, int advertType) {
    return "{\"" + std::string(key) + "\": " + value + ", \"advertType\": " + std::to_string(advertType) + "}";
}

TEST_F(RemoteConfigBoundsTest, ANumberTheGameCannotUseIsRefusedAloneAndThePreviousValueStays) {
    M& manager = MakeManager(service);
    // Its service is neither polled nor stepped in this test, so this manager keeps its values on
    // creation and serves as the reference.
    const M& onCreation = MakeManager(laterRun);
    // One manager serves every row. A row's good document leaves out the key of a different
    // earlier row, which thereby returns to its value on creation.
    for (const Refusal& refusal : Refusals()) {
        SCOPED_TRACE(std::string(refusal.key) + " = " + refusal.bad);
        // advertType is 3 here and 4 in the bad document, so the change from 3 to 4 proves that
        // the second document was applied too.
        Apply(manager, Document(refusal.key, refusal.good, 3));
        const double good = refusal.read(manager);
        // Without this check a misspelt key would change nothing, and the comparison after the bad
        // document would pass without testing anything.
        EXPECT_NE(good, refusal.read(onCreation)) << "the good value did not arrive";

        // Leaves just the entries of the bad document for the check on the log.
        log.entries.clear();
        Apply(manager, Document(refusal.key, refusal.bad, 4));
        // For example, wsChangeColorPrice reads 70 after the good 7 and must still read 70 after
        // 214748365.
        EXPECT_EQ(refusal.read(manager), good);
        EXPECT_EQ(manager.AdvertType(), 4) << "the other keys of the document still count";
        EXPECT_TRUE(log.Contains(std::string("Remote setting ") + refusal.key)) << "not logged";
    }
}

TEST_F(RemoteConfigBoundsTest, AKeyAbsentFromTheNextDocumentGoesBackToItsValueOnCreation) {
    M& manager = MakeManager(service);
    Apply(manager, R"({"savedBkpInterval": 240, "anrTime": 1500})");
    // An absent key differs from a refused one: a refused value would leave 240 in place, while
    // absence brings back 120. Nothing carries over from the document before.
    Apply(manager, R"({"advertType": 3})");
    EXPECT_EQ(manager.SavedBkpInterval(), 120);
    EXPECT_FLOAT_EQ(manager.ANRTime(), 2000.0f);
}

TEST_F(RemoteConfigBoundsTest, TheEdgesOfEachKindOfRange) {
    // Each edge is tried together with a value just past it or on it: zero is refused for
    // savedBkpInterval but allowed for syncCloudInterval, and -1 itself is allowed for
    // orderProfitFactor1 while -1.01 is not.
    const struct {
        const char* key;
        double value;
        bool accepted;
    } cases[] = {
        {"savedBkpInterval", 0.0, false},
        {"savedBkpInterval", 1.0, true},
        {"syncCloudInterval", 0.0, true},
        {"syncCloudInterval", -1.0, false},
        {"orderProfitFactor1", -1.0, true},
        {"orderProfitFactor1", -1.01, false},
        {"brokenMachineNotifPercent", 100.0, true},
        {"brokenMachineNotifPercent", 0.0, true},
        {"wsChangeColorPrice", 214748364.0, true},
        {"wsChangeColorPrice", 214748365.0, false},
    };
    for (const auto& c : cases) {
        const RemoteSettingRange* range = RemoteSettingRange::Of(c.key);
        // Has to stop the test, because the next line dereferences the pointer.
        ASSERT_NE(range, nullptr) << c.key;
        EXPECT_EQ(range->Contains(c.value), c.accepted) << c.key << " " << c.value << " in " << range->Text();
    }
    // A setting without a range and a name that no setting has both give null, so a caller cannot
    // tell a misspelt key from an open one by this result.
    for (const char* open : {"anrTime", "advertType", "stockPlatformId", "newsId_1", "noSuchSetting"})
        EXPECT_EQ(RemoteSettingRange::Of(open), nullptr) << open;
    // These pointers need no check of their own: the loop over the cases has already stopped the
    // test if one of the three keys has no range.
    EXPECT_EQ(RemoteSettingRange::Of("savedBkpInterval")->Text(), "above 0");
    EXPECT_EQ(RemoteSettingRange::Of("syncCloudInterval")->Text(), "0 or more");
    EXPECT_EQ(RemoteSettingRange::Of("brokenMachineNotifPercent")->Text(), "from 0 to 100");
}

template <class T>
void ExpectInItsRange(std::string_view key, const T& value) {
    // Texts, optional texts and flags have nothing to compare, and the cast to double would not
    // compile for a string, so the branch is dropped at compile time. bool counts as arithmetic in
    // C++ and has to be excluded by name.
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        // A key without a range passes, since there is nothing to hold it to.
        if (const RemoteSettingRange* range = RemoteSettingRange::Of(key)) {
            EXPECT_TRUE(range->Contains(static_cast<double>(value))) << key << " " << range->Text();
        }
    }
}

// A fallback outside its own range would be refused the moment it is compared.
TEST_F(RemoteConfigBoundsTest, EveryValueOnCreationLiesInItsRange) {
    // No Step follows, so no fetch can replace the values before they are read.
    const M& manager = MakeManager(service);
// Expands once for each setting in the list, turning the key into text and the property into a
// getter call. A setting added to the list is therefore checked without a change here.
#define JOINERY_CHECK_SETTING(type, key, property, initial) ExpectInItsRange(#key, manager.property());
    // The check after the list divides by ten because the range bounds the number as the document
    // gives it, while the getter returns ten times that: 500 stands for 50.
    JOINERY_REMOTE_SETTINGS(JOINERY_CHECK_SETTING)
#undef JOINERY_CHECK_SETTING
    ExpectInItsRange("wsChangeColorPrice", manager.WSChangeColorPrice() / 10);
}

}  // namespace
}  // namespace core::testing
