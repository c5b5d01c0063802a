// Paying every salary debt at once, the paid service of the bottom bar and the staff list.
#include <fmt/format.h>

#include <exception>
#include <vector>

#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "economy/PayableServiceItemDescription.h"
#include "online/analytics/AnalyticsController.h"
#include "personnel/HRManager.h"
#include "personnel/ManDescription.h"
#include "personnel/ManState.h"
#include "story/NotifCenterDataManager.h"
#include "story/StoryStateHintManager.h"
#include "story/tasks/PlayerTaskManager.h"
#include "ui/EntityInfoWindowController.h"
#include "ui/InfoActionDialogController.h"

// The count is of people, not money: a man owed for several paydays adds one. A failure is logged
// and gives 0, the same answer as when nobody is owed.
std::int32_t HRManager::CountAllEmplsSalaryDebt() {
    try {
        std::int32_t owed = 0;
        for (const auto& man : GetEmpsList())
            if (man && man->HasSalaryDebt()) ++owed;
        return owed;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HRManager.CountAllEmplsSalaryDebt() | {0}", error.what()));
        return 0;
    }
}

// Works in two passes: the first sums the debts and gathers the debtors without changing anything,
// the second pays them once the whole sum and the fee are known to be at hand. Every early return
// therefore leaves money and debts as they were.
void HRManager::PaySalaryAll() {
    try {
        GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData || !gameData->playerState) return;
        std::vector<std::shared_ptr<ManState>> debtors;
        double silver = 0.0;
        double gold = 0.0;
        for (const auto& man : GetEmpsList()) {
            if (!man || !man->HasSalaryDebt()) continue;
            // An employee whose entry is gone counts on the silver side, so his debt still enters
            // the check below.
            const auto entry = man->ManDescription();
            (entry && entry->salaryCurrency == Currency::Gold ? gold : silver) += man->salaryDebt;
            debtors.push_back(man);
        }
        if (silver <= 0.0 && gold <= 0.0) {
            InfoActionDialogController::ShowMessageStatic(PAY_ALL_NOBODY_OWED_LABEL);
            return;
        }
        const auto service = PayableServiceItemDescription::PayAllSalaryService();
        const double fee = service->priceGold();
        PlayerState& player = *gameData->playerState;
        // The fee is in Gold, so it raises the Gold needed even when all debts are in RUB. With
        // debts of 500 RUB and 10 Gold and a fee of 5, the player needs 500 RUB and 15 Gold.
        if (player.MoneyRUB() < silver || player.MoneyGold() < gold + fee) {
            // True here means only RUB is missing. The hint is tried in that case alone, and when
            // it shows it replaces the add-money dialog.
            const bool goldSuffices = player.MoneyGold() >= gold + fee;
            if (goldSuffices &&
                StoryStateHintManager::ShowHint(StoryStateHintManager::HintType::PaySalaryNotEnoughMoney, false, false))
                return;
            if (InfoActionDialogController* dialog = InfoActionDialogController::Instance())
                dialog->ShowDialogAddMoney(LangManager::Translate(PAY_ALL_NOT_ENOUGH_LABEL));
            return;
        }
        gameData->paySalaryAllIsDone = true;
        for (const auto& man : debtors) man->PaySalary(false);
        player.CommitBuyTrans(PAY_ALL_TRANS_ID, Currency::Gold, -fee, service->expUp(), true, true, true);
        if (AnalyticsController* analytics = AnalyticsController::Instance()) analytics->PaySalaryAllEvent();
        if (EntityInfoWindowController* window = SceneService<EntityInfoWindowController>::Find())
            window->CloseIfActive();
        // Asked afresh after the payments: the notice is marked read and the task advanced only
        // when no employee is still owed.
        if (!HasSalaryDebt()) {
            if (NotifCenterDataManager* centre = NotifCenterDataManager::Instance())
                centre->SetIsReadByType(NotifCenterDataManager::MessageType::PaySalaryTime, "");
            PlayerTaskState::AddDoneQtyByType<PlayerTaskStatePaySalary>(1);
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HRManager.PaySalaryAll() | {0}", error.what()));
    }
}
