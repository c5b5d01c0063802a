// GameManager's retention and play-time reports.
#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "core/GameManager.h"
#include "core/save/GameDataManager.h"
#include "core/settings/SettingManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "engine/time/Clock.h"
#include "online/analytics/FirebaseController.h"

namespace {

// Play-time minutes are reported at these steps.
constexpr std::int32_t PLAY_TIME_REPORT_MINUTES = 5;

}  // namespace

// Dropping the time of day first makes this a count of midnights passed: installed at 23:50 and
// opened at 00:10 gives 1, not 0. A clock set before the install date gives a negative number,
// which SendRetention ignores.
std::int32_t GameManager::RetentionDay(engine::DateTime installDate, engine::DateTime nowUtc) {
    return (nowUtc.Date() - installDate.Date()).Days();
}

void GameManager::SendRetention() {
    try {
        GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData) return;
        const std::int32_t day =
            RetentionDay(SettingManager::InstallDateDT(), engine::Clock::Current().UtcNow());
        if (day < 1 || day > RETENTION_LAST_DAY) return;
        std::vector<std::int32_t>& sent = gameData->retantionSentList;
        // The list is part of the game data, so a day is reported once per saved game however
        // often this runs.
        if (std::ranges::find(sent, day) != sent.end()) return;
        FirebaseController::LogEvent(fmt::format("Retantion_{0}", day));
        sent.push_back(day);
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("GameManager.SendRetention() | {0}", error.what()));
    }
}

engine::Routine GameManager::ProcessPlayTime() {
    while (true) {
        // Fetched anew each second, since the game data can be replaced or go away during the
        // wait.
        GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData || gameData->playTimeCounter > MAX_PLAY_TIME_COUNT) co_return;
        const std::int32_t counter = ++gameData->playTimeCounter;
        // The counter is in seconds: 300 reports minute 5, 360 is minute 6 and stays silent. The
        // last report is minute 120, at 7200; one more turn makes it 7201 and the routine ends.
        const std::int32_t minutes = counter / 60;
        if (counter % 60 == 0 && minutes % PLAY_TIME_REPORT_MINUTES == 0)
            FirebaseController::LogEvent(fmt::format("TimerQuor_{0}", minutes));
        co_await engine::WaitForSeconds(1.0f);
    }
}
