#pragma once
// The scene shown until the game's start sequence exists: an isometric floor and the title.
#include <string_view>

namespace joinery {

class PlaceholderScene {
public:
    static constexpr std::string_view Name = "Placeholder";
    static constexpr std::string_view Title = "Joinery";

    // Registers the scene with the scene manager; load it by Name.
    static void Register();
};

}  // namespace joinery
