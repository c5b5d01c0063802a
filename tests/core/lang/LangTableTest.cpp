// The plain language table: where a label ends and its text, line ends, the byte-order mark, duplicates, empty
// texts and lines that are not labels at all.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/lang/LangTable.h"
#include "engine/log/CapturingSink.h"

namespace core::testing {
namespace {

using ::testing::Pair;
using ::testing::UnorderedElementsAre;

TEST(LangTableTest, TheTextLiesBetweenTheFirstAndASecondSemicolonWhateverTheLineEnds) {
    // The leading bytes are a UTF-8 byte-order mark; left in place, they would become part of the
    // first label. The lines end in CR LF, CR and LF in turn. In LBLD the text stops at the second
    // semicolon, and its backslash and n stay two characters, since parsing does not convert them.
    const LangTable::Labels labels =
        LangTable::Parse("\xEF\xBB\xBFLBLA;first\r\nLBLB;second;dropped\rLBLC;third\nLBLD;A\\nB;x;y\n", "XFont/T");
    EXPECT_THAT(labels, UnorderedElementsAre(Pair("LBLA", "first"), Pair("LBLB", "second"), Pair("LBLC", "third"),
                                             Pair("LBLD", "A\\nB")));
}

TEST(LangTableTest, EmptyTextsAddNothingAndADuplicateKeepsTheFirstTextAndIsLogged) {
    engine::CapturingSink log;
    // In "LBLB;;late" the text between the semicolons is empty, so the label is left out and
    // "late" is not taken instead.
    const LangTable::Labels labels = LangTable::Parse("LBLA;\nLBLB;;late\nLBLC;one\nLBLC;two\n\n\n", "XFont/T");
    EXPECT_THAT(labels, UnorderedElementsAre(Pair("LBLC", "one")));
    EXPECT_TRUE(log.Contains("В языковом файле XFont/T дублируется метка LBLC"));
    EXPECT_EQ(log.entries.size(), 1u) << "empty lines and empty texts are not faults";
}

TEST(LangTableTest, ALineWithoutASemicolonIsSkippedAndLoggedAndTheTableGoesOn) {
    engine::CapturingSink log;
    const LangTable::Labels labels = LangTable::Parse("LBLA;before\nnot a label\nLBLB;after", "XFont/T");
    EXPECT_THAT(labels, UnorderedElementsAre(Pair("LBLA", "before"), Pair("LBLB", "after")));
    EXPECT_TRUE(log.Contains("Language table XFont/T: line 2 has no ';' and is skipped"));
}

TEST(LangTableTest, AFewFaultsAreLoggedOneByOneAndTheRestAreCountedInOneLine) {
    std::string text = "LBLA;first\n";
    // Even turns add a duplicate and odd ones a line without a semicolon: 100,000 faults in all,
    // both kinds drawing on one limit.
    for (int i = 0; i < 100'000; ++i) text += i % 2 == 0 ? "LBLA;again\n" : "no label\n";
    engine::CapturingSink log;
    const LangTable::Labels labels = LangTable::Parse(text, "XFont/T");
    EXPECT_THAT(labels, UnorderedElementsAre(Pair("LBLA", "first")));
    // One entry for each fault up to the limit, plus the closing line with the number left over.
    ASSERT_EQ(log.entries.size(), LangTable::MAX_REPORTED_FAULTS + 1);
    EXPECT_EQ(log.entries.back().message,
              "Language table XFont/T: " + std::to_string(100'000 - LangTable::MAX_REPORTED_FAULTS) +
                  " more faulty lines are not listed");
}

}  // namespace
}  // namespace core::testing
