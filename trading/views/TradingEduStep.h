#pragma once
// One step of the trading tutorial: a message pointing at something on the screen, shown when the step is
// activated, and the step that follows once it is done. A tap-to-complete step ends on any finished touch or on its
// message's close button; the others end when the game reports what they wait for.
#include <cstdint>
#include <string>

#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "trading/views/TradingEduMessageTypes.h"

class TradingEduStep {
public:
    virtual ~TradingEduStep() = default;

    // The text shown; empty shows nothing.
    virtual std::string MessageTxt() = 0;
    // What the message points at, or nullptr.
    virtual engine::GameObject* GetMessageTargetObject() = 0;
    // Frames before the message shows.
    virtual std::int32_t MessageDelay() { return 0; }
    virtual void Activate();
    virtual void SetDone();

    // Back to inactive, without going on: a visit left in the middle starts the chain again.
    virtual void ResetStep();
    void ShowMessage();
    void CloseMessage();
    void SubscribeTouchEvent();
    void UnsubscribeTouchEvent();

    TradingEduStep* nextStep = nullptr;
    bool taphToComplete = false;
    TradingEduArrowPositionType messageArrowPositionType = TradingEduArrowPositionType::Unknown;
    TradingEduArrowOffsetType messageArrowOffsetType = TradingEduArrowOffsetType::None;
    engine::Handle<engine::GameObject> MessageTargetObject;
    bool IsActive = false;
    // The frame it was activated in: the touch of that frame belongs to what came before.
    std::int64_t activatedFrame = -1;

protected:
    // The class's own name, sent when the step is done.
    virtual const char* StepName() const = 0;

private:
    void TouchEvent();

    engine::EventToken touchToken;
    bool touchSubscribed = false;
};

// A step that only shows its message.
class TradingEduStepMessage : public TradingEduStep {};
