#pragma once
// The display label of an enumeration value. An enumeration lists its values with their names and, for those that
// carry one, their labels through a function EnumEntries(E) declared beside it, which the display texts find by
// argument-dependent look-up.
#include <optional>
#include <string_view>

class EnumDisplayTxt {
public:
    constexpr explicit EnumDisplayTxt(std::string_view text) : text_(text) {}
    // The label id of the value's display name.
    constexpr std::string_view Text() const { return text_; }

private:
    std::string_view text_;
};

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
    std::optional<EnumDisplayTxt> displayTxt;
};
