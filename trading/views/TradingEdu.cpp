/*
 * Runs the trading tutorial on top of flags saved in GameDataManager. ApplySettings builds and
 * links the chain of steps, StartEdu clears leftovers and activates the first step, and Update
 * turns a finished touch into TouchEvent. Tool lessons run beside the chain: AddToolToEduList
 * lists a tool, ActivateToolEdu shows its lesson or queues it, and DequeueToolEdu brings on the
 * next. The chain owns its steps, while firstEduStep and the nextStep links are plain pointers
 * into it, so they hold only until the next ApplySettings.
 */
#include "trading/views/TradingEdu.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/app/Input.h"
#include "engine/object/ObjectFind.h"
#include "engine/time/Time.h"
#include "online/analytics/AnalyticsController.h"
#include "trading/rules/TradingGameManager.h"
#include "trading/rules/TradingItemStateOrder.h"
#include "trading/rules/TradingOrderGenerator.h"
#include "trading/views/TradingEduMessage.h"
#include "trading/views/TradingEduSteps.h"
#include "trading/views/TradingItemSlotView.h"

namespace {

// A lesson counts as done without a loaded game.
bool FlagOrDone(bool GameDataManager::*flag) {
    // The flag comes as a member pointer, so the check for a loaded game is written once for all
    // the lessons below.
    GameDataManager* game = GameDataManager::Instance();
    return !game || game->*flag;
}

}  // namespace

TradingEdu* TradingEdu::Instance() { return SceneService<TradingEdu>::Find(); }

bool TradingEdu::IsActive() {
    GameDataManager* game = GameDataManager::Instance();
    return game && !game->isTradingEduDone;
}

void TradingEdu::SetIsActive(bool value) {
    GameDataManager* game = GameDataManager::Instance();
    if (!game) return;
    // The save keeps "done" while the parameter says "active", hence the negation. The flag is
    // written before the redraw below, so code that asks IsActive during it already gets the new
    // answer.
    game->isTradingEduDone = !value;
    if (value) return;
    // Blocking follows the tutorial, so the slots' pictures are drawn again when it ends.
    for (TradingItemSlotView* slot : engine::FindObjectsOfType<TradingItemSlotView>(/*includeInactive=*/true))
        slot->InitBlockedImage();
    if (TradingGameManager* manager = TradingGameManager::Instance()) manager->InitMachineSlotView();
}

bool TradingEdu::IsTradingEduProductFailedDone() { return FlagOrDone(&GameDataManager::isTradingEduProductFailedDone); }
bool TradingEdu::IsTradingEduToolDonePaint() { return FlagOrDone(&GameDataManager::isTradingEduToolDonePaint); }
bool TradingEdu::IsTradingEduToolDoneHandPaint() {
    return FlagOrDone(&GameDataManager::isTradingEduToolDoneHandPaint);
}
bool TradingEdu::IsTradingEduToolDoneLacquer() { return FlagOrDone(&GameDataManager::isTradingEduToolDoneLacquer); }
bool TradingEdu::IsTradingEduToolDoneFurniture() {
    return FlagOrDone(&GameDataManager::isTradingEduToolDoneFurniture);
}

bool TradingEdu::CanStartProduction() {
    // The argument is false because the right side is reached only when IsActive has just returned
    // true.
    return !IsActive() || IsCurrentStep<TradingEduStep_StartProduction>(false);
}

bool TradingEdu::IsToolEduDone(TradingToolType toolType) {
    switch (toolType) {
        case TradingToolType::Paint:
            return IsTradingEduToolDonePaint();
        case TradingToolType::HandPaint:
            return IsTradingEduToolDoneHandPaint();
        case TradingToolType::Lacquer:
            return IsTradingEduToolDoneLacquer();
        case TradingToolType::Furniture:
            return IsTradingEduToolDoneFurniture();
        default:
            // Tools without a lesson, Pack among them, count as done, which keeps them out of the
            // lesson list and makes ActivateToolEdu ignore them.
            return true;
    }
}

void TradingEdu::ResetEdu() {
    // A step left active would still answer touches and drops of the visit that follows.
    for (const auto& step : chain) step->ResetStep();
    tradingEduStep_NewTool.ResetStep();
    tradingEduStep_ProductDefected.ResetStep();
    if (TradingEduMessage* message = TradingEduMessage::Instance(); message && message->IsShown()) {
        // CloseWindow runs the stored action, so it is dropped first; otherwise closing the box
        // would call back into a step that has just been reset.
        message->closeWindowAction = nullptr;
        message->CloseWindow();
    }
    toolTypeEduQueue.clear();
    tradingToolEduList.clear();
    currentEduStep = nullptr;
    lockTouchOneFrame = false;
}

namespace {

// The first pointer lifted this frame: a mouse button's release or a finger's.
bool TouchEndedThisFrame() {
    // Several pointers lifted in one frame still give one answer, so Update raises at most one
    // touch per frame.
    for (const engine::InputEvent& event : engine::Input::Events())
        if ((event.type == engine::InputEvent::Type::MouseUp && event.button == engine::MouseButton::Left) ||
            event.type == engine::InputEvent::Type::FingerUp)
            return true;
    return false;
}

}  // namespace

void TradingEdu::Update() {
    try {
        // Touches that end while the game is paused are dropped here, before the lock is looked
        // at, so they do not use it up.
        if (!IsActive() || TradingGameManager::Pause || !TouchEndedThisFrame()) return;
        // The lock swallows one finished touch rather than one frame: frames without a release
        // return above, and it stays set until the next touch ends.
        if (lockTouchOneFrame) {
            lockTouchOneFrame = false;
            return;
        }
        // The tap that entered the screen (or ended the step before) does not end a step shown in its own frame.
        if (currentEduStep && currentEduStep->activatedFrame == engine::Time::FrameCount()) return;
        TouchEvent.Raise(this);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("TradingEdu.Update() | {0}", error.what()));
    }
}

