// The table reader: cells split at every semicolon, quotes and invariant numbers, the header, the first bad row,
// reloads that keep the catalogue when they fail, the bounds on files and rows; and the look-up by item id.
#include "factory/ItemRepository.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/utils/AssetFolder.h"
#include "engine/platform/TempFolder.h"
#include "factory/AllItemsRepository.h"
#include "tests/factory/FactoryTest.h"

namespace factory::testing {
namespace {

using ::testing::ElementsAre;

// Each row: an entry with the first cell as its id and the last, when there are two or more, as its level; the
// cells are kept.
class RowRepository final : public ItemRepository {
public:
    // Matches the table TablesReadFromTheGamesFilesAndFromTheDevice writes, Tables/Rows.txt; the
    // extension is not part of this name.
    std::string GetReposFileName() const override { return "Tables/Rows"; }
    // The cells are recorded before anything is parsed, so rows holds them raw, quotes included. A
    // level that does not parse makes IntValue throw before the push_back to itemList, which keeps
    // the bad row's entry out of the catalogue.
    void CreateItemFromFileLine(const std::vector<std::string>& values) override {
        rows.push_back(values);
        auto entry = ItemDescription::Create<TestEntry>(StrValue(values.at(0)));
        // The last cell is taken rather than the second, so "A;;3" gets level 3 and the split row
        // "\"B;3\";2" gets level 2. A one-cell row such as "C" keeps the entry's default level.
        if (values.size() > 1) entry->playerLvl = IntValue(values.back());
        itemList.push_back(entry);
    }
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& entry : itemList) ids.push_back(entry->ItemId());
        return ids;
    }

    std::vector<std::vector<std::string>> rows;
};

using ItemRepositoryTest = FactoryTest;

TEST_F(ItemRepositoryTest, RowsSplitAtEverySemicolonAfterTheHeader) {
    RowRepository repository;
    // A header with no rows after it is a successful read of an empty table, not an error.
    EXPECT_TRUE(repository.ReadFromStreamReader("id;lvl\n", true));
    EXPECT_TRUE(repository.rows.empty());

    // One input covers a UTF-8 byte-order mark, both line endings and a last row without a line
    // break. The last hex escape ends at the i of id; a header starting with a letter from a to f
    // would be taken into the escape.
    EXPECT_TRUE(repository.ReadFromStreamReader("\xEF\xBB\xBFid;lvl\r\nA;;3\r\n\"B;3\";2\nC", true));
    // Quotes do not protect a semicolon: "B;3" in quotes becomes two cells, each keeping its one
    // quote until StrValue strips it.
    EXPECT_THAT(repository.rows, ElementsAre(ElementsAre("A", "", "3"), ElementsAre("\"B", "3\"", "2"),
                                             ElementsAre("C")));
    EXPECT_THAT(repository.Ids(), ElementsAre("A", "B", "C"));
}

TEST_F(ItemRepositoryTest, CellsLoseTheirQuotesAndNumbersReadTheInvariantWay) {
    // A device language that writes decimals with a comma changes nothing.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    // If the host lacks this locale, setlocale returns null and the current locale stays, so the
    // checks below then run under that one.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_FLOAT_EQ(ItemRepository::FloatValue("\"1.5\""), 1.5f);
    EXPECT_FLOAT_EQ(ItemRepository::FloatValue(" -2 "), -2.0f);
    EXPECT_FLOAT_EQ(ItemRepository::FloatValue("1e3"), 1000.0f);
    // The locale belongs to the whole process and has to be put back for later tests. Its name was
    // copied into a string because a later setlocale call may overwrite the returned buffer.
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(ItemRepository::IntValue("\"42\""), 42);
    EXPECT_EQ(ItemRepository::IntValue("+7"), 7);
    // Quotes inside the cell go too, not just the outer pair.
    EXPECT_EQ(ItemRepository::StrValue("\"a\"b\""), "ab");
    EXPECT_TRUE(ItemRepository::BoolValue("1"));
    EXPECT_FALSE(ItemRepository::BoolValue("0"));

    // A float out of range is reported as invalid_argument like any malformed text: 1e99 is far
    // above the float maximum of about 3.4e38.
    for (const char* bad : {"1,5", "", "\"\"", "nan", "inf", "1.5x", "1e99"})
        EXPECT_THROW(ItemRepository::FloatValue(bad), std::invalid_argument) << bad;
    // 99999999999 has digits alone but exceeds the 32-bit maximum of 2147483647.
    for (const char* bad : {"1.5", "", "x", "99999999999", "0x10"})
        EXPECT_THROW(ItemRepository::IntValue(bad), std::invalid_argument) << bad;
}

