/*
 * Builds a stall report and posts it to the server. SendDiagnosticMessage first asks Allowed,
 * which limits reports by label and by total, then checks for a server and a URL, and only then
 * builds the form, because that serialises the save. The answer arrives later in a callback that
 * merely logs a failure.
 */
#include "online/diagnostics/TarvWeb.h"

#include <fmt/format.h>

#include <exception>
#include <string>
#include <utility>

#include "core/save/GameDataManager.h"
#include "core/settings/SettingManager.h"
#include "core/utils/CryptoStr.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/platform/SystemInfo.h"
#include "engine/time/Clock.h"
#include "online/gs/GSManager.h"
#include "online/server/ServerApi.h"
#include "windows/hud/InfoPanelController.h"

TarvWeb* TarvWeb::Instance() { return SceneService<TarvWeb>::Find(); }

std::string TarvWeb::GetSavedData() {
    GameDataManager* gameData = GameDataManager::Instance();
    return gameData ? gameData->GetSaveString(true) : std::string();
}

// Works without loaded game data or a signed-in player: Level becomes 0, and UserId and SavedData
// become empty strings. Asking for the player id creates the GSManager if there is none yet.
engine::HttpForm TarvWeb::BuildFormDiagnosticMessage(std::string_view label, std::string_view comment,
                                                     long long time) {
    const GameDataManager* gameData = GameDataManager::Instance();
    const std::string playerId = GSManager::Instance().PlayerId();
    engine::HttpForm form;
    form.Add(std::string(ServerApi::METHOD_PARM_NAME), std::string(ANR_METHOD_NAME))
        .Add("DeviceId", SettingManager::DeviceUniqueIdentifier())
        .Add("AppVersion", std::string(InfoPanelController::APP_VERSION))
        .Add("AndroidVersion", engine::SystemInfo::OperatingSystem())
        .Add("ErrorCode", std::string(label))
        .Add("DelayTime", fmt::format("{0}", time))
        // The id itself signs the player in to the own cloud account, so only its MD5 form leaves the device.
        .Add("UserId", playerId.empty() ? std::string() : CryptoStr::CreateMD5Str(playerId))
        .Add("Level", gameData && gameData->playerState ? gameData->playerState->Lvl() : 0)
        .Add("Message", std::string(comment))
        .Add("SavedData", GetSavedData());
    return form;
}

// Not a pure test: a true answer records the time and uses up one of the run's reports, so call it
// once per report. A label accepted at 100 s is refused until 700 s, when the difference is no
// longer below 600. Other labels have their own interval but share the total.
bool TarvWeb::Allowed(std::string_view label) {
    if (sent_ >= MAX_REPORTS) return false;
    const double now = engine::Clock::Current().MonotonicSeconds();
    const auto last = lastSent_.find(label);
    if (last != lastSent_.end() && now - last->second < REPORT_INTERVAL_SECONDS) return false;
    lastSent_.insert_or_assign(std::string(label), now);
    ++sent_;
    return true;
}

// True means the request was handed to the server object, not that it arrived. Failures come back
// as false, so callers need no handler of their own.
bool TarvWeb::SendDiagnosticMessage(std::string_view label, std::string_view comment, long long time) {
    try {
        if (!Allowed(label)) return false;
        ServerApi* server = ServerApi::Instance();
        const std::string url = ServerApi::BuildRequestUrl(DIAGNOSTIC_PHP_FILENAME);
        if (!server || url.empty()) return false;
        // The callback captures nothing, so it does not depend on this object still existing when
        // the answer comes.
        server->SendPostRequest(url, BuildFormDiagnosticMessage(label, comment, time),
                                [](bool ok, const engine::HttpResult& answer) {
                                    if (!ok)
                                        DebugQuor::Log(fmt::format("TarvWeb | the stall report failed: {0}",
                                                                   answer.error));
                                });
        return true;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("TarvWeb.SendDiagnosticMessage() | {0}", error.what()));
        return false;
    }
}
