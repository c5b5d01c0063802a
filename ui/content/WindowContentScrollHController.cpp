/*
 * Lays tiles out in one horizontal row and moves that row by whole tile steps. A new tile is
 * placed from the number of tiles already in uiTileList, and the first one that lands off zero
 * sets offsetScrollLen, the step both arrow handlers use. CreateTile records the template's x in
 * prefabPosX, which the width calculation reads, so tiles have to exist before the row is sized.
 * An optional info panel takes its room from the right of the scroll view.
 */
#include "ui/content/WindowContentScrollHController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/utils/DebugQuor.h"
#include "factory/EnlargerDescription.h"
#include "factory/StoreCellState.h"
#include "ui/WindowTabContent.h"
#include "ui/content/DefaultInfoPanelController.h"
#include "windows/UIManager.h"

namespace {

// Keeps a press exactly at a step boundary from counting as the step before it.
constexpr float BoundaryTolerance = 0.1f;
// The row's width leaves out this much of the last tile's edge.
constexpr float WidthTrim = 3.0f;

}  // namespace

void WindowContentScrollHController::Init(::WindowController* window, ::WindowTabContent* tabContent) {
    WindowContentScrollController::Init(window, tabContent);
    DefaultInfoPanelController* info = defaultInfoPanel.Get();
    if (!info) return;
    const bool shown = ShowsInfoPanel(tabContent);
    if (info->GetGameObject().ActiveSelf() != shown) info->GetGameObject().SetActive(shown);
    const auto* strip = info->GetComponent<engine::RectTransform>();
    // The edge is written in both cases, so a row that gave up 240 units to the strip gets them
    // back when a later tab shows no panel.
    if (engine::RectTransform* view = ScrollViewRectTransform(); view && strip)
        view->SetOffsetMax({shown ? -strip->SizeDelta().x : 0.0f, view->OffsetMax().y});
    // Both ShowsInfoPanel versions return false for a null tab, so shown also guards this
    // dereference.
    if (shown) info->InitFromWindowTabContent(*tabContent);
}

void WindowContentScrollHController::Start() {
    WindowContentScrollController::Start();
    // InitGoButtons may move the row from inside this listener. It sets exactly 1, which fails its
    // own greater-than test, so a repeated report ends there.
    if (engine::ScrollRect* scroll = scrollRect.Get())
        scroll->OnValueChanged().AddListener([this](engine::Vector2) { InitGoButtons(); });
}

engine::Vector2 WindowContentScrollHController::CalcTileOffset(engine::RectTransform& tile,
                                                               const engine::GameObject& prefab, int index,
                                                               float scale) {
    (void)index;
    const auto* prefabRect = prefab.GetComponent<engine::RectTransform>();
    const float t = prefabRect ? prefabRect->AnchoredPosition().x : 0.0f;
    // The tiles made before this one; the new one is not in the list yet.
    const auto n = static_cast<float>(uiTileList.size());
    // With a width of 200, scale 0.7, template x 10 and factor 1, the tiles stand at 0, 150 and
    // 300.
    const float x = tile.Rect().width * n * scale + tileOffsetXFactor * t * n;
    // The first tile gives 0 and the second gives the step, 150 in that case. Later tiles leave it
    // alone, and a row of one tile has no step.
    if (offsetScrollLen == 0.0f && x != 0.0f) offsetScrollLen = x;
    // UNWIRED: UIManager.DynamicCanvasSafeAreaUIOffsetHMax (fitSafeArea: the row keeps clear of the safe-area inset)
    return {x, -GetTileVericalOffsetSmallScreen() / 2.0f};
}

void WindowContentScrollHController::ResetVarValues() {
    // CalcTileOffset learns a step only while this is zero, so a rebuild with another tile size
    // depends on the reset.
    offsetScrollLen = 0.0f;
    prefabPosX = 0.0f;
}

void WindowContentScrollHController::RecalcContentSize(bool savePosition) {
    (void)savePosition;
    RecalcContendWidht(prefabPosX);
}

void WindowContentScrollHController::RecalcContendWidht(float prefabX) {
    engine::RectTransform* place = ScrollPlaceRectTransform();
    if (!place) return;
    // The size and position pass through zero on the way. Grouping them keeps those values from
    // being reported as scrolling, and an empty row simply stays at zero.
    AsOneMove([&] {
        place->SetSizeDelta({0.0f, 0.0f});
        place->SetAnchoredPosition({0.0f, 0.0f});
        if (uiTileList.empty()) return;
        const engine::GameObject* last = uiTileList.back().gameObject.Get();
        const engine::RectTransform* rect = last ? last->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect) return;
        // A last tile with its left edge at 300, width 200, scale 0.7 and template x 10 gives 300
        // + 140 + 10 - 3 = 447.
        const float width = rect->OffsetMin().x + GetTileScale() * rect->Rect().width + prefabX - WidthTrim;
        place->SetSizeDelta({width, 0.0f});
    });
}

