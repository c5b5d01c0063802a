/*
 * Runs one tutorial step from activation to hand-over. Activate shows the message, at once or some
 * frames later, and makes the step the current one; SetDone cleans up and activates nextStep,
 * which moves the chain on. In a tap step a touch only closes the message, and the window's close
 * action then calls SetDone. In the other steps SetDone is called directly and closes the message
 * itself.
 */
#include "trading/views/TradingEduStep.h"

#include "engine/time/Time.h"
#include "trading/rules/TradingGameManager.h"
#include "trading/views/TradingEdu.h"
#include "trading/views/TradingEduMessage.h"

void TradingEduStep::Activate() {
    // Set before the message is shown, as ShowMessage does nothing for an inactive step.
    IsActive = true;
    activatedFrame = engine::Time::FrameCount();
    MessageTargetObject = GetMessageTargetObject();
    if (!MessageTxt().empty()) {
        const std::int32_t delay = MessageDelay();
        TradingGameManager* manager = TradingGameManager::Instance();
        if (delay <= 0 || !manager)
            ShowMessage();
        else
            manager->AddNextFrameAction([this] { ShowMessage(); }, delay);
    }
    SubscribeTouchEvent();
    if (TradingEdu* edu = TradingEdu::Instance()) edu->currentEduStep = this;
}

void TradingEduStep::SetDone() {
    IsActive = false;
    // A tap step arrives here through its message closing, so only the others close it, and they
    // do so before the next step shows its own text in the same window.
    if (!taphToComplete && !MessageTxt().empty()) CloseMessage();
    UnsubscribeTouchEvent();
    if (nextStep) nextStep->Activate();
    TradingEdu::SendEduAnalytics(StepName());
}

// The message is left alone: closing it in a tap step would run SetDone and start the next step.
void TradingEduStep::ResetStep() {
    IsActive = false;
    UnsubscribeTouchEvent();
}

void TradingEduStep::ShowMessage() {
    TradingEduMessage* message = TradingEduMessage::Instance();
    // A delayed message of a step that was reset in the meantime stays away.
    if (!message || !IsActive) return;
    engine::GameObject* target = MessageTargetObject.Get();
    message->ShowMessage(MessageTxt(), target, taphToComplete ? std::function<void()>([this] { SetDone(); }) : nullptr,
                         taphToComplete, messageArrowPositionType, messageArrowOffsetType);
}

void TradingEduStep::CloseMessage() {
    TradingEduMessage* message = TradingEduMessage::Instance();
    if (message && message->IsShown()) message->CloseMessage();
}

void TradingEduStep::TouchEvent() { CloseMessage(); }

void TradingEduStep::SubscribeTouchEvent() {
    // The flag keeps a step that is activated again from subscribing twice.
    if (!taphToComplete || touchSubscribed) return;
    TradingEdu* edu = TradingEdu::Instance();
    if (!edu) return;
    touchToken = edu->TouchEvent.Subscribe([this](engine::Object*) { TouchEvent(); });
    touchSubscribed = true;
}

void TradingEduStep::UnsubscribeTouchEvent() {
    if (!touchSubscribed) return;
    touchSubscribed = false;
    if (TradingEdu* edu = TradingEdu::Instance()) edu->TouchEvent.Unsubscribe(touchToken);
}
