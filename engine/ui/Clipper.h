#pragma once
// The base of the components that clip their object's children, for drawing and for pointer hits alike, to the
// object's screen rectangle. Nested clippers intersect.
#include "engine/object/Component.h"

namespace engine {

class Clipper : public Component {
public:
    // Adds a RectTransform to the object when it has none.
    Clipper();

    // Whether the object's own graphic stays hidden (a mask that only cuts).
    virtual bool HidesOwnGraphic() const { return false; }
};

}  // namespace engine
