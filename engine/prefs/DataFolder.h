#pragma once
// The folder that holds the player's preferences and saves.
#include <filesystem>
#include <string_view>

#include "engine/object/ScopedBinding.h"

namespace engine {

class DataFolder {
public:
    static constexpr std::string_view AppName = "joinery";
    // Keeps its folder in force while it lives; bindings end in the reverse order they were made.
    using Binding = ScopedBinding<DataFolder, std::filesystem::path>;

    // The bound folder when there is one, else the user's data folder for the game (XDG_DATA_HOME/joinery or the
    // platform's equivalent). Created if missing; throws std::runtime_error when it cannot be found or made.
    static std::filesystem::path Path();
    // Uses `folder` instead of the user's data folder (tests, --data-dir); an empty path binds the user's.
    [[nodiscard]] static Binding Use(std::filesystem::path folder);

private:
    friend Binding;
    static void Set(std::filesystem::path folder);
};

}  // namespace engine
