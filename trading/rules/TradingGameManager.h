#pragma once
// A visit to the trading screen: the hearts and the coins collected, every piece's state made with its view, the
// start-production buttons and tool slots handed out, the free machine and order slots, the trash and the actions
// delayed by frames. The rules of the pieces are in their states, the orders come from TradingOrderGenerator.
// Entering and leaving the screen belong to the screen.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "trading/rules/TradingItem.h"
#include "trading/rules/TradingItemState.h"
#include "trading/rules/TradingSeams.h"
#include "trading/views/dragdrop/DragDropItemSlot.h"

class TradingItemStateOrder;
class TradingItemStateTool;
class TradingMachineSlotSceneController;
class TradingRewardView;
class TradingUIManager;

class TradingGameManager : public engine::Behaviour {
public:
    struct NextFrameActionDelay {
        std::function<void()> action;
        std::int32_t delay = 0;
        std::int32_t counter = 0;
        bool IsDone = false;
    };

    static constexpr std::string_view EDU_RUNNING_LABEL = "LTRG0024";
    static constexpr std::string_view REWARD_TRANS_ID = "TradingGameReward";

    // While set, states do not advance, no orders come and the start buttons do nothing.
    static inline bool Pause = false;

    TradingGameManager();

    // The scene's one, or nullptr.
    static TradingGameManager* Instance();
    static void ResetStatics();

    // Leaves the factory for the trading screen; refused with a message while a factory lesson runs.
    void StartTradingGame();
    // Back to the factory, the visit's coins booked in RUB with one experience point.
    void StopTradingGame();
    void StartLevel();
    void ResetLevel();
    // The default drag threshold of the event system, or the game's own, when start-up changed it.
    static void InitEventSystem(bool isDefault);
    // Each scene machine's lock shows exactly while its slot is locked.
    void InitMachineSlotView();
    // Every element that stands over a scene object is placed, once per manager.
    void SetUIPositions();
    // The finished face of the exit window.
    void PreStopTradingGame();

    std::int32_t HP() const { return hp; }
    // At 0 or less the visit is over.
    void SetHP(std::int32_t value);
    void AddAdvertHP() { SetHP(addAdvertHP); }
    std::int32_t RewardAmount() const { return rewardAmount; }
    void SetRewardAmount(std::int32_t value);
    // The total never drops below 0.
    void DoReward(std::int32_t amount);
    void IncRewardCollectCounter() { ++RewardCollectCounter; }

    std::shared_ptr<TradingItemState> CreateTradingItem(std::shared_ptr<TradingItem> tradingItem,
                                                        ITradingItemSlot* slot);
    std::shared_ptr<TradingItemState> CreateTradingItemSubproduct(ITradingItemSlot* slot);
    // In a free order slot; nullptr when none is free.
    std::shared_ptr<TradingItemStateOrder> CreateTradingOrder(std::shared_ptr<TradingOrder> tradingOrder);
    void StartProductionProduct(const std::shared_ptr<TradingItemProduct>& product);
    ITradingItemSlot* GetFreeMachineSlot() const;
    // The free order slot an order goes to: the tutorial's, else a draw that never takes the last of several.
    static std::int32_t ChooseOrderSlot(std::int32_t freeSlots, bool eduActive, std::int32_t firstOrderSlotNum);
    bool AddProductToCurrentList(const std::shared_ptr<TradingItemProduct>& product);
    bool RemoveProductFromCurrentList(const TradingItemProduct& product);
    bool ActivateTradingItemTool(const std::shared_ptr<TradingItemTool>& tool);
    bool DeactivateTradingItemTool(const TradingItemTool& tool);
    bool DeactivateTradingItemTool(TradingToolType toolType);
    std::shared_ptr<TradingItemTool> GetTradingItemTool(TradingToolType toolType) const;
    std::shared_ptr<TradingItemTool> TradingItemToolPack() const { return GetTradingItemTool(TradingToolType::Pack); }
    void CreateTradingItemToolPack() { ActivateTradingItemTool(TradingItemToolPack()); }
    void ThrowInTheTrash(ITradingItemView& view);
    // Out of the state list and, for an order, the generator's current orders; true when both took place.
    bool RemoveFromItemList(const TradingItemState& state);
    engine::GameObject* InstantiateUIObject(const engine::GameObject& prefab);
    void DestroyUIObject(engine::GameObject* object);
    engine::GameObject* InstantiateSceneObject(const engine::GameObject& prefab, engine::GameObject* parent);
    void DestroySceneObject(engine::GameObject* object);
    // Runs in the delay-th frame from the next; one added during a pass counts from the next frame.
    void AddRewardViewToList(TradingRewardView& view);
    void RemoveRewardViewFromList(TradingRewardView& view);
    void AddNextFrameAction(std::function<void()> action, std::int32_t delay);
    std::int32_t MachineSlotIndex(const ITradingItemSlot* slot) const;
    // Every drag-and-drop slot of the scene, inactive ones included, for the drop search.
    void InitSlotArray();
    // Seconds an order gains per delivered product.
    std::int32_t OrderTimerAddDoneProduct() const;

