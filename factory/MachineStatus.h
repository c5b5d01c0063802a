/*
 * Pairs each machine status with a text name and a display label, and offers the table through
 * EnumEntries().
 */
#pragma once
// What a machine is doing, derived from its order, its stop reasons, its wear and the product store.
#include <array>
#include <cstdint>

#include "core/utils/EnumDisplayTxt.h"

enum class MachineStatus : std::int32_t {
    Idle = 0,
    Work = 1,
    EmplDebtSalary = 2,
    EmplLeave = 3,
    Broke = 4,
    FullDegradation = 5,
    FullStore = 6,
};

// The size is written out, so a new status needs its own row here and a larger count.
inline constexpr std::array<EnumEntry<MachineStatus>, 7> MachineStatusEntries{{
    {MachineStatus::Idle, "Idle", EnumDisplayTxt("LBLY0014")},
    {MachineStatus::Work, "Work", EnumDisplayTxt("LBLY0015")},
    {MachineStatus::EmplDebtSalary, "EmplDebtSalary", EnumDisplayTxt("LBLY0018")},
    {MachineStatus::EmplLeave, "EmplLeave", EnumDisplayTxt("LBLY0019")},
    {MachineStatus::Broke, "Broke", EnumDisplayTxt("LBLY0020")},
    {MachineStatus::FullDegradation, "FullDegradation", EnumDisplayTxt("LBLY0021")},
    {MachineStatus::FullStore, "FullStore", EnumDisplayTxt("LBLW0130")},
}};
// The argument's value is not used; its type alone selects this overload.
constexpr const auto& EnumEntries(MachineStatus) { return MachineStatusEntries; }
