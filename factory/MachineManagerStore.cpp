// Taking machines out of the shown workshop: into the warehouse, back out of it, and sold.
#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderActiveState.h"
#include "economy/OrderManager.h"
#include "factory/MachineController.h"
#include "factory/MachineImproveHelper.h"
#include "factory/MachineManager.h"
#include "factory/MachineLinks.h"
#include "factory/MachineState.h"
#include "factory/MachineStoreCellState.h"
#include "factory/Workshop.h"
#include "factory/WorkshopState.h"
#include "personnel/HRManager.h"
#include "story/StoryStateEduTrigger_MachineStore.h"
#include "windows/hud/InfoPanelController.h"

// The common part of selling and storing: the machine leaves the current workshop and its view
// goes, while the record lives on for the caller. The local pointer keeps the record alive after
// it is erased from the list.
void MachineManager::RemoveMachineFromWorkshop(MachineController& machineController) {
    try {
        const auto record = machineController.MachineState();
        if (!record) return;
        MachineImproveHelper::DelImproveMachineIcon(*record);
        if (const auto& workshopState = Singleton::Instance().workshopState)
            std::erase(workshopState->machinesInsideList, record);
        // Announced after the list has been edited, so that a lookup made from here on sees the
        // machine gone.
        MachineLinks::Changed();
        HRManager::SetFreeEmplsMachine(*record);
        record->ClearMachineTiles();
        // The view goes last, as the steps above take what they need from the record. Callers
        // should go on with the record and leave the controller alone after this call.
        GameManager::DoDestroy(&machineController.GetGameObject());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineManager.RemoveMachineFromWorkshop() | {0}", error.what()));
    }
}

// The order is cancelled while the machine still stands in the workshop with its staff; then the
// machine is removed, and the money comes last. The record is held here because the sale needs it
// after the view has been destroyed.
void MachineManager::SellMachineFromWorkshop(MachineController& machineController) {
    try {
        const auto record = machineController.MachineState();
        if (!record) return;
        if (const auto order = OrderActiveState::Find(record->OrderId()))
            OrderManager::Instance().CancelOrder(*order, false);
        RemoveMachineFromWorkshop(machineController);
        SellMachine(*record);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineManager.SellMachineFromWorkshop() | {0}", error.what()));
    }
}

// Works on the record alone, without a view, so that it serves a machine from the workshop and one
// from the warehouse alike. Without a player state it returns before collecting anything.
void MachineManager::SellMachine(MachineState& machineState) {
    try {
        GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData || !gameData->playerState) return;
        // What the machine earned and has not paid out would be lost with it, and its goods would hold their share
        // of the store for good: it is collected first, as a tap collects it.
        if (machineState.HasProfit() || machineState.ProductStoreValue() > 0.0f) machineState.CommitProfit(true);
        gameData->playerState->CommitBuyTrans(SELL_TRANS_ID, machineState.GetSellCurrency(),
                                              machineState.CalcSellPrice(), 0, true, false, true);
        if (InfoPanelController* panel = InfoPanelController::Instance()) panel->InitPanels();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineManager.SellMachine() | {0}", error.what()));
    }
}

void MachineManager::SellMachineFromStore(MachineStoreCellState& machineStoreCellState) {
    try {
        // An empty cell has nothing to sell.
        if (machineStoreCellState.IsBlank() || !machineStoreCellState.machineState) return;
        // The sale comes before SetEmpty because it works on the record that the cell holds.
        SellMachine(*machineStoreCellState.machineState);
        machineStoreCellState.SetEmpty();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineManager.SellMachineFromStore() | {0}", error.what()));
    }
}

// Returns false with nothing changed when no cell is blank, so the caller can tell that the
// machine still stands in the workshop. On success the number of cells stays the same, since one
// blank cell is replaced by a full one at the end: cells A, blank, blank become A, blank, M.
bool MachineManager::ToStoreMachine(MachineController& machineController) {
    try {
        const auto record = machineController.MachineState();
        GameDataManager* gameData = GameDataManager::Instance();
        if (!record || !gameData) return false;
        auto& cells = gameData->machineStoreList;
        const auto empty = std::ranges::find_if(cells, [](const std::shared_ptr<MachineStoreCellState>& cell) {
            return cell && cell->IsBlank();
        });
        if (empty == cells.end()) return false;
        // The iterator is invalid after this line, and adding the new cell may move the list's
        // storage, so neither may be relied on below.
        cells.erase(empty);
        cells.push_back(MachineStoreCellState::Construct(record));
        // The machine leaves the workshop only once a cell holds its record, so the record always
        // has a place in one of the two lists.
        RemoveMachineFromWorkshop(machineController);
        StoryStateEduTrigger::DoStart(StoryStateType::Of<StoryStateEduTrigger_MachineStore>(), false);
        return true;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineManager.ToStoreMachine() | {0}", error.what()));
        return false;
    }
}

// Opens the placing of a stored machine but leaves its cell full; the cell is emptied in
// SaveFromStoreMachinePos, once the player has confirmed the place.
void MachineManager::SetMachine2WorkshopFromStore(const std::shared_ptr<MachineStoreCellState>& machineStoreCellState) {
    try {
        if (!machineStoreCellState || machineStoreCellState->IsBlank()) return;
        const auto record = machineStoreCellState->machineState;
        const auto model = record ? record->GetMachineDescription() : nullptr;
        const auto& workshop = Singleton::Instance().workshop;
        if (!model || !workshop) return;
        // The position has to be in the record before the view is spawned from it. The camera is
        // told to follow only if a free place was really found.
        const FindPosRet found = FindPosNewMachine(*model);
        record->curIsoPos = found.pos;
        record->doCamFocus = found.isPosFound;
        MachineController* view = workshop->SpawnMachine(model, record);
        if (!view) return;
        // The confirming callback holds its own pointer to the cell, so the cell stays valid while
        // the dialog is open even if it has left the warehouse list by then.
        ShowPlacingDialog(
            *view, PLACE_MACHINE_LABEL,
            [machineStoreCellState](MachineController& placed) {
                SaveFromStoreMachinePos(placed, *machineStoreCellState);
            },
            [](MachineController& placed) { DestroyBoughtMachine(placed); });
        DoCamFocusMachine(*record, *view);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineManager.SetMachine2WorkshopFromStore() | {0}", error.what()));
    }
}

void MachineManager::SaveFromStoreMachinePos(MachineController& machineController,
                                             MachineStoreCellState& machineStoreCellState) {
    try {
        // The cell must still hold this machine: it may have been sold while it was being placed.
        if (machineStoreCellState.machineState != machineController.MachineState()) {
            // The view is discarded and the cell is left as it is, since whatever it holds now is
            // not this machine.
            DestroyBoughtMachine(machineController);
            return;
        }
        // The machine is saved in the workshop before the cell lets go of the record.
        SaveNewMachinePos(machineController);
        machineStoreCellState.SetEmpty();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineManager.SaveFromStoreMachinePos() | {0}", error.what()));
    }
}
