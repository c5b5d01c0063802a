// Unreadable copies kept aside: the name each incident gets, which older ones go past the bound, and on disk that no
// incident overwrites another, the same bytes are kept once and the one just kept always stays.
#include "core/save/CorruptCopies.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/core/save/SaveFolderTest.h"

namespace core::testing {
namespace {

namespace fs = std::filesystem;

// Tests the keeping aside of damaged saves at two levels. The table cases hand PlanFor a list of
// file names and a time, touch no disk, and compare the whole plan: the new name, the newest
// earlier copy and the copies to remove. The fixture tests write damaged files into a save folder,
// call KeepAside and look at the names and bytes left there. Both measure from this one fixed
// time, so every expected stamp can be worked out by hand: the new copy's is 20240301-100000.
const engine::DateTime Now(2024, 3, 1, 10, 0, 0);
constexpr const char* File = "G.dat";

// "G.dat.<stamp><tail>.corrupt"
std::string Kept(const std::string& stamp, const std::string& tail = "") {
    return std::string(File) + "." + stamp + tail + ".corrupt";
}

// One folder listing and the three parts of the plan it should give. An empty newest means that no
// name in the folder counts as an earlier copy. The removals are compared in order, oldest first.
struct PlanCase {
    const char* name;
    std::vector<std::string> folder;
    std::string keptAs;
    std::string newest;
    std::vector<std::string> remove;
};

// One copy an hour from midnight of the day before Now, oldest first, so all are older than the
// new one. The index is the hour, so the count must not pass 24.
std::vector<std::string> Generations(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(Kept(fmt::format("20240229-{0:02}0000", i)));
    return names;
}

// The stamps assume a bound of ten and must change with MAX_KEPT. The new copy counts towards it:
// of twelve copies, 00 to 11 hours, three go, leaving nine and the new one. Counters start at 2,
// so "-1" is a foreign name, as is month 13. As text "-10" would sort before "-2"; as a number it
// is the newer.
const PlanCase PlanCases[] = {
    {"TheFirstIsNamedByItsTime", {}, Kept("20240301-100000"), "", {}},
    {"ATakenNameGetsACounter", {Kept("20240301-100000"), Kept("20240301-100000", "-2")},
     Kept("20240301-100000", "-3"), Kept("20240301-100000", "-2"), {}},
    {"CountersOrderAsNumbers", {Kept("20240301-090000", "-10"), Kept("20240301-090000", "-2")},
     Kept("20240301-100000"), Kept("20240301-090000", "-10"), {}},
    {"TheUnnamedOneFromBeforeIsTheOldest", {"G.dat.corrupt", Kept("20240229-080000")}, Kept("20240301-100000"),
     Kept("20240229-080000"), {}},
    {"OtherNamesAreNoGenerations",
     {"G.dat", "G.dat.tmp", "G.datX.corrupt", "G.dat.later.corrupt", "H.dat.20240301-090000.corrupt",
      Kept("20241399-000000"), Kept("20240301-090000", "-1"), Kept("20240301-090000", "-x")},
     Kept("20240301-100000"), "", {}},
    {"BelowTheBoundNothingGoes", Generations(CorruptCopies::MAX_KEPT - 1), Kept("20240301-100000"),
     Kept("20240229-080000"), {}},
    {"AtTheBoundTheOldestMakesRoom", Generations(CorruptCopies::MAX_KEPT), Kept("20240301-100000"),
     Kept("20240229-090000"), {Kept("20240229-000000")}},
    {"PastTheBoundTheOldestGoFirst", Generations(CorruptCopies::MAX_KEPT + 2), Kept("20240301-100000"),
     Kept("20240229-110000"), {Kept("20240229-000000"), Kept("20240229-010000"), Kept("20240229-020000")}},
};

class CorruptCopiesPlanTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(CorruptCopiesPlanTest, EachCaseNamesTheNewOneAndPicksTheOldOnesToGo) {
    const PlanCase& c = GetParam();
    // The generated lists run oldest first; reversed, they would mislead a plan that relied on the
    // order it was given.
    std::vector<std::string> folder = c.folder;
    // The folder's order is the file system's.
    std::reverse(folder.begin(), folder.end());

    const CorruptCopies::Plan plan = CorruptCopies::PlanFor(File, Now, folder);

    EXPECT_EQ(plan.name, c.keptAs);
    EXPECT_EQ(plan.newest, c.newest);
    EXPECT_EQ(plan.remove, c.remove);
}

// The case name becomes part of the test's name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, CorruptCopiesPlanTest, ::testing::ValuesIn(PlanCases),
                         [](const auto& info) { return std::string(info.param.name); });

class CorruptCopiesTest : public SaveFolderTest {
protected:
    fs::path Damaged() const { return Save() / File; }
    void Damage(const std::string& text) const { SaveFile::WriteAll(Damaged(), engine::ToBytes(text)); }

    std::vector<std::string> KeptNames() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(Save()))
            if (entry.path().extension() == ".corrupt") names.push_back(entry.path().filename().string());
        // A directory iterator promises no order. For names without a counter, text order is time
        // order, so the front is the oldest copy.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(CorruptCopiesTest, EachIncidentIsKeptUnderItsOwnNameAndTheSameBytesOnce) {
    Damage("first");
    const auto first = CorruptCopies::KeepAside(Damaged(), Now);
    Damage("second");
    const auto second = CorruptCopies::KeepAside(Damaged(), Now);
    // No new damage is written before this call, so a later time alone must not make another copy.
    const auto again = CorruptCopies::KeepAside(Damaged(), Now.AddHours(1));

    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(engine::ToText(SaveFile::ReadAll(*first)), "first");
    EXPECT_EQ(engine::ToText(SaveFile::ReadAll(*second)), "second");
    EXPECT_FALSE(again);
    EXPECT_EQ(KeptNames().size(), 2u);
}

TEST_F(CorruptCopiesTest, TheBoundDropsTheOldestButNeverTheOneJustKeptEvenWithTheClockSetBack) {
    for (int i = 0; i < static_cast<int>(CorruptCopies::MAX_KEPT) + 3; ++i) {
        // Each text differs, or the rule that keeps the same bytes once would skip the copy.
        Damage("damage " + std::to_string(i));
        CorruptCopies::KeepAside(Damaged(), Now.AddMinutes(i));
    }
    EXPECT_EQ(KeptNames().size(), CorruptCopies::MAX_KEPT);
    // Copies are a minute apart from 10:00, three more than fit: those of 10:00, 10:01 and 10:02
    // have gone.
    EXPECT_EQ(KeptNames().front(), Kept("20240301-100300"));

    Damage("after the clock went back");
    // Stamped a day earlier, this copy is the oldest by name and would be the first to go. It
    // stays, and the 10:03 copy makes room instead.
    const auto kept = CorruptCopies::KeepAside(Damaged(), Now.AddDays(-1));

    ASSERT_TRUE(kept);
    EXPECT_EQ(engine::ToText(SaveFile::ReadAll(*kept)), "after the clock went back");
    EXPECT_EQ(KeptNames().size(), CorruptCopies::MAX_KEPT);
    EXPECT_FALSE(SaveFile::Exists(Save() / Kept("20240301-100300")));
}

}  // namespace
}  // namespace core::testing
