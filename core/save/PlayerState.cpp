/*
 * Applies money and experience changes to the wallet and sets off what follows from them. The
 * numbers live only in scrambled strings, so an update reads one string, adds, and writes it back.
 * CommitBuyTrans checks the amount, changes the balance and calls AddExp, which may raise the
 * level and run OnLevelUp for analytics, orders, tasks and the leaderboard request. A wallet
 * starts from Create or from a save; after a load, OnDeserialized brings level and experience into
 * the range this arithmetic relies on.
 */
#include "core/save/PlayerState.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>
#include <utility>

#include "core/Singleton.h"
#include "core/lang/DurationExtensions.h"
#include "core/save/GameDataManager.h"
#include "core/save/LoadedValue.h"
#include "core/settings/SettingManager.h"
#include "core/utils/DebugQuor.h"
#include "online/analytics/AnalyticsController.h"
#include "online/analytics/FirebaseController.h"
#include "online/review/FeedbackController.h"
#include "online/server/ServerApi.h"
#include "economy/OrderDescription.h"
#include "factory/FactoryStatsManager.h"
#include "economy/OrderManager.h"
#include "economy/PlayerStatusManager.h"
#include "windows/HeadEmplWindowController.h"
#include "windows/NewLevelInfoController.h"
#include "windows/hud/InfoPanelController.h"
#include "story/tasks/PlayerTaskManager.h"

