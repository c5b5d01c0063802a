/*
 * Draws one warehouse slot and carries out its buttons. InitView stores the slot, the row and the
 * buy-cells flag, and UpdateView turns them into visible parts; it runs again after a sale or a
 * move to a workshop. Buying starts a dialog whose confirmation reads the slider, checks the range
 * and the balance, charges the wallet and enlarges the store. ShowNewCells then extends the open
 * list from its bottom row, without rebuilding the rows above.
 */
#include "windows/tiles/WindowTileIniterMachineStoreListCell.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/DebugQuor.h"
#include "factory/EnlargerDescription.h"
#include "factory/MachineManager.h"
#include "factory/MachineState.h"
#include "factory/MachineStoreCellState.h"
#include "factory/ProductStoreDataManager.h"
#include "ui/InfoActionDialogController.h"
#include "ui/WindowTabContent.h"
#include "ui/content/WindowContentScrollVController.h"
#include "windows/UIManager.h"
#include "windows/tiles/MachineStoreSale.h"
#include "windows/tiles/WindowTileIniterMachineStoreList.h"

namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.Get()) live->SetActive(shown);
}

template <class T>
void Show(const engine::Handle<T>& component, bool shown) {
    if (T* live = component.Get()) live->GetGameObject().SetActive(shown);
}

}  // namespace

void WindowTileIniterMachineStoreListCell::InitView(std::shared_ptr<MachineStoreCellState> cell,
                                                    WindowTileIniterMachineStoreList* row, bool enlarger) {
    machineStoreCellState = std::move(cell);
    windowTileIniterMachineStoreList = engine::Handle(row);
    isEnlarger = enlarger;
    UpdateView();
}

// A null slot hides the whole cell and leaves its panels as they were. The buy-cells button stops
// after the panel switch, since the icon and the machine buttons matter only in the store view.
void WindowTileIniterMachineStoreListCell::UpdateView() {
    GetGameObject().SetActive(machineStoreCellState != nullptr);
    if (!machineStoreCellState) return;
    Show(enlargerViewPanel, isEnlarger);
    Show(storeViewPanel, !isEnlarger);
    if (isEnlarger) return;
    const bool stored = !machineStoreCellState->IsBlank();
    // The sprite is set only for a stored machine. A blank slot keeps its old sprite, which the
    // next step hides together with both buttons.
    if (engine::UiImage* icon = machineIconImage.Get(); icon && stored) {
        const auto model = machineStoreCellState->MachineDescription();
        icon->SetSprite(model ? model->IconSprite() : std::string());
    }
    Show(machineIconImage, stored);
    Show(toWorkshopButton, stored);
    Show(sellMachineButton, stored);
}

void WindowTileIniterMachineStoreListCell::BuyCell() {
    ProductStoreDataManager::RunBuyCellDialog(
        [self = engine::Handle(this)] {
            if (WindowTileIniterMachineStoreListCell* cell = self.Get()) cell->DoBuyCell();
        },
        &EnlargerDescriptionMachine::SetSliderInfoProductStoreBuyCell);
}

void WindowTileIniterMachineStoreListCell::SellMachine() {
    try {
        // Once the sale is done the same slot is drawn again, which hides the icon and buttons if
        // it has become blank.
        MachineStoreSale::Confirm(machineStoreCellState, [self = engine::Handle(this)] {
            if (WindowTileIniterMachineStoreListCell* view = self.Get()) view->UpdateView();
        });
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterMachineStoreListCell.SellMachine() | {0}", error.what()));
    }
}

void WindowTileIniterMachineStoreListCell::ToWorkshopMachine() {
    try {
        // The local copy keeps the slot alive while the window closes and the machine moves, even
        // if this cell lets go of it.
        const std::shared_ptr<MachineStoreCellState> cell = machineStoreCellState;
        if (!cell || cell->IsBlank()) return;
        if (WindowTileIniterMachineStoreList* row = windowTileIniterMachineStoreList.Get()) row->CloseParentWindow();
        MachineManager::SetMachine2WorkshopFromStore(cell);
        UpdateView();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterMachineStoreListCell.ToWorkshopMachine() | {0}",
                                        error.what()));
    }
}

