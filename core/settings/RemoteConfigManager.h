#pragma once
// Every value of the game that can change without a new build: prices and factors, intervals, head-employee bonus
// factors, production and breakdown factors, the store promotion, advertising switches, the server base addresses
// and switches for reports and dialogs. It fetches a fresh set when it starts and then at most every 30 minutes,
// and copies each value into its field; readers ask at the moment of use, so a new value counts from its next use.
// Nothing here is saved with the game.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/settings/RemoteConfigService.h"
#include "engine/object/Component.h"
#include "engine/object/Event.h"
#include "engine/time/DateTime.h"

// The fetched settings whose property returns the field as it is: type, key (also the field's name), property, value
// on creation, which is also the fallback when an applied configuration lacks the key.
#define JOINERY_REMOTE_SETTINGS(X)                                                                     \
    X(float, fraudDiffServerTimeInverval, FraudDiffServerTimeInverval, 30.0f)                          \
    X(std::int32_t, savedBkpInterval, SavedBkpInterval, 120)                                           \
    X(std::int32_t, syncCloudInterval, SyncCloudInterval, 0)                                           \
    X(bool, gsSendErrors, GSSendErrors, false)                                                         \
    X(bool, sendSalaryLog, SendSalaryLog, false)                                                       \
    X(float, anrTime, ANRTime, DIAGNOSTIC_ANR_TIME)                                                    \
    X(bool, useIAPListener, UseIAPListener, true)                                                      \
    X(std::int32_t, advertType, AdvertType, 2)                                                         \
    X(std::int32_t, mainAdvertReadyDelay, MainAdvertReadyDelay, 5)                                     \
    X(std::int32_t, advertShowDelay, AdvertShowDelay, 15)                                              \
    X(std::string, admobAndroidRestrict, AdmobAndroidRestrict, ADMOB_ANDROID_RESTRICT_DEFAULT)         \
    X(bool, stockEnabled, StockEnabled, false)                                                         \
    X(std::int32_t, stockPlatformId, StockPlatformId, -1)                                              \
    X(std::string, stockId, StockId, "")                                                               \
    X(std::string, stockProductId, StockProductId, "")                                                 \
    X(std::int32_t, stockGoldValue, StockGoldValue, 0)                                                 \
    X(std::int32_t, stockRubValue, StockRubValue, 0)                                                   \
    X(std::int32_t, stockQtyAivailable, StockQtyAivailable, 0)                                         \
    X(std::string, stockStartDateTime, StockStartDateTime, "")                                         \
    X(std::string, stockEndDateTime, StockEndDateTime, "")                                             \
    X(float, orderSpeedFactorLvl_1, OrderSpeedFactorLvl_1, 0.3f)                                       \
    X(float, orderSpeedFactorLvl_2, OrderSpeedFactorLvl_2, 0.3f)                                       \
    X(float, orderSpeedFactorLvl_3, OrderSpeedFactorLvl_3, 0.6f)                                       \
    X(float, orderSpeedFactorLvl_4, OrderSpeedFactorLvl_4, 0.8f)                                       \
    X(float, orderSpeedFactorLvl_5, OrderSpeedFactorLvl_5, 0.9f)                                       \
    X(float, orderProfitFactor1, OrderProfitFactor_01_05, 0.0f)                                        \
    X(float, orderProfitFactor2, OrderProfitFactor_06_10, 0.0f)                                        \
    X(float, orderProfitFactor3, OrderProfitFactor_11_15, 0.0f)                                        \
    X(float, orderProfitFactor4, OrderProfitFactor_16_20, 0.0f)                                        \
    X(float, orderProfitFactor5, OrderProfitFactor_21_25, 0.0f)                                        \
    X(float, orderProfitFactor6, OrderProfitFactor_26_99, 0.0f)                                        \
    X(float, pTaskOrderFactor, PTaskOrderFactor, P_TASK_ORDER_FACTOR)                                  \
    X(float, orderBrokeChanceFactor, OrderBrokeChanceFactor, 0.3f)                                     \
    X(float, machineBrokenFactorPerTime, MachineBrokenFactorPerTime, 10.0f)                            \
    X(float, maxRestoreMachineFactor, MaxRestoreMachineFactor, 20.0f)                                  \
    X(float, brokenMachineNotifPercent, BrokenMachineNotifPercent, 10.0f)                              \
    X(float, improveMachinePriceRubFactor, ImproveMachinePriceRubFactor, 1.0f)                         \
    X(float, improveMachinePriceGoldFactor, ImproveMachinePriceGoldFactor, 1.0f)                       \
    X(std::int32_t, machineImproveHelpCount, MachineImproveHelpCount, MACHINE_IMPROVE_HELP_COUNT)      \
    X(std::int32_t, machineImproveTimeMin, MachineImproveTimeMin, MACHINE_IMPROVE_TIME_MIN)            \
    X(std::int32_t, machineImproveTimeMax, MachineImproveTimeMax, MACHINE_IMPROVE_TIME_MAX)            \
    X(float, itemResearchPriceFactor, ItemResearchPriceFactor, 2.0f)                                   \
    X(float, itemResearchTimeFactor, ItemResearchTimeFactor, 3.0f)                                     \
    X(float, headEmplManagerExpFactor, HeadEmplManagerExpFactor, 1.0f)                                 \
    X(float, headEmplChiefEngineerFactor, HeadEmplChiefEngineerFactor, 1.0f)                           \
    X(float, headEmplProductionManagerFactor, HeadEmplProductionManagerFactor, 1.0f)                   \
    X(float, headEmplHeadMechanicFactor, HeadEmplHeadMechanicFactor, 1.0f)                             \
    X(float, headEmplQualityCheckerRewardFactorSilver, HeadEmplQualityCheckerRewardFactorSilver, 1.0f) \
    X(float, headEmplQualityCheckerRewardFactorGold, HeadEmplQualityCheckerRewardFactorGold, 1.0f)     \
    X(float, headEmplHeadOfLaboratorySpeedFactor, HeadEmplHeadOfLaboratorySpeedFactor, 1.0f)           \
    X(std::int32_t, headEmplHeadOfLaboratoryResearchQtyMax, HeadEmplHeadOfLaboratoryResearchQtyMax, 1) \
    X(float, headEmplHRSearchSpeedFactor, HeadEmplHRSearchSpeedFactor, 1.0f)                           \
    X(std::int32_t, payAllSalaryPrice, PayAllSalaryPrice, 5)                                           \
    X(std::int32_t, repairAllMachinesRubPriceFactor, RepairAllMachinesRubPriceFactor, 10)              \
    X(std::int32_t, getAllProfitPriceGold, GetAllProfitPriceGold, 2)                                   \
    X(std::int32_t, salaryMoneyValidationMin, SalaryMoneyValidationMin, 10800)                         \
    X(bool, eduGetFreeCoinsHint, EduGetFreeCoinsHint, false)                                           \
    X(bool, playSoundNotification, PlaySoundNotification, true)                                        \
    X(bool, isNewsEnabled, IsNewsEnabled, false)                                                       \
    X(std::int32_t, newsId_1, NewsId_1, 0)                                                             \
    X(std::int32_t, newsId_2, NewsId_2, 0)                                                             \
    X(std::int32_t, newsId_3, NewsId_3, 0)                                                             \
    X(std::int32_t, ratingGetPlayerValuesInterval, RatingGetPlayerValuesInterval, 30)                  \
    X(std::int32_t, ratingChangeNameInterval, RatingChangeNameInterval, 86400)                         \
    X(std::int32_t, feedbackLvl, FeedbackLvl, FEEDBACK_LVL_DEFAULT)                                    \
    X(bool, useNativeRequestStoreReview, UseNativeRequestStoreReview, true)                            \
    X(bool, forceStoreReview, ForceStoreReview, true)

