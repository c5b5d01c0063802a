#include "factory/MachineImprovementDescription.h"

#include <algorithm>

const std::array<float, MachineImprovementDescription::MAX_IMPROVE_LVL>* MachineImprovementDescription::PercentTable(
    ImprovementType type) {
    switch (type) {
        case ImprovementType::Performance: return &IMP_VALUE_PERFORMANCE;
        case ImprovementType::Reliability: return &IMP_VALUE_RELIABILITY;
        case ImprovementType::Durability: return &IMP_VALUE_DURABILITY;
    }
    return nullptr;
}

float MachineImprovementDescription::SumUpTo(const std::array<float, MAX_IMPROVE_LVL>& table, std::int32_t lvl) {
    const std::int32_t levels = std::clamp(lvl, 0, MAX_IMPROVE_LVL);
    float sum = 0.0f;
    for (std::int32_t i = 0; i < levels; ++i) sum += table[static_cast<std::size_t>(i)];
    return sum;
}

float MachineImprovementDescription::CurrentPercentByLvl(ImprovementType type, std::int32_t lvl) {
    const auto* table = PercentTable(type);
    if (!table || lvl < 1 || lvl > MAX_IMPROVE_LVL) return 0.0f;
    if (type == ImprovementType::Durability) return SumUpTo(*table, lvl);
    return (*table)[static_cast<std::size_t>(lvl - 1)];
}

float MachineImprovementDescription::GetImprovmentPercentByLvl(ImprovementType type, std::int32_t lvl) {
    const auto* table = PercentTable(type);
    if (!table || lvl < 1) return 0.0f;
    return SumUpTo(*table, lvl) / 100.0f;
}
