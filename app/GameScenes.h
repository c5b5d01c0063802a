#pragma once
// The game's two scenes: the first scene (the privacy-policy window, then the background load) and the main scene
// "Workshop", whose GameManager runs the start sequence.
#include <string_view>

#include "engine/look/Theme.h"

namespace joinery {

class GameScenes {
public:
    static constexpr std::string_view FirstScene = "Preloader";
    // Seconds the loading view stays before the load starts.
    static constexpr float LoadDelay = 0.25f;

    // Registers both scenes and the windows they build; load FirstScene. `theme` must outlive the scenes. With
    // `newGame` the main scene starts a new game once its start sequence has run (NewGameOnStart).
    static void Register(const engine::Theme& theme, bool newGame);
    // The main scene is the active one and its start sequence has run: the next frame lays out what it brought up.
    static bool MainSceneStarted();
};

}  // namespace joinery
