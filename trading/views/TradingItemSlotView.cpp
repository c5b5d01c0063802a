/*
 * Bridges the drag-and-drop slot and the trading rules by casting between a dragged object, its
 * view and the rules' view interface. A drop passes through the base slot first and may then go on
 * to the piece already held.
 */
#include "trading/views/TradingItemSlotView.h"

#include "trading/views/TradingItemView.h"

ITradingItemView* TradingItemSlotView::CurrentTradingItemView() const { return CurrentTradingItemViewComponent(); }

TradingItemView* TradingItemSlotView::CurrentTradingItemViewComponent() const {
    // Null for an empty slot as well as for a held object that is not a trading piece.
    return dynamic_cast<TradingItemView*>(CurrentDragDropObject());
}

void TradingItemSlotView::DropObject(ITradingItemView& view, bool force) {
    DragDropItemSlot::DropObject(dynamic_cast<QuorGames::DragAndDrop::DragDropObject*>(&view), force);
}

void TradingItemSlotView::OnDropObject(QuorGames::DragAndDrop::DragDropObject& element) {
    DragDropItemSlot::OnDropObject(element);
    auto* dropped = dynamic_cast<TradingItemView*>(&element);
    TradingItemView* held = CurrentTradingItemViewComponent();
    // After a placing drop the held view is the dropped one, and a state ignores a drop onto itself.
    if (dropped && held && dropped != held) held->OnDropObject(*dropped);
}

void TradingItemSlotView::InitBlockedImage() {
    if (engine::GameObject* image = blockedImage.Get()) image->SetActive(IsBlocked());
}
