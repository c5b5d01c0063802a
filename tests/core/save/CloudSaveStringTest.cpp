// The cloud-save string: the save text that GetSaveString makes, reading a whole string back with its match-3
// part, the ways a string can be malformed, and the raw-DEFLATE compressor under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/save/DataCompressor.h"
#include "core/save/GameDataFromStr.h"
#include "core/save/SaveFrame.h"
#include "engine/platform/Base64.h"
#include "engine/platform/Deflate.h"
#include "engine/serial/ReadLimits.h"
#include "engine/serial/Writer.h"
#include "tests/core/save/SaveFolderTest.h"

namespace core::testing {
namespace {

class CloudSaveStringTest : public SaveFolderTest {
protected:
    // Builds the whole string: prefix, save text, delimiter, match-3 part. The save text is passed
    // in as given, already compressed or not.
    static std::string Cloud(std::string_view save, std::string_view match3) {
        return std::string(GameDataManager::SAVED_INCLUDE_MATCH3_PREFIX) + std::string(save) +
               std::string(GameDataManager::SAVED_INCLUDE_MATCH3_DELIMITER) + std::string(match3);
    }
};

TEST_F(CloudSaveStringTest, ACompressedSaveTextReadsBackTheStateWithItsMatch3Part) {
    gameData->doneOrderCounter = 12;
    gameData->orderDoneList = {"chair", "table"};
    const std::string save = gameData->GetSaveString(true);
    ASSERT_FALSE(save.empty());

    const GameDataFromStr restored = GameDataManager::ResotreFromStr(Cloud(save, "TTNC"), true);

    EXPECT_EQ(restored.gameDataManager->doneOrderCounter, 12);
    EXPECT_EQ(restored.gameDataManager->orderDoneList, gameData->orderDoneList);
    // Reading back makes a new state object; the live one is not overwritten, and taking over the
    // restored state is left to the caller.
    EXPECT_NE(restored.gameDataManager.get(), gameData.get());
    EXPECT_EQ(restored.match3Str, "TTNC");
    // The save text is made in memory: no file is written and the save time stays.
    EXPECT_FALSE(SaveFile::Exists(MainFile()));
    EXPECT_EQ(gameData->saveDateTime, Singleton::CurrentDateTime());
}

TEST_F(CloudSaveStringTest, ABareSaveTextIsReadCompressedOrNotAsTheCallerSays) {
    gameData->doneOrderCounter = 5;
    EXPECT_EQ(GameDataManager::ResotreFromStr(gameData->GetSaveString(false), false).gameDataManager->doneOrderCounter,
              5);
    EXPECT_EQ(GameDataManager::ResotreFromStr(gameData->GetSaveString(true), true).gameDataManager->doneOrderCounter,
              5);
    // The flag is taken at its word and not worked out from the text, so a mismatch raises in both
    // directions.
    EXPECT_THROW(GameDataManager::ResotreFromStr(gameData->GetSaveString(true), false), std::exception);
    EXPECT_THROW(GameDataManager::ResotreFromStr(gameData->GetSaveString(false), true), std::exception);
}

TEST_F(CloudSaveStringTest, TheMatch3PartIsTakenWholeOrEmpty) {
    const std::string save = gameData->GetSaveString(true);
    // The match-3 part contains the delimiter itself. It comes back whole, so the string is split
    // at the first delimiter, and only the save text must be free of it.
    const std::string repeated = std::string("A") + std::string(GameDataManager::SAVED_INCLUDE_MATCH3_DELIMITER) + "B";

    EXPECT_EQ(GameDataManager::ResotreFromStr(Cloud(save, repeated), true).match3Str, repeated);
    EXPECT_EQ(GameDataManager::ResotreFromStr(Cloud(save, ""), true).match3Str, "");
}

TEST_F(CloudSaveStringTest, EmptyInputGivesANewGame) {
    const GameDataFromStr restored = GameDataManager::ResotreFromStr("", true);

    EXPECT_TRUE(restored.gameDataManager->isFirstRun);
    EXPECT_EQ(restored.gameDataManager->curWorkshopId, "1");
    EXPECT_EQ(restored.match3DataManager, nullptr);
}

TEST_F(CloudSaveStringTest, MalformedStringsRaiseAndLeaveTheLiveStateAlone) {
    gameData->doneOrderCounter = 3;
    const std::string save = gameData->GetSaveString(true);
    // Each bad text fails at a different stage: no delimiter after the prefix, characters outside
    // Base64, Base64 of bytes that are not a DEFLATE stream, and a sound stream whose content is
    // not a state.
    const std::string noDelimiter = std::string(GameDataManager::SAVED_INCLUDE_MATCH3_PREFIX) + save;
    const std::string notADeflateStream = engine::Base64::Encode(engine::ToBytes("plain bytes"));
    const std::string notAState = engine::Base64::Encode(DataCompressor::ZipByte2Byte(engine::ToBytes("plain")));
    // Cuts the text to about half, rounded down to a multiple of four: 1004 characters give 1004 /
    // 8 * 4 = 500. Base64 works in groups of four, so the cut text still decodes and the damage is
    // met further on.
    const std::string truncated = Cloud(save.substr(0, save.size() / 8 * 4), "");

    for (const std::string& text : {noDelimiter, std::string("%%%%"), notADeflateStream, notAState, truncated})
        EXPECT_THROW(GameDataManager::ResotreFromStr(text, true), std::exception) << text;
    EXPECT_EQ(gameData->doneOrderCounter, 3);
    // The singleton must still hold the same object, not just one with equal values.
    EXPECT_EQ(Singleton::Instance().gameDataManager, gameData);
}

TEST_F(CloudSaveStringTest, AStringFromBeforeChecksumsIsStillReadAndAFlippedFlagIsRefused) {
    gameData->doneOrderCounter = 9;
    // Written directly with the formatter and without SaveFrame::Wrap, which is how a string
    // without a checksum looks.
    const engine::Bytes graph = engine::serial::Write(AbstractDataSaveManager::ConstructBinaryFormatter(), *gameData);

    const std::string oldText = engine::Base64::Encode(DataCompressor::ZipByte2Byte(graph));
    const GameDataFromStr old = GameDataManager::ResotreFromStr(Cloud(oldText, "TTNC"), true);
    EXPECT_EQ(old.gameDataManager->doneOrderCounter, 9);
    EXPECT_EQ(old.match3Str, "TTNC");

    // The last `false` turned `true` still reads as a state; only the checksum tells.
    engine::Bytes framed = SaveFrame::Wrap(graph);
    // Searches backwards to reach the last such byte. The assertion has to come before the write,
    // since rend() must not be dereferenced.
    const auto flag = std::find(framed.rbegin(), framed.rend(), std::uint8_t{0xF4});
    ASSERT_NE(flag, framed.rend());
    *flag = 0xF5;
    const std::string zipped = engine::Base64::Encode(DataCompressor::ZipByte2Byte(framed));
    // Expecting SaveFrameError and not just std::exception shows that the checksum refused the
    // text, not the reading of the state. The same holds for the uncompressed form below.
    EXPECT_THROW(GameDataManager::ResotreFromStr(Cloud(zipped, "TTNC"), true), SaveFrameError);
    EXPECT_THROW(GameDataManager::ResotreFromStr(engine::Base64::Encode(framed), false), SaveFrameError);
}

TEST_F(CloudSaveStringTest, AStringThatInflatesPastTheLimitIsRefused) {
    // One byte over the limit once unpacked. Zeros compress to very little, so the text itself is
    // short and only a limit on the output can stop it.
    const engine::Bytes zeros(DataCompressor::MAX_UNZIPPED_BYTES + 1, 0);
    const std::string bomb = engine::Base64::Encode(DataCompressor::ZipByte2Byte(zeros));

    EXPECT_THROW(GameDataManager::ResotreFromStr(bomb, true), engine::DeflateError);
}

TEST_F(CloudSaveStringTest, AStateThatWouldNotReadBackGivesNoSaveText) {
    // One character more than a reader with default limits accepts. Such a state is refused when
    // the text is made, with an empty result and a log entry in place of an exception.
    gameData->trafficSourceURL.assign(engine::serial::ReadLimits{}.maxStringLength + 1, 'x');

    EXPECT_EQ(gameData->GetSaveString(true), "");
    EXPECT_TRUE(log.Contains("AbstractDataSaveManager.GetSaveString()"));
}

TEST(DataCompressorTest, ARoundTripGivesTheInputBackForEmptyAndLargeInputs) {
    // The extra 17 bytes make the length no multiple of 4096, so the data ends in a partial block.
    engine::Bytes large(3 * 1024 * 1024 + 17);
    std::uint32_t seed = 7;
    for (std::size_t i = 0; i < large.size(); ++i) {
        // Unsigned arithmetic wraps at 32 bits, and the seed is fixed, so every run tests the same
        // bytes. The top byte is used because the low bits of such a generator repeat quickly.
        seed = seed * 1664525u + 1013904223u;
        // Half noise, half runs: both the stored and the compressed block kinds occur.
        large[i] = (i / 4096) % 2 == 0 ? static_cast<std::uint8_t>(seed >> 24) : static_cast<std::uint8_t>(i / 4096);
    }

    // Covers no bytes, a single byte and about 3 MB. On a failure the input's size tells which of
    // them it was.
    for (const engine::Bytes& input : {engine::Bytes{}, engine::Bytes{42}, large}) {
        const engine::Bytes zipped = DataCompressor::ZipByte2Byte(input);
        EXPECT_EQ(DataCompressor::UnZipByte2Byte(zipped), input) << input.size();
    }
}

}  // namespace
}  // namespace core::testing
