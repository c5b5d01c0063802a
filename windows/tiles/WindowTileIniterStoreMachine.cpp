/*
 * Draws one machine cell and passes the player's sale or placement on to the managers. Start binds
 * the two buttons to SellMachine and ToWorkshopMachine, and both look the cell up again through
 * Cell instead of keeping a copy. After a change Init is run again, as it is the one place that
 * decides what the tile shows.
 */
#include "windows/tiles/WindowTileIniterStoreMachine.h"

#include <fmt/format.h>

#include <exception>

#include "core/utils/DebugQuor.h"
#include "factory/MachineManager.h"
#include "factory/MachineStoreCellState.h"
#include "windows/tiles/MachineStoreSale.h"
#include "windows/tiles/TileViews.h"

using TileViews::SetShown;
using TileViews::SetText;

// Null when the tile has no state or one of another kind, so a caller that uses the cell itself
// has to check first.
std::shared_ptr<MachineStoreCellState> WindowTileIniterStoreMachine::Cell() const {
    return std::dynamic_pointer_cast<MachineStoreCellState>(sceneObjectState);
}

void WindowTileIniterStoreMachine::Init() {
    try {
        WindowTileIniter::Init();
        const std::shared_ptr<MachineStoreCellState> cell = Cell();
        if (!cell) return;
        itemDescription = cell->GetItemDescription();
        SetText(productDescriptionText, itemDescription ? itemDescription->TileTxt() : std::string());
        // The text is set for a blank cell too; only the picture and the buttons depend on a
        // stored machine. The old sprite stays on a blank cell but is hidden.
        const bool stored = !cell->IsBlank();
        if (engine::UiImage* icon = productIcon.Get(); icon && stored && itemDescription)
            SetSpriteImage(*icon, itemDescription->IconSprite(), 1.0f);
        SetShown(productIcon, stored);
        SetShown(sellButton, stored);
        SetShown(toWorkshopButton, stored);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterStoreMachine.Init() | {0}", error.what()));
    }
}

void WindowTileIniterStoreMachine::Start() {
    WindowTileIniter::Start();
    const engine::Handle<WindowTileIniterStoreMachine> self(this);
    if (engine::UIButton* sell = sellButton.Get()) {
        // Cleared first so that a repeated Start cannot stack listeners and run one click twice.
        sell->OnClick().RemoveAllListeners();
        sell->OnClick().AddListener([self] {
            if (WindowTileIniterStoreMachine* tile = self.Get()) tile->SellMachine();
        });
    }
    if (engine::UIButton* toWorkshop = toWorkshopButton.Get()) {
        toWorkshop->OnClick().RemoveAllListeners();
        toWorkshop->OnClick().AddListener([self] {
            if (WindowTileIniterStoreMachine* tile = self.Get()) tile->ToWorkshopMachine();
        });
    }
}

void WindowTileIniterStoreMachine::SellMachine() {
    try {
        // The redraw comes from a callback that may run after the tile is gone, hence the handle
        // instead of a bare pointer.
        MachineStoreSale::Confirm(Cell(), [self = engine::Handle(this)] {
            if (WindowTileIniterStoreMachine* tile = self.Get()) tile->Init();
        });
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterStoreMachine.SellMachine() | {0}", error.what()));
    }
}

void WindowTileIniterStoreMachine::ToWorkshopMachine() {
    try {
        const std::shared_ptr<MachineStoreCellState> cell = Cell();
        if (!cell || cell->IsBlank()) return;
        // The local shared pointer keeps the cell alive while the window closes, so the hand-over
        // after it still has a valid cell.
        CloseParentWindow();
        MachineManager::SetMachine2WorkshopFromStore(cell);
        Init();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterStoreMachine.ToWorkshopMachine() | {0}", error.what()));
    }
}
