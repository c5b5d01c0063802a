// The hints the manager raises itself from the game's events, and the handlers' subscriptions of one run.
#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderManager.h"
#include "factory/MachineManager.h"
#include "factory/MachineState.h"
#include "story/NotifCenterDataManager.h"
#include "story/StoryStateEduTrigger_TradingGame.h"
#include "story/StoryStateHintManager.h"

namespace {

using HintType = StoryStateHintManager::HintType;

// The experience of the given share of the level that completes at `lvl`.
float ExpShareOfLevel(std::int32_t lvl, float share) {
    // The table starts at level 1, so `lvl` must be at least 1; 0 would wrap to a huge index. A
    // share of 0.5 of level 3 is half of entry 2.
    return share * static_cast<float>(Singleton::Instance().expLvlValues[static_cast<std::size_t>(lvl - 1)]);
}

// Lets the hint appear during lessons too, but keeps its situation check. ShowHintByType catches
// its own errors; this catch covers what ShowHint does before it, so that nothing is thrown back
// into the event.
void ShowOnEvent(HintType type) {
    try {
        StoryStateHintManager::ShowHint(type, false, false);
    } catch (const std::exception& error) {
        DebugQuor::LogError(
            fmt::format("StoryStateHintManager handler {0} | {1}", static_cast<int>(type), error.what()));
    }
}

}  // namespace

void StoryStateHintManager::SubscribeEvents() {
    // Must come before the new subscriptions: each type has one token slot, and overwriting a live
    // token would leave its old handler with no way to be removed.
    UnsubscribeEvents();
    const GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData || !gameData->playerState) return;
    const std::int32_t lvl = gameData->playerState->Lvl();
    const auto exp = static_cast<float>(gameData->playerState->Experience());
    // The token goes into the slot of its type, and the type into the list that UnsubscribeEvents
    // walks.
    const auto subscribe = [](HintType type, engine::EventToken token) {
        tokens_[static_cast<std::size_t>(type)] = token;
        subscribeList.push_back(type);
    };
    const bool tradingLessonDone = StoryState::IsStoryDone(StoryStateType::Of<StoryStateEduTrigger_TradingGame>());
    // The slot of hint 18 carries the handler that starts the trading lesson, not one that raises
    // the hint. That is why the lesson, and not the hint, is tested for being done. Recording hint
    // 18 as shown would still remove this handler.
    if (lvl <= StoryStateEduTrigger_TradingGame::TAKEN_ORDER_LVL && !tradingLessonDone)
        subscribe(HintType::MachineImprovementPerformanceAllOrders,
                  OrderManager::OnTakeOrder.Subscribe(
                      [](auto&, const auto&) { DoMachineImprovementPerformanceAllOrders(); }));
    if (lvl <= PRODUCT_IMPROVEMENT_PERFORMANCE_ALL_ORDERS_LVL && !IsHintShown(HintType::ProductImprovementAllOrders))
        subscribe(HintType::ProductImprovementAllOrders, OrderManager::OnTakeOrder.Subscribe([](auto&, const auto&) {
            ShowOnEvent(HintType::ProductImprovementAllOrders);
        }));
    // The level is tested only at subscription. A handler added at level 8 stays through later
    // level-ups and can still raise the hint at level 12.
    if (lvl <= CFO_ALL_ORDERS_LVL && !IsHintShown(HintType::CFOAllOrders))
        subscribe(HintType::CFOAllOrders, OrderManager::OnTakeOrder.Subscribe(
                                              [](auto&, const auto&) { ShowOnEvent(HintType::CFOAllOrders); }));
    // No handler is added if the experience has already reached the share when the game starts;
    // the hint is meant for the moment of crossing it.
    if (lvl <= HEAD_EMPL_PREMIUM_LVL && exp < ExpShareOfLevel(HEAD_EMPL_PREMIUM_LVL, HEAD_EMPL_PREMIUM_EXP_PART) &&
        !IsHintShown(HintType::HeadEmplPremium))
        subscribe(HintType::HeadEmplPremium, PlayerState::OnAddExp.Subscribe(
                                                 [](auto&, const auto&) { ShowOnEvent(HintType::HeadEmplPremium); }));
    // Subscribed without a level or shown test, since the notification can return after the hint
    // itself was shown.
    subscribe(HintType::MachineDegradationsRate,
              MachineState::OnCommitProfit.Subscribe([](auto&, const auto&) { DoMachineDegradationsRate(); }));
    if (lvl <= StoryStateEduTrigger_TradingGame::TRADING_GAME_EDU_LVL &&
        exp < ExpShareOfLevel(StoryStateEduTrigger_TradingGame::TRADING_GAME_EDU_LVL,
                              static_cast<float>(StoryStateEduTrigger_TradingGame::TRADING_GAME_EDU_EXP_PART)) &&
        !tradingLessonDone)
        subscribe(HintType::TradingGameEdu,
                  PlayerState::OnAddExp.Subscribe([](auto&, const auto&) { DoTradingGameEduTrigger(); }));
}

