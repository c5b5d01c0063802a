/*
 * Stacks tiles by a running height. Each CalcTileOffset call places one tile and moves the sum on,
 * so calls must follow list order after ResetVarValues, and RecalcContentSize reads the sum once
 * the tiles stand.
 */
#include "ui/content/WindowContentScrollVLowController.h"

#include "ui/content/VerticalContentFit.h"

engine::Vector2 WindowContentScrollVLowController::CalcTileOffset(engine::RectTransform& tile,
                                                                  const engine::GameObject& prefab, int index,
                                                                  float scale) {
    (void)prefab, (void)index, (void)scale;
    const float top = scorllPlaceHeight;
    tileLen = tile.Rect().height;
    scorllPlaceHeight += tileLen + tileOffetY;
    return {0.0f, -top};
}

void WindowContentScrollVLowController::RecalcContentSize(bool savePosition) {
    engine::RectTransform* place = ScrollPlaceRectTransform();
    if (!place) return;
    const float height = uiTileList.empty() ? 0.0f : scorllPlaceHeight;
    AsOneMove([&] { VerticalContentFit::Fit(*place, scrollRect.Get(), height, savePosition); });
}

void WindowContentScrollVLowController::SetScrollPosition(int tileNum) {
    engine::RectTransform* place = ScrollPlaceRectTransform();
    if (!place) return;
    // The step is the last measured tile's height plus the gap: at 100 and 10, tile 3 gives 330,
    // counting from 0.
    place->SetAnchoredPosition({place->AnchoredPosition().x, (tileLen + tileOffetY) * static_cast<float>(tileNum)});
}
