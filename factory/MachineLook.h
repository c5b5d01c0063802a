#pragma once
// How each machine model is drawn: a box over its body tiles in the model's paint, as high as sets it apart from
// the other models of its footprint, with the letters of its id on the plate ("DS" for DS30).
#include <string>
#include <string_view>

#include "engine/look/SpriteName.h"
#include "engine/math/Color.h"
#include "factory/MachineDescription.h"

class MachineLook {
public:
    // The body (MachineState::CalcUnwalkableTilesList) is tileWidth + 1 columns by tileHeight rows; the picture's
    // width runs along the rows and its depth along the columns. The height is the model's own.
    static engine::Footprint BodyFootprint(const MachineDescription& model);
    static engine::Color PaintOf(MachineDescription::TypeOfMachine type);
    static std::string_view PlateLetters(std::string_view typeName);
    static std::string SpriteOf(const MachineDescription& model);
};
