#include "ui/content/WindowContentScrollVLowController.h"

#include "engine/widgets/ScrollRect.h"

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
    engine::ScrollRect* scroll = scrollRect.Get();
    AsOneMove([&] {
        const float saved = scroll ? scroll->VerticalNormalizedPosition() : 0.0f;
        place->SetSizeDelta({0.0f, 0.0f});
        place->SetAnchoredPosition({0.0f, 0.0f});
        if (!uiTileList.empty()) place->SetSizeDelta({0.0f, scorllPlaceHeight});
        if (savePosition && scroll) scroll->SetVerticalNormalizedPosition(saved);
    });
}

void WindowContentScrollVLowController::SetScrollPosition(int tileNum) {
    engine::RectTransform* place = ScrollPlaceRectTransform();
    if (!place) return;
    place->SetAnchoredPosition({place->AnchoredPosition().x, (tileLen + tileOffetY) * static_cast<float>(tileNum)});
}
