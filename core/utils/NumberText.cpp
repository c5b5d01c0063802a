/*
 * Rounds and prints numbers, leaving the digit groups to UIManager.
 */
#include "core/utils/NumberText.h"

#include <fmt/format.h>

#include <cmath>

#include "windows/UIManager.h"

std::string NumberText::Int2Str(std::int32_t value, bool amountDelimiter) {
    const std::string text = std::to_string(value);
    return amountDelimiter ? UIManager::AmountDelimiterStr(text) : text;
}

std::string NumberText::Float2StrInt(float value, bool amountDelimiter) {
    return Double2StrInt(static_cast<double>(value), amountDelimiter);
}

// nearbyint follows the rounding mode in force; in the default one 2.5 gives "2" and 3.5 gives
// "4".
std::string NumberText::Double2StrInt(double value, bool amountDelimiter) {
    // Adding 0.0 turns a negative zero (from -0.4, say) into "0" rather than "-0".
    const std::string text = fmt::format("{:.0f}", std::nearbyint(value) + 0.0);
    return amountDelimiter ? UIManager::AmountDelimiterStr(text) : text;
}

std::string NumberText::Int2PercentStr(std::int32_t value) { return Int2Str(value, true) + "%"; }

// With m = 5, 7.5 is 1.5 steps and gives 10, and 12.5 is 2.5 steps and gives 10 as well.
double NumberText::RoundToIncrement(double x, double m) { return std::nearbyint(x / m) * m; }
