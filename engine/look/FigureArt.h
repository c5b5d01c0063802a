#pragma once
// Small standing employee figures, facing the viewer, for the workshop floor and staff lists.
#include "engine/math/Color.h"
#include "engine/render/Image.h"

namespace engine {

class FigureArt {
public:
    static constexpr PixelSize Size{40, 84};

    // The figure's feet touch the bottom of the image, centred; `shirt` tells roles and teams apart.
    static Image Employee(Color shirt);
};

}  // namespace engine
