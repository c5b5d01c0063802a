/*
 * Supplies what is particular to each step of the lesson: its text, the object its message points
 * at and, for drag steps, the piece and the slot. The helpers look these up in the running game
 * through the manager, the repository or a search by type, and give null when something is absent,
 * which leaves the message without a target or the hand hidden. The base classes do these lookups
 * during Activate, so the steps that need a new order place it before calling the base. MakeStep
 * creates the steps by class name, and BuildEduOrder places orders for a given product.
 */
#include "trading/views/TradingEduSteps.h"

#include <functional>
#include <utility>

#include "core/lang/LangManager.h"
#include "engine/object/ObjectFind.h"
#include "trading/rules/TradingGameManager.h"
#include "trading/rules/TradingItemStateOrder.h"
#include "trading/rules/TradingOrderGenerator.h"
#include "trading/rules/TradingRepository.h"
#include "trading/views/TradingEdu.h"
#include "trading/views/TradingRewardView.h"
#include "trading/views/TradingStartProductionButtonController.h"

namespace {

using QuorGames::DragAndDrop::DragDropItemSlot;
using QuorGames::DragAndDrop::DragDropObject;

// Casts across from a game interface, such as a slot or an item view, to the engine component that
// the same object may also be. A null argument, or an implementation that is not a component,
// gives nullptr, so callers can pass lookup results straight in.
template <class Seam>
engine::GameObject* ObjectOf(Seam* seam) {
    auto* component = dynamic_cast<engine::Component*>(seam);
    return component ? &component->GetGameObject() : nullptr;
}

TradingGameManager* Manager() { return TradingGameManager::Instance(); }

// Takes the first order state that has a view and skips those without one. The search ends at that
// view even if its slot is null.
ITradingItemSlot* FirstOrderSlot() {
    TradingGameManager* manager = Manager();
    if (!manager) return nullptr;
    for (TradingItemStateOrder* order : manager->FindTradingItemStates<TradingItemStateOrder>())
        if (ITradingItemView* view = order->TradingItemView()) return view->TradingSlot();
    return nullptr;
}

// The first product of the lesson's order: the first of the trading repository.
std::shared_ptr<TradingItemProduct> FirstProduct() {
    TradingRepository* repository = TradingRepository::Instance();
    return repository && !repository->tradingItemProducts.empty() ? repository->tradingItemProducts.front() : nullptr;
}

// Finds the piece by product type through the manager. The result is null when the manager has no
// such object or when it is not a DragDropObject.
DragDropObject* ProductView(ProductEnum type) {
    TradingGameManager* manager = Manager();
    return manager ? dynamic_cast<DragDropObject*>(manager->GetEduProducDragDropObject(type)) : nullptr;
}

DragDropObject* FirstProductView() {
    const auto product = FirstProduct();
    return product ? ProductView(product->ProductType()) : nullptr;
}

// The store slot used both for dropping off the product and for packing it, so the two steps must
// agree on it.
DragDropItemSlot* Store0() {
    TradingGameManager* manager = Manager();
    return manager ? dynamic_cast<DragDropItemSlot*>(manager->tradingItemSlotViewStore0.Get()) : nullptr;
}

// Objects that are inactive, themselves or through a parent, are passed over. With several active
// ones, the first in the order of the search wins.
template <class T>
engine::GameObject* FirstActive() {
    for (T* found : engine::FindObjectsOfType<T>())
        if (found->GetGameObject().ActiveInHierarchy()) return &found->GetGameObject();
    return nullptr;
}

}  // namespace

// Defines MessageTxt for a step class from its LABEL. The text is translated on each call and not
// stored, and the base step calls it several times; an empty translation makes the step show no
// message. A class declared with TRADING_EDU_STEP_NAMES needs its line in this list, or its
// MessageTxt has no definition and the program does not link.
#define TRADING_EDU_STEP_TEXT(StepClass) \
    std::string StepClass::MessageTxt() { return LangManager::Translate(LABEL); }
