// Saves made to break the reader: whichever copy holds one (main file, backup, preference mirror, cloud string),
// it is refused with a logged error before it can exhaust the stack or memory, and the load goes on to the copies
// that still read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "core/save/DataCompressor.h"
#include "core/save/GameDataFromStr.h"
#include "engine/platform/Base64.h"
#include "engine/prefs/Preferences.h"
#include "engine/serial/SerialError.h"
#include "tests/core/save/SaveFolderTest.h"

namespace core::testing {
namespace {

using engine::Bytes;

// A record {"format": ...} around the hostile value, so that it starts as a saved graph does and reaches the reader.
Bytes AsGraph(const Bytes& value) {
    constexpr std::uint8_t head[] = {0xA1, 0x66, 'f', 'o', 'r', 'm', 'a', 't'};
    Bytes bytes(sizeof head + value.size());
    std::copy(std::begin(head), std::end(head), bytes.begin());
    std::copy(value.begin(), value.end(), bytes.begin() + sizeof head);
    return bytes;
}

// Each 0x7F opens an indefinite-length string whose first chunk is the next one: one level of nesting per byte.
Bytes NestedIndefiniteStrings(std::size_t count) { return AsGraph(Bytes(count, 0x7F)); }

// One list announcing `count` empty lists, one byte each.
Bytes EmptyLists(std::uint32_t count) {
    Bytes list = {0x9A, static_cast<std::uint8_t>(count >> 24), static_cast<std::uint8_t>(count >> 16),
                  static_cast<std::uint8_t>(count >> 8), static_cast<std::uint8_t>(count)};
    list.resize(list.size() + count, 0x80);
    return AsGraph(list);
}

enum class Copy { MainFile, Backup, PreferenceMirror };

class HostileSaveTest : public SaveFolderTest, public ::testing::WithParamInterface<Copy> {
protected:
    // The hostile bytes in one copy, states marked 1 (main file) and 2 (backup) in the others; returns the marker
    // the load should end with.
    int Plant(Copy copy, const Bytes& hostile) {
        switch (copy) {
            case Copy::MainFile:
                SaveFile::WriteAll(MainFile(), hostile);
                SaveFolderTest::Plant(BkpFile(), 2, At(10, 0));
                return 2;
            case Copy::Backup:
                SaveFolderTest::Plant(MainFile(), 1, At(10, 0));
                SaveFile::WriteAll(BkpFile(), hostile);
                return 1;
            case Copy::PreferenceMirror:
                SaveFolderTest::Plant(MainFile(), 1, At(10, 0));
                engine::Preferences::SetString(AbstractDataSaveManager::PREFSKEY_GAMEDATA,
                                               engine::Base64::Encode(hostile));
                return 1;
        }
        return 0;
    }

    static std::string ReadError(const std::string& cloud) {
        try {
            GameDataManager::ResotreFromStr(cloud, true);
        } catch (const engine::serial::SerialError& error) {
            return error.what();
        }
        return "no error";
    }
};

TEST_P(HostileSaveTest, NestedIndefiniteStringsAreRefusedAndAReadableCopyIsLoaded) {
    const int expected = Plant(GetParam(), NestedIndefiniteStrings(50'000));
    gameData->Load();
    EXPECT_EQ(gameData->doneOrderCounter, expected);
    EXPECT_TRUE(log.Contains("indefinite-length"));
}

std::string CopyName(const ::testing::TestParamInfo<Copy>& info) {
    switch (info.param) {
        case Copy::MainFile: return "MainFile";
        case Copy::Backup: return "Backup";
        case Copy::PreferenceMirror: return "PreferenceMirror";
    }
    return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(Copies, HostileSaveTest,
                         ::testing::Values(Copy::MainFile, Copy::Backup, Copy::PreferenceMirror), CopyName);

TEST_F(HostileSaveTest, ACloudStringOfAMillionNestedIndefiniteStringsIsRefused) {
    const std::string cloud =
        engine::Base64::Encode(DataCompressor::ZipByte2Byte(NestedIndefiniteStrings(1'000'000)));
    ASSERT_LT(cloud.size(), 2'000u);
    const std::string error = ReadError(cloud);
    EXPECT_NE(error.find("indefinite-length"), std::string::npos) << error;
}

TEST_F(HostileSaveTest, ACloudStringOfFourMillionEmptyListsIsRefusedForTheMemoryItWouldTake) {
    const std::string cloud = engine::Base64::Encode(DataCompressor::ZipByte2Byte(EmptyLists(4'000'000)));
    ASSERT_LT(cloud.size(), 8'000u);
    const std::string error = ReadError(cloud);
    EXPECT_NE(error.find("would take more memory than the limit"), std::string::npos) << error;
}

}  // namespace
}  // namespace core::testing
