#pragma once
// The values a numeric remote setting may take, from what the game does with it. Only what is clearly wrong is
// refused: an interval of no time at all, a speed of zero, a negative price, count or delay, a percentage past 100,
// a price that overflows once scaled. A key that is not listed takes any number its type holds.
#include <string>
#include <string_view>

struct RemoteSettingRange {
    double lowest;
    bool lowestIncluded;
    double highest;

    bool Contains(double value) const;
    // "above 0", "0 or more", "from 0 to 100".
    std::string Text() const;

    // The range of `key`; nullptr when every number of its type will do.
    static const RemoteSettingRange* Of(std::string_view key);
};