    // The tutorial's look-ups, in creation order; nullptr when nothing matches.
    ITradingItemView* GetEduProducDragDropObject(ProductEnum productType) const;
    ITradingItemView* GetEduProducDefectedDragDropObject() const;
    ITradingItemView* GetEduPackToolDragDropObject() const;
    TradingItemStateTool* FindTradingItemStateTool(TradingToolType toolType) const;
    template <class T>
    std::vector<T*> FindTradingItemStates() const {
        std::vector<T*> found;
        for (const auto& state : tradingItemStateList)
            if (auto* typed = dynamic_cast<T*>(state.get())) found.push_back(typed);
        return found;
    }
    ITradingItemSlot* GetEduFirstMachineSlot() const;
    ITradingItemSlot* GetEduPackToolSlot() const;
    ITradingItemSlot* GetEduSubproductSlot() const;

    // Scene references.
    engine::Handle<TradingUIManager> uIManager;
    engine::Handle<engine::GameObject> mainSceneBackground;
    engine::Handle<engine::GameObject> tradingUI;
    std::vector<engine::Handle<TradingMachineSlotSceneController>> machineSlotSceneControllerArray;
    std::shared_ptr<TradingItemProduct> tradingItemProductSubproduct;
    engine::Handle<engine::Canvas> mainCanvas;
    engine::Handle<engine::GameObject> mainCanvasRoot;
    engine::Handle<engine::GameObject> dragObjectParentTransform;
    engine::Handle<engine::GameObject> rewardLineRootGO;
    std::vector<SeamRef<ITradingItemSlot>> machineSlotArray;
    std::vector<SeamRef<ITradingItemSlot>> toolSlotsArray;
    std::vector<std::shared_ptr<TradingItemTool>> toolItemList;
    std::vector<SeamRef<ITradingItemSlot>> ordersArray;
    std::vector<SeamRef<ITradingStartButton>> startProductionButtonControllers;
    SeamRef<ITradingItemSlot> tradingItemSlotViewTrashBasket;
    SeamRef<ITradingItemSlot> tradingItemSlotViewStore0;
    std::vector<SeamRef<ITradingItemSlot>> tradingItemSlotViewSubproductStores;

    float orderTimerAddDoneProductPercent = 0.25f;
    std::int32_t startHP = 5;
    std::int32_t addAdvertHP = 3;

    // The visit.
    std::int32_t hp = 0;
    std::int32_t rewardAmount = 0;
    std::int32_t RewardCollectCounter = 0;
    std::vector<std::shared_ptr<TradingItemState>> tradingItemStateList;
    std::vector<engine::Handle<engine::GameObject>> tradingGOList;
    std::vector<engine::Handle<engine::GameObject>> sceneGOList;
    std::vector<engine::Handle<TradingRewardView>> tradingRewardViewList;
    // Built from the buttons and the tool slots on first use.
    std::deque<SeamRef<ITradingStartButton>> startProductionButtonQueue;
    bool startProductionButtonQueueBuilt = false;
    std::vector<SeamRef<ITradingStartButton>> startProductionButtonActiveList;
    std::deque<SeamRef<ITradingItemSlot>> tradingItemSlotViewToolQueue;
    bool tradingItemSlotViewToolQueueBuilt = false;
    std::vector<SeamRef<ITradingItemSlot>> tradingItemSlotViewToolActiveList;
    std::vector<NextFrameActionDelay> nextFrameActions;
    std::vector<engine::Handle<QuorGames::DragAndDrop::DragDropItemSlot>> slotArray;

    bool isUIPositionsSet = false;

protected:
    void Start() override { SetUIPositions(); }
    void Update() override;

private:
    // The delayed actions' pass of one frame.
    void RunNextFrameActions();
    std::deque<SeamRef<ITradingStartButton>>& StartButtonQueue();
    std::deque<SeamRef<ITradingItemSlot>>& ToolSlotQueue();
};
