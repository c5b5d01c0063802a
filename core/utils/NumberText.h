#pragma once
// Numbers as the player reads them: whole numbers with the language's digit groups, percentages, rounding.
#include <cstdint>
#include <string>

class NumberText {
public:
    // Whole numbers as text with a leading "-" when negative; the float forms round halves to even. With
    // amountDelimiter the digits are grouped by threes with the language's separator.
    static std::string Int2Str(std::int32_t value, bool amountDelimiter);
    static std::string Float2StrInt(float value, bool amountDelimiter);
    static std::string Double2StrInt(double value, bool amountDelimiter);
    static std::string Int2PercentStr(std::int32_t value);

    // The value, or 1 when it is 1 or less.
    static std::int32_t CheckMoreZeroValueInt(std::int32_t value) { return value <= 1 ? 1 : value; }
    // The nearest multiple of m; exactly halfway goes to the even multiple.
    static double RoundToIncrement(double x, double m);
};
