#pragma once
// A player of ours: it plays a level through the real LevelManager on the headless clock, choosing each swap among
// the moves the board allows by a plain rule (targets first, then special pieces, then score), and on a time level
// it thinks a few seconds of game time before each move, as a person would.
#include <cstdint>
#include <functional>
#include <optional>

#include "match3/board/Match3GameState.h"

class LevelManager;

namespace joinery::testing {

struct SolverRun {
    Match3GameState end = Match3GameState::Map;
    std::int32_t stars = 0;
    std::int32_t score = 0;
    std::int32_t moves = 0;
    // The limit the level started with and what was left when the target was reached.
    std::int32_t limit = 0;
    std::int32_t spare = 0;
    // What the target still wanted at the end.
    std::int32_t wanted0 = 0, wanted1 = 0, blocks = 0;
    // Game seconds played.
    double seconds = 0.0;

    bool Won() const { return end == Match3GameState::Win; }
    double SpareShare() const { return limit > 0 ? static_cast<double>(spare) / limit : 0.0; }
};

class Match3Solver {
public:
    // Advances the clock by the seconds and runs one frame.
    using StepFrame = std::function<void(float)>;
    static constexpr float FRAME = 0.1f;
    static constexpr float THINK_SECONDS = 2.0f;
    // Game time after which a run that has not ended is given up.
    static constexpr double GIVE_UP_SECONDS = 1200.0;

    explicit Match3Solver(StepFrame step) : step_(std::move(step)) {}

    // Makes a level manager, starts the level as the play menu and its banner would and plays it to its end.
    SolverRun Play(std::int32_t level, std::uint32_t seed);

    struct Move {
        std::int32_t col = 0, row = 0;
        // To the right or down.
        bool across = true;
        std::int64_t value = 0;
    };
    // The swap it would make on the idle board; a played test drags it on the screen.
    std::optional<Move> Choose(const LevelManager& level) const;
    // Playing, and nothing moves or waits.
    static bool Settled(const LevelManager& level);

private:
    void Perform(LevelManager& level, const Move& move);

    StepFrame step_;
};

}  // namespace joinery::testing
