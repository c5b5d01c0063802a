/*
 * Resizes the object's own rectangle, one axis per call, to the minimum or preferred size that
 * LayoutUtility reports for it; an unconstrained axis keeps its size.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::FitAlongAxis(int axis) {
    RectTransform& rect = GetRectTransform();
    switch (fit_[axis]) {
        case FitMode::Unconstrained: return;
        case FitMode::MinSize: rect.SetSizeWithCurrentAnchors(axis, LayoutUtility::GetMinSize(rect, axis)); return;
        case FitMode::PreferredSize:
            rect.SetSizeWithCurrentAnchors(axis, LayoutUtility::GetPreferredSize(rect, axis));
            return;
    }
}

}  // namespace engine
