#pragma once
// Production speed-up: a stock of seconds during which every running order produces at double speed. It drains
// with wall-clock time whether or not orders run; adverts and Rb fill it. A static service over one saved number,
// GameDataManager.productionSpeedUpTime.
#include <cstdint>
#include <string>
#include <string_view>

#include "economy/advert/ShowResult.h"

class ProductionSpeedUpManager {
public:
    static constexpr float SPEED_UP_FACTOR = 2.0f;
    static constexpr float MAX_TIME = 14400.0f;
    static constexpr std::int32_t SPEED_UP_ADVERT_REWARD = 1800;
    static constexpr std::int32_t PRICE_FULL_TIME_RB = 10;
    static constexpr std::string_view FULL_TIME_TRANS_ID = "TR_ID_54";
    static constexpr std::string_view NOT_ENOUGH_RB_LABEL = "LBLW0062";
    static constexpr std::string_view TITLE_LABEL = "LBWW0001";
    static constexpr std::string_view DESCRIPTION_LABEL = "LBWW0002";

    // The stock; 0 without a saved game.
    static float GetSpeedUpTime();
    static float GetSpeedUpTimePercent() { return GetSpeedUpTime() / MAX_TIME; }
    // An order's tick seconds: the part the stock covers counts twice. The seconds unchanged on a failure.
    static double CalcSpeedUpOrderTime(double deltaOrderTime);
    // The tick's drain: the wall-clock time since the last tick, down to 0.
    static void ConsumeSpeedUpTime();
    // Capped at MAX_TIME.
    static void AddSpeedUpTIme(float deltaTime);
    // A rewarded advert within the cool-down; a finished one adds SPEED_UP_ADVERT_REWARD and restarts it.
    static void ShowRewardeddvert();
    static void RewardAdvert(ShowResult showResult);
    static std::string TitleStr();
    static std::string DescriptionStr();
    static bool CanBuy() { return true; }
    static std::int32_t PriceRb() { return PRICE_FULL_TIME_RB; }
    // The refill price for the seconds missing; the full price for a full stock.
    static std::int32_t PriceRbPercent();
    // The purchase confirmation of a refill at `price`; the add-money dialog when the Rb fall short.
    static void BuyFullTimeRbRequest(std::int32_t price);
    // Fills the stock for `price` Rb; refused without a charge while the stock is full or the Rb fall short.
    static bool BuyFullTimeRb(std::int32_t price);
};
