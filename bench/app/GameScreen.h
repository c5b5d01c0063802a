#pragma once
// The game's main screen as the executable shows it, drawn by SDL's software renderer: the game's own scenes, the
// privacy policy accepted as --accept-privacy-policy does, the workshop of a saved game loaded by the main scene's
// start sequence, and, as the view asks, the shop open over it and the wallet changing every frame so that the HUD's
// counters tick.
#include <optional>
#include <string>

#include "bench/app/FixtureDataFolder.h"
#include "bench/app/SoftwareBackend.h"
#include "engine/app/Application.h"
#include "engine/look/ProceduralSprites.h"
#include "engine/look/Theme.h"
#include "engine/prefs/DataFolder.h"

namespace joinery::bench {

class GameScreen {
public:
    // What stands on the scene (running drawables, machines, staff figures, wall pieces) and the staff the shown
    // workshop holds.
    struct Counts {
        int drawn = 0;
        int machines = 0;
        int figures = 0;
        int walls = 0;
        int staff = 0;
    };

    enum class View {
        ShopOpen,  // the shop over the factory, the counters ticking
        NoWindow,  // the factory alone, the counters ticking
        Settled,   // the factory alone, nothing ticking
    };

    GameScreen(engine::PixelSize size, FixtureDataFolder data);
    ~GameScreen();
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    // Runs frames until the saved workshop stands on the main scene, then sets up the view and lets it settle;
    // what went wrong, when it did.
    std::optional<std::string> Load(View view);
    // One whole frame, as the executable's frame loop runs it.
    void Frame() { app_.Step(1); }
    // Clearing and presenting one frame on the same renderer, nothing drawn.
    void ClearAndPresent();
    Counts Count() const;

private:
    bool WorkshopShown() const;

    engine::ProceduralSprites sprites_;  // before the renderer, which keeps textures painted from it
    engine::Theme theme_;
    FixtureDataFolder data_;
    engine::DataFolder::Binding dataBinding_;
    SoftwareBackend* backend_;
    engine::Application app_;
};

}  // namespace joinery::bench
