#include "app/SimulateCommand.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>
#include <string>

#include "core/tick/HeadlessSimulation.h"
#include "core/utils/DebugQuor.h"
#include "engine/log/Log.h"
#include "engine/time/TestClock.h"

namespace joinery {
namespace {

constexpr int ExitOk = 0;
constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

template <class T>
bool ParseNumber(std::string_view text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

// Whether the arguments name every option the run needs, each with a sound value.
bool Parse(std::span<const std::string_view> arguments, HeadlessSimulation::Options& options, std::string& error) {
    bool headless = false;
    bool seconds = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--headless") {
            headless = true;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            error = std::string(argument) + " needs a value";
            return false;
        }
        const std::string_view value = arguments[++i];
        if (argument == "--load") {
            options.loadFile = std::string(value);
        } else if (argument == "--save") {
            options.saveFile = std::string(value);
        } else if (argument == "--simulate") {
            seconds = ParseNumber(value, options.seconds) && options.seconds >= 0.0;
            if (!seconds) error = "--simulate needs seconds of 0 or more";
        } else if (argument == "--tick") {
            if (!ParseNumber(value, options.tick) || !(options.tick > 0.0)) error = "--tick needs seconds above 0";
        } else if (argument == "--seed") {
            if (!ParseNumber(value, options.seed)) error = "--seed needs a whole number of 0 or more";
        } else {
            error = "unknown option " + std::string(argument) + " with --simulate";
        }
        if (!error.empty()) return false;
    }
    if (!headless || !seconds || options.loadFile.empty() || options.saveFile.empty()) {
        error = "--simulate needs --headless, --load FILE and --save FILE";
        return false;
    }
    return true;
}

}  // namespace

std::string SimulateCommand::Usage(std::string_view program) {
    std::string usage = "\nOr, with no window:\n  ";
    usage += program;
    usage += " --headless --load FILE --simulate SECONDS [--tick SECONDS] [--seed N] --save FILE\n"
             "  --load FILE        the save to run\n"
             "  --simulate SECONDS run the factory of that save for SECONDS of game time\n"
             "  --tick SECONDS     one tick every SECONDS (1 by default; one tick of SECONDS is the catch-up\n"
             "                     after an absence)\n"
             "  --seed N           seed the random numbers with N: the same save and seed give the same bytes\n"
             "  --save FILE        write the save there, then print a summary line (goods, money, experience,\n"
             "                     wear) and a hash of the saved bytes\n";
    return usage;
}

std::optional<int> SimulateCommand::RunIfAsked(std::string_view program, std::span<const std::string_view> arguments) {
    if (std::ranges::find(arguments, std::string_view("--simulate")) == arguments.end()) return std::nullopt;
    HeadlessSimulation::Options options;
    std::string error;
    if (!Parse(arguments, options, error)) {
        std::fprintf(stderr, "%s: %s\n", std::string(program).c_str(), error.c_str());
        return ExitUsage;
    }
    DebugQuor::UseDefaultSink();
    // Moved to the save's last tick once it is read.
    const auto clock =
        std::make_shared<engine::TestClock>(engine::DateTime(2024, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc));
    const std::optional<HeadlessSimulation::Summary> summary = HeadlessSimulation::Run(options, clock);
    engine::Log::Flush();
    if (!summary) {
        std::fprintf(stderr, "%s: the simulation did not run; see the log\n", std::string(program).c_str());
        return ExitFailure;
    }
    std::printf("%s\nhash %s\n", summary->Line().c_str(), summary->hash.c_str());
    return ExitOk;
}

}  // namespace joinery
