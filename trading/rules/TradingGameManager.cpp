/*
 * Holds the state of one trading visit: hearts, coins, item states, the objects made for them and
 * work delayed by frames. StartLevel wipes what the last visit left, gathers the drop slots, hands
 * out the pack tool and only then starts the tutorial. New items go through CreateTradingItem,
 * which lists their states, and objects made by the two Instantiate methods are listed as well, so
 * that ResetLevel can clear everything from these lists. Coins and hearts change through setters
 * that also update the display, and running out of hearts opens the exit window. Update drives the
 * delayed actions once a frame.
 */
#include "trading/rules/TradingGameManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/Random.h"
#include "core/utils/SceneService.h"
#include "engine/object/Destruction.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/Prefabs.h"
#include "trading/rules/TradingGameCurParm.h"
#include "trading/rules/TradingItemStateOrder.h"
#include "trading/rules/TradingItemStateProduct.h"
#include "trading/rules/TradingOrderGenerator.h"
#include "trading/views/TradingEdu.h"
#include "trading/views/TradingEduSteps.h"
#include "trading/views/TradingDebtAnimationFly.h"
#include "trading/views/TradingExitWindowController.h"
#include "trading/views/TradingRewardView.h"
#include "trading/views/TradingSoundManager.h"
#include "trading/views/TradingUIManager.h"

// The tool catalogue is made once and outlives the visits: ResetLevel leaves it alone. Tools are
// later told apart by the address of these shared objects, so a copy of a tool would not be
// recognised as the same one.
TradingGameManager::TradingGameManager() : toolItemList(TradingItemTool::MakeCatalogue()) {}

TradingGameManager* TradingGameManager::Instance() { return SceneService<TradingGameManager>::Find(); }

// Pause is static and so keeps its value when a manager is destroyed; without this a new scene
// could begin paused.
void TradingGameManager::ResetStatics() { Pause = false; }

void TradingGameManager::Update() {
    try {
        RunNextFrameActions();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("TradingGameManager.Update() | {0}", error.what()));
    }
}

// The reset has to come first, since it empties the lists that the later steps fill; run
// afterwards it would drop the pack tool's state. The pack tool precedes StartEdu so that the
// tutorial's look-ups can find it from the start.
void TradingGameManager::StartLevel() {
    try {
        ResetLevel();
        InitSlotArray();
        CreateTradingItemToolPack();
        if (TradingEdu* edu = TradingEdu::Instance()) edu->StartEdu();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("TradingGameManager.StartLevel() | {0}", error.what()));
    }
}

void TradingGameManager::ResetLevel() {
    try {
        Pause = false;
        // Goes through the setters so that the display follows. A startHP of 0 or less would open
        // the exit window right here.
        SetHP(startHP);
        SetRewardAmount(0);
        tradingItemStateList.clear();
        for (auto it = tradingGOList.rbegin(); it != tradingGOList.rend(); ++it)
            if (engine::GameObject* object = it->Get()) DestroyUIObject(object);
        for (auto it = sceneGOList.rbegin(); it != sceneGOList.rend(); ++it)
            if (engine::GameObject* object = it->Get()) DestroySceneObject(object);
        tradingGOList.clear();
        sceneGOList.clear();
        tradingRewardViewList.clear();
        tradingItemSlotViewToolActiveList.clear();
        // A button left bound would show a product no order asks for.
        for (const auto& button : startProductionButtonActiveList)
            if (ITradingStartButton* bound = button.Get()) bound->Disable();
        startProductionButtonActiveList.clear();
        nextFrameActions.clear();
        startProductionButtonQueue.clear();
        // The flag must fall together with the queue. With the queue emptied and the flag still
        // set, StartButtonQueue would not refill it and AddProductToCurrentList would find no
        // button. The tool slot queue below follows the same rule.
        startProductionButtonQueueBuilt = false;
        tradingItemSlotViewToolQueue.clear();
        tradingItemSlotViewToolQueueBuilt = false;
        RewardCollectCounter = 0;
        if (TradingOrderGenerator* generator = TradingOrderGenerator::Instance())
            generator->SetDoneOrderCounterInCurRate(0);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("TradingGameManager.ResetLevel() | {0}", error.what()));
    }
}

