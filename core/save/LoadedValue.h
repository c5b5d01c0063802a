#pragma once
// Mends a value read from a save that the game could never have written, to the nearest one it could, with a log
// line naming the record and field: the records' OnDeserialized hooks call these, so every copy that is read (file,
// backup, mirror, cloud string) is mended the same way before the game uses it.
#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <string_view>

#include "core/utils/DebugQuor.h"

namespace LoadedValue {

// True when `value` was outside [low, high] and has been set to the nearer end.
template <class T>
bool Clamp(std::string_view field, T& value, T low, T high) {
    if (value >= low && value <= high) return false;
    const T mended = value < low ? low : high;
    DebugQuor::LogWarning(fmt::format("{0}: the saved {1} is outside {2}..{3}; read as {4}", field, value, low, high,
                                      mended));
    value = mended;
    return true;
}

// A number that is not finite reads as `fallback`.
template <class F>
void Finite(std::string_view field, F& value, F fallback) {
    if (std::isfinite(value)) return;
    DebugQuor::LogWarning(
        fmt::format("{0}: the saved {1} is not a finite number; read as {2}", field, value, fallback));
    value = fallback;
}

// An amount that cannot be negative, such as a span of seconds: not finite or below 0 reads as 0.
template <class F>
void FiniteNotNegative(std::string_view field, F& value) {
    Finite(field, value, F{0});
    Clamp(field, value, F{0}, std::numeric_limits<F>::max());
}

}  // namespace LoadedValue
