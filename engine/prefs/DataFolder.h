#pragma once
// The folder that holds the player's preferences and saves.
#include <filesystem>
#include <string_view>

namespace engine {

class DataFolder {
public:
    static constexpr std::string_view AppName = "joinery";

    // The override when one is set, else the user's data folder for the game (XDG_DATA_HOME/joinery or the
    // platform's equivalent). Created if missing; throws std::runtime_error when it cannot be found or made.
    static std::filesystem::path Path();
    // Uses `folder` instead of the user's data folder (tests, --data-dir); an empty path restores the default.
    static void Override(std::filesystem::path folder);
};

}  // namespace engine