namespace {

// Each character of a number's decimal text is replaced by the character at the same place in the other row.
constexpr std::string_view PLAIN_CHARS = "0123456789-";
// Both rows must keep the same length and hold no character twice, or the substitution cannot be
// reversed. Changing a character or its place makes text stored earlier read as another number or
// as 0.
constexpr std::string_view SCRAMBLED_CHARS = "KqZhmXbtRwJ";

constexpr std::int64_t START_RUB = 1'000'000;
constexpr std::int64_t START_GOLD = 100;
constexpr std::int64_t START_RB = 10;
constexpr std::int64_t START_EXPERIENCE = 0;
// Must be at least 1, because GetExp4LvlUp reads the table at level minus 1.
constexpr std::int64_t START_LVL = 1;

std::string Scramble(std::int64_t value) {
    std::string text = std::to_string(value);
    // Decimal text of a whole number holds only digits and a leading minus, so the lookup finds
    // each character; a type that prints a point or an exponent would index past the row.
    for (char& c : text) c = SCRAMBLED_CHARS[PLAIN_CHARS.find(c)];
    return text;
}

std::int64_t Unscramble(std::string_view scrambled) {
    std::string text(scrambled);
    for (char& c : text) {
        const std::size_t at = SCRAMBLED_CHARS.find(c);
        if (at == std::string_view::npos) throw std::invalid_argument("unexpected character in a scrambled number");
        c = PLAIN_CHARS[at];
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit: "12-3" gives 12 with the end at
    // the minus. Comparing the end with the text's end refuses such a partial read.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("a scrambled number that is no 64-bit whole number");
    return value;
}

// Empty text reads as 0, and so does text that cannot be read back, after a log line.
std::int64_t ReadScrambled(std::string_view scrambled) {
    if (scrambled.empty()) return 0;
    try {
        return Unscramble(scrambled);
    } catch (const std::exception& error) {
        // The stored text is left as it is, so an unreadable field logs again on each read until a
        // setter replaces it.
        DebugQuor::LogError(fmt::format("PlayerState: {0}", error.what()));
        return 0;
    }
}

// Toward zero; NaN gives 0 and values past the 64-bit range stop at its ends.
std::int64_t TruncateToWhole(double value) {
    if (std::isnan(value)) return 0;
    // The limit is exact as a double, while the largest 64-bit integer is not. 2^63 itself does
    // not fit and needs >=, but -2^63 does fit, so the lower test is a plain <. Casting a value
    // out of range would be undefined.
    constexpr double limit = 9'223'372'036'854'775'808.0;  // 2^63
    if (value >= limit) return std::numeric_limits<std::int64_t>::max();
    if (value < -limit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

void LogUnknownCurrency(Currency currency) {
    DebugQuor::LogError(fmt::format("Неизвестная валюта {0}", static_cast<std::int32_t>(currency)));
}

// One message serves both the log and the server. The log is written first, so the refusal is
// recorded even when there is no server object.
void ReportRefusedTrans(std::string_view transId, Currency currency, double difference,
                        std::int32_t expValue, bool isDebt) {
    try {
        const std::string message =
            fmt::format("_currency = {0}, _difference = {1}, _expValue = {2}, _isDebt = {3}, ratingGuid = {4}",
                        DurationExtensions::ToDescription(currency), difference, expValue, isDebt,
                        SettingManager::RatingGuid());
        DebugQuor::LogError(
            fmt::format("{0} {1}: {2}", PlayerState::SERVER_METHOD_NAME_TRANS_ERROR, transId, message));
        if (ServerApi* server = ServerApi::Instance())
            server->SendErrorMessage(PlayerState::SERVER_METHOD_NAME_TRANS_ERROR, transId, message);
    } catch (const std::exception&) {
        // The report of a refusal must never fail the caller.
    }
}

}  // namespace

// A PlayerState built without this has empty strings, which read as level 0, and GetExp4LvlUp has
// no entry for that level.
std::shared_ptr<PlayerState> PlayerState::Create() {
    auto state = std::make_shared<PlayerState>();
    state->secR = Scramble(START_RUB);
    state->secG = Scramble(START_GOLD);
    state->secC = Scramble(START_RB);
    state->secE = Scramble(START_EXPERIENCE);
    state->secL = Scramble(START_LVL);
    return state;
}

std::string PlayerState::Encrypt(std::int64_t value) { return Scramble(value); }
std::int64_t PlayerState::Decrypt(std::string_view text) { return ReadScrambled(text); }

// Above 2^53 a double cannot hold every whole number, so a very large balance may read back
// slightly rounded.
double PlayerState::MoneyRUB() const { return static_cast<double>(ReadScrambled(secR)); }
double PlayerState::MoneyGold() const { return static_cast<double>(ReadScrambled(secG)); }
double PlayerState::MoneyRb() const { return static_cast<double>(ReadScrambled(secC)); }
void PlayerState::SetMoneyRUB(double value) { secR = Scramble(TruncateToWhole(value)); }
void PlayerState::SetMoneyGold(double value) { secG = Scramble(TruncateToWhole(value)); }
void PlayerState::SetMoneyRb(double value) { secC = Scramble(TruncateToWhole(value)); }
std::int32_t PlayerState::Experience() const { return static_cast<std::int32_t>(ReadScrambled(secE)); }
void PlayerState::SetExperience(std::int32_t value) { secE = Scramble(value); }
std::int32_t PlayerState::Lvl() const { return static_cast<std::int32_t>(ReadScrambled(secL)); }
void PlayerState::SetLvl(std::int32_t value) { secL = Scramble(value); }

// as_const picks the const overload; without it this method would call itself without end. Casting
// the const away is allowed because this object is not const here.
std::string* PlayerState::Balance(Currency currency) {
    return const_cast<std::string*>(std::as_const(*this).Balance(currency));
}

const std::string* PlayerState::Balance(Currency currency) const {
    switch (currency) {
        case Currency::RUB: return &secR;
        case Currency::Gold: return &secG;
        case Currency::Rb: return &secC;
    }
    return nullptr;
}

bool PlayerState::CommitBuyTrans(std::string_view transId, Currency currency, double difference,
                                 std::int32_t expValue, bool updateLog, bool isDebt,
                                 bool checkAmount) {
    // A spend of 500 comes as -500 with isDebt set. Zero counts as a gain, so 0 with isDebt set
    // disagrees, as does -500 without it.
    const bool signDisagrees = (difference < 0.0 && !isDebt) || (isDebt && difference >= 0.0);
    // NaN fails every comparison, so it would pass the sign test; no amount that is not finite reaches a balance,
    // checked or not.
    if (!std::isfinite(difference) || (checkAmount && signDisagrees)) {
        ReportRefusedTrans(transId, currency, difference, expValue, isDebt);
        return false;
    }
    // The balance changes before AddExp, so the level-up steps and the OnAddExp subscribers
    // already read the new amount.
    SetDifMoneyValue(currency, difference);
    // Also with no experience, so that the experience panel and OnAddExp are refreshed.
    AddExp(expValue);
    // The statistics receive the difference with its fraction, although the balance keeps whole
    // units only.
    FactoryStatsManager* stats = updateLog ? FactoryStatsManager::Instance() : nullptr;
    if (stats) stats->CommitTrans(currency, difference, expValue);
    return true;
}

double PlayerState::GetMoneyValue(Currency currency) const {
    const std::string* balance = Balance(currency);
    if (balance == nullptr) {
        LogUnknownCurrency(currency);
        return 0.0;
    }
    return static_cast<double>(ReadScrambled(*balance));
}

double PlayerState::SetDifMoneyValue(Currency currency, double difference) {
    std::string* balance = Balance(currency);
    if (balance == nullptr) {
        LogUnknownCurrency(currency);
        return 0.0;
    }
    // The sum is truncated, not the difference: 10 plus -0.5 gives 9, while 10 plus 0.5 stays 10.
    const std::int64_t updated = TruncateToWhole(static_cast<double>(ReadScrambled(*balance)) + difference);
    *balance = Scramble(updated);
    return static_cast<double>(updated);
}

void PlayerState::AddExp(std::int32_t expValue) {
    // Wide enough for any two 32-bit values; a loss of experience stops at 0.
    const std::int64_t total = std::max<std::int64_t>(std::int64_t{Experience()} + expValue, 0);
    // Taken before SetLvl, since the threshold depends on the current level. With a threshold of
    // 1000, 900 experience and a gain of 300, the total of 1200 raises the level and carries 200
    // over.
    const std::int32_t threshold = GetExp4LvlUp();
    std::int64_t experience = total;
    if (total >= threshold && Lvl() >= MAX_LVL) {
        // The top level fills up and stays full.
        experience = threshold - 1;
    } else if (total >= threshold) {
        SetLvl(Lvl() + 1);
        const std::int32_t newThreshold = GetExp4LvlUp();
        // Lvl() is already the new level, so 2 means the player has just left level 1 and starts
        // level 2 from 0.
        const std::int64_t carry = Lvl() == 2 ? 0 : total - threshold;
        // Staying one below the new threshold keeps a large gain from leaving the new level
        // already complete.
        experience = std::min<std::int64_t>(carry, newThreshold - 1);
        // The new level is stored but the new experience is not; code called from here must not
        // change experience, because SetExperience below overwrites it.
        OnLevelUp();
    }
    SetExperience(static_cast<std::int32_t>(experience));
    if (InfoPanelController* panel = InfoPanelController::Instance()) panel->InitExpInfoPanel();
    HeadEmplWindowController::UpdateViewLevelInfoIfOpen();
    try {
        // Raised after both writes, so subscribers read the new state. A subscriber's exception
        // ends here and CommitBuyTrans still reaches its statistics.
        OnAddExp.Raise(*this, EventArgsCommon::Construct());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PlayerState.OnAddExp | {0}", error.what()));
    }
    FeedbackController::ShowDialogStatic();
}

void PlayerState::OnLevelUp() {
    if (AnalyticsController* analytics = AnalyticsController::Instance()) analytics->LvlUpCustomEvent();
    FirebaseController::LogEventLevelUp(Lvl());
    PlayerStatusManager::Instance().CalcCurrentStatus();
    NewLevelInfoController::DoLvlUp();
    if (Lvl() <= OrderDescription::MAX_LVL_RECALC_ORDERS)
        OrderManager::Instance().CalcOrderStopIntervalsAll(false, false);
    PlayerTaskManager::InitRewardAllTasks();
    GameDataManager* gameData = GameDataManager::Instance();
    if (gameData == nullptr) return;
    constexpr std::int32_t RATING_LEVEL = 15;
    const engine::DateTime now = Singleton::CurrentDateTime();
    // A start time that is unset or not in the past gives no usable duration, so it is skipped.
    if (Lvl() == RATING_LEVEL && gameData->startGame != engine::DateTime::MinValue() && gameData->startGame < now)
        gameData->ratingLevelTime = (now - gameData->startGame).TotalSeconds();
    // The leaderboard positions are asked for again.
    gameData->lastGetPlayerRatingValuesRequest = engine::DateTime::MinValue();
}

void PlayerState::AddExpMultiLvl(std::int32_t expValue) {
    std::int32_t left = expValue;
    while (left > 0) {
        // Each step ends at the next threshold at most, so AddExp has nothing to cap. With 60
        // missing, a next threshold of 200 and 150 to add, the steps are 60, which raises the
        // level, and then 90.
        const std::int32_t step = std::min(left, GetExp4NextLvl());
        if (step <= 0) break;
        const std::int32_t lvl = Lvl();
        AddExp(step);
        left -= step;
        // Only at MAX_LVL does a full step leave the level as it was; the rest would go one point at a time.
        if (Lvl() == lvl) break;
    }
}

std::int32_t PlayerState::GetExp4LvlUp() const { return GetExp4LvlUp(Lvl()); }

std::int32_t PlayerState::GetExp4LvlUp(std::int32_t lvl) {
    const auto& table = Singleton::Instance().expLvlValues;
    // With 20 entries, levels 20 and 25 both read index 19.
    const std::int32_t capped = std::min<std::int32_t>(lvl, static_cast<std::int32_t>(table.size()));
    // Levels count from 1; a level below that is a broken state, not a value to guess at.
    return table.at(static_cast<std::size_t>(capped - 1));
}

std::int32_t PlayerState::GetExp4NextLvl() const {
    // Computed in 64 bits and 0 or less once the threshold is reached, which ends the loop in
    // AddExpMultiLvl.
    const std::int64_t next = std::int64_t{GetExp4LvlUp()} - Experience();
    return static_cast<std::int32_t>(std::min<std::int64_t>(next, std::numeric_limits<std::int32_t>::max()));
}

void PlayerState::OnDeserialized() {
    // Read in 64 bits rather than through Lvl(), whose narrowing could hide a bad value:
    // 4294967301 would become 5 there, but here it is clamped to MAX_LVL. Unreadable text reads as
    // 0 and so becomes level 1.
    std::int64_t lvl = ReadScrambled(secL);
    if (LoadedValue::Clamp<std::int64_t>("PlayerState.level", lvl, 1, MAX_LVL)) SetLvl(static_cast<std::int32_t>(lvl));
    // More than the level needs is left to the level-up and the migrations; only what 32 bits cannot hold is mended.
    std::int64_t experience = ReadScrambled(secE);
    if (LoadedValue::Clamp<std::int64_t>("PlayerState.experience", experience, 0,
                                         std::numeric_limits<std::int32_t>::max()))
        SetExperience(static_cast<std::int32_t>(experience));
    // A NaN would survive each later addition and spoil TotalEfficiency for good.
    LoadedValue::Finite("PlayerState.agEfficiency", agEfficiency, 0.0);
    LoadedValue::Finite("PlayerState.auEfficiency", auEfficiency, 0.0);
    LoadedValue::Finite("PlayerState.rbEfficiency", rbEfficiency, 0.0);
}

// TotalEfficiency relies on this pairing of currency and field when it picks the rate.
void PlayerState::AddEfficiency(Currency currency, double amount) {
    switch (currency) {
        case Currency::RUB: agEfficiency += amount; return;
        case Currency::Gold: auEfficiency += amount; return;
        case Currency::Rb: rbEfficiency += amount; return;
    }
    LogUnknownCurrency(currency);
}

double PlayerState::TotalEfficiency() const {
    // With currencyRate 50 and currencyRateRbAu 2, 30 Gold, 500 RUB and 10 Rb give 30 + 10 + 20 =
    // 60.
    return auEfficiency + agEfficiency / Singleton::currencyRate + rbEfficiency * Singleton::currencyRateRbAu;
}
