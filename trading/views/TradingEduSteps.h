#pragma once
// The twelve steps of the first visit's lesson, in their order: an order comes, production is started and waited
// for, the product is carried to the store, packed and delivered, its coin collected, then the subproduct is made
// and delivered to a second order, and the closing message ends the lesson.
#include <memory>
#include <string>

#include "trading/views/TradingEduStep.h"
#include "trading/views/TradingEduStepDrag.h"

class TradingItemProduct;

// Each step's text key and class name.
#define TRADING_EDU_STEP_NAMES(StepClass, key)                          \
public:                                                                 \
    static constexpr const char* LABEL = key;                           \
    static constexpr const char* NAME = #StepClass;                     \
    std::string MessageTxt() override;                                  \
                                                                        \
protected:                                                              \
    const char* StepName() const override { return NAME; }              \
                                                                        \
public:

class TradingEduStep_FirstOrder final : public TradingEduStepMessage {
    TRADING_EDU_STEP_NAMES(TradingEduStep_FirstOrder, "LTRG0001")
    engine::GameObject* GetMessageTargetObject() override;
    void Activate() override;
};

class TradingEduStep_Greeting final : public TradingEduStepMessage {
    TRADING_EDU_STEP_NAMES(TradingEduStep_Greeting, "LTRG0002")
    engine::GameObject* GetMessageTargetObject() override { return nullptr; }
};

class TradingEduStep_StartProduction final : public TradingEduStepMessage {
    TRADING_EDU_STEP_NAMES(TradingEduStep_StartProduction, "LTRG0003")
    engine::GameObject* GetMessageTargetObject() override;
};

class TradingEduStep_WaitingFirstProductReady final : public TradingEduStepMessage {
    TRADING_EDU_STEP_NAMES(TradingEduStep_WaitingFirstProductReady, "LTRG0004")
    engine::GameObject* GetMessageTargetObject() override;
};

class TradingEduStep_DragProductToStore final : public TradingEduStepDrag {
    TRADING_EDU_STEP_NAMES(TradingEduStep_DragProductToStore, "LTRG0005")
    engine::GameObject* GetMessageTargetObject() override;
    QuorGames::DragAndDrop::DragDropObject* FindFollowObject() override;
    QuorGames::DragAndDrop::DragDropItemSlot* FindTargetSlot() override;
};

class TradingEduStep_PackProduct final : public TradingEduStepDrag {
    TRADING_EDU_STEP_NAMES(TradingEduStep_PackProduct, "LTRG0006")
    engine::GameObject* GetMessageTargetObject() override;
    QuorGames::DragAndDrop::DragDropObject* FindFollowObject() override;
    QuorGames::DragAndDrop::DragDropItemSlot* FindTargetSlot() override;
};

class TradingEduStep_MoveProductToOrder final : public TradingEduStepDrag {
    TRADING_EDU_STEP_NAMES(TradingEduStep_MoveProductToOrder, "LTRG0007")
    engine::GameObject* GetMessageTargetObject() override;
    QuorGames::DragAndDrop::DragDropObject* FindFollowObject() override;
    QuorGames::DragAndDrop::DragDropItemSlot* FindTargetSlot() override;
};

class TradingEduStep_GetReward final : public TradingEduStepMessage {
    TRADING_EDU_STEP_NAMES(TradingEduStep_GetReward, "LTRG0008")
    engine::GameObject* GetMessageTargetObject() override;
};

class TradingEduStep_SubproductOrder final : public TradingEduStepMessage {
    TRADING_EDU_STEP_NAMES(TradingEduStep_SubproductOrder, "LTRG0009")
    engine::GameObject* GetMessageTargetObject() override;
    void Activate() override;
};

class TradingEduStep_WaitingSubproductReady final : public TradingEduStepMessage {
    TRADING_EDU_STEP_NAMES(TradingEduStep_WaitingSubproductReady, "LTRG0010")
    engine::GameObject* GetMessageTargetObject() override;
};

class TradingEduStep_MoveSubproductToOrder final : public TradingEduStepDrag {
    TRADING_EDU_STEP_NAMES(TradingEduStep_MoveSubproductToOrder, "LTRG0011")
    engine::GameObject* GetMessageTargetObject() override;
    QuorGames::DragAndDrop::DragDropObject* FindFollowObject() override;
    QuorGames::DragAndDrop::DragDropItemSlot* FindTargetSlot() override;
};

class TradingEduStep_YouAreReady final : public TradingEduStepMessage {
    TRADING_EDU_STEP_NAMES(TradingEduStep_YouAreReady, "LTRG0012")
    engine::GameObject* GetMessageTargetObject() override;
    void Activate() override;
    // The lesson is over: the slots open by level and orders come.
    void SetDone() override;
};

namespace TradingEduChain {

// A new chain step of that class name, or nullptr.
std::unique_ptr<TradingEduStep> MakeStep(std::string_view name);
// A tutorial order of one line of the product, no tools, placed through the order generator.
void BuildEduOrder(const std::shared_ptr<TradingItemProduct>& product);

}  // namespace TradingEduChain
