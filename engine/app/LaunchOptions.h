#pragma once
// The command line of the game.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

struct LaunchOptions {
    bool help = false;
    bool headless = false;                              // no window: frames are recorded, not shown
    std::optional<int> frames;                          // stop after this many frames
    std::optional<std::filesystem::path> screenshot;    // write the last frame as PNG, then stop
    std::optional<std::filesystem::path> dataFolder;    // preferences and saves go here
    std::optional<std::string> demo;                    // a showcase screen to run instead of the game
    std::optional<std::filesystem::path> remoteConfig;  // the remote settings document to read
    std::optional<std::filesystem::path> deployment;    // the deployment settings file to read
    bool newGame = false;                               // start over, the old saves moved aside first
    bool acceptPrivacyPolicy = false;                   // scripted runs: the privacy policy counts as accepted

    // Parses the arguments after the program name. On a mistake returns nothing and sets `error`.
    static std::optional<LaunchOptions> Parse(std::span<const std::string_view> arguments, std::string& error);
    static std::string Usage(std::string_view program);
};

}  // namespace engine
