// The pieces the manager hands out: start-production buttons, tool slots, and the tutorial's look-ups.
#include <algorithm>

#include "trading/rules/TradingGameManager.h"
#include "trading/rules/TradingItemStateProduct.h"

// The flag, not an empty queue, tells whether the queue was built. An empty queue can simply mean
// that every button is handed out, and refilling it then would bind buttons that are already in
// use.
std::deque<SeamRef<ITradingStartButton>>& TradingGameManager::StartButtonQueue() {
    if (!startProductionButtonQueueBuilt) {
        startProductionButtonQueue.assign(startProductionButtonControllers.begin(),
                                          startProductionButtonControllers.end());
        startProductionButtonQueueBuilt = true;
    }
    return startProductionButtonQueue;
}

// Filled in toolSlotsArray order on first use and again after ResetLevel lowers the flag.
std::deque<SeamRef<ITradingItemSlot>>& TradingGameManager::ToolSlotQueue() {
    if (!tradingItemSlotViewToolQueueBuilt) {
        tradingItemSlotViewToolQueue.assign(toolSlotsArray.begin(), toolSlotsArray.end());
        tradingItemSlotViewToolQueueBuilt = true;
    }
    return tradingItemSlotViewToolQueue;
}

// Moves a button from the queue to the active list and binds it to the product. False means that
// no button is left or the product is null, and no button is bound then. Products are not checked
// for repeats: one added twice takes two buttons, and each removal frees one.
bool TradingGameManager::AddProductToCurrentList(const std::shared_ptr<TradingItemProduct>& product) {
    auto& queue = StartButtonQueue();
    // A button gone with its object is dropped from the queue.
    while (!queue.empty() && !queue.front()) queue.pop_front();
    if (queue.empty() || !product) return false;
    // Copied, since pop_front destroys the queue's own element.
    SeamRef<ITradingStartButton> button = queue.front();
    queue.pop_front();
    button->Enable(product);
    startProductionButtonActiveList.push_back(button);
    return true;
}

// Matches by the product's address. The freed button joins the back of the queue, so buttons
// rotate: of buttons 0, 1 and 2 with 0 and 1 in use, freeing 0 leaves the queue as 2, 0, and the
// next product gets button 2.
bool TradingGameManager::RemoveProductFromCurrentList(const TradingItemProduct& product) {
    const auto found =
        std::find_if(startProductionButtonActiveList.begin(), startProductionButtonActiveList.end(),
                     [&](const auto& button) { return button && button->BoundProduct() == &product; });
    if (found == startProductionButtonActiveList.end()) return false;
    // Copied before the erase, which would otherwise take away the reference that goes back to the
    // queue.
    SeamRef<ITradingStartButton> button = *found;
    button->Disable();
    startProductionButtonActiveList.erase(found);
    StartButtonQueue().push_back(button);
    return true;
}

namespace {

// Follows slot, view, state and item, and a gap anywhere in that chain counts as not holding the
// tool. The last step compares addresses, which works because the manager hands out the tools of
// one shared catalogue.
bool HoldsTool(const SeamRef<ITradingItemSlot>& slot, const TradingItemTool& tool) {
    ITradingItemSlot* held = slot.Get();
    ITradingItemView* view = held ? held->CurrentTradingItemView() : nullptr;
    TradingItemState* state = view ? view->GetTradingItemState() : nullptr;
    return state && state->TradingItem().get() == &tool;
}

// Looks at the slot object's own active flag; a slot whose component is gone counts as not shown.
bool IsShown(const SeamRef<ITradingItemSlot>& slot) {
    engine::Component* component = slot.GetComponent();
    return component && component->GetGameObject().ActiveSelf();
}

}  // namespace

