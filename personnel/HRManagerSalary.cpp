// The salary half of the staff service: the calendar's advance on the tick and the payday guard before purchases.
#include <fmt/format.h>

#include <cmath>
#include <exception>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/TextFormat.h"
#include "factory/ItemDescription.h"
#include "online/diagnostics/TarvDiagnostic.h"
#include "personnel/HRManager.h"
#include "personnel/ManDescription.h"
#include "personnel/ManState.h"
#include "personnel/SalaryLog.h"
#include "story/NotifCenterDataManager.h"
#include "ui/InfoActionDialogController.h"

namespace {

// Without a config manager the built-in initial value stands in, so the guard keeps working.
std::int32_t SalaryMoneyValidationMin() {
    const RemoteConfigManager* config = RemoteConfigManager::Instance();
    return config ? config->SalaryMoneyValidationMin() : RemoteConfigManager::InitialSalaryMoneyValidationMin();
}

// Calling an empty std::function throws, so an action left empty is passed over.
void Run(const HRManager::Action& action) {
    if (action) action();
}

}  // namespace

// Debts are added before the calendar moves, because the number of days is measured from the old
// payday. Once it has moved, the check at the top returns early on later ticks until more than a
// day has passed since the new payday.
void HRManager::UpdateStates() {
    try {
        GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData) return;
        const engine::DateTime now = Singleton::CurrentDateTime();
        // The comparison is strict about the moment itself: with the last payday on Monday at
        // 19:00, a tick at exactly Tuesday 19:00 still returns and the next later one goes on.
        if (now <= gameData->lastSalaryPaymentDateTime.AddDays(1)) return;
        // Read before the loop adds debts, so that the notice below is posted only when the staff
        // goes from nobody owed to somebody owed, not again at each payday while debts stand.
        const bool wasOwed = HasSalaryDebt();
        // Paydays missed while the game was not running are made up in one pass: last charged on
        // Monday and now Thursday at 20:00, the latest payday is Thursday's and days is 3.
        const std::int32_t days =
            CalendarDays(gameData->lastSalaryPaymentDateTime, GetCurrentWithTimeSalaryPaymentDateTime(now));
        for (const auto& man : GetEmpsList()) {
            TarvDiagnostic::IStartKey("HRManager.UpdateManState");
            man->AddSalaryDebt(days);
            man->AddAge(days);
            TarvDiagnostic::IEndKey("HRManager.UpdateManState");
        }
        // Kept before the overwrite, since the log entry needs the payday the calendar moved from.
        const engine::DateTime preLastSalaryPaymentDateTime = gameData->lastSalaryPaymentDateTime;
        gameData->lastSalaryPaymentDateTime = GetCurrentWithTimeSalaryPaymentDateTime(now);
        SalaryLog::SaveLog(preLastSalaryPaymentDateTime);
        if (NotifCenterDataManager* centre = NotifCenterDataManager::Instance(); centre && !wasOwed && HasSalaryDebt())
            centre->ReplaceMessage(NotifCenterDataManager::MessageType::PaySalaryTime, "", false);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HRManager.UpdateStates() | {0}", error.what()));
    }
}

std::int32_t HRManager::CalendarDays(engine::DateTime from, engine::DateTime to) {
    constexpr std::int64_t perDay = engine::TimeSpan::TicksPerDay;
    // Both sides are cut to midnight first, so the hours do not matter: from the 10th at 23:00 to
    // the 11th at 01:00 is 1 day.
    const std::int64_t days = to.Date().Ticks() / perDay - from.Date().Ticks() / perDay;
    return days > 0 ? static_cast<std::int32_t>(days) : 0;
}

bool HRManager::HasSalaryDebt() {
    try {
        for (const auto& man : GetEmpsList())
            if (man->salaryDebt > 0.0f) return true;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HRManager.HasSalaryDebt() | {0}", error.what()));
    }
    return false;
}