// Settings that are never fetched: they keep their value on creation.
#define JOINERY_LOCAL_SETTINGS(X)                                         \
    X(std::int32_t, match3PriceContinueGame, Match3PriceContinueGame, 10) \
    X(std::int32_t, m3BoostPackCount1, M3BoostPackCount1, 1)              \
    X(std::int32_t, m3BoostPackCount2, M3BoostPackCount2, 2)              \
    X(std::int32_t, m3BoostPackCount3, M3BoostPackCount3, 5)              \
    X(std::int32_t, m3BoostPackPrice1, M3BoostPackPrice1, 10)             \
    X(std::int32_t, m3BoostPackPrice2, M3BoostPackPrice2, 15)             \
    X(std::int32_t, m3BoostPackPrice3, M3BoostPackPrice3, 30)

class RemoteConfigManager final : public engine::Component {
public:
    static constexpr int CONFIG_UPDATE_INTERVAL_MIN = 30;
    // The form of the promotion's start and end.
    static constexpr std::string_view DATETIME_FORMAT = "dd.MM.yyyy HH:mm:ss";
    static constexpr std::int32_t FEEDBACK_LVL_DEFAULT = 5;
    static constexpr std::int32_t MACHINE_IMPROVE_HELP_COUNT = 3;
    static constexpr std::int32_t MACHINE_IMPROVE_TIME_MIN = 10;
    static constexpr std::int32_t MACHINE_IMPROVE_TIME_MAX = 30;
    static constexpr float P_TASK_ORDER_FACTOR = 0.3f;
    static constexpr float DIAGNOSTIC_ANR_TIME = 2000.0f;
    static constexpr const char* ADMOB_ANDROID_RESTRICT_DEFAULT = "27";

