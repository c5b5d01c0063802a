#pragma once
// The first analytics service's adapter: one operation per custom event, each building its parameters from the
// live state and sending fire-and-forget. A failure never reaches the caller. Without a bound service (the desktop)
// events are still built, so their look-ups run, and then dropped.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/routine/Behaviour.h"
#include "online/analytics/AnalyticsServices.h"

enum class WSColor : std::int32_t;
class MachineDescription;

class AnalyticsController final : public engine::Behaviour {
public:
    static constexpr std::string_view LVL_UP_CUSTOM_EVENT_NAME = "PlayerLvlUp";
    static constexpr std::string_view BUY_SPECOFFER_EVENT_NAME = "BuySpecOffer";
    static constexpr std::string_view DO_RESEARCH_EVENT_NAME = "DoResearch";
    static constexpr std::string_view PAY_SALARY_ALL_EVENT_NAME = "PaySalaryAll";
    static constexpr std::string_view START_NEW_GAME_EVENT_NAME = "StartNewGame";
    static constexpr std::string_view PLAYER_GOLD_KYE_NAME = "PlayerGold";
    static constexpr std::string_view PLAYER_RUB_KYE_NAME = "PlayerRub";
    static constexpr std::string_view PLAYER_LVL_KEY_NAME = "PlayerLvl";
    static constexpr std::string_view WORKSHOP_COUNT_KEY_NAME = "WorkshopCount";
    static constexpr std::string_view MACHINES_COUNT_KEY_NAME = "MachinesCount";
    static constexpr std::string_view REPAIRERS_COUNT_KEY_NAME = "RepairersCount";
    static constexpr std::string_view ITEM_NAME_KEY_NAME = "ItemName";
    static constexpr std::string_view CURRENCY_KEY_NAME = "Currency";
    static constexpr std::string_view COUNTER_KEY_NAME = "Counter";
    static constexpr std::string_view EDU_EVENT = "EduEvent";
    static constexpr std::string_view EDU_TRADING_EVENT = "EduTradingEvent";
    static constexpr std::string_view START_PRODUCT_FIRST_TIME = "StartProductFirstTime";

    static AnalyticsController* Instance();

    // "Unknown key error" for a missing or unknown key, "CATCH GetValueByKey(<key>)" when the look-up fails.
    static AnalyticsValue GetValueByKey(std::optional<std::string_view> key);
    static AnalyticsEventData BuildEventData(std::initializer_list<std::string_view> keys);
    static AnalyticsEventData BuildDefaultEventData();
    static AnalyticsEventData BuildShortEventData();
    void SendCustomEvent(std::string_view eventName, const AnalyticsEventData& eventData);

    void LvlUpCustomEvent();
    void StartProductEvent(std::string_view productId);
    void EduUpCustomEvent(std::string_view eduEventName);
    void EduTradingUpCustomEvent(std::string_view eduTradingEventName);
    // Sends only for a special-offer model.
    void BuySpecOferEvent(const MachineDescription& itemDescription);
    void PaySalaryAllEvent();
    void FeedbackGameEvent(std::int32_t rating);
    void BadLanguageLabel(std::string_view languageName, std::string_view languageLabel);
    void BundleErrorEvent(std::string_view message);
    void ChangeWorkshopColorEvent(WSColor color);
    void Match3EventStartLvl(std::int32_t level);
    void Match3EventWinLvl(std::int32_t level, std::int32_t star);
    void Match3EventLoseLvl(std::int32_t level, bool spendAll);

    // The operations that send nothing.
    void StartNewGameEvent() {}
    void ShownRewardedAdvert(std::string_view /*currency*/) {}
    void RepairAllMachinesGameEvent() {}
    void FastRepairMachineGameEvent() {}
    void OverhaulMachineGameEvent() {}
    void DonateGameEvent(std::string_view /*productId*/) {}
    void StockGameEvent() {}
    void CurrentLanguage(std::string_view /*language*/) {}

    void Start() override;

private:
    // Builds and sends; a failure of either is logged with `failure` and the exception's message.
    void SendBuilt(std::string_view eventName, const std::function<AnalyticsEventData()>& build,
                   std::string_view failure);
};
