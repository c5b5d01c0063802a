#pragma once
// The game's one service locator, reached from everywhere through Instance(). It keeps the names the game's code
// knows it by for the shared enumerations, constants and helpers, and forwards to the files that hold them
// (GameEnums, NumberText, LittleEndian, DateHelpers, TextHelpers), so that a class needing one of them includes
// only that file. The managers, catalogues and scene links it holds arrive with the subsystems that build them.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/utils/CoreUtils.h"
#include "core/utils/DateHelpers.h"
#include "core/utils/GameEnums.h"
#include "core/utils/LittleEndian.h"
#include "core/utils/NumberText.h"
#include "core/utils/TextHelpers.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Bytes.h"
#include "engine/time/DateTime.h"
#include "factory/IsoWorld.h"

namespace engine {
class Text;
}
class GameDataManager;
class MachineItemRepository;
class MaterialItemRepository;
class MaterialManager;
class ResearchItemRepository;
class OrderItemRepository;
class OrderManager;
class WorkerItemRepository;
class EngineerItemRepository;
class RepairerItemRepository;
class ManDescription;
class Workshop;
class WorkshopState;
class WorkshopItemRepository;

class Singleton {
public:
    using Currency = ::Currency;
    using RewardType = ::RewardType;
    using TarvPlatform = ::TarvPlatform;
    using AppBranch = ::AppBranch;

    static constexpr std::string_view WORKSHOP_SCENE_NAME = "Workshop";
    static constexpr double PRICE_AU_FACTOR = 10.0;
    static constexpr double PROFIT_AU_FACTOR = 5.0;
    static constexpr std::string_view IS_FIRST_RUN_PREFS_NAME = "IS_FIRST_RUN_PREFS_NAME";
    // A line break inside the body of a mail link.
    static constexpr std::string_view NEXT_LINE_EMAIL_BODY_SYM = "%0D%0A";
    static constexpr std::string_view STRING_INT_FORMAT = "0";
    static constexpr int SEC_IN_MIN = 60;
    static constexpr int SEC_IN_HOUR = 3600;
    static constexpr int SEC_IN_DAY = 86400;
    static constexpr int SEC_IN_YEAR = 31536000;
    static constexpr int HOUR_IN_DAY = 24;
    static constexpr int ROUND_DEFAULT = 10;
    static constexpr std::string_view TAB_NAME_ORDER_ALL = "TAB_NAME_ORDER_ALL";
    static constexpr std::string_view TAB_NAME_ORDER_ACTIVE = "TAB_NAME_ORDER_ACTIVE";
    static constexpr std::string_view TAB_NAME_WORKER_LIST = "TAB_NAME_WORKER_LIST";
    static constexpr std::string_view TAB_NAME_ENGINEER_LIST = "TAB_NAME_ENGINEER_LIST";
    static constexpr std::string_view TAB_NAME_REPAIRER_LIST = "TAB_NAME_REPAIRER_LIST";
    static constexpr std::string_view TAB_NAME_ORDER_STOPLIST = "TAB_NAME_ORDER_STOPLIST";
    static constexpr std::string_view DATETIME_FORMAT_1 = "dd-MM-yyyy HH:mm:ss";
    static constexpr std::string_view DATETIME_FORMAT_2 = "dd-MM-yyyy HH:mm";
    static constexpr std::string_view ANDROID_API_SUBSTR = Zorv::Core::CoreUtils::ANDROID_API_SUBSTR;
    static constexpr std::size_t ANDROID_API_LVL_STR_LEN = Zorv::Core::CoreUtils::ANDROID_API_LVL_STR_LEN;
    static constexpr std::string_view ANDROID_API_LVL_NOT_INITIALIZED_VALUE =
        Zorv::Core::CoreUtils::ANDROID_API_LVL_NOT_INITIALIZED_VALUE;
    // What the purchase service reports when it reports no store, as on the desktop.
    static constexpr std::string_view IAP_STORE_NOT_SPECIFIED = "not specified";

