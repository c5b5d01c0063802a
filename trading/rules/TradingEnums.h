/*
 * Fixes the numbers and names by which the trading data refers to products and tools. Products are
 * read as plain integers, checked against a range and cast, so their numeric values are part of
 * the data format. Tools are read by name through the entry table, which also serves the way back
 * from value to name.
 */
#pragma once
// The trading game's enumerations: which factory product a trading product is (its position in the normal product
// list, from 1; the subproduct is 0), the five tools and a product's life on the trading screen.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/utils/EnumDisplayTxt.h"

enum class ProductEnum : std::int32_t {
    // Lies below the range allowed in the product list, so only the separate subproduct entry can
    // carry it.
    Suproducts = 0,
    product1 = 1,
    product2 = 2,
    product3 = 3,
    product4 = 4,
    product5 = 5,
    product6 = 6,
    product7 = 7,
    product8 = 8,
    product9 = 9,
    product10 = 10,
    product11 = 11,
    product12 = 12,
    product13 = 13,
    product14 = 14,
    product15 = 15,
    product16 = 16,
    product17 = 17,
    product18 = 18,
    product19 = 19,
    product20 = 20,
    product21 = 21,
    product22 = 22,
    product23 = 23,
    product24 = 24,
    product25 = 25,
    product26 = 26,
    product27 = 27,
    product28 = 28,
    product29 = 29,
    product30 = 30,
    product31 = 31,
    product32 = 32,
    product33 = 33,
    product34 = 34,
    product35 = 35,
    product36 = 36,
    product37 = 37,
    product38 = 38,
    product39 = 39,
    product40 = 40,
    product41 = 41,
    product42 = 42,
    product43 = 43,
    product44 = 44,
    product45 = 45,
    product46 = 46,
    product47 = 47,
    product48 = 48,
    product49 = 49,
    product50 = 50,
    product51 = 51,
    product52 = 52,
    product53 = 53,
    product54 = 54,
    product55 = 55,
    product56 = 56,
    product57 = 57,
    product58 = 58,
    product59 = 59,
    product60 = 60
};

// Must equal the highest enumerator above. It is the upper limit when the product list is read, so
// a product added without raising it would be refused.
inline constexpr std::int32_t PRODUCT_ENUM_MAX = 60;

enum class TradingToolType : std::int32_t { Pack = 0, Paint = 1, HandPaint = 2, Lacquer = 3, Furniture = 4 };

// Both name lookups scan this table. A tool added to the enumeration but not here would print as
// "?" and be refused in the data.
inline constexpr std::array<EnumEntry<TradingToolType>, 5> TradingToolTypeEntries{{
    {TradingToolType::Pack, "Pack", std::nullopt},
    {TradingToolType::Paint, "Paint", std::nullopt},
    {TradingToolType::HandPaint, "HandPaint", std::nullopt},
    {TradingToolType::Lacquer, "Lacquer", std::nullopt},
    {TradingToolType::Furniture, "Furniture", std::nullopt},
}};
// The unnamed argument's value is ignored; its type alone selects this overload.
constexpr const auto& EnumEntries(TradingToolType) { return TradingToolTypeEntries; }

// The tool's name as the trading data writes it.
std::string_view TradingToolTypeName(TradingToolType type);
std::optional<TradingToolType> TradingToolTypeFromName(std::string_view name);
