/*
 * Reads the command line from left to right into a LaunchOptions value and holds the help text for
 * the same options. Parse stops at the first mistake, so the caller gets either a complete set of
 * options or one message. An option with a value reads it from the next argument and steps over
 * it. A new option needs a branch in the chain, a line in the usage text and, when it takes a
 * value, an entry in takesValue.
 */
#include "engine/app/LaunchOptions.h"

#include <charconv>

namespace engine {
namespace {

// from_chars skips no leading spaces and stops at the first character that is not part of the
// number. The end check therefore turns "12x" away, although 12 was read from it. Empty text,
// zero, negative numbers and numbers too large for an int give nothing as well.
std::optional<int> PositiveInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

}  // namespace

// An option given twice keeps its last value. --help does not end the parsing, so a mistake after
// it still fails. `error` is written only on failure.
std::optional<LaunchOptions> LaunchOptions::Parse(std::span<const std::string_view> arguments, std::string& error) {
    LaunchOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Must name each option whose branch below reads arguments[++i], because the check that
        // follows is what keeps that index in range.
        const bool takesValue = argument == "--frames" || argument == "--screenshot" || argument == "--data-dir" ||
                                argument == "--demo" || argument == "--remote-config" || argument == "--deployment";
        // With "--frames" as the last of three arguments, i is 2 and i + 1 is 3, so it is refused.
        // What the value looks like is not checked here: "--data-dir --headless" takes
        // "--headless" as the folder.
        if (takesValue && i + 1 == arguments.size()) {
            error = std::string(argument) + " needs a value";
            return std::nullopt;
        }
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--new-game") {
            options.newGame = true;
        } else if (argument == "--accept-privacy-policy") {
            options.acceptPrivacyPolicy = true;
        } else if (argument == "--frames") {
            options.frames = PositiveInt(arguments[++i]);
            if (!options.frames) {
                // i already stands on the value here, so the message quotes what was typed after
                // the option.
                error = "--frames needs a whole number above 0, not \"" + std::string(arguments[i]) + "\"";
                return std::nullopt;
            }
        } else if (argument == "--screenshot") {
            options.screenshot = std::filesystem::path(arguments[++i]);
        } else if (argument == "--data-dir") {
            options.dataFolder = std::filesystem::path(arguments[++i]);
        } else if (argument == "--demo") {
            options.demo = std::string(arguments[++i]);
        } else if (argument == "--remote-config") {
            options.remoteConfig = std::filesystem::path(arguments[++i]);
        } else if (argument == "--deployment") {
            options.deployment = std::filesystem::path(arguments[++i]);
        } else {
            error = "unknown option \"" + std::string(argument) + "\"";
            return std::nullopt;
        }
    }
    // Checked after the loop, so the two options exclude each other in whichever order they were
    // given.
    if (options.headless && options.screenshot) {
        error = "--screenshot draws with the window renderer and cannot be combined with --headless";
        return std::nullopt;
    }
    return options;
}

std::string LaunchOptions::Usage(std::string_view program) {
    std::string usage = "Usage: ";
    usage += program;
    usage += " [options]\n"
             "Runs Joinery, the wood-factory game.\n"
             "\n"
             "Options:\n"
             "  --headless         run without a window (nothing is shown)\n"
             "  --frames N         stop after N frames\n"
             "  --screenshot FILE  draw a few frames, write the last one to FILE as PNG, then stop\n"
             "                     (works without a display under SDL_VIDEODRIVER=offscreen)\n"
             "  --data-dir DIR     keep preferences and saves in DIR instead of the user's data folder\n"
             "  --demo NAME        show a showcase screen instead of the game (ui: the interface kit;\n"
             "                     windows: the window stack with its dialogs and hint bubble)\n"
             "  --remote-config FILE\n"
             "                     read the remote settings from FILE instead of remote-config.json in the data folder\n"
             "  --deployment FILE  read the server addresses and other deployment settings from FILE\n"
             "                     instead of assets/config/deployment.json\n"
             "  --new-game         start a new game; the saves of the old one are first moved into a dated\n"
             "                     folder under SavesBeforeNewGame in the data folder, which is printed\n"
             "  --accept-privacy-policy\n"
             "                     accept the privacy policy without showing it, for scripted runs\n"
             "                     (--headless, --screenshot); it is remembered like a tap on Accept\n"
             "  -h, --help         show this text\n";
    return usage;
}

}  // namespace engine
