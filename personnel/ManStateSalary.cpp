// An employee's salary debt and its payment.
#include <fmt/format.h>

#include <exception>

#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/DebugQuor.h"
#include "factory/ItemDescription.h"
#include "factory/MachineManager.h"
#include "factory/MachineState.h"
#include "personnel/HRManager.h"
#include "personnel/ManDescription.h"
#include "personnel/ManState.h"
#include "story/NotifCenterDataManager.h"
#include "story/StoryStateHintManager.h"
#include "story/tasks/PlayerTaskManager.h"

void ManState::AddSalaryDebt(std::int32_t days) {
    try {
        const GameDataManager* gameData = GameDataManager::Instance();
        // A zero daysDebt marks the first unpaid payday, so this test has to come before days is
        // added below. If salaries were last paid on the 4th, the debt dates from the 5th.
        if (daysDebt == 0 && gameData) {
            // The first unpaid payday, before the calendar moves on.
            debtSalaryTime = gameData->lastSalaryPaymentDateTime.AddDays(1);
            // A repairer's debt is not stamped on machines; it acts through StatusRule, which
            // makes him Idle.
            if (manType != ManType::Repairer)
                for (const auto& machine : MachineManager::GetMachineList4ManState(*this))
                    machine->SetEmplDebtSalaryTime(*this);
        }
        daysDebt += days;
        // Set only while nothing is owed. With a salary of 100, two calls of one day each leave
        // daysDebt at 2 and salaryDebt at 100.
        if (salaryDebt == 0.0f)
            if (const auto entry = ManDescription())
                salaryDebt = static_cast<float>(entry->PriceValue(entry->salaryCurrency));
        StoryStateHintManager::ShowHint(StoryStateHintManager::HintType::NeedPaySalary, false, false);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ManState.AddSalaryDebt() | {0}", error.what()));
    }
}

bool ManState::PaySalary(bool markRead) {
    try {
        GameDataManager* gameData = GameDataManager::Instance();
        const auto entry = ManDescription();
        // Without the catalogue entry the currency of the debt is unknown, so nothing is paid.
        if (!gameData || !gameData->playerState || !entry) return false;
        const Currency currency = entry->salaryCurrency;
        // A RUB salary short of money explains, once, that gold pays it; the prompt comes after.
        if (currency == Currency::RUB && gameData->playerState->MoneyRUB() < salaryDebt &&
            StoryStateHintManager::ShowHint(StoryStateHintManager::HintType::PaySalaryNotEnoughMoney, false, false))
            return false;
        if (!ItemDescription::ValidateBuy(salaryDebt, currency, LangManager::Translate(NOT_ENOUGH_FOR_SALARY_LABEL)))
            return false;
        // The amount is booked as a change of the balance, so a debt of 100 goes in as -100. A
        // failed booking returns with the debt untouched.
        if (!gameData->playerState->CommitBuyTrans(SALARY_TRANS_ID, currency, -static_cast<double>(salaryDebt), 0,
                                                   true, true, true))
            return false;
        // All three debt fields are reset before the loop, because the machines are handed this
        // object and CalcNewStatus reads salaryDebt. The zero in daysDebt also lets AddSalaryDebt
        // recognise the next first unpaid payday.
        salaryDebt = 0.0f;
        daysDebt = 0;
        debtSalaryTime = engine::DateTime::MinValue();
        for (const auto& machine : MachineManager::GetMachineList4ManState(*this)) {
            machine->SetEmplDebtSalaryTime(*this);
            // The stop reason has to go before the machine's status is worked out again, or the
            // old debt would still count.
            machine->DelStopReason(this, MachineStatus::EmplDebtSalary, true);
            machine->CalcNewStatus(true, false);
        }
        // Follows the loop, since his own status depends on how many of his machines work again.
        CalcNewStatus();
        switch (manType) {
            case ManType::Repairer: gameData->repairerSalaryIsPayd = true; break;
            case ManType::Engineer: gameData->engineerSalaryIsPayd = true; break;
            case ManType::Worker:
                // The hint about engineers appears only while no kind has been paid yet, so the
                // worker flag is set after this test and not before it.
                if (!gameData->workerSalaryIsPayd && !gameData->engineerSalaryIsPayd &&
                    !gameData->repairerSalaryIsPayd && !gameData->paySalaryAllIsDone)
                    StoryStateHintManager::ShowHint(StoryStateHintManager::HintType::HintPaySalaryEngineers, false,
                                                    false);
                gameData->workerSalaryIsPayd = true;
                break;
        }
        // Asked after his own debt is cleared, so the payment that settles the last debt marks the
        // messages read and advances the task by one.
        if (markRead && !HRManager::HasSalaryDebt()) {
            if (NotifCenterDataManager* centre = NotifCenterDataManager::Instance())
                centre->SetIsReadByType(NotifCenterDataManager::MessageType::PaySalaryTime, "");
            PlayerTaskState::AddDoneQtyByType<PlayerTaskStatePaySalary>(1);
        }
        return true;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ManState.PaySalary() | {0}", error.what()));
        return false;
    }
}
