#pragma once
// The safe area of a window's bottom close button: fitted as any safe-area panel, giving none of the bottom inset
// back, so the button stays clear of a notch on either side.
#include "ui/widgets/SafeArea.h"

namespace Kelvo {

class SafeAreaWindowBotCloseButton final : public SafeArea {
public:
    engine::Rect GetSafeArea(bool applyCorrection) override { return SafeArea::GetSafeArea(applyCorrection); }
    float BotFactor() override { return 0.0f; }
};

}  // namespace Kelvo