// Gives a tool a slot, or enables the one it already has. The result tells whether the tool ended
// up with a slot.
bool TradingGameManager::ActivateTradingItemTool(const std::shared_ptr<TradingItemTool>& tool) {
    if (!tool) return false;
    auto& queue = ToolSlotQueue();
    if (queue.empty()) return false;
    const auto shown = std::count_if(tradingItemSlotViewToolActiveList.begin(),
                                     tradingItemSlotViewToolActiveList.end(), IsShown);
    if (shown >= static_cast<std::ptrdiff_t>(toolSlotsArray.size())) return false;
    // A deactivated tool keeps its slot in this list together with its state. Enabling that slot
    // again avoids a second state for the same tool.
    for (const auto& slot : tradingItemSlotViewToolActiveList) {
        if (HoldsTool(slot, *tool)) {
            slot->EnableSlot();
            return true;
        }
    }
    // Slots leave the queue in array order and are not put back by a deactivation; the queue is
    // only refilled after ResetLevel.
    SeamRef<ITradingItemSlot> slot = queue.front();
    queue.pop_front();
    engine::Component* component = slot.GetComponent();
    if (!component) return false;
    component->GetGameObject().SetActive(true);
    CreateTradingItem(tool, slot.Get());
    // Being listed here is what lets later calls find the slot through HoldsTool.
    tradingItemSlotViewToolActiveList.push_back(slot);
    return true;
}

// Disables the slot but leaves it listed with its state, so that ActivateTradingItemTool can find
// it again. False means that no active slot holds the tool.
bool TradingGameManager::DeactivateTradingItemTool(const TradingItemTool& tool) {
    for (const auto& slot : tradingItemSlotViewToolActiveList) {
        if (HoldsTool(slot, tool)) {
            slot->DisableSlot();
            return true;
        }
    }
    return false;
}

// The type is first turned into the catalogue's own object, as the search by address needs it. A
// type missing from the catalogue gives false.
bool TradingGameManager::DeactivateTradingItemTool(TradingToolType toolType) {
    std::shared_ptr<TradingItemTool> tool = GetTradingItemTool(toolType);
    return tool && DeactivateTradingItemTool(*tool);
}

// Returns the catalogue's shared object, not a copy; with two tools of one type the earlier entry
// wins.
std::shared_ptr<TradingItemTool> TradingGameManager::GetTradingItemTool(TradingToolType toolType) const {
    for (const auto& tool : toolItemList)
        if (tool && tool->ToolType() == toolType) return tool;
    return nullptr;
}

// The list is in creation order, so the oldest product of the type is returned, whatever its state
// of production.
ITradingItemView* TradingGameManager::GetEduProducDragDropObject(ProductEnum productType) const {
    for (const auto& state : tradingItemStateList)
        if (auto* product = dynamic_cast<TradingItemStateProduct*>(state.get()))
            if (product->GetTradingItemProduct() && product->GetTradingItemProduct()->ProductType() == productType)
                return product->TradingItemView();
    return nullptr;
}

// Takes the oldest product that is defected at this moment, of whatever type, so the answer can
// change between calls.
ITradingItemView* TradingGameManager::GetEduProducDefectedDragDropObject() const {
    for (const auto& state : tradingItemStateList)
        if (auto* product = dynamic_cast<TradingItemStateProduct*>(state.get()))
            if (product->ProductState() == TradingItemStateProduct::TradingProductState::Defected)
                return product->TradingItemView();
    return nullptr;
}

ITradingItemView* TradingGameManager::GetEduPackToolDragDropObject() const {
    TradingItemStateTool* pack = FindTradingItemStateTool(TradingToolType::Pack);
    return pack ? pack->TradingItemView() : nullptr;
}

// Searches the states in play, unlike GetTradingItemTool, which searches the catalogue. A tool
// that was never activated in this visit is therefore not found here.
TradingItemStateTool* TradingGameManager::FindTradingItemStateTool(TradingToolType toolType) const {
    for (const auto& state : tradingItemStateList)
        if (auto* tool = dynamic_cast<TradingItemStateTool*>(state.get()))
            if (tool->ToolType() == toolType) return tool;
    return nullptr;
}

// Takes the first entry without asking whether it is free; slot 0 is the one that stays open
// during the tutorial. An empty array and a slot that is gone both give nullptr.
ITradingItemSlot* TradingGameManager::GetEduFirstMachineSlot() const {
    return machineSlotArray.empty() ? nullptr : machineSlotArray.front().Get();
}

// Relies on StartLevel activating the pack tool first after a reset, when the queue starts again
// with the front slot of this array.
ITradingItemSlot* TradingGameManager::GetEduPackToolSlot() const {
    return toolSlotsArray.empty() ? nullptr : toolSlotsArray.front().Get();
}

ITradingItemSlot* TradingGameManager::GetEduSubproductSlot() const {
    return tradingItemSlotViewSubproductStores.empty() ? nullptr : tradingItemSlotViewSubproductStores.front().Get();
}