void WindowTileIniterMachineStoreListCell::DoBuyCell() {
    // Without a slider value nothing is bought.
    if (const std::optional<std::int32_t> qty = ProductStoreDataManager::BuyCellSliderQty()) DoBuyCell(*qty);
}

void WindowTileIniterMachineStoreListCell::DoBuyCell(std::int32_t qty) {
    try {
        // Both slider limits are allowed values; anything outside them is logged and refused
        // before the wallet is touched.
        if (qty < ProductStoreDataManager::BUY_CELL_SLIDER_MIN_VALUE ||
            qty > ProductStoreDataManager::BUY_CELL_SLIDER_MAX_VALUE) {
            DebugQuor::LogWarning(fmt::format("WindowTileIniterMachineStoreListCell.DoBuyCell() | {0} cells refused",
                                              qty));
            return;
        }
        GameDataManager* gameData = GameDataManager::Instance();
        PlayerState* wallet = gameData ? gameData->playerState.get() : nullptr;
        if (!wallet) return;
        constexpr Currency currency = EnlargerDescriptionMachine::ProductStoreCellPriceCurrency();
        // The price grows in proportion to the count, so 3 cells cost three times the amount for
        // one. It stays positive for the balance check and is negated for the charge.
        const double price = static_cast<double>(qty) * EnlargerDescriptionMachine::ProductStoreCellPriceAmount();
        if (wallet->GetMoneyValue(currency) < price) {
            if (InfoActionDialogController* dialog = InfoActionDialogController::Instance())
                dialog->ShowDialogAddMoney(LangManager::Translate(ProductStoreDataManager::NOT_ENOUGH_MONEY_LABEL));
            return;
        }
        // Paid first: a refused charge adds no cells.
        if (!wallet->CommitBuyTrans(BUY_CELL_TRANS_ID, currency, -price, qty, true, true, true)) return;
        // Each call is taken to add one cell, so this must run before ShowNewCells, which looks
        // for the new cells at the end of the saved list.
        for (std::int32_t i = 0; i < qty; ++i) EnlargerDescriptionMachine::Instance().Enlarge();
        ShowNewCells(windowTileIniterMachineStoreList.Get(), qty);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterMachineStoreListCell.DoBuyCell() | {0}", error.what()));
    }
}

void WindowTileIniterMachineStoreListCell::ShowNewCells(WindowTileIniterMachineStoreList* row, std::int32_t qty) {
    const GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData || !row) return;
    // The new cells are taken to be the last qty entries of the saved list: with 10 entries after
    // buying 3, the loop covers indexes 7 to 9.
    auto* list = dynamic_cast<WindowContentScrollVController*>(row->WindowContentScrollController());
    WindowTabContentScroll* content = list ? list->ScrollContent() : nullptr;
    const UIManager* hub = UIManager::Instance();
    const engine::GameObject* prefab = hub ? hub->prefabWindowTileMachineStoreLine.Get() : nullptr;
    const auto& cells = gameData->machineStoreList;
    // Each new cell in turn, from the first of them: the bottom row's free slot, or a new bottom row.
    for (std::size_t n = cells.size() - static_cast<std::size_t>(qty); n < cells.size(); ++n) {
        // Read again on each pass, because a row added by Enlarge becomes the last line when its
        // Init runs, and the next cell must go there.
        WindowTileIniterMachineStoreList* bottom = WindowTileIniterMachineStoreList::LastLine();
        const auto line = bottom ? bottom->Line() : nullptr;
        // The window was closed meanwhile: the cells are bought, there is nothing to draw.
        if (!line || !content || !prefab) return;
        // A full row needs a new line numbered one higher. Its first slot is filled before the
        // list builds the tile, so that Init finds the cell there.
        if (line->CountCell() == MachineStoreLineItemDescription::CELLS_IN_LINE) {
            auto next = ItemDescription::Create<MachineStoreLineItemDescription>(line->LineNum() + 1);
            next->SetMachineStoreCell(0, cells[n]);
            content->scrollItemList->Add(next);
            list->Enlarge(*prefab, next);
        } else {
            line->SetMachineStoreCell(line->CountCell(), cells[n]);
            // Slots count from 0 but InitCell counts from 1, so the count after filling is the
            // number of the new cell: with two cells present, slot 2 is filled and cell 3 is
            // drawn.
            bottom->InitCell(line->CountCell());
        }
    }
}
