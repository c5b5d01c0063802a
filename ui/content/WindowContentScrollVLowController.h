#pragma once
// A vertical list with a gap between its tiles (tileOffetY): each tile stands below the ones made before it, and the
// content ends one gap below the last. Every visible entry gets its tile at once; the list is not windowed.
#include "ui/content/WindowContentScrollController.h"

class WindowContentScrollVLowController : public WindowContentScrollController {
public:
    // Set in the scene.
    float tileOffetY = 0.0f;
    // The running height of the content.
    float scorllPlaceHeight = 0.0f;

    engine::Vector2 CalcTileOffset(engine::RectTransform& tile, const engine::GameObject& prefab, int index,
                                   float scale) override;
    void ResetVarValues() override { scorllPlaceHeight = 0.0f; }
    void RecalcContentSize(bool savePosition) override;
    // Puts tile tileNum at the top, without holding the last screenful in view.
    void SetScrollPosition(int tileNum);
};