TRADING_EDU_STEP_TEXT(TradingEduStep_FirstOrder)
TRADING_EDU_STEP_TEXT(TradingEduStep_Greeting)
TRADING_EDU_STEP_TEXT(TradingEduStep_StartProduction)
TRADING_EDU_STEP_TEXT(TradingEduStep_WaitingFirstProductReady)
TRADING_EDU_STEP_TEXT(TradingEduStep_DragProductToStore)
TRADING_EDU_STEP_TEXT(TradingEduStep_PackProduct)
TRADING_EDU_STEP_TEXT(TradingEduStep_MoveProductToOrder)
TRADING_EDU_STEP_TEXT(TradingEduStep_GetReward)
TRADING_EDU_STEP_TEXT(TradingEduStep_SubproductOrder)
TRADING_EDU_STEP_TEXT(TradingEduStep_WaitingSubproductReady)
TRADING_EDU_STEP_TEXT(TradingEduStep_MoveSubproductToOrder)
TRADING_EDU_STEP_TEXT(TradingEduStep_YouAreReady)
#undef TRADING_EDU_STEP_TEXT

engine::GameObject* TradingEduStep_FirstOrder::GetMessageTargetObject() { return ObjectOf(FirstOrderSlot()); }

void TradingEduStep_FirstOrder::Activate() {
    // Placed before the base call, which reads the message's target once through FirstOrderSlot;
    // an order placed later would not be pointed at.
    TradingEduChain::BuildEduOrder(FirstProduct());
    TradingEduStepMessage::Activate();
}

engine::GameObject* TradingEduStep_StartProduction::GetMessageTargetObject() {
    // The button has to be active when the step is activated, because the target is not looked up
    // again for the message.
    return FirstActive<TradingStartProductionButtonController>();
}

engine::GameObject* TradingEduStep_WaitingFirstProductReady::GetMessageTargetObject() {
    TradingGameManager* manager = Manager();
    return manager ? ObjectOf(manager->GetEduFirstMachineSlot()) : nullptr;
}

engine::GameObject* TradingEduStep_DragProductToStore::GetMessageTargetObject() {
    TradingGameManager* manager = Manager();
    return manager ? ObjectOf(manager->GetEduFirstMachineSlot()) : nullptr;
}
// The hand leads from the first product to the store slot, while the message stands at the machine
// slot.
DragDropObject* TradingEduStep_DragProductToStore::FindFollowObject() { return FirstProductView(); }
DragDropItemSlot* TradingEduStep_DragProductToStore::FindTargetSlot() { return Store0(); }

engine::GameObject* TradingEduStep_PackProduct::GetMessageTargetObject() {
    TradingGameManager* manager = Manager();
    return manager ? ObjectOf(manager->GetEduPackToolSlot()) : nullptr;
}
// The piece carried here is the packing tool, not the product: it goes to the store slot, where
// the previous drag step led the product.
DragDropObject* TradingEduStep_PackProduct::FindFollowObject() {
    TradingGameManager* manager = Manager();
    return manager ? dynamic_cast<DragDropObject*>(manager->GetEduPackToolDragDropObject()) : nullptr;
}
DragDropItemSlot* TradingEduStep_PackProduct::FindTargetSlot() { return Store0(); }

engine::GameObject* TradingEduStep_MoveProductToOrder::GetMessageTargetObject() { return ObjectOf(FirstOrderSlot()); }
DragDropObject* TradingEduStep_MoveProductToOrder::FindFollowObject() { return FirstProductView(); }
// An order slot that is not a DragDropItemSlot gives null; the hand then stays hidden, but a drop
// can still end the step.
DragDropItemSlot* TradingEduStep_MoveProductToOrder::FindTargetSlot() {
    return dynamic_cast<DragDropItemSlot*>(FirstOrderSlot());
}

engine::GameObject* TradingEduStep_GetReward::GetMessageTargetObject() { return FirstActive<TradingRewardView>(); }

engine::GameObject* TradingEduStep_SubproductOrder::GetMessageTargetObject() { return ObjectOf(FirstOrderSlot()); }

void TradingEduStep_SubproductOrder::Activate() {
    // The tap that collected the coin must not end this step.
    if (TradingEdu* edu = TradingEdu::Instance()) edu->SetLockTouchOneFrame(true);
    // A null subproduct is ignored by BuildEduOrder. As in the first step, the order comes before
    // the base call so that its slot can become the message's target.
    if (TradingGameManager* manager = Manager()) TradingEduChain::BuildEduOrder(manager->tradingItemProductSubproduct);
    TradingEduStepMessage::Activate();
}

// Points at the item lying in the subproduct slot, not at the slot itself. An empty slot leaves
// the message without a target.
engine::GameObject* TradingEduStep_WaitingSubproductReady::GetMessageTargetObject() {
    TradingGameManager* manager = Manager();
    ITradingItemSlot* slot = manager ? manager->GetEduSubproductSlot() : nullptr;
    return slot ? ObjectOf(slot->CurrentTradingItemView()) : nullptr;
}

