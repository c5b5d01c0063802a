#pragma once
// The three kinds of hired staff. The catalogue, the saved employees and the product table all name them, so the
// kind stands in a file of its own; ManState names it again as ManState::ManType.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/utils/EnumDisplayTxt.h"

enum class ManType : std::int32_t { Worker = 0, Engineer = 1, Repairer = 2 };

inline constexpr std::array<EnumEntry<ManType>, 3> ManTypeEntries{{
    {ManType::Worker, "Worker", EnumDisplayTxt("EMPL_KIND_WORKER")},
    {ManType::Engineer, "Engineer", EnumDisplayTxt("EMPL_KIND_ENGINEER")},
    {ManType::Repairer, "Repairer", EnumDisplayTxt("EMPL_KIND_REPAIRER")},
}};
constexpr const auto& EnumEntries(ManType) { return ManTypeEntries; }

// The kind's own name, as item ids and pool keys write it; "" for a value outside the three.
constexpr std::string_view ManTypeName(ManType type) {
    for (const auto& entry : ManTypeEntries)
        if (entry.value == type) return entry.name;
    return {};
}
