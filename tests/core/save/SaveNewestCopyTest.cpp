// The newest copy of a save that reads whole is the one a load takes, whichever copy it is and whatever the
// preferences lost or could not write; a copy damaged by a flipped bit fails its checksum and the next copy is taken;
// each damage met is kept aside under its own name; a save inside a held change leaves the hold as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "engine/platform/Base64.h"
#include "engine/prefs/Preferences.h"
#include "engine/serial/ReadLimits.h"
#include "tests/core/save/SaveFolderTest.h"

namespace core::testing {
namespace {

namespace fs = std::filesystem;
using engine::Preferences;

class SaveNewestCopyTest : public SaveFolderTest {
protected:
    fs::path Prefs() const { return data.Path() / "prefs"; }

    static void PlantFramed(const fs::path& file, int marker, engine::DateTime saveTime) {
        SaveFile::WriteAll(file, SaveFrame::Wrap(StateBytes(marker, saveTime)));
    }
    static void SetMirror(engine::ByteView stored) {
        Preferences::SetString(AbstractDataSaveManager::PREFSKEY_GAMEDATA, engine::Base64::Encode(stored));
    }

    // A new run over what is on the device, the preferences left out.
    static std::shared_ptr<GameDataManager> LoadAsANewRun() {
        ForgetChosenPaths();
        const std::shared_ptr<GameDataManager> state = GameDataManager::Create();
        state->Load();
        return state;
    }
};

// The last `false` of a framed state turned `true`: a change that still reads as a state.
void FlipTheLastFlag(engine::Bytes& framed) {
    constexpr std::uint8_t cborFalse = 0xF4;
    const auto at = std::find(framed.rbegin(), framed.rend(), cborFalse);
    ASSERT_NE(at, framed.rend());
    *at ^= 0x01;
}

struct NativeCase {
    const char* name;
    bool mainUnreadable;
    bool prefsLost;
};

class NewerNativeTest : public SaveNewestCopyTest, public ::testing::WithParamInterface<NativeCase> {};

TEST_P(NewerNativeTest, ANewerNativeBackupWinsOverTheBackupAndTheNextSaveKeepsItsState) {
    if (GetParam().mainUnreadable) PlantGarbage(MainFile());
    Plant(BkpFile(), 8, At(10, 0));
    Plant(NativeFile(), 10, At(11, 0));
    // The first-run flag goes with them.
    if (GetParam().prefsLost) Preferences::DeleteAll();

    gameData->Load();
    EXPECT_EQ(gameData->doneOrderCounter, 10);
    EXPECT_TRUE(log.Contains("took the native backup"));

    gameData->Save();
    EXPECT_EQ(CounterIn(NativeFile()), 10);
    EXPECT_EQ(CounterIn(MainFile()), 10);
}

INSTANTIATE_TEST_SUITE_P(Cases, NewerNativeTest,
                         ::testing::Values(NativeCase{"MainMissing", false, false},
                                           NativeCase{"MainUnreadable", true, false},
                                           NativeCase{"MainMissingAndPreferencesLost", false, true},
                                           NativeCase{"MainUnreadableAndPreferencesLost", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveNewestCopyTest, AMirrorThePreferencesCouldNotTakeNeverHidesTheSavesAfterIt) {
    Preferences::Open(Prefs());
    gameData->doneOrderCounter = 1;
    gameData->Save();
    ASSERT_FALSE(Preferences::IsDirty());
    // From here on the preference file cannot be written: a file stands where its folder was.
    const fs::path away = data.Path() / "prefs-away";
    fs::rename(Prefs(), away);
    std::ofstream(Prefs()) << "in the way";
    for (int counter = 2; counter <= 21; ++counter) {
        clock->AdvanceSeconds(1);
        gameData->doneOrderCounter = counter;
        gameData->Save();
    }
    Preferences::Close();
    fs::remove(Prefs());
    fs::rename(away, Prefs());

    Preferences::Open(Prefs());
    const std::string mirror = Preferences::GetString(AbstractDataSaveManager::PREFSKEY_GAMEDATA);
    const std::shared_ptr<GameDataManager> next = LoadAsANewRun();
    Preferences::Close();

    EXPECT_EQ(CounterOf(engine::Base64::Decode(mirror)), 1) << "the mirror on disk is the one from before";
    EXPECT_EQ(next->doneOrderCounter, 21);
}

TEST_F(SaveNewestCopyTest, AFlippedBitInTheMainFileSendsTheLoadToTheBackup) {
    const engine::Bytes main = SaveFrame::Wrap(StateBytes(5, At(11, 0)));
    std::vector<engine::Bytes> damaged(1, main);
    FlipTheLastFlag(damaged.front());
    // Then every 499th bit: each place in a byte in turn, across the header and the whole state.
    for (std::size_t bit = 0; bit < main.size() * 8; bit += 499) {
        damaged.push_back(main);
        damaged.back()[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
    }
    for (const engine::Bytes& flipped : damaged) {
        SaveFile::WriteAll(MainFile(), flipped);
        // The load's own backup and mirror are newer than anything planted: both go back each round.
        PlantFramed(BkpFile(), 4, At(10, 0));
        Preferences::DeleteKey(AbstractDataSaveManager::PREFSKEY_GAMEDATA);

        EXPECT_EQ(LoadAsANewRun()->doneOrderCounter, 4) << "damage " << (&flipped - damaged.data());
    }
    EXPECT_TRUE(log.Contains("took the backup"));
    EXPECT_FALSE(log.Contains("LBLY0287"));
}

TEST_F(SaveNewestCopyTest, AFlippedFlagInTheMirrorIsRefusedAndTheFilesDecide) {
    PlantFramed(MainFile(), 3, At(10, 0));
    engine::Bytes mirror = SaveFrame::Wrap(StateBytes(7, At(11, 0)));
    FlipTheLastFlag(mirror);
    SetMirror(mirror);

    gameData->Load();

    EXPECT_EQ(gameData->doneOrderCounter, 3);
    EXPECT_TRUE(log.Contains("_K15_"));
    EXPECT_TRUE(log.Contains("checksum"));
}

TEST_F(SaveNewestCopyTest, ACopyFromBeforeChecksumsIsStillReadAndSaidToBeUnchecked) {
    Plant(MainFile(), 3, At(10, 0));

    gameData->Load();

    EXPECT_EQ(gameData->doneOrderCounter, 3);
    EXPECT_TRUE(log.Contains("took the main file"));
    EXPECT_TRUE(log.Contains("no checksum"));
    // Its next copy carries one.
    EXPECT_TRUE(SaveFrame::Unwrap(SaveFile::ReadAll(BkpFile())).checked);
}

// The frames' save times choose the copy; only the copy taken is decoded, and one whose state then fails gives way
// to the next and is kept aside.
TEST_F(SaveNewestCopyTest, TheFramesTimesChooseAndOnlyTheCopyTakenIsDecoded) {
    const engine::Bytes undecodable = engine::ToBytes("\xA1torn");
    SaveFile::WriteAll(MainFile(), SaveFrame::Wrap(StateBytes(5, At(11, 0)), At(11, 0)));
    SaveFile::WriteAll(BkpFile(), SaveFrame::Wrap(undecodable, At(10, 0)));

    LoadAsANewRun();
    EXPECT_TRUE(log.Contains("took the main file"));
    EXPECT_FALSE(log.Contains("does not"));

    SaveFile::WriteAll(MainFile(), SaveFrame::Wrap(undecodable, At(12, 0)));
    SaveFile::WriteAll(BkpFile(), SaveFrame::Wrap(StateBytes(8, At(10, 0)), At(10, 0)));
    SetMirror({});
    const std::shared_ptr<GameDataManager> state = LoadAsANewRun();
    EXPECT_EQ(state->doneOrderCounter, 8);
    EXPECT_TRUE(log.Contains("the main file does not load"));
    EXPECT_TRUE(log.Contains("took the backup"));
    EXPECT_EQ(KeptAside(MainFile()).size(), 1u);
}

TEST_F(SaveNewestCopyTest, ALoadLeavesABackupThatHoldsTheCopyTakenAsItIs) {
    gameData->doneOrderCounter = 6;
    gameData->Save();
    gameData->SaveBkp();
    ASSERT_EQ(SaveFile::ReadAll(BkpFile()), SaveFile::ReadAll(MainFile()));
    const auto written = fs::last_write_time(BkpFile());

    EXPECT_EQ(LoadAsANewRun()->doneOrderCounter, 6);
    EXPECT_TRUE(log.Contains("the backup already holds the copy taken"));
    EXPECT_EQ(fs::last_write_time(BkpFile()), written);
}

TEST_F(SaveNewestCopyTest, EachDamageMetIsKeptAsideBesideTheEarlierOnes) {
    PlantGarbage(MainFile());
    PlantGarbage(BkpFile());
    gameData->Load();
    ASSERT_TRUE(log.Contains("LBLY0287"));

    clock->AdvanceSeconds(60);
    SaveFile::WriteAll(MainFile(), engine::ToBytes("torn again"));
    SaveFile::WriteAll(BkpFile(), engine::ToBytes("torn again"));
    LoadAsANewRun();
    // The same damage at the next start adds nothing.
    clock->AdvanceSeconds(60);
    LoadAsANewRun();

    for (const fs::path& file : {MainFile(), BkpFile()}) {
        std::vector<std::string> kept;
        for (const fs::path& aside : KeptAside(file)) kept.push_back(engine::ToText(SaveFile::ReadAll(aside)));
        std::sort(kept.begin(), kept.end());
        EXPECT_EQ(kept, (std::vector<std::string>{"torn", "torn again"})) << file;
    }
}

TEST_F(SaveNewestCopyTest, ASaveInsideAHeldChangeLeavesItHeldWhetherItWorksOrFails) {
    GameManager::canSave = false;

    gameData->Save();
    EXPECT_FALSE(GameManager::canSave);

    gameData->trafficSourceURL.assign(engine::serial::ReadLimits{}.maxStringLength + 1, 'x');
    EXPECT_THROW(gameData->Save(), std::exception);
    EXPECT_FALSE(GameManager::canSave);
}

}  // namespace
}  // namespace core::testing
