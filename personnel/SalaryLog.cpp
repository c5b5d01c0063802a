/*
 * Appends one record for each payday advance to the saved game's list and compares it with the
 * record before it. The list is trimmed first, then the comparison is made, and only then is the
 * new entry appended, so that the list's last element is still the previous advance while it is
 * needed.
 */
#include "personnel/SalaryLog.h"

#include <fmt/format.h>

#include <exception>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/settings/SettingManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/time/Clock.h"
#include "windows/hud/InfoPanelController.h"

void SalaryLog::SaveLog(engine::DateTime preLastSalaryPaymentDateTime) {
    try {
        GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData) return;
        auto entry = std::make_shared<SalaryLog>();
        entry->currentDateTime =
            engine::DateTimeOffset(Singleton::CurrentDateTime(), engine::Clock::Current().LocalOffset());
        entry->preLastSalaryPaymentDateTime = preLastSalaryPaymentDateTime;
        // Read from the saved game, so the caller must have moved lastSalaryPaymentDateTime
        // forward before calling; the old value comes in as the parameter.
        entry->nextLastSalaryPaymentDateTime = gameData->lastSalaryPaymentDateTime;
        auto& list = gameData->salaryLogList;
        // A damaged save may hold more; the oldest go first.
        while (list.size() > MAX_LOG_LEN - 1) list.erase(list.begin());
        // Without a config manager the switch takes its initial value.
        const RemoteConfigManager* config = RemoteConfigManager::Instance();
        const bool sendSalaryLog = config ? config->SendSalaryLog() : RemoteConfigManager::InitialSendSalaryLog();
        // An equal payday counts as not advanced too. An empty list or an empty last entry leaves
        // nothing to compare with.
        if (sendSalaryLog && !list.empty() && list.back() && IsNotAdvanced(*list.back(), *entry)) {
            DebugQuor::LogWarning(fmt::format(
                "SalaryLog.SaveLog() | the payday {0} did not advance past {1}",
                SettingManager::DateTime2Str(entry->nextLastSalaryPaymentDateTime, false),
                SettingManager::DateTime2Str(list.back()->nextLastSalaryPaymentDateTime, false)));
            if (InfoPanelController* panel = InfoPanelController::Instance())
                panel->SendSalaryLogError(entry->currentDateTime, list.back()->currentDateTime,
                                          entry->nextLastSalaryPaymentDateTime,
                                          list.back()->nextLastSalaryPaymentDateTime);
        }
        // The trimming left at most 14 entries, so this makes at most 15. The entry is moved away
        // here and must not be used afterwards.
        list.push_back(std::move(entry));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SalaryLog.SaveLog() | {0}", error.what()));
    }
}
