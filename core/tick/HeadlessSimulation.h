#pragma once
// A save run forward without a window: the real one-second tick on a test clock, once per `tick` seconds of game
// time (a single tick of all the seconds is the catch-up after an absence), random numbers seeded, nobody paying
// salaries. The command line's --simulate; a test runs the same to prove a run repeats byte for byte.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/time/TestClock.h"

class HeadlessSimulation {
public:
    struct Options {
        std::filesystem::path loadFile;
        std::filesystem::path saveFile;
        double seconds = 0.0;
        double tick = 1.0;
        std::uint32_t seed = 0;
    };
    // What the factory holds after the run, pending profit on the machines included.
    struct Summary {
        double goods = 0.0;
        double moneyRub = 0.0;
        double moneyGold = 0.0;
        double moneyRb = 0.0;
        double experience = 0.0;
        double wear = 0.0;
        // MD5 of the saved bytes.
        std::string hash;
        std::string Line() const;
    };
    // A run longer than this many ticks is refused.
    static constexpr double MAX_TICKS = 1.0e7;

    // Loads, runs and saves on `clock`, which it installs for the run; nothing (logged) when the save does not
    // read or the figures are out of range.
    static std::optional<Summary> Run(const Options& options, const std::shared_ptr<engine::TestClock>& clock);
    // The figures of the live saved game.
    static Summary Measure();
};
