// What a machine sells for, and the profit, experience and goods that wait on it until they are collected.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderManager.h"
#include "factory/MachineState.h"
#include "factory/ProductStoreDataManager.h"
#include "story/NotifCenterDataManager.h"
#include "story/StoryStateEdu.h"
#include "story/StoryStateEdu_Profit.h"
#include "story/StoryStateType.h"
#include "story/tasks/PlayerTaskManager.h"

// Takes the first positive price in the order Rb, RUB, gold, with gold turned into RUB by
// currencyRate, and then cuts it for wear. GetSellCurrency() tests the same Rb price, so the two
// must keep the same order of choice.
float MachineState::CalcSellPrice() {
    const auto model = GetMachineDescription();
    float base = 0.0f;
    if (model) {
        if (model->priceRb() > 0.0f)
            base = model->priceRb();
        else if (model->priceRUB() > 0.0f)
            base = model->priceRUB();
        else if (model->priceGold() * Singleton::currencyRate > 0.0f)
            base = model->priceGold() * Singleton::currencyRate;
    }
    // A fully worn machine brings a tenth of its base; otherwise half the base, less up to half of
    // that half. A base of 1000 gives 500 when new, 375 at half wear and 100 once the status is
    // FullDegradation.
    const float price = status == Status::FullDegradation
                            ? base * 0.1f
                            : 0.5f * base - 0.5f * base * DegradationPartOfOne() * 0.5f;
    // Without a description or a positive price the result is 1, not 0.
    return price <= 0.0f ? 1.0f : std::nearbyint(price);
}

// A machine priced in gold sells for RUB, because CalcSellPrice() has already converted the sum.
Currency MachineState::GetSellCurrency() {
    const auto model = MachineDescription();
    return model && model->priceRb() > 0.0f ? Currency::Rb : Currency::RUB;
}

// Returns the new balance of the chosen currency. Rb is not gathered on a machine: the value is
// ignored and 0 comes back.
float MachineState::AddProfitMoney(float value, Currency currency) {
    switch (currency) {
        case Currency::Gold: return profitGold += value;
        case Currency::RUB: return profitRub += value;
        case Currency::Rb: break;
    }
    return 0.0f;
}

// Each amount is cleared only in the branch that hands it over, so money the wallet refuses stays
// for the next call. Exceptions are logged and do not reach the caller.
void MachineState::CommitProfit(bool recalcOrderStatus) {
    try {
        GameDataManager* gameData = GameDataManager::Instance();
        PlayerState* wallet = gameData ? gameData->playerState.get() : nullptr;
        if (wallet && profitRub > 0.0f &&
            wallet->CommitBuyTrans(PROFIT_RUB_TRANS_ID, Currency::RUB, profitRub, 0, true, false, true))
            profitRub = 0.0f;
        if (wallet && profitGold > 0.0f &&
            wallet->CommitBuyTrans(PROFIT_GOLD_TRANS_ID, Currency::Gold, profitGold, 0, true, false, true))
            profitGold = 0.0f;
        if (wallet && profitExp > 0.0f) {
            // Only whole points count; the fraction is dropped.
            constexpr float most = static_cast<float>(std::numeric_limits<std::int32_t>::max() / 2);
            // The cap is about half the 32-bit range, which keeps the cast defined; whatever lies
            // above it is lost when profitExp is cleared.
            wallet->AddExp(static_cast<std::int32_t>(std::min(profitExp, most)));
            profitExp = 0.0f;
        }
        if (ProductStoreDataManager* store = ProductStoreDataManager::Instance(); store && productStoreValue > 0.0f) {
            store->AddProduct(-productStoreValue);
            productStoreValue = 0.0f;
            // Both steps read the store's quantity, so they must follow AddProduct(). With false
            // neither is done.
            if (recalcOrderStatus) {
                // Orders stopped by the full store run again.
                if (!store->IsFullStore()) OrderManager::Instance().CalcNewStatusAllOrders();
                // Float sums rarely return to exactly zero, so less than 0.01 counts as empty.
                if (NotifCenterDataManager* centre = NotifCenterDataManager::Instance();
                    centre && store->ProductQty() < 0.01f)
                    centre->SetIsReadByType(NotifCenterDataManager::MessageType::ProductStoreFull, "");
            }
        }
        StoryStateEdu::SetStoryDoneEdu(StoryStateType::Of<StoryStateEdu_Profit>(), true);
        // The inner try keeps a failing listener from skipping the task count below.
        try {
            OnCommitProfit.Raise(*this, EventArgsCommon{});
        } catch (const std::exception& error) {
            DebugQuor::LogError(fmt::format("MachineState.OnCommitProfit | {0}", error.what()));
        }
        // Counts one collection per call, whatever the amounts were.
        PlayerTaskState::AddDoneQtyByType<PlayerTaskStateGetProfit>(1);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineState.CommitProfit() | {0}", error.what()));
    }
}
