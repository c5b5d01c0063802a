/*
 * Follows preferences through the disk: values set in memory, flushed to the main file, and loaded
 * again after a simulated restart. Preferences is one store shared by the whole process, so the
 * tests open it on a temporary folder and close it around each run. The main file is backed by its
 * predecessor, and several tests damage, remove or truncate files to see which of the two is
 * loaded and what is logged. The last test makes writing itself fail and then lets it recover.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/log/CapturingSink.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/TempFolder.h"
#include "engine/prefs/PreferenceFile.h"
#include "engine/prefs/Preferences.h"

namespace engine {
namespace {

class PreferencesFileTest : public ::testing::Test {
protected:
    // Drops whatever store an earlier test may have left open, so that each test starts closed.
    void SetUp() override { Preferences::Close(); }
    // Runs before folder_ is destroyed, so a flush caused by closing still finds its folder.
    void TearDown() override { Preferences::Close(); }

    void WriteFile(const std::filesystem::path& path, std::string_view text) { AtomicFile::Write(path, text); }
    // The marker keeps a missing file apart from an empty one when contents are compared.
    std::string ReadFile(const std::filesystem::path& path) { return AtomicFile::Read(path).value_or("<missing>"); }
    // What the next start would see.
    void Restart() {
        // Closing writes pending changes and opening loads from disk, so what is read afterwards
        // has passed through the file.
        Preferences::Close();
        Preferences::Open(folder_.Path());
    }

    TempFolder folder_;
    // These initializers use folder_, which therefore has to be declared above them.
    const std::filesystem::path main_ = folder_.Path() / PreferenceFile::FileName;
    const std::filesystem::path backup_ = folder_.Path() / PreferenceFile::BackupFileName;
    // The two files differ only in the number, so reading 30 or 10 tells which one was loaded.
    const std::string goodFile_ = "{\"lang\": {\"int\": 30}}";
    const std::string olderFile_ = "{\"lang\": {\"int\": 10}}";
};

TEST_F(PreferencesFileTest, ValuesSurviveARestart) {
    Preferences::Open(folder_.Path());
    Preferences::SetInt("lo", std::numeric_limits<std::int32_t>::min());
    Preferences::SetFloat("tenth", 0.1f);
    Preferences::SetString("name", "\xD0\x90\xD0\xBD\xD1\x8F");
    Preferences::SetString("gone", "x");
    // Set and deleted before the first write; neither step may leave a trace in the file.
    Preferences::DeleteKey("gone");

    Restart();
    EXPECT_EQ(Preferences::GetInt("lo"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Preferences::GetString("name"), "\xD0\x90\xD0\xBD\xD1\x8F");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    // Loading values does not count as changing them.
    EXPECT_FALSE(Preferences::IsDirty());
}

// What a string holds comes back as it went in, every byte: control bytes, NUL, quotes and text of every width;
// a key or value that is not UTF-8 is refused with a log line and the stored one stays.
TEST_F(PreferencesFileTest, StringsComeBackByteForByteAndInvalidUtf8IsRefused) {
    CapturingSink log;
    const std::string tricky = std::string("a\0b\"c\\d\n\x01\x7F") + "\xE2\x82\xAC\xF0\x9F\x98\x80";
    Preferences::Open(folder_.Path());
    Preferences::SetString("tricky", tricky);
    Preferences::SetString("name", "kept");
    // C3 needs a continuation byte and 28 is a plain "(", so the text is malformed. The call must
    // leave the earlier "kept" in place rather than store a repaired text.
    Preferences::SetString("name", "bad \xC3\x28 tail");
    Preferences::SetString("bad \xFF key", "x");
    // The three bytes would encode a surrogate, which UTF-8 does not allow.
    Preferences::SetString("lone", "\xED\xA0\x80");

    Restart();
    EXPECT_EQ(Preferences::GetString("tricky"), tricky);
    EXPECT_EQ(Preferences::GetString("name"), "kept");
    EXPECT_FALSE(Preferences::HasKey("bad \xFF key"));
    EXPECT_FALSE(Preferences::HasKey("lone"));
    EXPECT_TRUE(log.Contains("the value of \"name\" is not UTF-8 text"));
    EXPECT_TRUE(log.Contains("is not UTF-8 text; it is not stored"));
}

TEST_F(PreferencesFileTest, KeepsALargeValue) {
    std::string mirror(600'000, 'A');
    for (std::size_t i = 0; i < mirror.size(); i += 7) mirror[i] = '+';
    Preferences::Open(folder_.Path());
    Preferences::SetString("PREFSKEY_GAMEDATA_1", mirror);
    Restart();
    EXPECT_EQ(Preferences::GetString("PREFSKEY_GAMEDATA_1"), mirror);
}

TEST_F(PreferencesFileTest, FlushWritesOnlyAfterAChangeAndKeepsThePreviousFile) {
    Preferences::Open(folder_.Path());
    Preferences::SetInt("lang", 10);
    EXPECT_FALSE(std::filesystem::exists(main_));  // nothing reaches the disk before the end of the frame

    Preferences::FlushIfDirty();
    EXPECT_FALSE(Preferences::IsDirty());
    const std::string first = ReadFile(main_);
    // With nothing changed this must not write. A second write would have moved the first file to
    // the backup, which is why a missing backup proves the point.
    Preferences::FlushIfDirty();
    EXPECT_FALSE(std::filesystem::exists(backup_));  // no change, no write

    // Now there is a change and a file to preserve: the old contents go to the backup and the new
    // ones to the main file.
    Preferences::SetInt("lang", 30);
    Preferences::FlushIfDirty();
    EXPECT_EQ(ReadFile(backup_), first);
    EXPECT_NE(ReadFile(main_), first);
}

TEST_F(PreferencesFileTest, SaveAndCloseWrite) {
    Preferences::Open(folder_.Path());
    EXPECT_TRUE(Preferences::Save());  // even with nothing changed
    EXPECT_TRUE(std::filesystem::exists(main_));

    Preferences::SetInt("lang", 30);
    Preferences::Close();
    // Reads the file directly instead of reopening the store, so it is Close alone that must have
    // written the 30.
    EXPECT_EQ(PreferenceFormat::Read(ReadFile(main_)).at("lang"), PreferenceValue(30));
}

TEST_F(PreferencesFileTest, OpeningAnotherFolderFlushesTheFirst) {
    TempFolder other;
    Preferences::Open(folder_.Path());
    Preferences::SetInt("lang", 30);
    // Opening while another folder is open first writes the pending 30 there, then starts from the
    // new folder's own values, of which there are none.
    Preferences::Open(other.Path() / "nested");
    EXPECT_FALSE(Preferences::HasKey("lang"));
    // Returns to folder_, where the flushed value should be.
    Restart();
    EXPECT_EQ(Preferences::GetInt("lang"), 30);
}

TEST_F(PreferencesFileTest, RecoversFromAnInterruptedWrite) {
    // In the first case the main file is good and the cut-off temporary one is ignored. In the
    // second there is no main file, and the backup's 30 is taken over the temporary file's 99,
    // complete though that is. In the third the main file is cut to 10 of its 21 characters,
    // leaving an object that never closes.
    const struct {
        const char* name;
        std::optional<std::string> main;
        std::optional<std::string> temp;
        bool warns;
    } cases[] = {
        {"leftover temporary file", goodFile_, "{\"lang\": {\"int\": 9", false},
        {"crash between the renames", std::nullopt, "{\"lang\": {\"int\": 99}}", true},
        {"truncated main file", goodFile_.substr(0, goodFile_.size() / 2), std::nullopt, true},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const std::filesystem::path main = folder.Path() / PreferenceFile::FileName;
        WriteFile(folder.Path() / PreferenceFile::BackupFileName, goodFile_);
        if (c.main) WriteFile(main, *c.main);
        if (c.temp) WriteFile(AtomicFile::TempPathFor(main), *c.temp);

        CapturingSink log;
        Preferences::Open(folder.Path());
        EXPECT_EQ(Preferences::GetInt("lang"), 30) << c.name;
        // The main file and the backup hold the same text, so the value cannot tell which one
        // served; the log can.
        EXPECT_EQ(log.Contains("backup"), c.warns) << c.name;
        // Closed here because the folder is removed at the end of this pass, before TearDown runs.
        Preferences::Close();
    }
}

TEST_F(PreferencesFileTest, FallsBackToTheBackupWhenTheMainFileIsCorrupt) {
    WriteFile(main_, "\x01\x02 not json");
    WriteFile(backup_, olderFile_);
    CapturingSink log;
    Preferences::Open(folder_.Path());
    EXPECT_EQ(Preferences::GetInt("lang"), 10);
    EXPECT_TRUE(log.Contains("cannot read " + main_.string()));

    // The good backup must outlive the next write, not be replaced by the corrupt file.
    Preferences::SetInt("lang", 11);
    Preferences::Save();
    EXPECT_EQ(ReadFile(backup_), olderFile_);
    // The reload gives 11 from the rewritten main file, so saving has repaired it while the backup
    // still holds 10.
    Restart();
    EXPECT_EQ(Preferences::GetInt("lang"), 11);
}

TEST_F(PreferencesFileTest, ABadEntryCostsOnlyItselfNotTheWholeFile) {
    WriteFile(main_, "{\"lang\": {\"int\": 30}, \"volume\": {\"float\": \"loud\"}, \"name\": {\"string\": \"Ann\"}}");
    WriteFile(backup_, olderFile_);
    CapturingSink log;
    // The main file is still usable, so the backup is left alone: lang is 30 and not the backup's
    // 10, and the broken volume is simply absent.
    Preferences::Open(folder_.Path());
    EXPECT_EQ(Preferences::GetInt("lang"), 30);
    EXPECT_EQ(Preferences::GetString("name"), "Ann");
    EXPECT_FALSE(Preferences::HasKey("volume"));
    EXPECT_TRUE(log.Contains(main_.string() + ": the float of \"volume\" is not a number"));
    EXPECT_FALSE(log.Contains("backup"));
}

TEST_F(PreferencesFileTest, AMainFileNestedTooDeepIsBadAndTheBackupServes) {
    // The brackets balance, so the depth alone is at fault. Unlike a single bad entry, this makes
    // the whole file unreadable.
    WriteFile(main_, "{\"lang\": " + std::string(50'000, '[') + std::string(50'000, ']') + "}");
    WriteFile(backup_, olderFile_);
    CapturingSink log;
    Preferences::Open(folder_.Path());
    EXPECT_EQ(Preferences::GetInt("lang"), 10);
    EXPECT_TRUE(log.Contains("nested deeper than"));
}

TEST_F(PreferencesFileTest, StartsEmptyWhenNoFileCanBeRead) {
    WriteFile(main_, "{");
    // Valid JSON, but an array where an object is required, so the backup is refused as well.
    WriteFile(backup_, "[{\"lang\": {\"int\": 30}}]");
    CapturingSink log;
    Preferences::Open(folder_.Path());
    EXPECT_FALSE(Preferences::HasKey("lang"));
    EXPECT_TRUE(log.Contains("no readable preference file"));

    // The store stays usable after an empty start, and closing it replaces the unreadable file
    // with a good one.
    Preferences::SetInt("lang", 5);
    Restart();
    EXPECT_EQ(Preferences::GetInt("lang"), 5);
}

TEST_F(PreferencesFileTest, AFreshFolderStartsEmptyAndQuietly) {
    CapturingSink log;
    Preferences::Open(folder_.Path() / "new");
    EXPECT_TRUE(Preferences::IsOpen());
    EXPECT_TRUE(std::filesystem::is_directory(folder_.Path() / "new"));
    // Missing files are normal on a first start and must not cause a warning.
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(PreferencesFileTest, AFailedWriteIsLoggedOnceAndRetried) {
    const std::filesystem::path folder = folder_.Path() / "prefs";
    Preferences::Open(folder);
    Preferences::SetInt("lang", 30);
    std::filesystem::remove_all(folder);
    // A regular file now stands where the folder was, so nothing can be written below it.
    WriteFile(folder, "a file where the folder was");

    CapturingSink log;
    Preferences::FlushIfDirty();
    Preferences::FlushIfDirty();
    EXPECT_FALSE(Preferences::Save());
    // A failed write keeps the change pending, which is what makes a later flush try again.
    EXPECT_TRUE(Preferences::IsDirty());
    // Three attempts failed, yet there is one message: a flush at the end of each frame would
    // otherwise flood the log.
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].level, LogLevel::Error);

    std::filesystem::remove(folder);
    std::filesystem::create_directory(folder);
    // With the folder back, the pending change is written without being set again.
    Preferences::FlushIfDirty();
    EXPECT_FALSE(Preferences::IsDirty());
    // Restart would open folder_ itself, whereas this store lives in the folder below it.
    Preferences::Close();
    Preferences::Open(folder);
    EXPECT_EQ(Preferences::GetInt("lang"), 30);
}

}  // namespace
}  // namespace engine
