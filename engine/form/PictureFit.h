#pragma once
// A sprite shown in proportion: its rectangle is kept centred in its parent's, as large as `share` of the parent
// lets it be without stretching the sprite. Runs in the layout pass, so the picture follows its frame's size.
#include <string>

#include "engine/render/Image.h"
#include "engine/ui/LayoutController.h"

namespace engine::form {

class PictureFit final : public LayoutController {
public:
    // The sprite is `pixels` large in its own pixels; an empty size shows it square.
    void Show(std::string sprite, PixelSize pixels);
    // Of the parent's width and height, what the picture may take at most; clamped to 0..1.
    void SetShare(float share);

    void SetLayoutHorizontal() override { Fit(); }
    void SetLayoutVertical() override { Fit(); }
    bool ControlsOwnRect() const override { return true; }

private:
    void Fit();

    float share_ = 1.0f;
    PixelSize pixels_{1, 1};
};

}  // namespace engine::form