void StoryStateHintManager::DoMachineImprovementPerformanceAllOrders() {
    try {
        // The trading lesson's level-3 branch holds only inside this start.
        const StoryStateEduTrigger_TradingGameActivateContext::Scope fromTakenOrder;
        // The scope above is a named object so that it lives to the end of the block and covers
        // this call; an unnamed temporary would be gone before it.
        StoryStateEduTrigger::DoStart(StoryStateType::Of<StoryStateEduTrigger_TradingGame>(), true);
    } catch (const std::exception& error) {
        DebugQuor::LogError(std::string("DoMachineImprovementPerformanceAllOrders error | ") + error.what());
    }
}

void StoryStateHintManager::DoTradingGameEduTrigger() {
    try {
        StoryStateEduTrigger::DoStart(StoryStateType::Of<StoryStateEduTrigger_TradingGame>(), true);
    } catch (const std::exception& error) {
        DebugQuor::LogError(std::string("DoTradingGameEduTrigger error | ") + error.what());
    }
}

void StoryStateHintManager::UnsubscribeEvents() {
    // The list is never shortened here, so a type may stand in it several times after repeated
    // subscriptions. That does no harm: UnsubscribeType ignores a type whose slot is empty, and it
    // leaves the list alone while the loop runs.
    for (const HintType type : subscribeList) UnsubscribeType(type);
}

void StoryStateHintManager::UnsubscribeType(HintType type) {
    const auto index = static_cast<std::size_t>(type);
    // A negative type becomes a huge index in the cast and is refused by the same test.
    if (index >= tokens_.size() || !tokens_[index]) return;
    const engine::EventToken token = *tokens_[index];
    // The slot is emptied before the event is called, so a second call for the type finds nothing
    // to do. When a hint is raised by its own handler, SetHintAsShown gets here while that handler
    // is still running.
    tokens_[index].reset();
    // Each case must name the event on which SubscribeEvents placed the type's handler; a new
    // subscription needs its case here, or its token is dropped while the handler stays.
    switch (type) {
        case HintType::MachineImprovementPerformanceAllOrders:
        case HintType::ProductImprovementAllOrders:
        case HintType::CFOAllOrders: OrderManager::OnTakeOrder.Unsubscribe(token); break;
        case HintType::HeadEmplPremium:
        case HintType::TradingGameEdu: PlayerState::OnAddExp.Unsubscribe(token); break;
        case HintType::MachineDegradationsRate: MachineState::OnCommitProfit.Unsubscribe(token); break;
        default: break;
    }
}

void StoryStateHintManager::DoMachineDegradationsRate() {
    try {
        if (GameDataManager::HasProfit()) return;
        NotifCenterDataManager* centre = NotifCenterDataManager::Instance();
        if (!centre) return;
        // The flag holds the notification back until the average wear has dropped under 0.6. At a
        // wear of 0.4 it is cleared, but CanShowHint still refuses; a later 0.65 passes if
        // durability or reliability is below 0.6.
        if (centre->checkMDegradationRate &&
            MachineManager::CalcMachineDegradationAvg() < ALARM_IMPROVEMENT_PERCENT_RESOURCE)
            centre->checkMDegradationRate = false;
        if (centre->checkMDegradationRate) return;
        // The first time ShowHint queues the hint and returns true. Later it returns false because
        // the type is recorded, and the second half repeats the notification alone. If ShowHint
        // refused a hint never shown, for instance with triggered lessons off, nothing is added.
        if (ShowHint(HintType::MachineDegradationsRate, false, false) ||
            (IsHintShown(HintType::MachineDegradationsRate) && CanShowHint(HintType::MachineDegradationsRate)))
            centre->AddMessage(NotifCenterMessageType::ImproveReliabilityAndResourceTime, "");
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("StoryStateHintManager.DoMachineDegradationsRate() | {0}", error.what()));
    }
}