    static constexpr std::size_t EXP_LVL_COUNT = 49;

private:
    // The locator's statics in one value, so that ResetStatics puts every one back to the start values written here.
    struct Statics {
        float currencyRate = 100.0f;
        float currencyRateOrig = currencyRate * 10.0f;
        float currencyRateRbAu = 10.0f;
        AppBranch appBranch = AppBranch::Main;
        bool isStartNewGame = false;
        std::int32_t match3OpenLevel = 0;
    };
    // Defined in Singleton.cpp: the struct's start values must be complete before the object is.
    static Statics statics_;

public:
    // RUB per Gold.
    static inline float& currencyRate = statics_.currencyRate;
    // RUB per Gold for turning the RUB prices of quality levels and head employees into Gold.
    static inline float& currencyRateOrig = statics_.currencyRateOrig;
    // Gold per Rb.
    static inline float& currencyRateRbAu = statics_.currencyRateRbAu;
    static inline AppBranch& appBranch = statics_.appBranch;
    // True while a new game is being set up.
    static inline bool& isStartNewGame = statics_.isStartNewGame;
    // The level the match-3 game opens.
    static inline std::int32_t& match3OpenLevel = statics_.match3OpenLevel;

    static Singleton& Instance();
    // Nothing left to prepare: the start sequence calls it so that the locator exists from then on.
    void Init() {}
    // Drops the catalogue caches that hang on the saved state; a new or restored game calls it.
    static void ClearAllCash();

    // The experience that completes level n is at index n - 1; levels past the table use its last value.
    std::array<std::int32_t, EXP_LVL_COUNT> expLvlValues{
        26,       27,       28,       41,       233,      445,      1059,     1213,     4070,     8662,
        9053,     9379,     9663,     9920,     20248,    20600,    20913,    31797,    32194,    43347,
        65528,    87945,    110561,   229663,   300000,   500000,   800000,   1100000,  1500000,  2000000,
        2500000,  3000000,  3500000,  4000000,  5000000,  6000000,  7000000,  8000000,  9000000,  10000000,
        15000000, 20000000, 25000000, 30000000, 35000000, 40000000, 45000000, 50000000, 55000000};
    // Whether the player may pan and zoom the main camera.
    bool camIsMoveble = true;
    // Whether the machines of the shown workshop animate; open windows switch it off.
    bool animationEnabled = true;
    // A request to switch the machine animations off even when animationEnabled already says so.
    bool forceDisableAnimation = false;
    // The saved game; empty until the start sequence creates or loads it.
    std::shared_ptr<GameDataManager> gameDataManager;
    // The catalogues, built by MachineRepositoryIniter when the main scene starts.
    std::shared_ptr<MachineItemRepository> machineItemRepository;
    std::shared_ptr<ResearchItemRepository> researchItemRepository;
    std::shared_ptr<OrderItemRepository> orderItemRepository;
    // The running orders' manager, made on first use (OrderManager::Instance).
    std::shared_ptr<OrderManager> orderManager;
    std::shared_ptr<WorkshopItemRepository> workshopItemRepository;
    // The material store's logic, made with the locator, and the material catalogue's slot, which nothing fills.
    std::shared_ptr<MaterialManager> materialManager = NewMaterialManager();
    std::shared_ptr<MaterialItemRepository> materialItemRepository;
    // The staff catalogues and their twelve entries (workers, engineers, repairers), built by EmplRepositoryIniter.
    std::shared_ptr<WorkerItemRepository> workerItemRepository;
    std::shared_ptr<EngineerItemRepository> engineerItemRepository;
    std::shared_ptr<RepairerItemRepository> repairerItemRepository;
    std::vector<std::shared_ptr<ManDescription>> emplAllList;
    // The shown workshop's saved record and its live map; both replaced whenever a workshop is loaded.
    std::shared_ptr<WorkshopState> workshopState;
    std::shared_ptr<Workshop> workshop;
    // The projection of the workshop floor.
    IsoWorld isoWorld;

    bool IsGameDataManagerNotNull() const { return gameDataManager != nullptr; }
    static std::shared_ptr<MaterialManager> NewMaterialManager();
    // Depth of scene positions computed from isometric coordinates.
    static constexpr float DefaultZValue = 0.0f;

    // True on the device's first start: a missing preference is stored as 1 on the first read.
    static bool IsFirstRunGame();
    static void SetIsFirstRunGame(bool value);

    static std::string Int2Str(std::int32_t value, bool amountDelimiter) {
        return NumberText::Int2Str(value, amountDelimiter);
    }
    static std::string Float2StrInt(float value, bool amountDelimiter) {
        return NumberText::Float2StrInt(value, amountDelimiter);
    }
    static std::string Double2StrInt(double value, bool amountDelimiter) {
        return NumberText::Double2StrInt(value, amountDelimiter);
    }
    static std::string Int2PercentStr(std::int32_t value) { return NumberText::Int2PercentStr(value); }

