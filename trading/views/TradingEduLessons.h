#pragma once
// The lessons given once after the first visit's chain: one per finishing tool, the first time a product whose
// order asks for it reaches the store, and one the first time a product spoils. Each pauses the game while shown.
#include <string>

#include "trading/rules/TradingEnums.h"
#include "trading/views/TradingEduStep.h"
#include "trading/views/TradingEduStepDrag.h"

class TradingEduStep_NewTool final : public TradingEduStepMessage {
public:
    static constexpr const char* FIRST_TOOL_LABEL = "LTRG0014";
    static constexpr std::int32_t MESSAGE_DELAY = 4;

    // The tool's text; the player's first tool lesson adds how tools are used.
    std::string MessageTxt() override;
    engine::GameObject* GetMessageTargetObject() override;
    std::int32_t MessageDelay() override { return MESSAGE_DELAY; }
    void Activate() override;
    void SetDone() override;

    TradingToolType tradingToolType = TradingToolType::Paint;

protected:
    const char* StepName() const override { return "TradingEduStep_NewTool"; }
};

class TradingEduStep_ProductDefected final : public TradingEduStepDrag {
public:
    static constexpr const char* LABEL = "LTRG0018";

    struct Arrow {
        TradingEduArrowPositionType position;
        TradingEduArrowOffsetType offset;
    };
    // By the number of the machine slot holding the spoilt product.
    static Arrow ArrowForSlot(std::int32_t slotNum);

    std::string MessageTxt() override;
    engine::GameObject* GetMessageTargetObject() override;
    QuorGames::DragAndDrop::DragDropObject* FindFollowObject() override;
    QuorGames::DragAndDrop::DragDropItemSlot* FindTargetSlot() override;
    void Activate() override;
    void SetDone() override;

    // The one piece that may be dragged while the lesson shows.
    engine::Handle<QuorGames::DragAndDrop::DragDropObject> FollowObject;

protected:
    const char* StepName() const override { return "TradingEduStep_ProductDefected"; }
};
