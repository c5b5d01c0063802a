#pragma once
// Clips the object's children to its graphic's rectangle; showMaskGraphic decides whether that graphic itself
// draws. Either way the graphic still takes pointer events.
#include "engine/ui/Clipper.h"

namespace engine {

class Mask final : public Clipper {
public:
    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show) { showMaskGraphic_ = show; }
    bool HidesOwnGraphic() const override { return !showMaskGraphic_; }

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
