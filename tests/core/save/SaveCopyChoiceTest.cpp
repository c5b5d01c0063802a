// The choice among the copies of a save: the newest that reads wins whichever copy it is, the mirror included; a
// tie keeps the copy listed first; what is kept aside, restored and reported in each case.
#include "core/save/SaveCopyChoice.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core::testing {
namespace {

using Copy = SaveCopyChoice::Copy;

struct ChoiceCase {
    const char* name;
    // Mirror, main, backup, native, double backup: "" none, "x" there but unreadable, else the hour of its save.
    std::array<std::string_view, SaveCopyChoice::COPY_COUNT> copies;
    bool firstRun;
    bool newGame;
    std::optional<Copy> winner;
    bool restoreMain;
    bool saveLost;
    bool reportNoFile;
    std::vector<Copy> keepAside;
};

SaveCopyChoice::Facts FactsOf(const ChoiceCase& c) {
    SaveCopyChoice::Facts facts;
    facts.firstRun = c.firstRun;
    facts.newGame = c.newGame;
    for (std::size_t i = 0; i < c.copies.size(); ++i) {
        const std::string_view copy = c.copies[i];
        SaveCopyChoice::Found& found = facts.copies[i];
        found.present = !copy.empty();
        found.readable = found.present && copy != "x";
        if (found.readable) found.saveTime = engine::DateTime(2024, 3, 1, std::stoi(std::string(copy)), 0, 0);
    }
    return facts;
}

constexpr std::nullopt_t None = std::nullopt;

const ChoiceCase Cases[] = {
    // name, {mirror, main, backup, native, double}, first run, new game, winner, restore, lost, no file, aside
    {"NewerBackupWins", {"", "10", "11", "", ""}, false, false, Copy::Backup, false, false, false, {}},
    {"EqualTimesKeepTheMainFile", {"", "10", "10", "", ""}, false, false, Copy::Main, false, false, false, {}},
    {"NewerNativeWinsOverTheBackupAndTakesTheMissingMainsPlace", {"", "", "10", "11", ""}, false, false,
     Copy::Native, true, false, false, {}},
    {"NewerNativeWinsOverTheBackupBesideAnUnreadableMain", {"", "x", "10", "11", ""}, false, false, Copy::Native,
     false, false, false, {Copy::Main}},
    {"ABackupShowsTheFirstRunFlagWasLost", {"", "", "10", "11", ""}, true, false, Copy::Native, true, false, false,
     {}},
    {"AnUnreadableMainShowsTheFirstRunFlagWasLost", {"", "x", "", "10", ""}, true, false, Copy::Native, false, false,
     false, {Copy::Main}},
    {"AFirstRunWithAnEmptySaveFolderLeavesTheOutsideCopies", {"", "", "", "11", "x"}, true, false, None, false,
     false, false, {}},
    {"ANewGameWithAnEmptySaveFolderLeavesTheOutsideCopies", {"", "", "", "11", "9"}, false, true, None, false, false,
     false, {}},
    {"AStaleMirrorLosesToANewerFile", {"9", "11", "10", "", ""}, false, false, Copy::Main, false, false, false, {}},
    {"AMirrorAsNewAsTheNewestFileWins", {"11", "11", "10", "11", ""}, false, false, Copy::Mirror, false, false,
     false, {}},
    {"ANewerMirrorWins", {"12", "11", "10", "", ""}, false, false, Copy::Mirror, false, false, false, {}},
    {"AnUnreadableMirrorLeavesTheFilesToDecide", {"x", "10", "", "", ""}, false, false, Copy::Main, false, false,
     false, {}},
    {"AMirrorAloneWinsAndTheMissingFilesAreReported", {"10", "", "", "", ""}, false, false, Copy::Mirror, false,
     false, true, {}},
    {"TheDoubleBackupIsReadWhereItIs", {"", "", "", "", "8"}, false, false, Copy::DoubleBackup, false, false, true,
     {}},
    {"ANewerDoubleBackupWinsToo", {"", "10", "", "", "11"}, false, false, Copy::DoubleBackup, false, false, false,
     {}},
    {"NothingReadsAndEveryFileIsKeptAside", {"", "x", "x", "x", "x"}, false, false, None, false, true, false,
     {Copy::Main, Copy::Backup, Copy::Native, Copy::DoubleBackup}},
    {"AnUnreadableMirrorAloneIsALostSave", {"x", "", "", "", ""}, false, false, None, false, true, true, {}},
    {"AnUnreadableBackupIsKeptAsideWhenTheMainWins", {"", "10", "x", "", ""}, false, false, Copy::Main, false,
     false, false, {Copy::Backup}},
    {"NothingAtAllIsReportedAfterTheFirstRun", {"", "", "", "", ""}, false, false, None, false, false, true, {}},
    {"NothingAtAllOnTheFirstRunIsANewGame", {"", "", "", "", ""}, true, false, None, false, false, false, {}},
};

class SaveCopyChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(SaveCopyChoiceTest, EachCaseTakesKeepsRestoresAndReportsAsListed) {
    const ChoiceCase& c = GetParam();

    const SaveCopyChoice choice = SaveCopyChoice::Choose(FactsOf(c));

    EXPECT_EQ(choice.winner, c.winner);
    EXPECT_EQ(choice.restoreMain, c.restoreMain);
    EXPECT_EQ(choice.saveLost, c.saveLost);
    EXPECT_EQ(choice.reportNoFile, c.reportNoFile);
    EXPECT_EQ(choice.keepAside, c.keepAside);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveCopyChoiceTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// A new game beside an earlier install's native copy moves that copy aside before its first save overwrites it;
// a copy that counts, or a double backup (never written), stays where it is.
TEST(SaveCopyChoiceNativeTest, TheNativeCopyOfAnEarlierInstallIsMovedAsideOnlyWhenANewGameStartsBesideIt) {
    const struct {
        ChoiceCase facts;
        bool moved;
    } cases[] = {
        {{"first run", {"", "", "", "11", ""}, true, false, None, false, false, false, {}}, true},
        {{"unreadable", {"", "", "", "x", ""}, true, false, None, false, false, false, {}}, true},
        {{"new game", {"", "", "", "11", "9"}, false, true, None, false, false, false, {}}, true},
        {{"double only", {"", "", "", "", "9"}, true, false, None, false, false, false, {}}, false},
        {{"it counts", {"", "", "", "11", ""}, false, false, None, false, false, false, {}}, false},
        {{"beside a main file", {"", "10", "", "11", ""}, true, false, None, false, false, false, {}}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaveCopyChoice::Choose(FactsOf(c.facts)).moveNativeAside, c.moved) << c.facts.name;
}

}  // namespace
}  // namespace core::testing
