// The logging facade writes any value through the engine's sink; the game's sink keeps warnings and errors in a
// capped file.
#include "core/utils/DebugQuor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "core/GameState.h"
#include "core/utils/GameLogSink.h"
#include "core/utils/ProfilerSimp.h"
#include "engine/log/BoundedSink.h"
#include "engine/log/CapturingSink.h"
#include "engine/platform/TempFolder.h"
#include "engine/prefs/DataFolder.h"
#include "tests/support/GameTest.h"

namespace core::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A missing file reads as an empty string, with no error. Binary mode keeps the line ends as they
// are on disk, so the text can be compared byte for byte.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class DebugQuorTest : public joinery::testing::GameTest {};

// A literal, a number, an exception and a string go through the same calls; the exception is
// written as its what() text.
TEST_F(DebugQuorTest, WritesAnyValueAtItsLevel) {
    DebugQuor::Log("started");
    DebugQuor::LogWarning(42);
    DebugQuor::LogError(std::runtime_error("disk full"));
    DebugQuor::LogError(std::string("NewsManager.ShowNews() | timeout"));

    ASSERT_EQ(log.entries.size(), 4u);
    EXPECT_EQ(log.entries[0].level, engine::LogLevel::Info);
    EXPECT_EQ(log.entries[0].message, "started");
    EXPECT_EQ(log.entries[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.entries[1].message, "42");
    EXPECT_EQ(log.entries[2].level, engine::LogLevel::Error);
    EXPECT_EQ(log.entries[2].message, "disk full");
    EXPECT_EQ(log.entries[3].message, "NewsManager.ShowNews() | timeout");
}

TEST_F(DebugQuorTest, TheStopwatchLogsTheTimeSinceItsStart) {
    ProfilerSimp::Start();
    // 3723.5 seconds are one hour (3600), two minutes (120) and 3.5 seconds, printed as
    // 01:02:03.5000000 with seven decimals.
    clock->AdvanceSeconds(3723.5);
    ProfilerSimp::Finish();
    EXPECT_TRUE(log.Contains("01:02:03.5000000"));
}

class GameLogSinkTest : public joinery::testing::GameTest {
protected:
    std::filesystem::path File() const { return folder.Path() / "joinery.log"; }

    engine::TempFolder folder;
};

TEST_F(GameLogSinkTest, KeepsWarningsAndErrorsWithTheirTimeInTheFileButNotInfo) {
    GameLogSink sink(File(), 1024, false);
    sink.Write(engine::LogLevel::Info, "frame");
    sink.Write(engine::LogLevel::Warning, "slow frame");
    sink.Write(engine::LogLevel::Error, "save failed");

    // The whole file is compared, so the Info line must be absent and nothing else may be added.
    EXPECT_EQ(ReadFile(File()),
              "2024-03-01 12:00:00 [warning] slow frame\n"
              "2024-03-01 12:00:00 [error] save failed\n");
}

TEST_F(GameLogSinkTest, AFullFileIsMovedAsideAndANewOneBegins) {
    constexpr std::uintmax_t Cap = 100;
    // The time and its space take 20 bytes, "[error] " 8, the x's 29, the digit and the line end
    // one each.
    const std::string message(29, 'x');  // 59 bytes a line with its time, level and number
    {
        GameLogSink sink(File(), Cap, false);
        // Two lines would take 118 bytes, over the cap of 100, so each write after the first has
        // to move the file aside. The number keeps the messages different, since a run of equal
        // ones is folded into a count.
        for (int line = 0; line < 5; ++line) sink.Write(engine::LogLevel::Error, message + std::to_string(line));
    }
    // file_size throws for a missing file, so these two checks also need both files to exist.
    EXPECT_LE(std::filesystem::file_size(File()), Cap);
    EXPECT_LE(std::filesystem::file_size(GameLogSink::PreviousFile(File())), Cap);
    EXPECT_EQ(GameLogSink::PreviousFile(File()).filename(), "joinery.old.log");

    // A sink opened later counts what the file already holds.
    GameLogSink reopened(File(), Cap, false);
    // The file holds 59 bytes and this line adds 58. A sink that began counting at zero would let
    // it grow to 117.
    reopened.Write(engine::LogLevel::Error, message);
    EXPECT_LE(std::filesystem::file_size(File()), Cap);
}

TEST_F(GameLogSinkTest, AHugeMessageIsCutAndARunOfOneMessageIsOneLineWithItsCount) {
    {
        GameLogSink sink(File(), DebugQuor::MAX_LOG_FILE_BYTES, false);
        // The message is 7 + 52,428,800 bytes long; the part beyond MaxLineBytes is dropped and
        // its size is named in the note at the cut.
        sink.Write(engine::LogLevel::Error, "reply: " + std::string(50u << 20, 'x'));
        // The first of these is written and the other 1,999,999 are only counted. The count gets
        // its own line when a different message arrives.
        for (int i = 0; i < 2'000'000; ++i) sink.Write(engine::LogLevel::Warning, "duplicate label LBLA");
        sink.Write(engine::LogLevel::Warning, "done");
        // No later message releases this repeat, so its count has to be written when the sink goes
        // out of scope, before the file is read.
        sink.Write(engine::LogLevel::Warning, "done");
    }
    const std::string text = ReadFile(File());
    EXPECT_LT(text.size(), 2 * engine::BoundedSink::MaxLineBytes);
    EXPECT_THAT(text, HasSubstr("[cut, " + std::to_string((50u << 20) + 7 - engine::BoundedSink::MaxLineBytes) +
                                " bytes]\n"));
    EXPECT_THAT(text, HasSubstr("[warning] duplicate label LBLA\n2024-03-01 12:00:00 [warning] (repeated 1999999 "
                                "more times)\n2024-03-01 12:00:00 [warning] done\n"));
    EXPECT_THAT(text, ::testing::EndsWith("[warning] (repeated 1 more time)\n")) << "the count held back was lost";
}

TEST_F(GameLogSinkTest, ALinkAtTheFileOrAtThePreviousFileIsNotFollowedAndTheLogGoesToStandardError) {
    for (const std::filesystem::path& link : {File(), GameLogSink::PreviousFile(File())}) {
        SCOPED_TRACE(link.filename().string());
        engine::TempFolder elsewhere;
        const std::filesystem::path target = elsewhere.Path() / "precious";
        std::ofstream(target) << "keep";
        // Removing a link deletes the link and not its target, and removing a missing file does
        // nothing, so the second round starts without the first round's link.
        std::filesystem::remove(File());
        std::filesystem::remove(GameLogSink::PreviousFile(File()));
        std::filesystem::create_symlink(target, link);

        ::testing::internal::CaptureStderr();
        {
            GameLogSink sink(File(), 100, false);
            sink.Write(engine::LogLevel::Error, "first");
            // This message alone is longer than the cap, so writing it would call for a move to
            // the previous file's name. Both messages are expected on standard error whichever of
            // the two names is the link.
            sink.Write(engine::LogLevel::Error, "second " + std::string(200, 'x'));
        }
        const std::string printed = ::testing::internal::GetCapturedStderr();
        EXPECT_THAT(printed, HasSubstr("symbolic link"));
        // The first and last positions differ if the phrase is printed again for the second
        // message.
        EXPECT_EQ(printed.find("the log file is refused"), printed.rfind("the log file is refused")) << "said once";
        EXPECT_THAT(printed, HasSubstr("[error] first"));
        EXPECT_THAT(printed, HasSubstr("[error] second"));
        EXPECT_EQ(ReadFile(target), "keep");
        EXPECT_TRUE(std::filesystem::is_symlink(link));
    }
}

TEST_F(GameLogSinkTest, EchoesEverythingToStandardErrorWhenAskedAndWarningsWhenTheFileCannotBeWritten) {
    GameLogSink echoing(File(), 1024, true);
    ::testing::internal::CaptureStderr();
    echoing.Write(engine::LogLevel::Info, "frame");
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("[info] frame"));

    GameLogSink unwritable(folder.Path() / "missing" / "joinery.log", 1024, false);
    ::testing::internal::CaptureStderr();
    unwritable.Write(engine::LogLevel::Info, "frame");
    unwritable.Write(engine::LogLevel::Error, "save failed");
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(printed, HasSubstr("[error] save failed"));
    // The fallback to standard error keeps the file's filter: Info is dropped there too when the
    // echo is off.
    EXPECT_THAT(printed, Not(HasSubstr("frame")));
}