// Only shows the window; the visit itself goes on until StopTradingGame is called.
void TradingGameManager::PreStopTradingGame() {
    if (TradingExitWindowController* window = TradingExitWindowController::Instance()) window->Show(true);
}

// The value is stored and displayed before the check, so the exit window opens over a display that
// already shows the last heart gone. There is no upper limit, and each call with 0 or less shows
// the window again.
void TradingGameManager::SetHP(std::int32_t value) {
    hp = value;
    if (TradingUIManager* display = uIManager.Get()) display->SetHeartValue(value);
    if (value <= 0) PreStopTradingGame();
}

void TradingGameManager::SetRewardAmount(std::int32_t value) {
    rewardAmount = value;
    if (TradingUIManager* display = uIManager.Get()) display->SetRewardValue(value);
}

// A negative amount is a charge. With 3 coins and an amount of -10 the total first becomes -7 and
// is then set to 0, so the 7 coins that could not be paid are not carried over.
void TradingGameManager::DoReward(std::int32_t amount) {
    SetRewardAmount(rewardAmount + amount);
    if (rewardAmount < 0) SetRewardAmount(0);
}

// The single place where states join tradingItemStateList. They are appended, which gives the
// creation order that the tutorial's look-ups search in. When Construct returns nothing, nothing
// is listed and the caller gets nullptr.
std::shared_ptr<TradingItemState> TradingGameManager::CreateTradingItem(std::shared_ptr<TradingItem> tradingItem,
                                                                        ITradingItemSlot* slot) {
    std::shared_ptr<TradingItemState> state = TradingItemState::Construct(std::move(tradingItem), slot);
    if (state) tradingItemStateList.push_back(state);
    return state;
}

// Subproducts all share the one item set on the manager; only their states differ.
std::shared_ptr<TradingItemState> TradingGameManager::CreateTradingItemSubproduct(ITradingItemSlot* slot) {
    return CreateTradingItem(tradingItemProductSubproduct, slot);
}

// The result is an index into the caller's list of free slots, not into ordersArray, and -1 means
// that none is free. In the tutorial with number 1, three free slots give index 1, while a single
// free slot gives clamp(1, 0, 0) = 0.
std::int32_t TradingGameManager::ChooseOrderSlot(std::int32_t freeSlots, bool eduActive,
                                                 std::int32_t firstOrderSlotNum) {
    if (freeSlots <= 0) return -1;
    // With fewer free slots than the tutorial's number the tutorial takes the last one.
    if (eduActive) return std::clamp(firstOrderSlotNum, 0, freeSlots - 1);
    return Random::Range(0, freeSlots - 1);
}

std::shared_ptr<TradingItemStateOrder> TradingGameManager::CreateTradingOrder(
    std::shared_ptr<TradingOrder> tradingOrder) {
    try {
        // Slots whose object is gone and slots already taken are left out, so the chosen index has
        // to be applied to this list. With slots 0 and 2 free, index 1 means slot 2 of
        // ordersArray.
        std::vector<ITradingItemSlot*> freeSlots;
        for (const auto& slot : ordersArray)
            if (ITradingItemSlot* order = slot.Get(); order && !order->IsBusy()) freeSlots.push_back(order);
        const TradingEdu* edu = TradingEdu::Instance();
        const std::int32_t index = ChooseOrderSlot(static_cast<std::int32_t>(freeSlots.size()), TradingEdu::IsActive(),
                                                   edu ? edu->FirstOrderSlotNum() : 1);
        if (index < 0) return nullptr;
        // The cast gives nullptr when no state was made or it is not an order state; the animation
        // is then skipped and the caller sees nullptr, as it does when an exception is caught.
        auto state = std::dynamic_pointer_cast<TradingItemStateOrder>(
            CreateTradingItem(std::move(tradingOrder), freeSlots[static_cast<std::size_t>(index)]));
        if (state)
            if (ITradingOrderView* view = state->TradingItemViewOrder()) view->ShowAnimation();
        return state;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("TradingGameManager.CreateTradingOrder() | {0}", error.what()));
        return nullptr;
    }
}