// Warns only when this purchase is what would make the salaries unpayable. With 1000 RUB and
// salaries of 600, a price of 500 leaves 500 and warns, while 400 leaves exactly 600 and does not.
// With salaries of 1200 there is no warning, as they could not be paid even without the purchase.
bool HRManager::NeedSalaryWarning(const SalaryGuardFacts& facts) {
    if (!(facts.agPrice > 0.0 || facts.auPrice > 0.0)) return false;
    // A negative window switches the guard off.
    if (facts.salaryMoneyValidationMin < 0) return false;
    // An unaffordable purchase meets its own money check.
    if (facts.moneyRub < facts.agPrice || facts.moneyGold < facts.auPrice) return false;
    if (!(facts.secondsToPayday < facts.salaryMoneyValidationMin)) return false;
    const bool salariesPayableNow = facts.moneyRub >= facts.salaryRub && facts.moneyGold >= facts.salaryGold;
    // One currency falling short is enough, whereas payable now asks for both.
    const bool leftShort =
        facts.moneyRub - facts.agPrice < facts.salaryRub || facts.moneyGold - facts.auPrice < facts.salaryGold;
    return salariesPayableNow && leftShort;
}

// Gathers the facts, lets NeedSalaryWarning decide, then runs the action here or hands it to the
// dialog. An action run here is inside the try, so an exception it throws is logged and does not
// reach the caller.
void HRManager::ValidateCommitTransBeforeSalary(Action action, double agPrice, double auPrice) {
    try {
        const GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData || !gameData->playerState) {
            Run(action);
            return;
        }
        SalaryGuardFacts facts;
        facts.agPrice = agPrice;
        facts.auPrice = auPrice;
        facts.salaryMoneyValidationMin = SalaryMoneyValidationMin();
        // Without a coming payday the date is the largest possible, which puts it far outside the
        // window and lets the purchase through.
        facts.secondsToPayday = (GetNextSalaryPaymentDateTime() - Singleton::CurrentDateTime()).TotalSeconds();
        facts.moneyRub = gameData->playerState->MoneyRUB();
        facts.moneyGold = gameData->playerState->MoneyGold();
        // Every employee's daily salary, owed or not.
        for (const auto& man : GetEmpsList()) {
            const auto entry = man->ManDescription();
            // A man whose entry is gone has no known price and adds nothing to the coming
            // salaries.
            if (!entry) continue;
            (entry->salaryCurrency == Currency::Gold ? facts.salaryGold : facts.salaryRub) +=
                entry->PriceValue(entry->salaryCurrency);
        }
        if (!NeedSalaryWarning(facts)) {
            Run(action);
            return;
        }
        InfoActionDialogController* dialog = InfoActionDialogController::Instance();
        // Unasked, the money the salaries need is not spent.
        if (!dialog) {
            DebugQuor::LogWarning("HRManager.ValidateCommitTransBeforeSalary() | no dialog to ask; nothing bought");
            return;
        }
        // The text names the length of the guard's window in whole hours, not the time left until
        // payday.
        const std::int32_t hours = facts.salaryMoneyValidationMin / Singleton::SEC_IN_HOUR;
        dialog->ShowDialog(TextFormat::Format(LangManager::Translate(SALARY_WARNING_LABEL), hours),
                           LangManager::Translate(SALARY_WARNING_GO_LABEL),
                           LangManager::Translate(SALARY_WARNING_CANCEL_LABEL), std::move(action));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HRManager.ValidateCommitTransBeforeSalary() | {0}", error.what()));
    }
}

void HRManager::ValidateCommitTransBeforeSalary(Action action, const ItemDescription& itemDescription,
                                                Currency currency, bool allCurrency) {
    // Fractions are dropped before the comparison, so 99.9 counts as 99. A currency not asked for
    // stays 0 and cannot cause a warning.
    const double agPrice =
        currency == Currency::RUB || allCurrency ? std::trunc(itemDescription.PriceValue(Currency::RUB)) : 0.0;
    const double auPrice =
        currency == Currency::Gold || allCurrency ? std::trunc(itemDescription.PriceValue(Currency::Gold)) : 0.0;
    ValidateCommitTransBeforeSalary(std::move(action), agPrice, auPrice);
}

void HRManager::ValidateCommitTransBeforeSalary(Action action, double price, Currency currency) {
    switch (currency) {
        case Currency::RUB: ValidateCommitTransBeforeSalary(std::move(action), price, 0.0); return;
        case Currency::Gold: ValidateCommitTransBeforeSalary(std::move(action), 0.0, price); return;
        // Two zero prices make NeedSalaryWarning return false at its first check, so the action
        // runs without a question.
        default: ValidateCommitTransBeforeSalary(std::move(action), 0.0, 0.0); return;
    }
}