void TradingEdu::StartEdu() {
    // Resetting comes before the checks, so a visit with the tutorial already finished is also
    // cleared of old steps, queue and message.
    ResetEdu();
    if (!IsActive() || !firstEduStep) return;
    TradingGameManager* manager = TradingGameManager::Instance();
    if (!manager) return;
    TradingEduStep* first = firstEduStep;
    manager->AddNextFrameAction([first] { first->Activate(); }, 1);
}

void TradingEdu::ActivateProductDefectedStep() {
    if (IsTradingEduProductFailedDone()) return;
    tradingEduStep_ProductDefected.Activate();
}

// A tool must have been listed by AddToolToEduList, and its lesson must not be done, or the call
// does nothing. With the Paint lesson on screen, two calls for Lacquer leave one Lacquer entry in
// the queue, shown after Paint is done.
void TradingEdu::ActivateToolEdu(TradingToolType toolType) {
    if (std::find(tradingToolEduList.begin(), tradingToolEduList.end(), toolType) == tradingToolEduList.end() ||
        IsToolEduDone(toolType))
        return;
    if (!IsCurrentStep<TradingEduStep_NewTool>(false)) {
        // The single tool step serves all the tools, so its type is set before Activate, which may
        // already ask for the text and the target.
        tradingEduStep_NewTool.tradingToolType = toolType;
        tradingEduStep_NewTool.Activate();
        return;
    }
    if (std::find(toolTypeEduQueue.begin(), toolTypeEduQueue.end(), toolType) == toolTypeEduQueue.end())
        toolTypeEduQueue.push_back(toolType);
}

void TradingEdu::DequeueToolEdu() {
    if (toolTypeEduQueue.empty()) return;
    const TradingToolType next = toolTypeEduQueue.front();
    toolTypeEduQueue.pop_front();
    // The conditions are checked again here, because the tool may have been taken off the list or
    // its lesson finished while it waited.
    ActivateToolEdu(next);
}

void TradingEdu::SendEduAnalytics(std::string_view stepName) {
    try {
        if (AnalyticsController* analytics = AnalyticsController::Instance())
            analytics->EduTradingUpCustomEvent(stepName);
    } catch (const std::exception& error) {
        DebugQuor::LogError(error.what());
    }
}

void TradingEdu::ApplySettings(const TradingEduSettings& settings) {
    const auto apply = [](TradingEduStep& step, const TradingEduStepSettings& set) {
        step.taphToComplete = set.taphToComplete;
        step.messageArrowPositionType = set.messageArrowPositionType;
        step.messageArrowOffsetType = set.messageArrowOffsetType;
    };
    // Clearing the chain destroys its steps, so both pointers that may lead into it are emptied
    // along with it.
    chain.clear();
    firstEduStep = nullptr;
    currentEduStep = nullptr;
    TradingEduStep* previous = nullptr;
    for (const TradingEduStepSettings& set : settings.tradingEduChain) {
        std::unique_ptr<TradingEduStep> step = TradingEduChain::MakeStep(set.step);
        if (!step) {
            DebugQuor::LogError(fmt::format("TradingEdu.ApplySettings() | no step {0}", set.step));
            continue;
        }
        apply(*step, set);
        // Only steps that were made are linked, so an unknown name leaves no gap: for A, unknown,
        // C, the nextStep of A is C. The pointer stays good after the move below, since moving a
        // unique_ptr does not move the step itself.
        if (previous) previous->nextStep = step.get();
        previous = step.get();
        chain.push_back(std::move(step));
    }
    firstEduStep = chain.empty() ? nullptr : chain.front().get();
    apply(tradingEduStep_NewTool, settings.tradingEduStep_NewTool);
    apply(tradingEduStep_ProductDefected, settings.tradingEduStep_ProductDefected);
}

void TradingEdu::AddToolToEduList(TradingToolType toolType) {
    // Each unfinished tool is listed once, and the order of adding is the order in which
    // FindEduToolForProduct tries them.
    if (toolType == TradingToolType::Pack || IsToolEduDone(toolType)) return;
    if (std::find(tradingToolEduList.begin(), tradingToolEduList.end(), toolType) != tradingToolEduList.end()) return;
    tradingToolEduList.push_back(toolType);
}

void TradingEdu::RemoveToolFromEduList(TradingToolType toolType) { std::erase(tradingToolEduList, toolType); }

std::optional<TradingToolType> TradingEdu::FindEduToolForProduct(const TradingItemProduct& product) const {
    TradingOrderGenerator* generator = TradingOrderGenerator::Instance();
    if (!generator) return std::nullopt;
    const auto orders = generator->CurrentOrders();
    // Tools form the outer loop, so the list's order outranks the order of the orders. With
    // Lacquer listed before Paint, a first order asking for Paint and a second for Lacquer give
    // Lacquer, provided both lines are for this product.
    for (TradingToolType toolType : tradingToolEduList) {
        for (const auto& order : orders) {
            if (!order) continue;
            for (const TradingOrderLine& line : order->GetTradingOrder()->productList) {
                // Products are compared by address, so the caller must pass the very asset the
                // order line holds, not a copy of it.
                if (!line || line->tradingItemProduct.get() != &product) continue;
                if (std::find(line->toolTypes.begin(), line->toolTypes.end(), toolType) != line->toolTypes.end())
                    return toolType;
            }
        }
    }
    return std::nullopt;
}
