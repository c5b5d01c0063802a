/*
 * Shows a tab's entries as tiles in a scroll view. Init either lays the list out through
 * InitScrollView or starts a download; InitScrollView collects the visible entries in
 * scrollItemListTmp and makes tiles for all of them or, for a short list, for a first window.
 * Scrolling then moves that window: OnValueChangedScrollRect adds up the distance, and
 * LoadNextItems makes tiles at one end and destroys them at the other. uiTileList records the live
 * tiles, and each record's index is the entry's position among the visible ones.
 */
#include "ui/content/WindowContentScrollController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <limits>
#include <utility>

#include "core/GameManager.h"
#include "core/utils/DebugQuor.h"
#include "ui/WindowTabContent.h"

namespace {

engine::Vector3 AsVector3(engine::Vector2 v) { return {v.x, v.y, 0.0f}; }

}  // namespace

engine::RectTransform* WindowContentScrollController::ScrollPlaceRectTransform() const {
    const engine::GameObject* place = scrollPlace.Get();
    return place ? place->GetComponent<engine::RectTransform>() : nullptr;
}

engine::RectTransform* WindowContentScrollController::ScrollViewRectTransform() const {
    const engine::GameObject* view = scrollView.Get();
    return view ? view->GetComponent<engine::RectTransform>() : nullptr;
}

// Null when there is no tab content or it is not a scrolling one; callers check for that.
WindowTabContentScroll* WindowContentScrollController::ScrollContent() const {
    return dynamic_cast<WindowTabContentScroll*>(WindowTabContent());
}

void WindowContentScrollController::Init(::WindowController* window, ::WindowTabContent* tabContent) {
    try {
        WindowContentController::Init(window, tabContent);
        if (!tabContent || !tabContent->IsServerData()) {
            InitScrollView(tabContent && tabContent->needReinit);
            return;
        }
        // Already downloaded: the list is shown as it is, without a second request.
        if (DownloadedContentInited()) {
            InitScrollView(false);
            return;
        }
        // The old tiles go before the download starts, so entries of an earlier list are not left
        // standing meanwhile. The content gets this panel to work with; nothing is laid out in
        // this branch itself.
        Clear();
        HideRatingBotLine();
        tabContent->Download(*this);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowContentScrollController.Init() | {0}", error.what()));
    }
}

void WindowContentScrollController::Start() {
    const engine::GameObject* view = scrollView.Get();
    engine::ScrollRect* scroll = view ? view->GetComponent<engine::ScrollRect>() : nullptr;
    if (!scroll) return;
    scrollRect = engine::Handle(scroll);
    scroll->OnValueChanged().AddListener<&WindowContentScrollController::OnValueChangedScrollRect>(*this);
    // Clamped keeps the content from being dragged past its ends.
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
}

void WindowContentScrollController::InitScrollView(bool reinit) {
    WindowTabContentScroll* content = ScrollContent();
    if (!content) return;
    // A short list is rebuilt at every showing, since its tiles may stand for any part of the
    // list. Other lists keep their tiles unless a reinit is asked for, and are sorted only then.
    if (reinit || content->useShortList) {
        Clear();
        content->scrollItemList->SortList();
        if (content->useShortList && content->resetScrollPlaceWhenReinit) scrollPlacePosCurrent = scrollPlaceOffset = {};
    }
    // Tiles left from an earlier showing are refilled and switched on again; no entries are
    // collected and no tiles made.
    if (!uiTileList.empty()) {
        for (const UITileGameObject& tile : uiTileList) {
            if (WindowTileIniter* filler = tile.windowTileIniter.Get()) filler->Init();
            if (engine::GameObject* object = tile.gameObject.Get()) object->SetActive(true);
        }
        RecalcContentSize(false);
        return;
    }
    ResetVarValues();
    InitEnlargerTile();
    scrollItemListTmp = std::make_unique<WindowTileListScroll>();
    // A shortListLen of 0 means the default window length.
    const int windowSize = content->shortListLen != 0 ? content->shortListLen : MAX_VIEW_LIST_LEN;
    int index = 0;
    for (const auto& entry : *content->scrollItemList) {
        // An empty element has nothing to draw.
        if (!entry || !(ShowAllItems() || entry->Visible())) continue;
        // Counts tiles made, not entries passed, so an entry without a tile template uses up no
        // place. With shortListLen 20 and 50 visible entries, 20 tiles are made, but all 50
        // entries go into scrollItemListTmp for scrolling to draw on.
        if (!content->useShortList || static_cast<int>(uiTileList.size()) < windowSize)
            CreateTileFromUIItemTile(entry, index);
        // Advances for visible entries only, with or without a tile, which keeps it in step with
        // the positions in scrollItemListTmp.
        ++index;
        try {
            scrollItemListTmp->Add(entry);
        } catch (const std::exception& error) {
            DebugQuor::LogError(fmt::format("Error scrollItemListTmp.Add(uiItemTile); | {0}", error.what()));
        }
    }
    RecalcContentSize(false);
}

