#pragma once
// Sizes a vertical list's content to its height from the top, keeping the scroll view's place when asked; the
// content of a list without tiles has no height.
#include "engine/ui/RectTransform.h"
#include "engine/widgets/ScrollRect.h"

namespace VerticalContentFit {

inline void Fit(engine::RectTransform& place, engine::ScrollRect* scroll, float height, bool savePosition) {
    const float saved = scroll ? scroll->VerticalNormalizedPosition() : 0.0f;
    place.SetSizeDelta({0.0f, 0.0f});
    place.SetAnchoredPosition({0.0f, 0.0f});
    if (height > 0.0f) place.SetSizeDelta({0.0f, height});
    if (savePosition && scroll) scroll->SetVerticalNormalizedPosition(saved);
}

}  // namespace VerticalContentFit
