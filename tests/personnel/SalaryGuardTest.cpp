// The payday guard before purchases: the rule over its facts, and the dialog the real guard shows (its left button
// goes on with the purchase) or the purchase it lets through at once.
#include <gtest/gtest.h>

#include <vector>

#include "core/lang/LangManager.h"
#include "core/utils/TextFormat.h"
#include "personnel/HRManager.h"
#include "tests/personnel/PersonnelTest.h"

namespace personnel::testing {
namespace {

using engine::DateTime;
using Facts = HRManager::SalaryGuardFacts;

TEST(SalaryGuardRule, WarnsOnlyWhenAnAffordablePurchaseNearPaydayEatsTheSalariesThePlayerCouldPay) {
    // Two hours to payday, a three-hour window, 1000 RUB at hand.
    const Facts base{300, 0, 10800, 7200, 1000, 0, 800, 0};
    struct Case {
        const char* what;
        Facts facts;
        bool warn;
    };
    auto with = [&](auto change) {
        Facts facts = base;
        change(facts);
        return facts;
    };
    const std::vector<Case> cases = {
        {"salaries 800, purchase 300", base, true},
        {"salaries 1200 cannot be paid anyway", with([](Facts& f) { f.salaryRub = 1200; }), false},
        {"the purchase leaves enough", with([](Facts& f) { f.agPrice = 200; }), false},
        {"payday four hours away", with([](Facts& f) { f.secondsToPayday = 14400; }), false},
        {"payday exactly at the window", with([](Facts& f) { f.secondsToPayday = 10800; }), false},
        {"the guard switched off", with([](Facts& f) { f.salaryMoneyValidationMin = -1; }), false},
        {"a purchase the wallet cannot cover", with([](Facts& f) { f.agPrice = 1500; }), false},
        {"nothing to pay", with([](Facts& f) { f.agPrice = 0; }), false},
        {"gold salaries eaten by a gold purchase",
         with([](Facts& f) { f = Facts{0, 60, 10800, 7200, 1000, 100, 0, 50}; }), true},
    };
    for (const Case& c : cases) EXPECT_EQ(HRManager::NeedSalaryWarning(c.facts), c.warn) << c.what;
}

class SalaryGuardTest : public PersonnelTest {
protected:
    SalaryGuardTest() {
        // Two hours before payday.
        SetNow(DateTime(2024, 3, 5, 17, 0, 0));
        gameData->startGame = DateTime(2024, 3, 1, 10, 0, 0);
        gameData->lastSalaryPaymentDateTime = DateTime(2024, 3, 4, 19, 0, 0);
        wallet.SetMoneyRUB(1000);
        wallet.SetMoneyGold(0);
        // 500 RUB a day, owed or not.
        gameData->workersOutsideList.push_back(Hire(ManType::Worker, 0));
    }

    void Buy(double price, Currency currency) {
        HRManager::ValidateCommitTransBeforeSalary([this] { ++bought; }, price, currency);
    }

    int bought = 0;
};

TEST_F(SalaryGuardTest, APurchaseThatEatsTheSalariesAsksFirstAndGoesOnWhenConfirmed) {
    Buy(600, Currency::RUB);
    EXPECT_EQ(bought, 0);
    ASSERT_TRUE(dialog->IsActive());
    EXPECT_EQ(Message(), TextFormat::Format(LangManager::Translate(HRManager::SALARY_WARNING_LABEL), 3));
    dialog->leftButton->OnClick().Invoke();
    EXPECT_EQ(bought, 1);
}

TEST_F(SalaryGuardTest, OtherPurchasesGoThroughAtOnce) {
    Buy(400, Currency::RUB);
    Buy(600, Currency::Rb);
    EXPECT_EQ(bought, 2);
    EXPECT_FALSE(dialog->IsActive());
    // Past the window the same purchase is not questioned.
    SetNow(DateTime(2024, 3, 5, 15, 0, 0));
    Buy(600, Currency::RUB);
    EXPECT_EQ(bought, 3);
}

}  // namespace
}  // namespace personnel::testing
