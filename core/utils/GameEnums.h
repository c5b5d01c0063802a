#pragma once
// The enumerations every subsystem shares. Saved classes include this file rather than the service locator, which
// names them again as Singleton::Currency and so on.
#include <array>
#include <cstdint>

#include "core/utils/EnumDisplayTxt.h"

enum class Currency : std::int32_t { RUB = 0, Gold = 1, Rb = 2 };
enum class RewardType : std::int32_t { Xp = 1, Ag = 2, Au = 3 };
enum class TarvPlatform : std::int32_t { None = 0, Apple = 1, GooglePlay = 2, Amazon = 3, UDP = 4 };
enum class AppBranch : std::int32_t { Main = 0, Amazon = 1, UDP = 2 };

inline constexpr std::array<EnumEntry<Currency>, 3> CurrencyEntries{{
    {Currency::RUB, "RUB", EnumDisplayTxt("LBLW0011")},
    {Currency::Gold, "Gold", EnumDisplayTxt("LBLW0010")},
    {Currency::Rb, "Rb", EnumDisplayTxt("LBLW0411")},
}};
constexpr const auto& EnumEntries(Currency) { return CurrencyEntries; }
