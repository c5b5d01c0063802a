/*
 * Runs a saved game forward without a window and prints the outcome. RunIfAsked does nothing
 * unless --simulate is among the arguments. Otherwise it parses them, binds the data folder, locks
 * that folder if a file of the run lies in it, checks both files and only then hands over to
 * HeadlessSimulation. The binding must come before the log path and the lock, which both ask
 * DataFolder where the folder is. Bad arguments end with status 2, a refused or failed run with 1.
 */
#include "app/SimulateCommand.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

#include "core/save/GameDataManager.h"
#include "core/save/SaveFile.h"
#include "core/tick/HeadlessSimulation.h"
#include "core/utils/DebugQuor.h"
#include "engine/log/Log.h"
#include "engine/platform/BoundedFile.h"
#include "engine/platform/Bytes.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/DataFolderLock.h"
#include "engine/platform/SafeFolder.h"
#include "engine/time/TestClock.h"

namespace joinery {
namespace {

constexpr int ExitOk = 0;
constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

// The whole text has to be one number. from_chars stops at the first character it cannot use, so
// "10s" leaves end one short of the text's end and is refused, as are an empty text, a leading
// plus sign and a value outside T's range.
template <class T>
bool ParseNumber(std::string_view text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

struct Command {
    HeadlessSimulation::Options options;
    // Empty: the user's data folder.
    std::filesystem::path dataFolder;
};

// Whether the arguments name every option the run needs, each with a sound value.
bool Parse(std::span<const std::string_view> arguments, Command& command, std::string& error) {
    HeadlessSimulation::Options& options = command.options;
    bool headless = false;
    bool seconds = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--headless") {
            headless = true;
            continue;
        }
        // Every option except --headless takes a value. This check comes before the name is looked
        // at, so an unknown option in last place is also reported as needing a value.
        if (i + 1 >= arguments.size()) {
            error = std::string(argument) + " needs a value";
            return false;
        }
        // The next argument is taken as the value whatever it looks like, and the loop steps past
        // it: "--load --save" names a file called --save.
        const std::string_view value = arguments[++i];
        if (argument == "--load") {
            options.loadFile = std::string(value);
        } else if (argument == "--save") {
            options.saveFile = std::string(value);
        } else if (argument == "--data-dir") {
            command.dataFolder = std::string(value);
            if (command.dataFolder.empty()) error = "--data-dir needs a folder";
        } else if (argument == "--simulate") {
            seconds = ParseNumber(value, options.seconds) && options.seconds >= 0.0;
            if (!seconds) error = "--simulate needs seconds of 0 or more";
        } else if (argument == "--tick") {
            // Written as "not above 0" so that a NaN, which from_chars can read, is refused too;
            // "0 or below" would let it through.
            if (!ParseNumber(value, options.tick) || !(options.tick > 0.0)) error = "--tick needs seconds above 0";
        } else if (argument == "--seed") {
            if (!ParseNumber(value, options.seed)) error = "--seed needs a whole number of 0 or more";
        } else {
            error = "unknown option " + std::string(argument) + " with --simulate";
        }
        // Stops at the first bad option, so its message is the one reported. The caller must pass
        // error in empty, or the first option with a value would end the parse.
        if (!error.empty()) return false;
    }
    // --tick, --seed and --data-dir may be left out and keep what Command starts with. A repeated
    // option overwrites the earlier value, so the last one counts.
    if (!headless || !seconds || options.loadFile.empty() || options.saveFile.empty()) {
        error = "--simulate needs --headless, --load FILE and --save FILE";
        return false;
    }
    return true;
}

// Why the run cannot start on these files, or "" when it can. Nothing is written either way.
std::string RefusedFiles(const HeadlessSimulation::Options& options) {
    const std::string load = options.loadFile.string();
    try {
        const std::optional<std::string> stored = engine::BoundedFile::Read(options.loadFile, SaveFile::MAX_BYTES);
        if (!stored) return "there is no file at --load " + load;
        GameDataManager::CheckStored(engine::ToBytes(*stored));
    } catch (const std::system_error& error) {
        // system_error is itself a std::exception, so it has to be caught first; in the other
        // order an unreadable file would be reported as not being a saved game.
        return "--load " + load + " cannot be read: " + error.what();
    } catch (const std::exception& error) {
        return "--load " + load + " is not a saved game: " + error.what();
    }
    std::error_code error;
    // Looks at the path itself and does not follow a link, so a link passes whatever it points at.
    // A directory or a device is refused; a path that does not exist yet, or whose status cannot
    // be had, passes.
    const std::filesystem::file_status save = std::filesystem::symlink_status(options.saveFile, error);
    if (!error && std::filesystem::exists(save) && !std::filesystem::is_regular_file(save) &&
        !std::filesystem::is_symlink(save))
        return "--save " + options.saveFile.string() + " is not a regular file; it is not replaced";
    return "";
}

// A run on files of the data folder takes its lock, as the game does, so that it never writes beside a running
// copy; one on files elsewhere leaves the folder to the game. False when the folder is in use (said).
bool LockIfInDataFolder(const HeadlessSimulation::Options& options, std::optional<engine::DataFolderLock>& lock,
                        std::string& refused) {
    const std::filesystem::path folder = engine::DataFolder::Path();
    const auto inside = [&folder](const std::filesystem::path& file) {
        std::error_code error;
        // Resolves links and ".." in the part of the path that exists, so a --save file not yet
        // written can still be placed. A file whose path cannot be resolved counts as outside. The
        // folder itself is resolved by the overload that throws, and RunIfAsked turns that into a
        // refusal.
        const std::filesystem::path absolute = std::filesystem::weakly_canonical(file, error);
        return !error && engine::SafeFolder::Contains(std::filesystem::weakly_canonical(folder), absolute);
    };
    // One file inside is enough to need the lock. With none inside, the result is true and lock
    // stays empty.
    if (!inside(options.loadFile) && !inside(options.saveFile)) return true;
    lock = engine::DataFolderLock::Take(folder);
    if (!lock) refused = engine::DataFolderLock::InUse(folder);
    return lock.has_value();
}

// The log file of the run, for the messages that send the reader there.
std::string LogFile() {
    // Path may throw; the message then names standard error instead of a file, and the run goes on
    // to report its own reason.
    try {
        return (engine::DataFolder::Path() / DebugQuor::LOG_FILE_NAME).string();
    } catch (const std::exception&) {
        return "standard error";
    }
}

}  // namespace

