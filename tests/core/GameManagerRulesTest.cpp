/*
 * Pins down the limits and the once-only behaviour of GameManager's static rules: retention days,
 * the welcome-back bonus and a one-time credit. The cases are tables run against the fixture's
 * saved game, wallet and clock, and each loop resets the state its rule remembers before the next
 * case. Rules that must act once are called twice in a row.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/GameManager.h"
#include "core/settings/SettingManager.h"
#include "tests/core/save/GameDataTest.h"

namespace core::testing {
namespace {

using GameManagerRulesTest = GameDataTest;

TEST_F(GameManagerRulesTest, RetentionIsSentForDaysOneTo29OncePerSavedGame) {
    struct Case {
        int daysSinceInstall;
        std::vector<std::int32_t> sent;
    };
    for (const Case& c : {Case{0, {}}, Case{1, {1}}, Case{3, {3}}, Case{29, {29}}, Case{30, {}}, Case{400, {}}}) {
        // The list is the memory of what was sent, so it has to be emptied for each case.
        gameData->retantionSentList.clear();
        // Late in the install day: the day number counts calendar days, not 24-hour spans.
        const engine::DateTime install = clock->Now().Date().AddHours(23.5).AddDays(-c.daysSinceInstall);
        // With one day since install the stamp is 23:30 yesterday. That can be less than 24 hours
        // ago, yet day 1 is expected.
        SettingManager::SetInstallDate(SettingManager::DateTime2Str(install, false));
        GameManager::SendRetention();
        GameManager::SendRetention();
        EXPECT_EQ(gameData->retantionSentList, c.sent) << c.daysSinceInstall;
    }
}

TEST_F(GameManagerRulesTest, RetentionWithoutAnInstallDateSendsNothing) {
    GameManager::SendRetention();
    EXPECT_TRUE(gameData->retantionSentList.empty());
}

TEST_F(GameManagerRulesTest, TheWelcomeBackBonusNeedsMoreThan1800SecondsAwayAndPicksItsCurrency) {
    const engine::DateTime now = clock->Now();
    // MinValue stands for a missing stamp. As an exit time it gives no bonus, although the
    // distance to now is enormous.
    const engine::DateTime never = engine::DateTime::MinValue();
    const auto ago = [now](double seconds) { return now.AddSeconds(-seconds); };
    struct Case {
        const char* what;
        engine::DateTime exit, rb, au;
        std::optional<Currency> bonus;
    };
    // Rb is tried first and needs more than 21600 s since its last bonus, then Gold with more than
    // 10800 s, and RUB is left when neither is due. All limits are strict: 21600 s for Rb falls
    // through to Gold, and 10800 s for Gold falls through to RUB.
    const Case cases[] = {
        {"no exit stamp", never, never, never, std::nullopt},
        {"exactly 1800 s", ago(1800), never, never, std::nullopt},
        {"1801 s, Rb long ago beats Gold", ago(1801), ago(21601), ago(10801), Currency::Rb},
        {"Rb 21600 s ago is not yet due", ago(1801), ago(21600), ago(10801), Currency::Gold},
        {"Rb and Gold both recent", ago(1801), ago(100), ago(10800), Currency::RUB},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameManager::WelcomeBackCurrency(now, c.exit, c.rb, c.au), c.bonus) << c.what;
}

TEST_F(GameManagerRulesTest, ReleaseUpdate115CreditsOnceAndOnlyWhatIsDue) {
    struct Case {
        double rb, gold;
        double rbAfter, goldAfter;
    };
    // Rb is raised to 10 only from 0, so 4 and 2 stay, while Gold is multiplied by ten: 7 becomes
    // 70 and 3 becomes 30. Without the flag the second call would turn 70 into 700.
    for (const Case c : {Case{0, 7, 10, 70}, Case{4, 7, 4, 70}, Case{0, 0, 10, 0}, Case{2, 3, 2, 30}}) {
        gameData->goldIndexationUpdate115 = false;
        // The wallet is changed by a difference, so the target minus the current value sets it.
        // After the first case leaves Rb at 10, the second adds 4 - 10 = -6.
        wallet.SetDifMoneyValue(Currency::Rb, c.rb - wallet.GetMoneyValue(Currency::Rb));
        wallet.SetDifMoneyValue(Currency::Gold, c.gold - wallet.GetMoneyValue(Currency::Gold));
        GameManager::ReleaseUpdate115();
        GameManager::ReleaseUpdate115();
        EXPECT_TRUE(gameData->goldIndexationUpdate115);
        EXPECT_DOUBLE_EQ(wallet.GetMoneyValue(Currency::Rb), c.rbAfter) << c.rb << " " << c.gold;
        EXPECT_DOUBLE_EQ(wallet.GetMoneyValue(Currency::Gold), c.goldAfter) << c.rb << " " << c.gold;
    }
}

}  // namespace
}  // namespace core::testing