// Adds the distance moved since the last call: going from y 0 to y 100 adds -100. After a deletion
// the new position is taken over without being counted, so the jump does not load tiles.
void WindowContentScrollController::CalcScrollPlaceOffset() {
    const engine::RectTransform* place = ScrollPlaceRectTransform();
    if (!place) return;
    const engine::Vector3 position = AsVector3(place->AnchoredPosition());
    if (!isDelItem) scrollPlaceOffset = scrollPlaceOffset + (scrollPlacePosCurrent - position);
    scrollPlacePosCurrent = position;
}

void WindowContentScrollController::InitWindowTileIniter(WindowTileIniter& windowTileIniter,
                                                         const std::shared_ptr<IUIWindowTile>& entry, int index) {
    (void)index;
    // Reset comes first so that it cannot wipe the new entry's data, and Init last because it
    // draws from what is set in between.
    windowTileIniter.Reset();
    windowTileIniter.itemDescription = entry->GetItemDescription();
    windowTileIniter.sceneObjectState = entry->GetSceneObjectState();
    windowTileIniter.SetSourceObject(entry);
    windowTileIniter.SetWindowController(WindowController());
    windowTileIniter.Init();
}

void WindowContentScrollController::CreateTile(const engine::GameObject& prefab,
                                               const std::shared_ptr<IUIWindowTile>& entry, int index) {
    engine::GameObject* place = scrollPlace.Get();
    GameManager* gameManager = GameManager::Instance();
    if (!place || !gameManager) {
        DebugQuor::LogError("WindowContentScrollController.CreateTile() | no list place or no game manager");
        return;
    }
    const float scale = GetTileScale();
    engine::GameObject* tile = gameManager->InstantiateUIObject(prefab);
    if (!tile) return;
    tile->SetParent(place, false);
    tile->GetTransform().SetLocalScale({scale, scale, 1.0f});
    if (engine::RectTransform* rect = tile->GetComponent<engine::RectTransform>()) {
        // The offset for this index is added to the position the template gives the tile, so the
        // template's own margin is kept.
        const engine::Vector2 offset = CalcTileOffset(*rect, prefab, index, GetTileScale());
        rect->SetAnchoredPosition(rect->AnchoredPosition() + offset);
    }
    WindowTileIniter* filler = tile->GetComponent<WindowTileIniter>();
    if (filler) {
        InitWindowTileIniter(*filler, entry, index);
        // Set after the first fill, so the Init above runs before the tile has been given its
        // panel here.
        filler->SetWindowContentController(this);
    }
    // A tile without a filler is recorded too, otherwise Clear could not destroy it.
    uiTileList.push_back(CreateUITileGameObject(tile, filler, entry, index));
}

// Asks the tab content to clear its list; Clear below only removes the tiles.
void WindowContentScrollController::ClearList() {
    if (WindowTabContentScroll* content = ScrollContent()) content->ClearList(*this);
}

// Leaves scrollItemListTmp and the scroll offsets alone, so a caller that rebuilds must renew them
// itself.
void WindowContentScrollController::Clear() {
    for (const UITileGameObject& tile : uiTileList) DestroyTile(tile.gameObject.Get());
    uiTileList.clear();
}

void WindowContentScrollController::CreateTileFromUIItemTile(const std::shared_ptr<IUIWindowTile>& entry, int index) {
    const WindowTabContentScroll* content = ScrollContent();
    const engine::GameObject* prefab = entry && content ? entry->GetTilePrefab(content->itemPrefabType) : nullptr;
    if (!prefab) {
        DebugQuor::LogWarning(fmt::format("WindowContentScrollController.CreateTileFromUIItemTile() | no tile template "
                                          "for entry {0}",
                                          index));
        return;
    }
    CreateTile(*prefab, entry, index);
}

