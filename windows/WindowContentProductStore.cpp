/*
 * Fills the product store page: the load gauge with its percentage, the number and size of cells,
 * and the icon of the head of warehouse. Init() prepares the tutorial parts and then draws all
 * three areas through UpdateView(); afterwards UpdateViewIfActive() redraws just the areas whose
 * flags are set. The load and cell figures are read from ProductStoreDataManager at each redraw,
 * so a change there shows only after another call. Update() works apart from this and keeps the
 * clear button in step with the profit.
 */
#include "windows/WindowContentProductStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "core/utils/TextFormat.h"
#include "economy/PayableServiceItemDescription.h"
#include "engine/look/HexColor.h"
#include "factory/ProductStoreDataManager.h"
#include "personnel/HeadEmplDescriptionRoles.h"
#include "personnel/HeadEmplState.h"
#include "story/StoryStateEdu_Anchors.h"
#include "story/StoryStateViewLock.h"
#include "ui/InfoCloudDialog.h"
#include "windows/hud/BotButtonsController.h"

WindowContentProductStore* WindowContentProductStore::Instance() {
    return SceneService<WindowContentProductStore>::Find();
}

// Maps the load fraction to half a turn: 0 gives 0, 0.5 gives -90 and 1 gives -180 degrees. An
// overfull store stays at -180 and a negative load at 0.
float WindowContentProductStore::GaugeAngle(float loadValue) {
    // Clamping would let NaN through, since its comparisons are false. Infinity is caught here too
    // and puts the arrow at 0, not at the full end.
    if (!std::isfinite(loadValue)) return 0.0f;
    return std::clamp(-180.0f * loadValue, -180.0f, 0.0f);
}

// Drops the first character of the formatted colour, because the texts in InitStoreInfo() take the
// colour without it.
std::string WindowContentProductStore::ColorHex(engine::Color color) {
    return engine::HexColor::Format(color).substr(1);
}

void WindowContentProductStore::Init(::WindowController* window, ::WindowTabContent* tabContent) {
    WindowContentController::Init(window, tabContent);
    InitEduView();
    UpdateView(true, true, true);
}

void WindowContentProductStore::UpdateView(bool updateLoadPanel, bool updateProductStoreInfo,
                                           bool updateHeadOfWarehouseIcon) {
    try {
        // The areas share one try block, so a failure in one is logged and leaves those after it
        // undrawn.
        if (updateLoadPanel) InitLoadPanel();
        if (updateProductStoreInfo) InitStoreInfo();
        if (updateHeadOfWarehouseIcon) InitHeadOfWarehouseIcon();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowContentProductStore.UpdateView() | {0}", error.what()));
    }
}

// Lets other code ask for a redraw without knowing whether the page is open. A request for a
// missing or inactive page is dropped, not remembered, so the page has to be redrawn when it is
// next shown.
void WindowContentProductStore::UpdateViewIfActive(bool updateLoadPanel, bool updateProductStoreInfo,
                                                   bool updateHeadOfWarehouseIcon) {
    WindowContentProductStore* page = Instance();
    if (page && page->GetGameObject().ActiveInHierarchy())
        page->UpdateView(updateLoadPanel, updateProductStoreInfo, updateHeadOfWarehouseIcon);
}

// This method redraws nothing itself; the button goes inactive through Update() once HasProfit()
// turns false.
void WindowContentProductStore::ClearStore() { PayableServiceItemDescription::GetAllProfitMEMessage(); }

void WindowContentProductStore::Update() {
    try {
        engine::UIButton* button = clearStoreButton.Get();
        if (!button) return;
        const bool profit = GameDataManager::HasProfit();
        // The setter is called only when the state differs, so repeated calls with an unchanged
        // profit leave the button alone.
        if (button->Interactable() != profit) button->SetInteractable(profit);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowContentProductStore.Update() | {0}", error.what()));
    }
}

void WindowContentProductStore::InitEduView() {
    InfoCloudDialog* bubble = InfoCloudDialog::Instance();
    engine::UIButton* button = addStoreCellButton.Get();
    // The hint bubble gets a handle to the rectangle of the add-cell button, which needs both of
    // them to exist.
    if (bubble && button) bubble->hintControls.productStoreCellSize = engine::Handle(button->GetComponent<engine::RectTransform>());
    const StoryStateType headEmpl = StoryStateType::Of<StoryStateEdu_HeadEmpl>();
    // The lock view goes on the icon only while the tutorial runs and its head employee step is
    // the active one; otherwise the icon is left as it is.
    if (engine::UiImage* icon = headOfWarehouseIcon.Get();
        icon && StoryStateEdu::IsEduActive() && StoryState::IsStoryActive(headEmpl))
        StoryState::ActivateView<StoryStateViewLock>(icon->GetGameObject(), headEmpl);
}

// Passes two callbacks: the first buys the cell, the second refreshes the slider info. Neither
// captures anything; each looks the store up when it runs, so neither depends on this page or on a
// store pointer from earlier.
void WindowContentProductStore::BuyStoreCell() {
    ProductStoreDataManager::RunBuyCellDialog(
        [] {
            if (ProductStoreDataManager* store = ProductStoreDataManager::Instance()) store->BuyCell();
        },
        [] {
            if (ProductStoreDataManager* store = ProductStoreDataManager::Instance())
                store->SetSliderInfoProductStoreBuyCell();
        });
}

void WindowContentProductStore::InitLoadPanel() {
    const ProductStoreDataManager* store = ProductStoreDataManager::Instance();
    if (!store) return;
    // The arrow takes the load as a fraction, while the text below takes it as a percentage; the
    // two must not be swapped.
    if (engine::GameObject* arrow = panelArrowRectTransform.Get())
        arrow->GetTransform().SetLocalRotationZ(GaugeAngle(store->LoadValue()));
    if (engine::Text* percent = loadPercentText.Get()) {
        const float load = store->LoadValuePercent();
        // Cut, not rounded: a load of 99.7 is shown as 99, so 100 appears only once it is reached.
        percent->SetText(Singleton::Int2PercentStr(static_cast<std::int32_t>(std::trunc(load))));
        // The colour is chosen from the uncut load, and a load equal to the alarm value already
        // counts as alarm.
        percent->SetColor(load >= LOAD_PERCENT_ALARM_VALUE ? loadPercentColorAlarm : loadPercentColorDefault);
    }
}

void WindowContentProductStore::InitStoreInfo() {
    const ProductStoreDataManager* store = ProductStoreDataManager::Instance();
    if (!store) return;
    const std::string green = ColorHex(greenColor);
    const std::string gray = ColorHex(grayColor);
    // Both labels take their arguments in the same order: green, gray, then the figure. The
    // translated texts depend on that order.
    if (engine::Text* qty = cellQtyText.Get())
        qty->SetText(TextFormat::Format(LangManager::Translate(CELL_QTY_LABEL), green, gray, store->cellQty));
    if (engine::Text* size = cellSizeText.Get())
        size->SetText(TextFormat::Format(LangManager::Translate(CELL_SIZE_LABEL), green, gray, store->CellSize()));
}

void WindowContentProductStore::InitHeadOfWarehouseIcon() {
    engine::UiImage* icon = headOfWarehouseIcon.Get();
    const HeadEmplDescription* role = HeadEmplDescription::HeadOfWarehouse();
    // The role and its state can each be missing; the icon then keeps the sprite it has.
    const HeadEmplState* state = role ? role->State() : nullptr;
    if (icon && state) icon->SetSprite(state->GetIconSprite());
}