TEST_F(ItemRepositoryTest, TheFirstReadKeepsTheRowsBeforeABadRowAndNamesItsLine) {
    RowRepository repository;
    EXPECT_FALSE(repository.ReadFromStreamReader("id;lvl\nA;1\nB;x\nC;3\n", true));
    EXPECT_THAT(repository.Ids(), ElementsAre("A"));
    EXPECT_TRUE(log.Contains("line 3"));
}

TEST_F(ItemRepositoryTest, AReloadReplacesTheCatalogueOnlyWhenItReadWhole) {
    RowRepository repository;
    ASSERT_TRUE(repository.ReadFromStreamReader("id;lvl\nA;1\nB;2\n", true));
    // Held so that the check after the failed reload can compare identity: the same object must
    // come back, not an equal copy.
    const auto a = repository.Find("A", false);

    EXPECT_FALSE(repository.ReadFromStreamReader("id;lvl\nX;1\nY;bad\n", true));
    EXPECT_THAT(repository.Ids(), ElementsAre("A", "B"));
    EXPECT_EQ(repository.Find("A", false), a);
    // The all-items catalogue has to be rolled back as well. X parsed before Y failed, yet it must
    // not be found there, while A still must.
    EXPECT_EQ(AllItemsRepository::Instance().Find("X", false), nullptr);
    EXPECT_NE(AllItemsRepository::Instance().Find("A", false), nullptr);

    EXPECT_TRUE(repository.ReadFromStreamReader("id;lvl\nX;1\n", true));
    EXPECT_THAT(repository.Ids(), ElementsAre("X"));
}

TEST_F(ItemRepositoryTest, TablesAndRowsPastTheirBoundsAreRefused) {
    RowRepository repository;
    std::string wide = "id\nA";
    // The id cell A plus MAX_CELLS more makes 513 cells, one past the bound.
    for (std::size_t cell = 0; cell < ItemRepository::MAX_CELLS; ++cell) wide += ";1";
    EXPECT_FALSE(repository.ReadFromStreamReader(wide, true));
    EXPECT_TRUE(repository.itemList.empty());
    EXPECT_TRUE(log.Contains("more than 512 cells"));

    const engine::TempFolder folder;
    const auto big = folder.Path() / "big.txt";
    // The temporary stream is destroyed at the end of the statement, which closes and flushes the
    // file before it is read. Its size is one byte over the bound.
    std::ofstream(big) << std::string(ItemRepository::MAX_FILE_BYTES + 1, 'x');
    repository.ReadFromDownloadedFile(big.string());
    EXPECT_TRUE(log.Contains("ItemRepositoryReadFromDownloadedFile Ошибка чтения файла " + big.string()));
    EXPECT_TRUE(repository.itemList.empty());
}

TEST_F(ItemRepositoryTest, TablesReadFromTheGamesFilesAndFromTheDevice) {
    const engine::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "Tables");
    std::ofstream(folder.Path() / "Tables" / "Rows.txt") << "id;lvl\nA;1\n";
    std::ofstream(folder.Path() / "download.txt") << "id;lvl\nD;4\n";
    const auto binding = AssetFolder::Use(folder.Path());

    RowRepository repository;
    repository.ReadFromResourceFile();
    EXPECT_THAT(repository.Ids(), ElementsAre("A"));
    // A second read replaces the list instead of adding to it, so A is gone and D stands alone.
    repository.ReadFromDownloadedFile((folder.Path() / "download.txt").string());
    EXPECT_THAT(repository.Ids(), ElementsAre("D"));
    EXPECT_EQ(repository.Find("D", false)->playerLvl, 4);

    // A file that cannot be read counts as a failed reload and leaves D in place.
    repository.ReadFromDownloadedFile((folder.Path() / "missing.txt").string());
    EXPECT_TRUE(log.Contains("ItemRepositoryReadFromDownloadedFile Ошибка чтения файла"));
    EXPECT_THAT(repository.Ids(), ElementsAre("D"));
}

TEST_F(ItemRepositoryTest, FindTakesTheFirstEntryWithTheIdAndLogsAMissOnlyWhenAsked) {
    RowRepository repository;
    // A repeated id is accepted on reading; both rows become entries and the look-up decides
    // between them by order.
    ASSERT_TRUE(repository.ReadFromStreamReader("id;lvl\nA;1\nA;2\n", true));
    EXPECT_EQ(repository.Find("A", true)->playerLvl, 1);
    // The match is case-sensitive, and with false as the second argument the miss stays out of the
    // log.
    EXPECT_EQ(repository.Find("a", false), nullptr);
    EXPECT_FALSE(log.Contains("was not found"));
    EXPECT_EQ(repository.Find("Z", true), nullptr);
    EXPECT_TRUE(log.Contains("Item Z was not found"));
}

}  // namespace
}  // namespace factory::testing
