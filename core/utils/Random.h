#pragma once
// The one source of random numbers for all game code, so that a test can seed it and replay a run. Main thread
// only. Until InitState is called it starts from a seed of the operating system's.
#include <cstdint>

class Random {
public:
    static void InitState(std::uint32_t seed);
    // A fresh seed of the operating system's, as at start-up; ResetCoreState calls it.
    static void ResetStatics();

    // From min up to but not including max; min when max is not above it.
    static std::int32_t Range(std::int32_t min, std::int32_t max);
    // From min to max, both included.
    static float Range(float min, float max);
    // From 0 to 1, both included.
    static float Value() { return Range(0.0f, 1.0f); }
    // 64 bits for the ids of saved records. A stream of its own, seeded with the game's, so that a seeded run makes
    // the same ids without moving the draws of the game itself.
    static std::uint64_t IdBits();
};
