/*
 * Finds a tool's name or value by scanning TradingToolTypeEntries; an unknown value gives "?", an
 * unknown name nothing.
 */
#include "trading/rules/TradingEnums.h"

std::string_view TradingToolTypeName(TradingToolType type) {
    for (const auto& entry : TradingToolTypeEntries)
        if (entry.value == type) return entry.name;
    return "?";
}

std::optional<TradingToolType> TradingToolTypeFromName(std::string_view name) {
    for (const auto& entry : TradingToolTypeEntries)
        if (entry.name == name) return entry.value;
    return std::nullopt;
}
