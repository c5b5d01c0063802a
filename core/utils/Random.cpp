#include "core/utils/Random.h"

#include <random>

namespace {

// Two draws of the system's entropy, so that two devices starting record ids alike is not a matter of 32 bits.
std::uint64_t OsSeed() {
    std::random_device entropy;
    return (static_cast<std::uint64_t>(entropy()) << 32) | entropy();
}

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

std::mt19937_64& IdGenerator() {
    static std::mt19937_64 generator{OsSeed()};
    return generator;
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
    // Apart from the game's draws, or the first id would repeat the first draw.
    IdGenerator().seed(0x9E3779B97F4A7C15ULL ^ seed);
}

void Random::ResetStatics() {
    Generator().seed(std::random_device{}());
    IdGenerator().seed(OsSeed());
}

std::uint64_t Random::IdBits() { return IdGenerator()(); }

std::int32_t Random::Range(std::int32_t min, std::int32_t max) {
    if (max <= min) return min;
    const std::int64_t span = static_cast<std::int64_t>(max) - min;
    std::uniform_int_distribution<std::int64_t> draw(0, span - 1);
    return static_cast<std::int32_t>(min + draw(Generator()));
}

float Random::Range(float min, float max) {
    // A whole 32-bit draw over its largest value reaches 1 exactly, which a half-open distribution never does. The
    // engine's own largest value, not its result type's, which is 64 bits wide here.
    constexpr double Largest = std::mt19937::max();
    const double fraction = Generator()() / Largest;
    return static_cast<float>(min + (static_cast<double>(max) - min) * fraction);
}
