#pragma once
// The demo's machine models and staff roles, shared by the floor and the list so both show them alike.
#include <array>

#include "engine/look/HexColor.h"
#include "engine/look/SpriteName.h"

namespace joinery::demo {

struct MachineModel {
    const char* name;
    const char* color;  // "#RRGGBBAA"
    const char* glyph;
    engine::Footprint footprint;
    int price;
};

inline constexpr std::array<MachineModel, 5> MachineModels{{
    {"Band saw", "#D9653BFF", "S", {2, 1}, 1250},
    {"Drill press", "#3E99F1FF", "D", {1, 1}, 900},
    {"Lathe", "#7AC343FF", "L", {1, 2}, 1600},
    {"Panel press", "#8E6CC9FF", "P", {2, 2}, 2400},
    {"Planer", "#E8B33AFF", "Pl", {1, 1}, 1100},
}};

struct StaffRole {
    const char* name;
    const char* shirt;  // "#RRGGBBAA"
};

inline constexpr std::array<StaffRole, 3> StaffRoles{{
    {"Worker", "#3E99F1FF"},
    {"Engineer", "#F14444FF"},
    {"Repairer", "#E8B33AFF"},
}};

// The colours above are written correctly; white would only show a typo.
inline engine::Color DemoColor(const char* hex) {
    return engine::HexColor::Parse(hex).value_or(engine::Color::White());
}

}  // namespace joinery::demo
