/*
 * Turns game happenings into named analytics events with a list of parameters, and passes them to
 * whichever custom-event service is bound at that moment. Parameters come either from a key
 * look-up, which replaces a failed value with an error text, or from a builder function, whose
 * failure drops the whole event. Both ways end in SendCustomEvent, which catches the service's
 * exceptions. No event is stored or retried here.
 */
#include "online/analytics/AnalyticsController.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>
#include <utility>

#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "factory/MachineDescription.h"
#include "factory/MachineManager.h"
#include "match3/meta/Match3DataManager.h"
#include "factory/WSColor.h"
#include "personnel/HRManager.h"

namespace {

// Throws instead of returning null, so callers can chain a getter directly. They must run under a
// catch, as in GetValueByKey or a SendBuilt builder.
const PlayerState& Wallet() {
    const GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData || !gameData->playerState) throw std::runtime_error("no player state");
    return *gameData->playerState;
}

// The loop counter keeps replays of the same level apart: level 15 gives "Lvl_0_15" when the
// counter is 0 and "Lvl_1_15" when it is 1.
std::string LevelKey(std::int32_t level) {
    return fmt::format("Lvl_{0}_{1}", Match3DataManager::Instance().loopCounter, level);
}

}  // namespace

AnalyticsController* AnalyticsController::Instance() { return SceneService<AnalyticsController>::Find(); }

void AnalyticsController::Start() {
    // Logged once at start, because SendCustomEvent drops events silently when no service is
    // bound.
    if (!AnalyticsServices::Current() || !AnalyticsServices::Current()->customEvents)
        DebugQuor::Log("AnalyticsController | no custom-event service on this platform: events are dropped");
}

// The value's type depends on the outcome: a number from a successful look-up, a string for an
// error. A caller that needs the number must check which alternative it holds.
AnalyticsValue AnalyticsController::GetValueByKey(std::optional<std::string_view> key) {
    if (!key) return std::string("Unknown key error");
    try {
        if (*key == PLAYER_GOLD_KYE_NAME) return Wallet().MoneyGold();
        if (*key == PLAYER_RUB_KYE_NAME) return Wallet().MoneyRUB();
        if (*key == PLAYER_LVL_KEY_NAME) return Wallet().Lvl();
        if (*key == WORKSHOP_COUNT_KEY_NAME) {
            const GameDataManager* gameData = GameDataManager::Instance();
            if (!gameData) throw std::runtime_error("no saved state");
            // AnalyticsValue has no size_t alternative, so the size is converted to its 32-bit
            // integer.
            return static_cast<std::int32_t>(gameData->workshopList.size());
        }
        if (*key == MACHINES_COUNT_KEY_NAME) return MachineManager::CountMachines();
        // Neither the default nor the short parameter set asks for this key; it has to be
        // requested through BuildEventData.
        if (*key == REPAIRERS_COUNT_KEY_NAME) return HRManager::CalcAllEmpl(true, ManType::Repairer);
    } catch (const std::exception&) {
        // The failing key is kept in the text, for example "CATCH GetValueByKey(PlayerGold)" when
        // there is no player state, and the event's other parameters still go out.
        return fmt::format("CATCH GetValueByKey({0})", *key);
    }
    return std::string("Unknown key error");
}

AnalyticsEventData AnalyticsController::BuildEventData(std::initializer_list<std::string_view> keys) {
    AnalyticsEventData data;
    // The parameters keep the order of the keys, and a repeated key would be added twice, so
    // callers pass distinct ones.
    for (std::string_view key : keys) data.emplace_back(std::string(key), GetValueByKey(key));
    return data;
}

AnalyticsEventData AnalyticsController::BuildDefaultEventData() {
    return BuildEventData({PLAYER_GOLD_KYE_NAME, PLAYER_RUB_KYE_NAME, PLAYER_LVL_KEY_NAME, WORKSHOP_COUNT_KEY_NAME,
                           MACHINES_COUNT_KEY_NAME});
}

AnalyticsEventData AnalyticsController::BuildShortEventData() {
    return BuildEventData({PLAYER_GOLD_KYE_NAME, PLAYER_RUB_KYE_NAME, PLAYER_LVL_KEY_NAME});
}

void AnalyticsController::SendCustomEvent(std::string_view eventName, const AnalyticsEventData& eventData) {
    try {
        // The binding is read anew for each event, so a service bound or removed later counts from
        // the next event on.
        AnalyticsServices* services = AnalyticsServices::Current();
        if (services && services->customEvents) services->customEvents->SendCustomEvent(eventName, eventData);
    } catch (const std::exception&) {
        DebugQuor::LogError("Ошибка отправки статистики SendCustomEvent()");
    }
}

