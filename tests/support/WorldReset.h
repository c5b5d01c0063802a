#pragma once
// Everything a run leaves behind, put back to start-up values: the world first (its objects' destroy hooks may still
// use the game's services), then input, lifecycle, events, scene input, screen, preferences and the game's statics.
// Shared by the game suites' fixture and the benchmarks that play the game.
#include "core/GameState.h"
#include "engine/app/AppLifecycle.h"
#include "engine/app/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/routine/World.h"
#include "engine/scene/SceneInput.h"
#include "engine/scene/Screen.h"
#include "engine/ui/EventSystem.h"

namespace joinery::testing {

inline void ResetWorldAndGame() {
    engine::ResetWorld();
    engine::Input::Reset();
    engine::AppLifecycle::Reset();
    engine::EventSystem::Reset();
    engine::SceneInput::Reset();
    engine::Screen::Reset();
    engine::Preferences::DeleteAll();
    ResetGameState();
}

}  // namespace joinery::testing