// Without a free machine or a product nothing happens at all: no state, no sound, and the tutorial
// step stays open. The step is marked done only after the item was created.
void TradingGameManager::StartProductionProduct(const std::shared_ptr<TradingItemProduct>& product) {
    try {
        ITradingItemSlot* slot = GetFreeMachineSlot();
        if (!slot || !product) return;
        CreateTradingItem(product, slot);
        if (TradingEdu::IsCurrentStep<TradingEduStep_StartProduction>(false))
            TradingEdu::Instance()->CurrentEduStep()->SetDone();
        TradingSoundManager::Play(TradingSoundManager::SoundType::StartProduction);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("TradingGameManager.StartProductionProduct() | {0}", error.what()));
    }
}

// The lowest free index wins, so machines fill up from the front of the array. A locked machine is
// passed over even when it is empty.
ITradingItemSlot* TradingGameManager::GetFreeMachineSlot() const {
    for (const auto& slot : machineSlotArray)
        if (ITradingItemSlot* machine = slot.Get(); machine && !machine->IsBlocked() && !machine->IsBusy())
            return machine;
    return nullptr;
}

// Charges the player for what is thrown away. Nothing can be trashed during the tutorial, which
// keeps the pieces its steps look for.
void TradingGameManager::ThrowInTheTrash(ITradingItemView& view) {
    try {
        if (TradingEdu::IsActive()) return;
        TradingItemState* state = view.GetTradingItemState();
        // The costs are read before the view's object is destroyed further down. A product costing
        // 4 with applied tools costing 1 and 2 gives a debt of 7; a view without a state or item
        // gives 0.
        std::int32_t debt = state && state->TradingItem() ? state->TradingItem()->CostPrice() : 0;
        if (auto* product = dynamic_cast<TradingItemStateProduct*>(state))
            for (const auto& tool : product->appliedToolList)
                if (tool && tool->TradingItem()) debt += tool->TradingItem()->CostPrice();
        // The animation gets the full debt even when the player had fewer coins and the total
        // stopped at 0.
        DoReward(-debt);
        if (TradingUIManager* display = uIManager.Get())
            if (TradingDebtAnimationFly* fly = display->debtAnimationFly.Get()) fly->StartAnimation(debt);
        view.CheckIsDraggingAboveTrashSlot(/*isDestroy=*/true);
        if (auto* component = dynamic_cast<engine::Component*>(&view)) DestroyUIObject(&component->GetGameObject());
        TradingSoundManager::Play(TradingSoundManager::SoundType::MoveToTrash);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("TradingGameManager.ThrowInTheTrash() | {0}", error.what()));
    }
}

// The state is found by address, so an equal but separate state does not match. For an order the
// generator is asked even when the list did not hold it, and one miss of the two makes the result
// false.
bool TradingGameManager::RemoveFromItemList(const TradingItemState& state) {
    const auto found = std::find_if(tradingItemStateList.begin(), tradingItemStateList.end(),
                                    [&](const auto& kept) { return kept.get() == &state; });
    const bool listed = found != tradingItemStateList.end();
    if (listed) tradingItemStateList.erase(found);
    const auto* order = dynamic_cast<const TradingItemStateOrder*>(&state);
    if (!order) return listed;
    TradingOrderGenerator* generator = TradingOrderGenerator::Instance();
    const bool current = generator && generator->RemoveOrderFromCurrentList(order);
    return listed && current;
}

// The object is tracked in tradingGOList, which makes ResetLevel destroy it at the latest. Callers
// must expect nullptr, both without a GameManager and when nothing was made.
engine::GameObject* TradingGameManager::InstantiateUIObject(const engine::GameObject& prefab) {
    GameManager* game = GameManager::Instance();
    if (!game) {
        DebugQuor::LogError("TradingGameManager.InstantiateUIObject() | no GameManager");
        return nullptr;
    }
    engine::GameObject* made = game->InstantiateUIObject(prefab);
    if (made) tradingGOList.emplace_back(made);
    return made;
}

