// A save loop killed at arbitrary moments: whatever the moment, the next start loads the last save that returned
// or the one that was being written, never an older one and never a new game.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string_view>
#include <system_error>

#include "engine/prefs/Preferences.h"
#include "tests/core/save/SaveFolderTest.h"

namespace core::testing {
namespace {

class SaveCrashTest : public SaveFolderTest {
protected:
    std::filesystem::path Prefs() const { return data.Path() / "prefs"; }

    // The child: starts as the game does, then saves the main file twice and the backup once, over and over,
    // reporting each counter that returned. Each save is a second after the one before, as with a real clock.
    [[noreturn]] void SaveLoop(int reportFd) {
        try {
            engine::Preferences::Open(Prefs());
            const std::shared_ptr<GameDataManager> state = GameDataManager::Create();
            state->Load();
            std::int32_t counter = state->doneOrderCounter;
            for (;;) {
                state->doneOrderCounter = ++counter;
                clock->AdvanceSeconds(1);
                if (counter % 3 == 0)
                    state->SaveBkp();
                else
                    state->Save();
                if (::write(reportFd, &counter, sizeof counter) != sizeof counter) ::_exit(3);
            }
        } catch (...) {
            ::_exit(2);
        }
    }

    // The counter a new run loads.
    std::int32_t LoadAsANewRun() {
        ForgetChosenPaths();
        engine::Preferences::Open(Prefs());
        const std::shared_ptr<GameDataManager> state = GameDataManager::Create();
        state->Load();
        engine::Preferences::Close();
        return state->doneOrderCounter;
    }
};

// The kill points come from a new seed each run; JOINERY_SAVE_CRASH_SEED replays the one a failure printed.
std::uint32_t CrashSeed() {
    if (const char* given = std::getenv("JOINERY_SAVE_CRASH_SEED")) {
        const std::string_view text(given);
        std::uint32_t seed = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
        if (error == std::errc() && end == text.data() + text.size()) return seed;
        ADD_FAILURE() << "JOINERY_SAVE_CRASH_SEED=" << text << " is no 32-bit whole number; a new seed is drawn";
    }
    return std::random_device{}();
}

TEST_F(SaveCrashTest, AKilledSaveLoopLeavesTheLastReturnedOrTheInFlightSave) {
    const std::uint32_t seed = CrashSeed();
    SCOPED_TRACE(::testing::Message() << "kill points from JOINERY_SAVE_CRASH_SEED=" << seed);
    std::mt19937 random(seed);
    std::int32_t loaded = 0;
    for (int round = 0; round < 25; ++round) {
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(report[0]);
            SaveLoop(report[1]);
        }
        ::close(report[1]);

        // Kill after a random number of returned saves plus a random delay, so that rounds end in every step of a
        // save: the mirror cleared, the temporary file half written, between the renames, the mirror flushed.
        std::int32_t lastReturned = loaded;
        std::int32_t value = 0;
        const int reportsBeforeKill = std::uniform_int_distribution<int>(0, 5)(random);
        for (int i = 0; i < reportsBeforeKill && ::read(report[0], &value, sizeof value) == sizeof value; ++i)
            lastReturned = value;
        const int delay = std::uniform_int_distribution<int>(0, 3000)(random);
        for (int i = 0; i < delay; ++i) ::sched_yield();
        ::kill(child, SIGKILL);
        while (::read(report[0], &value, sizeof value) == sizeof value) lastReturned = value;
        ::close(report[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the save loop stopped by itself with " << WEXITSTATUS(status);

        // The next start comes after every save of the child, whose clock ran one second per save.
        clock->AdvanceSeconds(lastReturned - loaded + 2);
        loaded = LoadAsANewRun();
        EXPECT_TRUE(loaded == lastReturned || loaded == lastReturned + 1)
            << "round " << round << ": loaded " << loaded << " after the save of " << lastReturned << " returned";
        EXPECT_FALSE(log.Contains("LBLY0287"));
    }
}

}  // namespace
}  // namespace core::testing