    static engine::Bytes Float2Byte(float value) { return LittleEndian::Write(value); }
    static float Byte2Float(engine::ByteView bytes) { return LittleEndian::Read<float>(bytes); }
    static engine::Bytes Int2Byte(std::int32_t value) { return LittleEndian::Write(value); }
    static std::int32_t Byte2Int(engine::ByteView bytes) { return LittleEndian::Read<std::int32_t>(bytes); }
    static engine::Bytes Long2Byte(std::int64_t value) { return LittleEndian::Write(value); }
    static std::int64_t Byte2Long(engine::ByteView bytes) { return LittleEndian::Read<std::int64_t>(bytes); }
    static engine::Bytes Double2Byte(double value) { return LittleEndian::Write(value); }
    static double Byte2Double(engine::ByteView bytes) { return LittleEndian::Read<double>(bytes); }

    static engine::DateTime CurrentDateTime() { return DateHelpers::CurrentDateTime(); }
    // The server time estimate; meaningful only while ServerTimeManager::IsServerDateTimeInited, the smallest
    // date-time without a time service.
    static engine::DateTime CurrentServerTime();
    // The same value, for the welcome-back bonus and its stamps.
    static engine::DateTime WelcomeBonusDT() { return CurrentServerTime(); }
    static engine::DateTime CalcMidNightDateTime(engine::DateTime dateTime) {
        return DateHelpers::CalcMidNightDateTime(dateTime);
    }
    static engine::DateTime BeginOfNextDay(engine::DateTime dateTime) { return CalcMidNightDateTime(dateTime); }
    static bool CompareDayOfYear(engine::DateTime a, engine::DateTime b) { return DateHelpers::CompareDayOfYear(a, b); }

    static std::int32_t CheckMoreZeroValueInt(std::int32_t value) { return NumberText::CheckMoreZeroValueInt(value); }
    // exp, but no more than what completes the player's current level; exp as it is while there is no saved game.
    static std::int32_t MaxExp(std::int32_t exp);
    static double RoundToIncrement(double x, double m) { return NumberText::RoundToIncrement(x, m); }
    static std::int32_t Bool2Int(bool value) { return value ? 1 : 0; }

    static engine::Color ParseHexStringColor(std::string_view text) { return TextHelpers::ParseHexStringColor(text); }
    static std::string GetMd5Hash(std::string_view text) { return TextHelpers::GetMd5Hash(text); }
    static void CopyToClipboard(const engine::Text& textComponent);
    // "iOS" or "Android" on those phones; empty on the desktop.
    static std::string GetPlatformName() { return {}; }
    static std::string MyEscapeURL(std::string_view text) { return TextHelpers::MyEscapeURL(text); }
    // The server's base address followed by the script name ("message.php"); "" while the base is unset or not an
    // address requests may go to (logged once).
    static std::string BuildRequestURL(std::string_view phpFileName);
    // Opens the mail program on SupportEmailUrl(body).
    static void SendSupportEmail(std::string_view body);
    // A mail link to the support address of the deployment settings, its subject the translated "LBLY0286" and the
    // platform name. The caller escapes the body, line breaks as NEXT_LINE_EMAIL_BODY_SYM.
    static std::string SupportEmailUrl(std::string_view body);
    // The digit at index 11 of the operating-system text (the major version in "Android OS 9 ..."); 0 when that
    // text is 10 characters or fewer or the character is not a digit.
    static std::int32_t GetAndroidVersion();
    static std::string AndroidApiLvl() { return Zorv::Core::CoreUtils::AndroidApiLvl(); }
    // The object's UI rectangle times its local scale per axis; zero when it has no rectangle.
    static engine::Vector2 GetRectTrasformSize(const engine::GameObject& object);
    // The object's sprite times its local scale per axis; zero when it has no sprite.
    static engine::Vector2 GetSpriteSize(const engine::GameObject& object);
    // The last of the object and all its descendants (inactive ones too) that carries the tag; nullptr (logged)
    // when none does.
    static engine::GameObject* FindChildWithTag(engine::GameObject& object, std::string_view tag);

    // The desktop build sells through no store.
    static std::string GetIAPStore() { return std::string(IAP_STORE_NOT_SPECIFIED); }
    static TarvPlatform Platform() { return TarvPlatform::None; }
    // Only Android builds sell through Google Play or UDP.
    static bool IsGooglePlayStoreSelected() { return false; }
    static bool IsUDPStoreSelected() { return false; }

    // The statics above and the shared instance back to their values at start-up; ResetCoreState calls it.
    static void ResetStatics();

private:
    Singleton() = default;
};