// Moves the window of tiles by tileOffset entries, forward when positive and back when negative.
// Each step makes the next tile at the leading end and, with needRemove, takes one away at the
// trailing end.
void WindowContentScrollController::LoadNextItems(int tileOffset, bool needRemove) {
    const int k = std::abs(tileOffset);
    const bool forward = tileOffset > 0;
    const int step = forward ? 1 : -1;
    // A pass that ends one entry from either end runs again, so the last entry comes in at once. The design needs
    // three passes at most; the bound keeps an entry whose tile cannot be made from repeating the pass for ever.
    for (int pass = 0; pass < MAX_LOAD_PASSES; ++pass) {
        if (tileOffset == 0 || uiTileList.empty()) return;
        const int count = scrollItemListTmp->Count();
        const auto positionOf = [this](std::size_t at) {
            return scrollItemListTmp->IndexOf(uiTileList[at].uiWindowTile.get());
        };
        // The entry at the leading end: the last one with a tile when going forward, the first
        // when going back.
        const int e = positionOf(static_cast<std::size_t>(forward ? FindIdxOfMaxIndexOfTileList()
                                                                  : FindIdxOfMinIndexOfTileList()));
        // The window already touches the end of the list in this direction.
        if ((!forward && e <= 0) || (forward && e + 1 >= count)) return;
        int lag = 0;
        for (int p = e + step; forward ? (p < count && p <= e + k) : (p >= 0 && p >= e - k); p += step) {
            const int d = positionOf(static_cast<std::size_t>(forward ? FindIdxOfMinIndexOfTileList()
                                                                      : FindIdxOfMaxIndexOfTileList()));
            if (!isDelItem) {
                // Leaving either end of the list costs one step without a new tile, and the rest
                // of the pass lags by one. With tiles 0 to 19 of 50 entries and tileOffset 2, step
                // 20 is skipped and step 21 makes tile 20. isStartOrEnd remembers that the step
                // was spent, even between calls.
                if (needRemove && (d == 0 || d == count - 1) && !isStartOrEnd) {
                    isStartOrEnd = true;
                    lag = -step;
                    continue;
                }
                isStartOrEnd = false;
            }
            const int made = p + lag;
            if (made >= 0 && made < count) CreateTileFromUIItemTile((*scrollItemListTmp)[made], made);
            // Lists no longer than MAX_VIEW_LIST_LEN keep their tiles, so the window only grows
            // until every entry has been reached.
            if (needRemove && count > MAX_VIEW_LIST_LEN) DestroyTileOfIndex(d);
        }
        // With 50 entries, a last tile at 46 and k 2, the pass ends at 48, which is count - 2;
        // another pass then brings in 49.
        if (!((!forward && e - k == 1) || (forward && e + k == count - 2))) return;
    }
}

void WindowContentScrollController::OnValueChangedScrollRect(engine::Vector2 position) {
    (void)position;
    // Events raised while the content is being resized are not the player's scrolling and must not
    // count as distance.
    if (recalculating_) return;
    try {
        CalcScrollPlaceOffset();
        const WindowTabContentScroll* content = ScrollContent();
        // Once there are as many tiles as visible entries, nothing is left to load. Lists without
        // a short window have all their tiles from the start.
        if (!isDelItem && content && content->useShortList &&
            static_cast<int>(uiTileList.size()) < scrollItemListTmp->Count()) {
            if (const int steps = CalcOffsetTiles(); steps != 0) LoadNextItems(steps, true);
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowContentScrollController.OnValueChangedScrollRect() | {0}", error.what()));
    }
    // A deletion excuses one scroll event only; the flag is cleared even when the handling above
    // failed.
    isDelItem = false;
}

UITileGameObject WindowContentScrollController::CreateUITileGameObject(engine::GameObject* gameObject,
                                                                       WindowTileIniter* windowTileIniter,
                                                                       std::shared_ptr<IUIWindowTile> uiWindowTile,
                                                                       int index) {
    return {engine::Handle(gameObject), engine::Handle(windowTileIniter), std::move(uiWindowTile), index};
}

// Returns 0 for an empty list, the same as for a single tile at index 0.
int WindowContentScrollController::FindMaxIndexOfTileList() const {
    int found = 0;
    for (const UITileGameObject& tile : uiTileList) found = std::max(found, tile.index);
    return found;
}

// Returns the largest int for an empty list, so check for tiles before calculating with it.
int WindowContentScrollController::FindMinIndexOfTileList() const {
    int found = std::numeric_limits<int>::max();
    for (const UITileGameObject& tile : uiTileList) found = std::min(found, tile.index);
    return found;
}

// Returns a place in uiTileList, not an entry index. The list has to be searched because tiles
// loaded while scrolling back are appended behind those with higher indices. An empty list gives
// 0, which is no valid place, so callers check first.
int WindowContentScrollController::FindIdxOfMaxIndexOfTileList() const {
    int at = 0;
    for (std::size_t i = 1; i < uiTileList.size(); ++i)
        if (uiTileList[i].index > uiTileList[static_cast<std::size_t>(at)].index) at = static_cast<int>(i);
    return at;
}

int WindowContentScrollController::FindIdxOfMinIndexOfTileList() const {
    int at = 0;
    for (std::size_t i = 1; i < uiTileList.size(); ++i)
        if (uiTileList[i].index < uiTileList[static_cast<std::size_t>(at)].index) at = static_cast<int>(i);
    return at;
}

// Tiles are made through the game manager and go back through it; the static call serves when
// there is no manager any more.
void WindowContentScrollController::DestroyTile(engine::GameObject* tile) {
    if (!tile) return;
    if (GameManager* gameManager = GameManager::Instance())
        gameManager->DestroyGOUI(tile);
    else
        GameManager::DoDestroy(tile);
}

// Looks for the record's index, not its place in the list, and does nothing when no tile has it.
// The object is destroyed before the record is erased, since the record holds the handle to it.
void WindowContentScrollController::DestroyTileOfIndex(int index) {
    const auto found =
        std::ranges::find_if(uiTileList, [index](const UITileGameObject& tile) { return tile.index == index; });
    if (found == uiTileList.end()) return;
    DestroyTile(found->gameObject.Get());
    uiTileList.erase(found);
}
