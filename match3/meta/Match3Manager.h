#pragma once
// Takes the player from the factory into a match-3 level and back: stops the factory while a level runs and
// starts it again on leaving, with one experience point after a win, and keeps the summaries of the level files,
// read in the background from its start, a slice of at most MAX_DELAY milliseconds a frame.
#include <cstdint>
#include <map>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/routine/Routine.h"
#include "match3/board/Match3LvlInfo.h"

class Match3Manager : public engine::Behaviour {
public:
    static constexpr double MAX_DELAY = 100.0;

    // The scene's one, inactive objects included; nullptr, logged, when there is none.
    static Match3Manager* Instance();

    void Start() override;

    // A level tile's tap: the minigame's canvases and the level's play menu over the running factory.
    void RunMatch3Game(std::int32_t level);
    // The summary of a level, read on first request; nullptr when its file cannot be read.
    const Match3LvlInfo* GetLvlInfo(std::int32_t lvlNum);
    // The factory stops while a level runs (the runner calls it when it prepares one).
    void StopMainGame();
    // Back to the running factory and the level list after the win or failed menu.
    void StopMatch3Game();
    // The minigame's canvases, hidden while no level is chosen.
    void ShowCanvases(bool shown);
    // One experience point when a win asked for it.
    static void AddOneExp();

    engine::Handle<engine::GameObject> match3CanvasesGO;
    std::map<std::int32_t, Match3LvlInfo> lvlInfoDict;
    bool loadingLvlInfoInProcess = false;
    bool lvlInfoIsLoaded = false;

    // Set by every win, taken on leaving the minigame.
    static inline bool addOneExp = false;
    // While a level runs.
    static inline bool match3IsRunned = false;
    // As at start-up; ResetMatch3State calls it.
    static void ResetStatics() {
        addOneExp = false;
        match3IsRunned = false;
    }

private:
    engine::Routine LoadLvlInfo();
};
