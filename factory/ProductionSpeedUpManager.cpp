/*
 * Holds a stock of boost seconds in the live game data and turns it into extra order time.
 * CalcSpeedUpOrderTime only reads the stock, while ConsumeSpeedUpTime wears it down by the real
 * time since the last tick, however many orders used it. The stock grows by a watched advert or by
 * a purchase in Rb that fills it to MAX_TIME. That purchase has two stages: a request that asks
 * for confirmation, then BuyFullTimeRb, which checks again, charges and fills.
 */
#include "factory/ProductionSpeedUpManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "core/Singleton.h"
#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/TextFormat.h"
#include "economy/PayableServiceItemDescription.h"
#include "economy/advert/AdvertManager.h"
#include "factory/ItemDescription.h"
#include "windows/UIManager.h"

namespace {

std::string NotEnoughRbMessage() {
    return TextFormat::Format(LangManager::Translate(ProductionSpeedUpManager::NOT_ENOUGH_RB_LABEL),
                              DurationExtensions::ToDescription(Currency::Rb));
}

}  // namespace

float ProductionSpeedUpManager::GetSpeedUpTime() {
    const GameDataManager* gameData = GameDataManager::Instance();
    return gameData ? gameData->productionSpeedUpTime : 0.0f;
}

// A stock that covers the whole step multiplies it by SPEED_UP_FACTOR. A shorter one adds its own
// length once: 10 seconds of order time with 3 in stock become 13. An empty stock returns the time
// unchanged.
double ProductionSpeedUpManager::CalcSpeedUpOrderTime(double deltaOrderTime) {
    try {
        const double stock = GetSpeedUpTime();
        if (!(stock > 0.0)) return deltaOrderTime;
        if (stock >= deltaOrderTime) return SPEED_UP_FACTOR * deltaOrderTime;
        return deltaOrderTime + stock;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ProductionSpeedUpManager.CalcSpeedUpOrderTime() | {0}", error.what()));
        return deltaOrderTime;
    }
}

// Has to run before lastUpdateTick is moved to the current time, otherwise elapsed is 0 and the
// stock never shrinks. With 2 seconds left and 5 elapsed the stock ends at 0, not below.
void ProductionSpeedUpManager::ConsumeSpeedUpTime() {
    try {
        GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData || !(gameData->productionSpeedUpTime > 0.0f)) return;
        const double elapsed = (Singleton::CurrentDateTime() - gameData->lastUpdateTick).TotalSeconds();
        gameData->productionSpeedUpTime =
            static_cast<float>(std::max(0.0, gameData->productionSpeedUpTime - elapsed));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ProductionSpeedUpManager.ConsumeSpeedUpTime() | {0}", error.what()));
    }
}

void ProductionSpeedUpManager::AddSpeedUpTIme(float deltaTime) {
    try {
        GameDataManager* gameData = GameDataManager::Instance();
        // NaN must be stopped here, because clamp would let it through into the stock.
        if (!gameData || !std::isfinite(deltaTime)) return;
        // Time beyond MAX_TIME is lost, and a negative deltaTime takes stock away down to 0.
        gameData->productionSpeedUpTime = std::clamp(gameData->productionSpeedUpTime + deltaTime, 0.0f, MAX_TIME);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ProductionSpeedUpManager.AddSpeedUpTIme() | {0}", error.what()));
    }
}

void ProductionSpeedUpManager::ShowRewardeddvert() {
    try {
        AdvertManager::Instance().ShowRewardedAdvert(&RewardAdvert, false);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ProductionSpeedUpManager.ShowRewardeddvert() | {0}", error.what()));
    }
}

void ProductionSpeedUpManager::RewardAdvert(ShowResult showResult) {
    try {
        if (showResult != ShowResult::Finished) {
            DebugQuor::Log("ProductionSpeedUpManager.RewardAdvert() | the advert was not watched to the end");
            return;
        }
        AddSpeedUpTIme(static_cast<float>(SPEED_UP_ADVERT_REWARD));
        AdvertManager::SetAdvertLastTimeCurrent();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ProductionSpeedUpManager.RewardAdvert() | {0}", error.what()));
    }
}

std::string ProductionSpeedUpManager::TitleStr() { return LangManager::Translate(TITLE_LABEL); }

std::string ProductionSpeedUpManager::DescriptionStr() { return LangManager::Translate(DESCRIPTION_LABEL); }

// Charges for the missing share of the stock; the result is an amount of Rb, not a percentage.
// Half a stock costs half of PRICE_FULL_TIME_RB, a nearly full one at least 1, and a full one
// still shows the full price.
std::int32_t ProductionSpeedUpManager::PriceRbPercent() {
    // In double precision, so that exactly 12240 s in stock reads as the half it is.
    const double missing = 1.0 - static_cast<double>(GetSpeedUpTime()) / MAX_TIME;
    if (!(missing > 0.0)) return PRICE_FULL_TIME_RB;
    // Halves go to the even neighbour.
    const auto price = static_cast<std::int32_t>(std::nearbyint(PRICE_FULL_TIME_RB * missing));
    return price < 2 ? 1 : price;
}

// The price is captured for the confirmed purchase, so the player pays the figure shown even if
// the stock has run down further meanwhile.
void ProductionSpeedUpManager::BuyFullTimeRbRequest(std::int32_t price) {
    try {
        const GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData || !gameData->playerState) return;
        if (!ItemDescription::ValidateBuy(price, Currency::Rb, NotEnoughRbMessage())) return;
        // A one-off entry: the confirmation names it and shows its price.
        auto entry = std::make_shared<PayableServiceItemDescription>(
            PayableServiceItemDescription::ServiceType::ProductionSpeedUpFullTime);
        entry->SetPriceRb(static_cast<float>(price));
        UIManager::DoBuyRequest([price] { BuyFullTimeRb(price); }, *entry, Currency::Rb);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ProductionSpeedUpManager.BuyFullTimeRbRequest() | {0}", error.what()));
    }
}

bool ProductionSpeedUpManager::BuyFullTimeRb(std::int32_t price) {
    try {
        GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData || !gameData->playerState) return false;
        // A full stock has nothing to fill; it is not charged for.
        if (!(gameData->productionSpeedUpTime < MAX_TIME)) {
            DebugQuor::LogWarning("ProductionSpeedUpManager.BuyFullTimeRb() | the stock is full; nothing bought");
            return false;
        }
        // Checked again because money may have been spent between the request and the
        // confirmation.
        if (!ItemDescription::ValidateBuy(price, Currency::Rb, NotEnoughRbMessage())) return false;
        if (!gameData->playerState->CommitBuyTrans(FULL_TIME_TRANS_ID, Currency::Rb, -static_cast<double>(price), 0,
                                                   true, true, true))
            return false;
        // Filled only after the charge went through, and set rather than added, so the stock
        // cannot pass the maximum.
        gameData->productionSpeedUpTime = MAX_TIME;
        return true;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ProductionSpeedUpManager.BuyFullTimeRb() | {0}", error.what()));
        return false;
    }
}
