#pragma once
// The six kinds of place on the trading screen. Each answers from the slot locks or its content whether it is
// blocked, and what a drop into it does; what may go where is the pieces' own rule.
#include <memory>

#include "engine/widgets/UiImage.h"
#include "trading/views/TradingItemSlotView.h"

class TradingItemStateProduct;
class TradingMachineController;
class TradingMachineSlotSceneController;

// A product is made here; its index in the manager's machine list is its number.
class TradingItemSlotViewMachine final : public TradingItemSlotView {
public:
    TradingItemSlotViewMachine() : TradingItemSlotView(TradingSlotKind::Machine) {}

    bool IsBlocked() const override;
    void SetBusy(QuorGames::DragAndDrop::DragDropObject& element) override;
    void SetFree() override;
    // 0 is production; the machine shows only then.
    void UpdateAnimationView(std::int32_t animatorState) override;
    void StartProduction();
    void StopProduction();

    engine::Handle<engine::UiImage> productIconImage;
    // Where the machine model stands.
    engine::Handle<TradingMachineSlotSceneController> tradingMachineSlotSceneController;
    // The model shown now, or none.
    engine::Handle<TradingMachineController> tradingMachineController;

protected:
    void Start() override;

private:
    // The factory's model of the product's machine, made on the place's anchor; nothing while the slot is blocked.
    void InstantiateMachine(const TradingItemStateProduct& product);
    void DestroyMachine();
};

class TradingItemSlotViewStore final : public TradingItemSlotView {
public:
    TradingItemSlotViewStore() : TradingItemSlotView(TradingSlotKind::Store) {}

    bool IsBlocked() const override;
    void DoDropObject(QuorGames::DragAndDrop::DragDropObject& element) override;
};

// Takes no drop; an open empty one makes a new subproduct the frame after its last one left.
class TradingItemSlotViewSubproductStore final : public TradingItemSlotView {
public:
    TradingItemSlotViewSubproductStore() : TradingItemSlotView(TradingSlotKind::SubproductStore) {}

    bool IsBlocked() const override;
    bool ValidateDropItem(QuorGames::DragAndDrop::DragDropObject& /*element*/) override { return false; }
    void CreateSubproduct();

protected:
    void Update() override;
};

// Blocked while it holds no tool.
class TradingItemSlotViewTool final : public TradingItemSlotView {
public:
    TradingItemSlotViewTool() : TradingItemSlotView(TradingSlotKind::Tool) {}

    bool IsBlocked() const override { return !IsBusy(); }
};

// Takes a drop onto its order, and only while it holds one.
class TradingItemSlotViewOrder final : public TradingItemSlotView {
public:
    TradingItemSlotViewOrder() : TradingItemSlotView(TradingSlotKind::Order) {}

    bool AllowDropToBusySlot() const override { return true; }
    bool ValidateDropItem(QuorGames::DragAndDrop::DragDropObject& element) override;
    // The coin of the completed order, worth the order's reward, on the reward layer: it outlasts the card.
    void ShowReward();

    engine::Handle<engine::GameObject> rewardPoint;
    engine::Handle<engine::GameObject> rewardPrefab;
    engine::Handle<engine::GameObject> rewardPointCopy;

protected:
    // Keeps a copy of the coin's anchor on the reward layer, made again after a reset removed it.
    void Update() override;
};

// Throws away what is dropped into it and never holds anything.
class TradingItemSlotViewTrashBasket final : public TradingItemSlotView {
public:
    TradingItemSlotViewTrashBasket() : TradingItemSlotView(TradingSlotKind::TrashBasket) {}

    // Nothing is thrown away during the tutorial: the piece flies back and no lesson step counts the drop.
    bool ValidateDropItem(QuorGames::DragAndDrop::DragDropObject& element) override;

    void DoDropObject(QuorGames::DragAndDrop::DragDropObject& element) override;
};
