#pragma once
// The game's asset packages, drawn in code by the procedural sprites: one per machine model ("machine_lp1" holding
// the template "machine_LP1"), one per kind and level of staff ("worker0" holding "worker0") and the wall atlases of
// the three coloured workshops ("workshopgreenatlas" holding the pictures "WorkshopGreen1" to "WorkshopGreen4").
#include <memory>
#include <string_view>

#include "core/assets/AssetPackage.h"

class GamePackages {
public:
    // nullptr for a name that is none of those.
    static std::unique_ptr<AssetPackage> Open(std::string_view fileName);
};
