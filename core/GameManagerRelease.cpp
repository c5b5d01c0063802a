// GameManager's one-time release migrations; each runs once per saved game, remembered by its saved flag.
#include <fmt/format.h>

#include <cmath>
#include <exception>

#include "core/GameManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "online/news/NewsUpdateWindowController.h"
#include "story/tasks/PlayerTaskManager.h"

namespace {

constexpr double RB_GIFT_115 = 10.0;
// Gold is indexed tenfold: the credit is nine times the balance.
constexpr double GOLD_INDEX_115 = 10.0;

void Credit(PlayerState& wallet, std::string_view transId, Currency currency, double amount) {
    wallet.CommitBuyTrans(transId, currency, amount, 0, true, false, true);
}

}  // namespace

void GameManager::ReleaseUpdate115() {
    GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData) return;
    try {
        if (!gameData->goldIndexationUpdate115) {
            gameData->goldIndexationUpdate115 = true;
            if (PlayerState* wallet = gameData->playerState.get()) {
                if (wallet->GetMoneyValue(Currency::Rb) == 0.0) Credit(*wallet, "TR_ID_52", Currency::Rb, RB_GIFT_115);
                const double gold = wallet->GetMoneyValue(Currency::Gold);
                if (gold > 0.0) Credit(*wallet, "TR_ID_51", Currency::Gold, std::trunc(gold * GOLD_INDEX_115 - gold));
            }
            PlayerTaskManager::InitRewardAllTasks();
        }
    } catch (const std::exception& error) {
        SendException(error, 34);
    }
    // Reported as 35; the news window sets showNewsUpdate115 when it closes.
    NewsUpdateWindowController::ShowUpdate115();
}

void GameManager::ReleaseUpdate116() {
    GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData) return;
    try {
        if (gameData->initRewardTaskUpdate116) return;
        PlayerTaskManager::InitRewardAllTasks();
        gameData->initRewardTaskUpdate116 = true;
    } catch (const std::exception& error) {
        SendException(error, 37);
    }
}
