#pragma once
// Clips the object's children to its rectangle; its own graphic, if any, still draws.
#include "engine/ui/Clipper.h"

namespace engine {

class RectMask2D final : public Clipper {};

}  // namespace engine