engine::GameObject* TradingEduStep_MoveSubproductToOrder::GetMessageTargetObject() {
    return ObjectOf(FirstOrderSlot());
}
// The piece is found by its product type, whereas the order was built from the manager's
// tradingItemProductSubproduct, so the two have to describe the same product.
DragDropObject* TradingEduStep_MoveSubproductToOrder::FindFollowObject() { return ProductView(ProductEnum::Suproducts); }
DragDropItemSlot* TradingEduStep_MoveSubproductToOrder::FindTargetSlot() {
    return dynamic_cast<DragDropItemSlot*>(FirstOrderSlot());
}

engine::GameObject* TradingEduStep_YouAreReady::GetMessageTargetObject() { return ObjectOf(FirstOrderSlot()); }

void TradingEduStep_YouAreReady::Activate() {
    if (TradingEdu* edu = TradingEdu::Instance()) edu->SetLockTouchOneFrame(true);
    // Forces an ordinary order from the generator instead of building a tutorial one, and does so
    // before the base call looks for an order slot to point at.
    if (TradingOrderGenerator* generator = TradingOrderGenerator::Instance()) generator->Process(/*forceOrder=*/true);
    TradingEduStepMessage::Activate();
}

void TradingEduStep_YouAreReady::SetDone() {
    // The base call comes first, so the step is unsubscribed and reported as done before the
    // tutorial is switched off.
    TradingEduStepMessage::SetDone();
    TradingEdu::SetIsActive(false);
}

namespace TradingEduChain {

// Compares the full class name, case included, and builds only the step that matches. The new step
// has its default settings: no next step, no tap to complete, an Unknown arrow and no offset. The
// caller owns it and has to fill these in and link the chain. A new step class needs a row in this
// table to be created by name.
std::unique_ptr<TradingEduStep> MakeStep(std::string_view name) {
    using Make = std::function<std::unique_ptr<TradingEduStep>()>;
    const std::pair<std::string_view, Make> known[] = {
        {TradingEduStep_FirstOrder::NAME, [] { return std::make_unique<TradingEduStep_FirstOrder>(); }},
        {TradingEduStep_Greeting::NAME, [] { return std::make_unique<TradingEduStep_Greeting>(); }},
        {TradingEduStep_StartProduction::NAME, [] { return std::make_unique<TradingEduStep_StartProduction>(); }},
        {TradingEduStep_WaitingFirstProductReady::NAME,
         [] { return std::make_unique<TradingEduStep_WaitingFirstProductReady>(); }},
        {TradingEduStep_DragProductToStore::NAME, [] { return std::make_unique<TradingEduStep_DragProductToStore>(); }},
        {TradingEduStep_PackProduct::NAME, [] { return std::make_unique<TradingEduStep_PackProduct>(); }},
        {TradingEduStep_MoveProductToOrder::NAME, [] { return std::make_unique<TradingEduStep_MoveProductToOrder>(); }},
        {TradingEduStep_GetReward::NAME, [] { return std::make_unique<TradingEduStep_GetReward>(); }},
        {TradingEduStep_SubproductOrder::NAME, [] { return std::make_unique<TradingEduStep_SubproductOrder>(); }},
        {TradingEduStep_WaitingSubproductReady::NAME,
         [] { return std::make_unique<TradingEduStep_WaitingSubproductReady>(); }},
        {TradingEduStep_MoveSubproductToOrder::NAME,
         [] { return std::make_unique<TradingEduStep_MoveSubproductToOrder>(); }},
        {TradingEduStep_YouAreReady::NAME, [] { return std::make_unique<TradingEduStep_YouAreReady>(); }},
    };
    for (const auto& [known_name, make] : known)
        if (known_name == name) return make();
    return nullptr;
}

void BuildEduOrder(const std::shared_ptr<TradingItemProduct>& product) {
    TradingOrderGenerator* generator = TradingOrderGenerator::Instance();
    // Does nothing without a generator or a product, so callers may pass the result of a failed
    // lookup.
    if (!generator || !product) return;
    auto order = std::make_shared<TradingOrder>();
    order->AddProductWIthTools(std::make_shared<TradingItemProductWithTools>(TradingItemProductWithTools{product, {}}));
    // Set before the order is handed over, so that the generator already sees it as a tutorial
    // order in ActivateOrder.
    order->IsEduOrder = true;
    generator->ActivateOrder(order);
}

}  // namespace TradingEduChain