void TradingGameManager::DestroyUIObject(engine::GameObject* object) {
    if (!object) return;
    // Handles whose object is already gone are swept out along with this one, so the list does not
    // grow with dead entries.
    std::erase_if(tradingGOList, [&](const auto& kept) { return kept.Get() == object || !kept; });
    if (GameManager* game = GameManager::Instance())
        game->DestroyGOUI(object);
    else
        engine::Destroy(object);
}

// The counterpart for objects in the scene rather than the interface: they have their own list,
// need no GameManager and may be made without a parent. They should be given back through
// DestroySceneObject, which clears their entry.
engine::GameObject* TradingGameManager::InstantiateSceneObject(const engine::GameObject& prefab,
                                                              engine::GameObject* parent) {
    engine::GameObject* made = engine::Prefabs::Instantiate(prefab);
    if (!made) return nullptr;
    if (parent) made->SetParent(parent, /*worldPositionStays=*/false);
    sceneGOList.emplace_back(made);
    return made;
}

void TradingGameManager::DestroySceneObject(engine::GameObject* object) {
    if (!object) return;
    std::erase_if(sceneGOList, [&](const auto& kept) { return kept.Get() == object || !kept; });
    engine::Destroy(object);
}

// Only a handle is kept, so the list does not own the view. Adding a view twice lists it twice,
// and a removal takes out both entries.
void TradingGameManager::AddRewardViewToList(TradingRewardView& view) { tradingRewardViewList.emplace_back(&view); }

void TradingGameManager::RemoveRewardViewFromList(TradingRewardView& view) {
    std::erase_if(tradingRewardViewList, [&](const auto& kept) { return !kept || kept.Get() == &view; });
}

void TradingGameManager::AddNextFrameAction(std::function<void()> action, std::int32_t delay) {
    nextFrameActions.push_back(NextFrameActionDelay{std::move(action), delay, 0, false});
}

void TradingGameManager::RunNextFrameActions() {
    // Entries added by an action wait for the next frame.
    const std::size_t count = nextFrameActions.size();
    // The second bound matters because an action may call ResetLevel, which empties the list in
    // the middle of the pass.
    for (std::size_t i = 0; i < count && i < nextFrameActions.size(); ++i) {
        NextFrameActionDelay& entry = nextFrameActions[i];
        // The counter rises once per pass. With a delay of 2 the first pass makes it 1 and skips,
        // and the second makes it 2 and runs the action; delays of 0 and 1 both run in the first
        // pass.
        if (entry.IsDone || ++entry.counter < entry.delay) continue;
        // Marked before the call, so an action that throws is not run again in the next frame.
        entry.IsDone = true;
        // The action is copied because it may add entries itself, which can move the vector's
        // storage while it is still running. For the same reason entry is not touched after the
        // call.
        std::function<void()> action = entry.action;
        try {
            if (action) action();
        } catch (const std::exception& error) {
            DebugQuor::LogError(fmt::format("TradingGameManager.NextFrameAction | {0}", error.what()));
        }
    }
    std::erase_if(nextFrameActions, [](const NextFrameActionDelay& entry) { return entry.IsDone; });
}

// A null slot must not be compared, as it would match a reference whose object is gone; it gives
// -1 like an unknown slot.
std::int32_t TradingGameManager::MachineSlotIndex(const ITradingItemSlot* slot) const {
    for (std::size_t i = 0; i < machineSlotArray.size(); ++i)
        if (slot && machineSlotArray[i].Get() == slot) return static_cast<std::int32_t>(i);
    return -1;
}

// Cleared first because every level start calls this, and the slots would otherwise pile up.
// Inactive ones have to be included, since tool slots may be switched on only later.
void TradingGameManager::InitSlotArray() {
    slotArray.clear();
    for (auto* slot : engine::FindObjectsOfType<QuorGames::DragAndDrop::DragDropItemSlot>(/*includeInactive=*/true))
        slotArray.emplace_back(slot);
}

// The fraction is cut off, not rounded: a base of 40 seconds at 0.25 gives 10, and a base of 45
// gives 11 from 11.25.
std::int32_t TradingGameManager::OrderTimerAddDoneProduct() const {
    return static_cast<std::int32_t>(TradingGameCurParm::OrderTimerSecBase() * orderTimerAddDoneProductPercent);
}