void AnalyticsController::SendBuilt(std::string_view eventName, const std::function<AnalyticsEventData()>& build,
                                    std::string_view failure) {
    try {
        // The builder runs inside the try, which is why callers pass a function and not finished
        // data. A throw from it skips the send; a throw from the service is already caught and
        // logged inside SendCustomEvent.
        SendCustomEvent(eventName, build());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("{0} | {1}", failure, error.what()));
    }
}

void AnalyticsController::LvlUpCustomEvent() { SendCustomEvent(LVL_UP_CUSTOM_EVENT_NAME, BuildDefaultEventData()); }

void AnalyticsController::StartProductEvent(std::string_view productId) {
    AnalyticsEventData data = BuildShortEventData();
    // Appended after the short set, so gold, roubles and level come first and the product last.
    // The education events below follow the same pattern.
    data.emplace_back("ProductId", std::string(productId));
    SendCustomEvent(START_PRODUCT_FIRST_TIME, data);
}

void AnalyticsController::EduUpCustomEvent(std::string_view eduEventName) {
    AnalyticsEventData data = BuildShortEventData();
    data.emplace_back("EduEventName", std::string(eduEventName));
    SendCustomEvent(EDU_EVENT, data);
}

void AnalyticsController::EduTradingUpCustomEvent(std::string_view eduTradingEventName) {
    AnalyticsEventData data = BuildShortEventData();
    data.emplace_back("EduTradingEventName", std::string(eduTradingEventName));
    SendCustomEvent(EDU_TRADING_EVENT, data);
}

void AnalyticsController::BuySpecOferEvent(const MachineDescription& itemDescription) {
    if (!itemDescription.isSpecOffer) return;
    SendCustomEvent(BUY_SPECOFFER_EVENT_NAME, {{std::string(ITEM_NAME_KEY_NAME), itemDescription.ItemId()}});
}

void AnalyticsController::PaySalaryAllEvent() {
    SendCustomEvent(PAY_SALARY_ALL_EVENT_NAME, {{std::string(COUNTER_KEY_NAME), std::string(COUNTER_KEY_NAME)}});
}

void AnalyticsController::FeedbackGameEvent(std::int32_t rating) {
    SendBuilt("FeedbackNEW", [rating] { return AnalyticsEventData{{"Rating", rating}}; },
              "AnalyticsController.FeedbackGameEvent() error");
}

void AnalyticsController::BadLanguageLabel(std::string_view languageName, std::string_view languageLabel) {
    SendBuilt("BadLanguageLabel",
              [&] { return AnalyticsEventData{{"Label", fmt::format("{0}_{1}", languageName, languageLabel)}}; },
              "AnalyticsController.BadLanguageLabel() error");
}

void AnalyticsController::BundleErrorEvent(std::string_view message) {
    SendBuilt("BundleErrorEvent", [&] { return AnalyticsEventData{{"Message", std::string(message)}}; },
              "AnalyticsController.BundleErrorEvent() error");
}

void AnalyticsController::ChangeWorkshopColorEvent(WSColor color) {
    SendBuilt("WSChangeColorEvent",
              [color] {
                  // The level is read straight from the wallet and not through GetValueByKey, so
                  // without a player state the event is logged as failed and not sent with an
                  // error text.
                  return AnalyticsEventData{{std::string(PLAYER_LVL_KEY_NAME), Wallet().Lvl()},
                                            {"Color", std::string(WSColorName(color))}};
              },
              "AnalyticsController.WSChnageColorEvent() error");
}

void AnalyticsController::Match3EventStartLvl(std::int32_t level) {
    // The level key serves as the parameter's name, and the value is a constant 1.
    SendBuilt("M3OnLvlStart", [level] { return AnalyticsEventData{{LevelKey(level), 1}}; },
              "Ошибка аналитики match3 Match3EventStartLvl");
}

void AnalyticsController::Match3EventWinLvl(std::int32_t level, std::int32_t star) {
    SendBuilt("M3OnLvlWin",
              [level, star] {
                  // Level 15 won with 3 stars in loop 0 sends two parameters, "Lvl_0_15" and
                  // "Lvl_0_15_Star_3", both with the value 1.
                  const std::string levelKey = LevelKey(level);
                  return AnalyticsEventData{{levelKey, 1}, {fmt::format("{0}_Star_{1}", levelKey, star), 1}};
              },
              "Ошибка аналитики match3 Match3EventWinLvl");
}

void AnalyticsController::Match3EventLoseLvl(std::int32_t level, bool spendAll) {
    SendBuilt("M3OnLvlLose",
              [level, spendAll] {
                  AnalyticsEventData data{{LevelKey(level), 1}};
                  // This key leaves out the loop counter: level 15 gives "LvlSpendAll_15" in every
                  // loop, next to the loop-specific level key.
                  if (spendAll) data.emplace_back(fmt::format("LvlSpendAll_{0}", level), 1);
                  return data;
              },
              "Ошибка аналитики match3 Match3EventLoseLvl");
}