    // Sent with each fetch.
    RemoteConfigService::UserAttributes userAttributes;
    RemoteConfigService::AppAttributes appAttributes;
    // When the last fetch was asked for; the smallest date-time until then.
    engine::DateTime configLastUpdateDateTime;

    // The base addresses and the store link start from the deployment settings.
    RemoteConfigManager();
    explicit RemoteConfigManager(RemoteConfigService& service);

    // The scene's one, by the scene-service look-up (SceneService.h); nullptr, logged, when there is none.
    static RemoteConfigManager* Instance();

    // Asks for a fetch, unless `force` is false and the last one is less than 30 minutes old. A failure is logged
    // and leaves the time of the last fetch alone, so the next tick tries again.
    void UpdateConfig(bool force);
    // The fetch's completion: defaults change nothing, a cached or fresh configuration is applied.
    void ApplyRemoteSettings(const RemoteConfigService::ConfigResponse& response);
    // Copies every fetched key into its field. An absent key gives the field its value on creation; a number of
    // another type, beyond its type or outside its range (RemoteSettingRange.h) is logged and leaves the field as
    // it was.
    void DoApplySettings();

// Initial<Property>() is the value on creation, for readers that find no manager in the scene.
#define JOINERY_DECLARE_SETTING(type, key, property, initial)   \
    const type& property() const { return key##_; }             \
    void Set##property(type value) { key##_ = std::move(value); } \
    static type Initial##property() { return initial; }
    JOINERY_REMOTE_SETTINGS(JOINERY_DECLARE_SETTING)
    JOINERY_LOCAL_SETTINGS(JOINERY_DECLARE_SETTING)
#undef JOINERY_DECLARE_SETTING

    const std::string& ServerNameURL() const { return serverNameURL_; }
    void SetServerNameURL(std::string value) { serverNameURL_ = std::move(value); }
    const std::string& TimeServerUrlReserve() const { return timeServerUrlReserve_; }
    void SetTimeServerUrlReserve(std::string value) { timeServerUrlReserve_ = std::move(value); }
    const std::string& AmazonAppstoreUrl() const { return amazonAppstoreUrl_; }
    void SetAmazonAppstoreUrl(std::string value) { amazonAppstoreUrl_ = std::move(value); }
    // No value until the first apply.
    const std::optional<std::string>& StockOldPriceProductId() const { return stockOldPriceProductId_; }
    void SetStockOldPriceProductId(std::optional<std::string> value) { stockOldPriceProductId_ = std::move(value); }
    // The Gold price of a workshop repaint: the field times 10, rounded; free while the repaint lesson runs.
    std::int32_t WSChangeColorPrice() const;
    void SetWSChangeColorPrice(std::int32_t value) { wsChangeColorPrice_ = value; }
    // Slow-frame diagnostics run while anrTime is above 0.
    bool ANRDiagnosticEnabled() const { return anrTime_ > 0.0f; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    RemoteConfigService& service_;
    engine::EventToken fetchCompleted_;

#define JOINERY_SETTING_FIELD(type, key, property, initial) type key##_ = initial;
    JOINERY_REMOTE_SETTINGS(JOINERY_SETTING_FIELD)
    JOINERY_LOCAL_SETTINGS(JOINERY_SETTING_FIELD)
#undef JOINERY_SETTING_FIELD

    std::string serverNameURL_;
    std::string timeServerUrlReserve_;
    std::string amazonAppstoreUrl_;
    std::optional<std::string> stockOldPriceProductId_;
    static constexpr std::int32_t WS_CHANGE_COLOR_PRICE_DEFAULT = 50;
    std::int32_t wsChangeColorPrice_ = WS_CHANGE_COLOR_PRICE_DEFAULT;
};
