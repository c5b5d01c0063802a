/*
 * Looks up booster packs and takes Gold for them. BuyBoost goes through PayGold and touches the
 * booster stock only when that returns true.
 */
#include "match3/meta/Match3Purchase.h"

#include <algorithm>

#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/utils/DebugQuor.h"
#include "match3/meta/Match3DataManager.h"
#include "windows/UIManager.h"

Match3Purchase::BoostPack Match3Purchase::Pack(std::int32_t num) {
    const RemoteConfigManager* config = RemoteConfigManager::Instance();
    // The empty braces fall back on BoostPack's own defaults, which also covers a missing config.
    if (!config || num < 0 || num >= PACK_COUNT) return {};
    switch (num) {
        case 0: return {config->M3BoostPackCount1(), config->M3BoostPackPrice1()};
        case 1: return {config->M3BoostPackCount2(), config->M3BoostPackPrice2()};
        default: return {config->M3BoostPackCount3(), config->M3BoostPackPrice3()};
    }
}

bool Match3Purchase::PayGold(std::string_view transId, std::int32_t price) {
    GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData || !gameData->playerState) {
        DebugQuor::LogWarning("Match3Purchase | no wallet to pay from");
        return false;
    }
    // The charge goes into the transaction negated, so a price of -5 would add Gold without this
    // floor; it costs 1 instead.
    const std::int32_t charge = std::max(1, price);
    if (gameData->playerState->MoneyGold() < charge) {
        if (UIManager* hub = UIManager::Instance()) hub->ShowBuyPlayMoneyWindow(true);
        return false;
    }
    return gameData->playerState->CommitBuyTrans(transId, Currency::Gold, -charge, 0, true, true, true);
}

bool Match3Purchase::BuyBoost(BoostType boostType, std::int32_t price, std::int32_t count) {
    if (!PayGold(TRANS_ID_BOOST_PACK, price)) return false;
    // Replaces the stock: with 2 left, a pack of 5 ends at 5, not 7.
    Match3DataManager::BuyBoost(boostType, count);
    return true;
}
