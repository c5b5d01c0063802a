/*
 * Puts the sale of a stored machine behind a Yes/No dialog; the sale sits in the Yes action alone,
 * so closing the question any other way sells nothing here.
 */
#include "windows/tiles/MachineStoreSale.h"

#include <utility>

#include "core/Singleton.h"
#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/utils/TextFormat.h"
#include "factory/MachineManager.h"
#include "factory/MachineState.h"
#include "factory/MachineStoreCellState.h"
#include "ui/InfoActionDialogController.h"
#include "windows/UIManager.h"

namespace MachineStoreSale {

void Confirm(const std::shared_ptr<MachineStoreCellState>& cell, std::function<void()> sold) {
    InfoActionDialogController* dialog = InfoActionDialogController::Instance();
    // The cell is tested for null before its contents are read. When the question can't be asked,
    // `sold` is not called either.
    if (!cell || cell->IsBlank() || !cell->machineState || !dialog) return;
    MachineState& machine = *cell->machineState;
    InfoActionDialogController::Request request;
    request.message = TextFormat::Format(LangManager::Translate(SELL_MESSAGE_LABEL),
                                         Singleton::Double2StrInt(machine.CalcSellPrice(), true),
                                         DurationExtensions::ToDescription(machine.GetSellCurrency()));
    request.leftButtonTxt = LangManager::Translate(UIManager::YES_LABEL);
    request.rightButtonTxt = LangManager::Translate(UIManager::NO_LABEL);
    // The action holds its own reference to the cell, so the cell stays alive even if the list
    // that showed it is rebuilt while the question is open. The sale runs before `sold`, so the
    // redraw sees the cell as the sale left it.
    request.leftButtonAction = [cell, sold = std::move(sold)] {
        MachineManager::SellMachineFromStore(*cell);
        if (sold) sold();
    };
    dialog->ShowDialog(std::move(request));
}

}  // namespace MachineStoreSale