std::string SimulateCommand::Usage(std::string_view program) {
    std::string usage = "\nOr, with no window:\n  ";
    usage += program;
    usage += " --headless --load FILE --simulate SECONDS [--tick SECONDS] [--seed N] [--data-dir DIR] --save FILE\n"
             "  --load FILE        the save to run\n"
             "  --simulate SECONDS run the factory of that save for SECONDS of game time\n"
             "  --tick SECONDS     one tick every SECONDS (1 by default; one tick of SECONDS is the catch-up\n"
             "                     after an absence)\n"
             "  --seed N           seed the random numbers with N: the same save and seed give the same bytes\n"
             "  --save FILE        write the save there, then print a summary line (goods, money, experience,\n"
             "                     wear) and a hash of the saved bytes\n"
             "  --data-dir DIR     keep the run's log in DIR instead of the user's data folder\n";
    return usage;
}

std::optional<int> SimulateCommand::RunIfAsked(std::string_view program, std::span<const std::string_view> arguments) {
    if (std::ranges::find(arguments, std::string_view("--simulate")) == arguments.end()) return std::nullopt;
    Command command;
    std::string error;
    const std::string name(program);
    if (!Parse(arguments, command, error)) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), error.c_str());
        return ExitUsage;
    }
    const HeadlessSimulation::Options& options = command.options;
    // The log goes where the run says its data folder is, so runs on folders of their own keep apart.
    const engine::DataFolder::Binding dataFolder = engine::DataFolder::Use(command.dataFolder);
    DebugQuor::UseDefaultSink();
    const std::string logFile = LogFile();
    // Declared outside the try block so that the lock is still held while HeadlessSimulation reads
    // and writes.
    std::optional<engine::DataFolderLock> lock;
    std::string refused;
    try {
        // The files are checked only after the lock step has succeeded, so a folder in use keeps
        // its own message in refused.
        if (LockIfInDataFolder(options, lock, refused)) refused = RefusedFiles(options);
    } catch (const std::exception& error) {
        refused = std::string("the data folder cannot be locked: ") + error.what();
    }
    if (!refused.empty()) {
        DebugQuor::LogError("SimulateCommand: " + refused);
        engine::Log::Flush();
        std::fprintf(stderr, "%s: %s; nothing was simulated or written\n", name.c_str(), refused.c_str());
        return ExitFailure;
    }
    // Moved to the save's last tick once it is read.
    const auto clock =
        std::make_shared<engine::TestClock>(engine::DateTime(2024, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc));
    const std::optional<HeadlessSimulation::Summary> summary = HeadlessSimulation::Run(options, clock);
    engine::Log::Flush();
    if (!summary) {
        std::fprintf(stderr, "%s: the simulation did not run; see the log %s\n", name.c_str(), logFile.c_str());
        return ExitFailure;
    }
    // Only the summary and the hash go to standard output; errors go to stderr, so the output of
    // two runs can be compared directly.
    std::printf("%s\nhash %s\n", summary->Line().c_str(), summary->hash.c_str());
    return ExitOk;
}

}  // namespace joinery
