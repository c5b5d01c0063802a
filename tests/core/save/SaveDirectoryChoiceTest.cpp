// The choice of the save directory from what exists: every case with its code, what is used and what is stored.
#include "core/save/SaveDirectoryChoice.h"

#include <gtest/gtest.h>

#include <string>

namespace core::testing {
namespace {

using Facts = SaveDirectoryChoice::Facts;

// One row holds the inputs of a choice (both stored paths and the facts) and then everything
// expected back. Rows are filled by position, so a new field in the middle shifts the values after
// it.
struct ChoiceCase {
    const char* name;
    std::string newPath;
    std::string oldPath;
    Facts facts;
    std::string path;
    // True in each row that ends on the new or the native path, false where the old path is used
    // or no path is left.
    bool store;
    // Expected only when both folders exist and differ: BothExist moves from O to G, while
    // SamePathsExist has G on both sides and moves nothing.
    bool move;
    std::string code;
    // A fragment of the message, placeholders filled.
    std::string message;
};

// These must stay above Cases, whose rows copy them during static initialization, which runs in
// order of definition within a file.
const std::string G = "/data/new";
const std::string O = "/data/old";
const std::string N = "/data/native";

// Facts: new exists, old exists, native exists, main file in new.
const ChoiceCase Cases[] = {
    {"NoNewOldExists", "", O, {false, true, false, false}, O, false, false, "_K1_", "<> пустой. Работаем"},
    {"NoNewNativeExists", "", O, {false, false, true, false}, N, true, false, "_K2_", "<" + N + "> найден"},
    {"NoNewNoOldNativeExists", "", "", {false, false, true, false}, N, true, false, "_K2_", "Старый путь <>"},
    {"NoNewNothing", "", O, {false, false, false, false}, "", false, false, "_K3_", "<" + N + "> НЕ НАЙДЕН"},
    {"BothExist", G, O, {true, true, true, true}, G, true, true, "_K4_", "существует и новый тоже"},
    {"OnlyOldExists", G, O, {false, true, true, false}, O, false, false, "_K5_", "а новый НЕ СУЩЕСТВУЕТ"},
    {"NewWithSave", G, O, {true, false, false, true}, G, true, false, "", ""},
    {"NewWithoutSave", G, O, {true, false, true, false}, G, true, false, "_K6_", "НО СОХРАНЯЛКИ НЕТ"},
    {"NeitherNativeExists", G, O, {false, false, true, false}, N, true, false, "_K7_", "нативный <" + N + ">."},
    {"NeitherNoNative", G, O, {false, false, false, false}, "", false, false, "_K8_", "НЕ СУЩЕСТВУЕТ <" + N + ">."},
    {"SamePathsExist", G, G, {true, true, false, false}, G, true, false, "", ""},
    {"NoOldNewExists", G, "", {true, false, false, false}, G, true, false, "", ""},
    {"NoOldNativeExists", G, "", {false, false, true, false}, N, true, false, "_K9_", "нативный путь <" + N + ">"},
    {"NoOldNothing", G, G, {false, false, false, false}, "", false, false, "_K10_", "НЕ СУЩЕСТВУЕТ <" + N + ">"},
};

class SaveDirectoryChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(SaveDirectoryChoiceTest, EachCaseUsesStoresAndReportsAsListed) {
    const ChoiceCase& c = GetParam();

    const SaveDirectoryChoice choice = SaveDirectoryChoice::Choose(c.newPath, c.oldPath, N, c.facts);

    EXPECT_EQ(choice.path, c.path);
    EXPECT_EQ(choice.store, c.store);
    EXPECT_EQ(choice.moveFromOld, c.move);
    EXPECT_EQ(choice.code, c.code);
    // An empty fragment is found at position 0 of whatever message comes back, so rows without a
    // code get their real check from the next line.
    EXPECT_NE(choice.message.find(c.message), std::string::npos) << choice.message;
    EXPECT_EQ(choice.message.empty(), c.code.empty());
}

// Row names become part of the test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SaveDirectoryChoiceTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace core::testing
