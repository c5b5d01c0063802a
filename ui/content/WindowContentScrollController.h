#pragma once
// The list machinery of a content panel: the tab's entries that are listed (the visible ones, in list order), the
// live tiles made for them from their templates, and, for a windowed list, the moving window of live tiles. A
// windowed list starts with its window of tiles (MAX_VIEW_LIST_LEN, or the content's shortListLen); as the player
// scrolls, whole tile steps of movement make tiles at the leading end and, past MAX_VIEW_LIST_LEN entries, destroy
// as many at the trailing end. Near either end of the list the window lags one step, so the first and the last tile
// stay live one step longer. Tiles come from the pools when their templates are pooled and go back there.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/widgets/ScrollRect.h"
#include "ui/content/UITileGameObject.h"
#include "ui/content/WindowContentController.h"
#include "ui/lists/WindowTileListScroll.h"

class WindowTabContentScroll;

class WindowContentScrollController : public WindowContentController {
public:
    static constexpr int MAX_VIEW_LIST_LEN = 14;
    static constexpr float DEFAULT_SCALE_VALUE = 1.0f;
    // The passes one move of the window may take.
    static constexpr int MAX_LOAD_PASSES = 4;

    // Set when the panel is made.
    engine::Handle<engine::GameObject> scrollPlace;
    engine::Handle<engine::GameObject> scrollView;
    engine::Handle<engine::GameObject> scrollBarGO;
    float tileOffsetXFactor = 1.0f;

    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Vector3 scrollPlacePosCurrent;
    engine::Vector3 scrollPlaceOffset;
    bool isStartOrEnd = false;
    bool isDelItem = false;
    std::unique_ptr<WindowTileListScroll> scrollItemListTmp = std::make_unique<WindowTileListScroll>();
    float tileLen = 0.0f;
    std::vector<UITileGameObject> uiTileList;

    engine::RectTransform* ScrollPlaceRectTransform() const;
    engine::RectTransform* ScrollViewRectTransform() const;
    // The tab content as a list content; nullptr for another kind.
    WindowTabContentScroll* ScrollContent() const;

    void Init(::WindowController* window, ::WindowTabContent* tabContent) override;
    void Start() override;
    void UpdateView() override { InitScrollView(true); }

    // In slot order after the base's.
    virtual engine::Vector2 CalcTileOffset(engine::RectTransform& tile, const engine::GameObject& prefab, int index,
                                           float scale) = 0;
    virtual void InitEnlargerTile() {}
    virtual void ResetVarValues() {}
    virtual void RecalcContentSize(bool savePosition) { (void)savePosition; }
    virtual bool ShowAllItems() { return false; }
    // Builds the tiles, or with tiles live and no rebuild asked, fills them again.
    virtual void InitScrollView(bool reinit);
    virtual void CalcScrollPlaceOffset();
    // Whole tile steps in the movement not yet turned into loads; 0 keeps a shape from windowing while scrolling.
    virtual int CalcOffsetTiles() { return 0; }
    virtual float GetTileScale() { return DEFAULT_SCALE_VALUE; }
    virtual void InitWindowTileIniter(WindowTileIniter& windowTileIniter, const std::shared_ptr<IUIWindowTile>& entry,
                                      int index);
    virtual void CreateTile(const engine::GameObject& prefab, const std::shared_ptr<IUIWindowTile>& entry, int index);
    virtual void HideRatingBotLine() {}
    virtual void HideTile(const IUIWindowTile* entry) { (void)entry; }
    // Asks the tab content to clear its list.
    virtual void ClearList();

    void InitScrollViewPublic(bool reinit) { InitScrollView(reinit); }
    // Every live tile destroyed.
    void Clear();
    void CreateTileFromUIItemTile(const std::shared_ptr<IUIWindowTile>& entry, int index);
    // Moves the window of live tiles by up to tileOffset entries (forward when positive); with needRemove, tiles
    // leave at the trailing end and the window lags one step at the list's ends.
    void LoadNextItems(int tileOffset, bool needRemove);
    void OnValueChangedScrollRect(engine::Vector2 position);
    static UITileGameObject CreateUITileGameObject(engine::GameObject* gameObject, WindowTileIniter* windowTileIniter,
                                                   std::shared_ptr<IUIWindowTile> uiWindowTile, int index);
    // The largest and smallest index among live tiles (0 and the largest int when there are none).
    int FindMaxIndexOfTileList() const;
    int FindMinIndexOfTileList() const;
    // Where in uiTileList the tile of the largest and smallest index stands (the first on ties; 0 when none).
    int FindIdxOfMaxIndexOfTileList() const;
    int FindIdxOfMinIndexOfTileList() const;

protected:
    // The panel's own content moves report back synchronously; this runs a recalculation as one move, reported
    // once at its end, as a frame's worth of changes would be.
    template <class Change>
    void AsOneMove(Change change);
    static void DestroyTile(engine::GameObject* tile);
    void DestroyTileOfIndex(int index);

private:
    bool recalculating_ = false;
};

template <class Change>
void WindowContentScrollController::AsOneMove(Change change) {
    engine::RectTransform* place = ScrollPlaceRectTransform();
    if (recalculating_ || !place) {
        change();
        return;
    }
    const engine::Vector2 position = place->AnchoredPosition();
    const engine::Vector2 size = place->SizeDelta();
    recalculating_ = true;
    try {
        change();
    } catch (...) {
        recalculating_ = false;
        throw;
    }
    recalculating_ = false;
    if (place->AnchoredPosition() != position || place->SizeDelta() != size) OnValueChangedScrollRect({});
}