void WindowContentScrollHController::InitScrollView(bool reinit) {
    WindowContentScrollController::InitScrollView(reinit);
    InitGoButtons();
}

float WindowContentScrollHController::GetTileScale() {
    const WindowTabContentScroll* content = ScrollContent();
    if (!content) return DEFAULT_SCALE_VALUE;
    return IsBigScreen() ? content->ScaleTileBigScreen() : content->ScaleTileSmallScreen();
}

void WindowContentScrollHController::CreateTile(const engine::GameObject& prefab,
                                                const std::shared_ptr<IUIWindowTile>& entry, int index) {
    const auto* prefabRect = prefab.GetComponent<engine::RectTransform>();
    prefabPosX = prefabRect ? prefabRect->AnchoredPosition().x : 0.0f;
    WindowContentScrollController::CreateTile(prefab, entry, index);
}

void WindowContentScrollHController::InitEnlargerTile() {
    const WindowTabContentScroll* content = ScrollContent();
    const std::shared_ptr<EnlargerDescription> enlarger = content ? content->enlargerDescription : nullptr;
    if (!enlarger) return;
    const engine::GameObject* prefab = enlarger->GetPrefab();
    if (!prefab) {
        DebugQuor::LogWarning("WindowContentScrollHController.InitEnlargerTile() | the enlarger has no tile template");
        return;
    }
    CreateTile(*prefab, enlarger, 0);
    // The enlarger stores this action, so a shared pointer captured here would make it own itself
    // and never be released.
    const std::weak_ptr<EnlargerDescription> held = enlarger;
    enlarger->buyAction = [panel = engine::Handle(this), held] {
        const auto live = held.lock();
        if (WindowContentScrollHController* list = panel.Get(); list && live) list->Enlarge(*live);
    };
}

void WindowContentScrollHController::Enlarge(EnlargerDescription& enlarger) {
    try {
        enlarger.Enlarge();
        const std::shared_ptr<StoreCellState> cell = enlarger.GetEmptyStoreCellState();
        const engine::GameObject* prefab = cell ? cell->GetTilePrefab(ItemPrefabType::Default) : nullptr;
        if (!prefab) return;
        // Index 0 does not put the tile at the front: CalcTileOffset ignores the index and places
        // it after the tiles already listed.
        CreateTile(*prefab, cell, 0);
        RecalcContendWidht(prefabPosX);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowContentScrollHController.Enlarge() | {0}", error.what()));
    }
}

bool WindowContentScrollHController::IsBigScreen() { return UIManager::IsBigScreen(); }

bool WindowContentScrollHController::ShowsInfoPanel(const ::WindowTabContent* tabContent) {
    return tabContent && tabContent->contentPanel;
}

bool WindowContentScrollHControllerLow::ShowsInfoPanel(const ::WindowTabContent* tabContent) {
    return tabContent && (tabContent->contentPanel || IsBigScreen());
}

void WindowContentScrollHController::InitGoButtons() {
    engine::ScrollRect* scroll = scrollRect.Get();
    if (scrollBarGO && scroll && scroll->HorizontalNormalizedPosition() > 1.0f)
        scroll->SetHorizontalNormalizedPosition(1.0f);
}

void WindowContentScrollHController::GoLeftButtonOnClick() {
    // A positive step moves the row back towards its start; a zero step, before one is learned,
    // leaves it where it is.
    SetOffsetScrollPlace(offsetScrollLen);
    InitGoButtons();
}

void WindowContentScrollHController::GoRightButtonOnClick() {
    SetOffsetScrollPlace(-offsetScrollLen);
    InitGoButtons();
}

float WindowContentScrollHController::OffsetScrollTarget(float x, float step) {
    if (step == 0.0f) return x;
    // With a step of 150, a row at -200 goes to -150 on the left press and -300 on the right one.
    // At exactly -300 the left press counts 299.9 / 150 as 1 and lands on -150, while the right
    // press counts 2 and lands on -450.
    const float n = std::trunc(std::abs(step > 0.0f ? x + BoundaryTolerance : x - BoundaryTolerance) / std::abs(step));
    const float target = step < 0.0f ? (n + 1.0f) * step : -(n * step);
    return std::min(target, 0.0f);
}

void WindowContentScrollHController::SetOffsetScrollPlace(float step) {
    engine::RectTransform* place = ScrollPlaceRectTransform();
    if (!place) return;
    const engine::Vector2 at = place->AnchoredPosition();
    place->SetAnchoredPosition({OffsetScrollTarget(at.x, step), at.y});
}
