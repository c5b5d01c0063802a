#pragma once
// The interface showcase behind `joinery --demo ui`: a workshop floor under a camera that pans and zooms, with a
// window of tabs, a long list and controls on the left, the player's counters on top, and a modal dialog.
#include <filesystem>
#include <string_view>

#include "engine/look/Theme.h"

namespace joinery::demo {

class UiDemo {
public:
    static constexpr std::string_view Name = "UiDemo";

    // Registers the scene with the scene manager, and the demo's windows; load it by Name. `theme` must outlive the
    // scene; the sounds are read from `soundFolder`. With `dialogOpen` the dialog is already open when the scene
    // starts, as a still picture of everything wants it.
    static void Register(const engine::Theme& theme, std::filesystem::path soundFolder, bool dialogOpen);
};

}  // namespace joinery::demo
