/*
 * Starts the trading lesson by one of two routes, a taken order or gained experience, as long as
 * the minigame's own tutorial is still active. The order route is recognised by a marker that the
 * caller keeps set during the start. Completion also drops the experience hint subscription.
 */
#include "story/StoryStateEduTrigger_TradingGame.h"

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/PlayerState.h"
#include "economy/OrderItemRepository.h"
#include "story/StoryStateEduTrigger_NewWorkshop.h"
#include "story/StoryStateHintManager.h"
#include "trading/views/TradingEdu.h"
#include "windows/UIManager.h"

std::string StoryStateEduTrigger_TradingGame::ActivateTxt() { return LangManager::Translate(ACTIVATE_LABEL); }

bool StoryStateEduTrigger_TradingGame::ValidateActivate() {
    const GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData || !gameData->playerState || IsEduActive() || !TradingEdu::IsActive()) return false;
    const PlayerState& player = *gameData->playerState;
    // The order route needs the marker, exactly level 3, no available product and no active
    // new-workshop lesson. If one is lacking, the experience route below is still tried.
    if (StoryStateEduTrigger_TradingGameActivateContext::Current() &&
        !IsStoryActive(StoryStateType::Of<StoryStateEduTrigger_NewWorkshop>()) &&
        !OrderItemRepository::CheckAvailableProducts() && player.Lvl() == TAKEN_ORDER_LVL)
        return true;
    const double levelExp = Singleton::Instance().expLvlValues.at(static_cast<std::size_t>(TRADING_GAME_EDU_LVL - 1));
    // Only level 4 itself qualifies: with a table value of 1000, it takes 300 experience, and
    // level 5 is refused whatever its experience.
    return player.Lvl() == TRADING_GAME_EDU_LVL && player.Experience() >= TRADING_GAME_EDU_EXP_PART * levelExp;
}

bool StoryStateEduTrigger_TradingGame::IsAlreadyEducated() { return !TradingEdu::IsActive(); }

void StoryStateEduTrigger_TradingGame::SetDone(bool showMessage) {
    StoryStateEduTrigger::SetDone(showMessage);
    // Gained experience no longer asks for this trigger.
    StoryStateHintManager::UnsubscribeType(StoryStateHintManager::HintType::TradingGameEdu);
}

void StoryStateEduTrigger_TradingGame::Activate() {
    StoryStateEduTrigger::Activate();
    AddCentreMessage(NotifCenterMessageType::Edu14);
}

void StoryStateEduTrigger_TradingGame::InitView() {
    const UIManager* hub = UIManager::Instance();
    engine::UIButton* button = hub ? hub->tradingGameButton.Get() : nullptr;
    ArrowOn(button ? &button->GetGameObject() : nullptr);
}

void StoryStateEduTrigger_TradingGame::CloseMessageAction() {
    StoryStateEduTrigger::CloseMessageAction();
    CloseAllWindows();
}

StoryStateEduTrigger_TradingGameActivateContext* StoryStateEduTrigger_TradingGameActivateContext::Instance() {
    static StoryStateEduTrigger_TradingGameActivateContext marker;
    // The marker is one static object, so Dispose only clears the pointer and the next call sets
    // it again.
    if (!instance) instance = &marker;
    return instance;
}