TEST_F(GameLogSinkTest, TheDefaultSinkKeepsTheGamesLogFileInTheDataFolder) {
    {
        const engine::DataFolder::Binding data = engine::DataFolder::Use(folder.Path());
        DebugQuor::UseDefaultSink();
    }
    // The binding's scope has ended, yet this line must land in its folder: the file's place is
    // settled when the default sink is set up.
    DebugQuor::LogError("save failed");
    engine::Log::SetSink(&log);

    EXPECT_THAT(ReadFile(folder.Path() / DebugQuor::LOG_FILE_NAME), HasSubstr("[error] save failed"));
}

// What a second run of the suite in another temporary folder needs.
TEST_F(GameLogSinkTest, TheResetClosesTheFileAndTheNextDefaultSinkOpensInTheDataFolderThenInForce) {
    {
        const engine::DataFolder::Binding data = engine::DataFolder::Use(folder.Path());
        DebugQuor::UseDefaultSink();
    }
    // After the reset an error goes to standard error and no longer to the first folder's file.
    ResetGameState();
    ::testing::internal::CaptureStderr();
    DebugQuor::LogError("between runs");
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("[error] between runs"));

    engine::TempFolder later;
    {
        const engine::DataFolder::Binding data = engine::DataFolder::Use(later.Path());
        // The second set-up must open a file in the folder bound now, not carry on with the first
        // one.
        DebugQuor::UseDefaultSink();
    }
    DebugQuor::LogError("second run");
    engine::Log::SetSink(&log);

    EXPECT_THAT(ReadFile(later.Path() / DebugQuor::LOG_FILE_NAME), HasSubstr("[error] second run"));
    const std::string first = ReadFile(folder.Path() / DebugQuor::LOG_FILE_NAME);
    EXPECT_THAT(first, Not(HasSubstr("between runs")));
    EXPECT_THAT(first, Not(HasSubstr("second run")));
}

}  // namespace
}  // namespace core::testing
