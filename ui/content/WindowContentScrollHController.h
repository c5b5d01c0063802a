#pragma once
// A horizontal row of scaled tiles, one after another; the row's arrows move it by whole tile steps.
#include <memory>

#include "ui/content/WindowContentScrollController.h"

class DefaultInfoPanelController;
class EnlargerDescription;

class WindowContentScrollHController : public WindowContentScrollController {
public:
    static constexpr float SCALE_TILE_BIG_SCREEN = 0.7f;
    static constexpr float SCALE_TILE_SMALL_SCREEN = 1.32f;
    static constexpr float TILE_VERTICAL_OFFSET_SMALL_SCREEN = 30.0f;

    // One tile step, learned from the first tile placed off the start.
    float offsetScrollLen = 0.0f;
    // The x position of the last template used.
    float prefabPosX = 0.0f;
    // Beside the row, shown while the tab names a content panel of its own; the row gives it room.
    engine::Handle<DefaultInfoPanelController> defaultInfoPanel;

    void Init(::WindowController* window, ::WindowTabContent* tabContent) override;

    void Start() override;
    void Update() override { InitGoButtons(); }
    engine::Vector2 CalcTileOffset(engine::RectTransform& tile, const engine::GameObject& prefab, int index,
                                   float scale) override;
    void ResetVarValues() override;
    void RecalcContentSize(bool savePosition) override;
    void InitScrollView(bool reinit) override;
    float GetTileScale() override;
    void CreateTile(const engine::GameObject& prefab, const std::shared_ptr<IUIWindowTile>& entry, int index) override;
    // The tab content's enlarger first, from its template, its purchase then adding the cell's tile (Enlarge); an
    // enlarger without a template makes no tile.
    void InitEnlargerTile() override;
    // The enlarger's store gains an empty cell, and the row its tile.
    void Enlarge(EnlargerDescription& enlarger);

    // In slot order after the base's.
    virtual bool IsBigScreen();
    // Whether the info panel stands beside the row for this tab: while the tab names a content panel of its own.
    virtual bool ShowsInfoPanel(const ::WindowTabContent* tabContent);
    virtual float GetTileVericalOffsetSmallScreen() { return 0.0f; }
    virtual void InitGoButtons();

    void GoLeftButtonOnClick();
    void GoRightButtonOnClick();
    // Moves the row to the next whole step of `step` from where it stands, never past its start.
    void SetOffsetScrollPlace(float step);
    // The x the row moves to from x by a step; a press at an exact step boundary moves a whole step.
    static float OffsetScrollTarget(float x, float step);

private:
    void RecalcContendWidht(float prefabX);
};

// The row of a shop whose tab's own header and text stand beside it on a big screen.
class WindowContentScrollHControllerLow final : public WindowContentScrollHController {
public:
    bool ShowsInfoPanel(const ::WindowTabContent* tabContent) override;
};
