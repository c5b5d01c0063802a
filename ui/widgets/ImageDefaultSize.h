#pragma once
// Remembers a rectangle's first size so that a view which stretches it can put it back.
#include "engine/object/Component.h"

class ImageDefaultSize : public engine::Component {
public:
    bool SizeWasSaved() const { return sizeWasSaved; }
    // Only the first call remembers.
    void SaveSize();
    // Back to the remembered size, when one with both sides above 0 was saved.
    void RestoreSize();

    float xSize = 0.0f;
    float ySize = 0.0f;
    bool sizeWasSaved = false;
};
