/*
 * Links a product to the list cell that shows it and refreshes that cell on request, going through
 * CellView() each time so that a lost or reassigned cell is left alone.
 */
#include <fmt/format.h>

#include <exception>

#include "core/utils/DebugQuor.h"
#include "economy/OrderDescription.h"
#include "windows/tiles/WindowTileIniterProductListCell.h"

void OrderDescription::LinkCellView(WindowTileIniterProductListCell* cell) { cellView_ = engine::Handle(cell); }

// A linked cell may by now show another product; comparing its product with this one keeps an
// update from redrawing a foreign card.
WindowTileIniterProductListCell* OrderDescription::CellView() const {
    WindowTileIniterProductListCell* cell = cellView_.Get();
    return cell && cell->GetOrderDescription().get() == this ? cell : nullptr;
}

// A failed redraw is logged and goes no further, so the caller's own work continues.
void OrderDescription::UpdateWindowCellView() const {
    try {
        if (WindowTileIniterProductListCell* cell = CellView()) cell->UpdateView();
    } catch (const std::exception& error) {
        DebugQuor::LogWarning(fmt::format("OrderDescription.UpdateWindowCellView() | {0}", error.what()));
    }
}

void OrderDescription::UpdateActiveOrderQtyView() const {
    if (WindowTileIniterProductListCell* cell = CellView()) cell->UpdateOrderQtyText();
}
