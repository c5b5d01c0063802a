#pragma once
// The three ways a machine can be improved and what each level of them does. So far the level table that the
// machine's own rules read (life time, break chance, production speed); the improvement offers with their prices
// grow on it.
#include <array>
#include <cstdint>

#include "core/utils/EnumDisplayTxt.h"

class MachineImprovementDescription {
public:
    enum class ImprovementType : std::int32_t { Performance = 0, Reliability = 1, Durability = 2 };

    static constexpr std::int32_t MAX_IMPROVE_LVL = 5;
    // Percent per level, levels 1 to 5.
    static constexpr std::array<float, MAX_IMPROVE_LVL> IMP_VALUE_PERFORMANCE{7.0f, 15.0f, 30.0f, 60.0f, 100.0f};
    static constexpr std::array<float, MAX_IMPROVE_LVL> IMP_VALUE_RELIABILITY{7.0f, 15.0f, 25.0f, 35.0f, 50.0f};
    static constexpr std::array<float, MAX_IMPROVE_LVL> IMP_VALUE_DURABILITY{7.0f, 15.0f, 30.0f, 60.0f, 90.0f};

    // The effect of a machine standing at `lvl`, in percent: the level's own value for performance and reliability,
    // the sum up to the level for durability; 0 at level 0, past the last level and for another kind.
    static float CurrentPercentByLvl(ImprovementType type, std::int32_t lvl);
    // The sum of the kind's percentages up to `lvl` (the last level's sum past it) as a fraction; 0 below level 1
    // and for another kind.
    static float GetImprovmentPercentByLvl(ImprovementType type, std::int32_t lvl);

private:
    // nullptr for a value outside the three kinds.
    static const std::array<float, MAX_IMPROVE_LVL>* PercentTable(ImprovementType type);
    static float SumUpTo(const std::array<float, MAX_IMPROVE_LVL>& table, std::int32_t lvl);
};

inline constexpr std::array<EnumEntry<MachineImprovementDescription::ImprovementType>, 3> ImprovementTypeEntries{{
    {MachineImprovementDescription::ImprovementType::Performance, "Performance", EnumDisplayTxt("LBLY0189")},
    {MachineImprovementDescription::ImprovementType::Reliability, "Reliability", EnumDisplayTxt("LBLY0190")},
    {MachineImprovementDescription::ImprovementType::Durability, "Durability", EnumDisplayTxt("LBLX0060")},
}};
constexpr const auto& EnumEntries(MachineImprovementDescription::ImprovementType) { return ImprovementTypeEntries; }
