/*
 * Carries out the cloud synchronisation against the game's own server. DoSaveRequest fetches the
 * summary, and DoSyncSummary then uploads the game, has the stored one downloaded for the player
 * to choose, or leaves both alone. DoSyncStatusRequest first brings the device's switch into line
 * with the server's and then starts the same path. Replies come back later through WhileAlive,
 * which ties them to the manager that asked. The last summary and download are kept as members,
 * because GetPlayerPrefs takes the settings from them.
 */
#include "online/sync/CloudSaveManagerOwnServer.h"

#include <fmt/format.h>

#include <exception>
#include <optional>
#include <utility>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/settings/SettingManager.h"
#include "core/sound/SoundManager.h"
#include "core/utils/DebugQuor.h"
#include "online/gs/GSManager.h"
#include "online/server/ServerApi.h"
#include "online/sync/ProfileSyncDialog.h"
#include "windows/settings/SettingWindowController.h"

namespace {

// The number of the newest manager. It lives outside the objects so that a late reply can compare
// it without touching the manager that sent the request.
int& Generation() {
    static int generation = 0;
    return generation;
}

// The server client and who the player is to it, when both are there and the address is usable.
struct Route {
    ServerApi* api = nullptr;
    ServerApi::Identity identity;
};

// Looked up anew for each request, so a change of player or server client is picked up. Callers
// treat an empty result as a reason to send nothing.
std::optional<Route> RouteToServer() {
    if (ServerApi::BuildSavedDataUrl().empty()) return std::nullopt;
    ServerApi* api = ServerApi::Instance();
    std::optional<ServerApi::Identity> identity = GSManager::Instance().Identity();
    if (!api || !identity) return std::nullopt;
    return Route{api, std::move(*identity)};
}

CloudSaveManager::CloudSummary SummaryOf(const JsonObjectSavedDataSummaryResponse& reply) {
    // The rules compare ActualDate with the game's own date; LastSave serves only for display.
    return {reply.ActualDateDT(), reply.Level, reply.Xp};
}

std::string NowNoMiliseconds() { return SettingManager::DateTime2Str(Singleton::CurrentDateTime(), false); }

}  // namespace

CloudSaveManagerOwnServer::CloudSaveManagerOwnServer() : generation_(++Generation()) {}

template <class Handler>
auto CloudSaveManagerOwnServer::WhileAlive(Handler handler) {
    return [this, generation = generation_, handler = std::move(handler)](bool ok, const engine::HttpResult& answer) {
        // The number was copied when the request was made. If manager 1 asked and manager 2 has
        // been built since, 2 differs from 1 and the reply is dropped before the handler runs.
        if (Generation() != generation) return;
        // Exceptions from a handler are logged here, so they do not travel into the server client
        // that delivers the answer.
        try {
            handler(*this, ok, answer);
        } catch (const std::exception& error) {
            DebugQuor::LogError(fmt::format("CloudSaveManagerOwnServer | {0}", error.what()));
        }
    };
}

// True means only that the summary request was sent; its outcome arrives in DoSyncSummary. When a
// check below refuses, the callback is not called.
bool CloudSaveManagerOwnServer::DoSaveRequest(bool forceSave, bool restoreFromCloud, Callback callback) {
    try {
        if (!GameDataManager::Instance() || ServerApi::BuildSavedDataUrl().empty()) return false;
        // forceSave passes over the switch. The periodic synchronisation gives false and so stops
        // here when the player has turned cloud saving off.
        if (!SettingManager::Instance().CloudSaveEnabled() && !forceSave) return false;
        if (!GSManager::Instance().CloudIsReady(true)) return false;
        const std::optional<Route> route = RouteToServer();
        if (!route) return false;
        route->api->GetSavedDataSummary(
            route->identity, WhileAlive([forceSave, restoreFromCloud, callback = std::move(callback)](
                                            CloudSaveManagerOwnServer& self, bool ok, const engine::HttpResult& answer) {
                self.DoSyncSummary(ok, answer, forceSave, restoreFromCloud, callback);
            }));
        return true;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("CloudSaveManager.DoSaveRequest() | {0}", error.what()));
        return false;
    }
}

void CloudSaveManagerOwnServer::DoSyncSummary(bool ok, const engine::HttpResult& answer, bool forceSave,
                                              bool restoreFromCloud, const Callback& callback) {
    if (!ok) {
        ShowSyncError();
        return;
    }
    std::optional<JsonObjectSavedDataSummaryResponse> reply = JsonObjectSavedDataSummaryResponse::FromJson(answer.body);
    if (!reply) {
        DebugQuor::LogError("DoSyncSummary | the summary does not read");
        ShowSyncError();
        return;
    }
    // Kept for GetPlayerPrefs, which takes the settings from it as long as no download has been
    // kept.
    jsonObjectSavedDataSummaryResponse = reply;
    // An unknown player has no stored save to compare with, so the game is uploaded without asking
    // the rules. This has to come before the IsOk() check, which would report the code as an
    // error.
    if (reply->UserNotFound()) {
        SendSavedDataAll(callback);
        return;
    }
    if (!reply->IsOk()) {
        ShowSyncError();
        return;
    }
    SavedDateTimeStr = reply->LastSaveNoMiliseconds();
    const CloudSummary cloud = SummaryOf(*reply);
    // Restoring is considered only when the upload did not win. With a game dated 10:00 here and
    // 10:05 stored, SaveToCloud runs the callback and returns false, then RestoreFromCloud starts
    // the download. A full tie without forceSave does neither.
    if (SaveToCloud(cloud, forceSave, callback))
        SetActiveSyncButton();
    else if (restoreFromCloud)
        RestoreFromCloud(cloud);
}

void CloudSaveManagerOwnServer::OfferCloudSave() {
    const std::optional<Route> route = RouteToServer();
    if (!route) return;
    // The summary holds only the date, level and experience to compare, so the game itself needs
    // this second request.
    route->api->GetSavedDataAll(route->identity,
                                WhileAlive([](CloudSaveManagerOwnServer& self, bool ok, const engine::HttpResult& answer) {
                                    self.RunSyncFromCloudDialog(ok, answer);
                                }));
}

void CloudSaveManagerOwnServer::RunSyncFromCloudDialog(bool ok, const engine::HttpResult& answer) {
    std::optional<JsonObjectSavedDataAllResponse> reply;
    // The body is parsed only for a successful answer, so the log line below means a bad reply and
    // not a failed connection.
    if (ok) reply = JsonObjectSavedDataAllResponse::FromJson(answer.body);
    if (ok && !reply) DebugQuor::LogError("RunSyncFromCloudDialog | the download does not read");
    if (!reply || !reply->IsOk()) {
        ShowSyncError();
        return;
    }
    // The copy is checked whole here, before the player is offered it.
    std::optional<GameDataFromStr> restored;
    try {
        // A reply that leaves SavedData out still reads, with an empty text. Throwing here sends
        // that case down the same path as a save that fails to decode.
        if (reply->SavedData.empty()) throw std::runtime_error("the download holds no save");
        restored = reply->RestoreGameDataManager();
        if (!restored->gameDataManager || !restored->gameDataManager->playerState)
            throw std::runtime_error("the download decodes to no game state");
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("RunSyncFromCloudDialog | {0}", error.what()));
        ShowSyncError();
        return;
    }
    // Set only after the save has decoded, so a broken download does not change the date shown to
    // the player.
    SavedDateTimeStr = reply->LastSaveNoMiliseconds();
    // The decoded game is in `restored` by now. The record is kept for its settings, and the
    // save's text would only take up memory.
    reply->SavedData.clear();
    // Stored before the dialog opens, so that GetPlayerPrefs finds this download's settings from
    // then on.
    jsonObjectSavedDataAllResponse = std::move(reply);
    if (ProfileSyncDialog* dialog = ProfileSyncDialog::Instance()) dialog->Show(std::move(*restored));
    SetActiveSyncButton();
}

void CloudSaveManagerOwnServer::SetAllDataToCloud(bool setNewGameDate, Callback callback) {
    try {
        // The new date has to be set before the send. It stays on the game even when the cloud is
        // not ready, so the comparison at a later synchronisation uses it.
        if (setNewGameDate)
            if (GameDataManager* gameData = GameDataManager::Instance()) gameData->SetNewGameDateTime();
        if (GSManager::Instance().CloudIsReady(true)) SendSavedDataAll(std::move(callback));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("CloudSaveManager.SetAllDataToCloud() | {0}", error.what()));
    }
}

// Sends without consulting the rules: callers have either applied them already or have a reason to
// skip them, such as a player the server does not know.
void CloudSaveManagerOwnServer::SendSavedDataAll(Callback callback) {
    const std::optional<Route> route = RouteToServer();
    if (!route) return;
    route->api->SendSavedDataAll(
        route->identity, WhileAlive([callback = std::move(callback)](CloudSaveManagerOwnServer& self, bool ok,
                                                                     const engine::HttpResult& answer) {
            self.OnUploadReply(ok, answer, callback);
        }));
}

void CloudSaveManagerOwnServer::OnUploadReply(bool ok, const engine::HttpResult& answer, const Callback& callback) {
    const std::optional<JsonObjectServerResponse> reply =
        ok ? JsonObjectServerResponse::FromJson(answer.body) : std::nullopt;
    if (ok && !reply) DebugQuor::LogError("CloudSaveManager | the upload's reply does not read");
    // Codes "0", "4" and "5" count as answered. Any other code, an absent one included, is shown
    // as an error and the callback is not called.
    if (!reply || !(reply->IsOk() || reply->TrySaveNotActual() || reply->QueueError())) {
        ShowSyncError();
        return;
    }
    SetActiveSyncButton();
    // "0" and "5" move the shown date to the device's present time; "4" means the server did not
    // take the save as current, so the old date stays.
    if (reply->IsOk() || reply->QueueError()) SavedDateTimeStr = NowNoMiliseconds();
    if (reply->IsOk()) {
        const std::string playerId = GSManager::Instance().PlayerId();
        // ForeignSave reads this mark: after an upload under one id, signing in with another makes
        // the stored save win. An empty id is not written, since it would make the game count as
        // nobody's.
        if (GameDataManager* gameData = GameDataManager::Instance(); gameData && !playerId.empty())
            gameData->lastSavedDataPlayerId = playerId;
    }
    if (callback) callback();
}

void CloudSaveManagerOwnServer::DoSyncStatusRequest() {
    try {
        const std::optional<Route> route = RouteToServer();
        // The switch is kept per player on the server, so there is nothing to ask before sign-in.
        if (!route || !GSManager::Instance().UserIsAuthenticated()) return;
        route->api->GetSavedDataField(route->identity, ServerApi::AUTO_SAVE_DATA_FIELD_NAME,
                                      WhileAlive([](CloudSaveManagerOwnServer& self, bool ok,
                                                    const engine::HttpResult& answer) {
                                          self.OnSyncStatusReply(ok, answer);
                                      }));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("CloudSaveManager.DoSyncStatusRequest() | {0}", error.what()));
    }
}

void CloudSaveManagerOwnServer::OnSyncStatusReply(bool ok, const engine::HttpResult& answer) {
    if (!ok) {
        ShowSyncError();
        return;
    }
    const std::optional<JsonObjectSavedDataGetFieldResponse> reply =
        JsonObjectSavedDataGetFieldResponse::FromJson(answer.body);
    if (!reply) {
        DebugQuor::LogError("DoSyncStatusRequestRequestProcessor | the reply does not read");
        ShowSyncError();
        return;
    }
    if (!reply->IsOk() && !reply->UserNotFound()) {
        ShowSyncError();
        return;
    }
    // A player the server does not know counts as switched on. With the device's switch off,
    // Enable(false) turns it on, the request below learns again that the player is unknown, and
    // the game is uploaded. For a known player only "1" means on; an absent or different value
    // means off.
    const bool serverOn = reply->UserNotFound() || ServerApi::str2bool(reply->Field);
    if (serverOn != SettingManager::Instance().CloudSaveEnabled()) {
        if (serverOn)
            Enable(false);
        else
            Disable(false, false);
    }
    // The switch is read again because Enable or Disable may just have changed it.
    if (SettingManager::Instance().CloudSaveEnabled())
        DoSaveRequest(true, true, nullptr);
    else
        Disable(false, false);
    if (SettingWindowController* window = SettingWindowController::Instance()) {
        window->EnableAutoSyncToggle(true);
        window->InitSyncToggleView();
    }
}

void CloudSaveManagerOwnServer::Disable(bool showMessage, bool syncSaveStatusToCloud) {
    try {
        // The device's switch goes off first, so this works while signed out or without a usable
        // server; only the message to the server is left out then.
        CloudSaveManager::Disable(showMessage, syncSaveStatusToCloud);
        if (!GSManager::Instance().UserIsAuthenticated()) return;
        const std::optional<Route> route = RouteToServer();
        if (!route) return;
        route->api->SendSavedDataField(
            route->identity, ServerApi::AUTO_SAVE_DATA_FIELD_NAME, ServerApi::BOOL_FALSE_VALUE_STR,
            WhileAlive([](CloudSaveManagerOwnServer& self, bool ok, const engine::HttpResult& answer) {
                // A failed request is passed over without an error message, as the switch on the
                // device is already off.
                if (!ok) return;
                const std::optional<JsonObjectServerResponse> reply = JsonObjectServerResponse::FromJson(answer.body);
                // The server has no record that could hold the field for an unknown player, so the
                // whole save is sent instead.
                if (reply && reply->UserNotFound()) self.SendSavedDataAll(nullptr);
            }));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("CloudSaveManager.Disable() | {0}", error.what()));
    }
}

void CloudSaveManagerOwnServer::GetPlayerPrefs() {
    try {
        // Read before the settings are applied, because applying them can change the switch; read
        // afterwards, the comparison below would find no difference.
        const bool wasOn = SettingManager::Instance().CloudSaveEnabled();
        // A kept download goes before the summary, even when the summary arrived later.
        if (jsonObjectSavedDataAllResponse)
            jsonObjectSavedDataAllResponse->SaveSettingsToPrefs();
        else if (jsonObjectSavedDataSummaryResponse)
            jsonObjectSavedDataSummaryResponse->SaveSettingsToPrefs();
        // The settings just applied may concern sound, so the background track is set up again.
        if (SoundManager* sound = SoundManager::Instance(false)) sound->InitBacktrackSound();
        if (SettingManager::Instance().CloudSaveEnabled() != wasOn) {
            if (wasOn)
                Disable(false, false);
            else
                Enable(false);
        }
        RefreshSyncToggle();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("CloudSaveManager.GetPlayerPrefs() | {0}", error.what()));
    }
}

void CloudSaveManagerOwnServer::ProcessSyncByInterval() {
    try {
        const RemoteConfigManager* config = RemoteConfigManager::Instance();
        const int interval = config ? config->SyncCloudInterval() : RemoteConfigManager::InitialSyncCloudInterval();
        // The interval counts calls of this method, and below 1 it turns the periodic request off.
        // A request leaves the counter at 1, so with an interval of 3 the next three calls see 1,
        // 2 and 3 and the fourth sees 4 and asks again.
        if (SettingManager::Instance().CloudSaveEnabled() && interval >= 1 && syncCloudIntervalCounter > interval) {
            // Reset before the request, so one that is refused or throws also waits a full
            // interval before the next try.
            syncCloudIntervalCounter = 0;
            DoSaveRequest(false, true, nullptr);
        }
        ++syncCloudIntervalCounter;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("CloudSaveManager.ProcessSyncByInterval() | {0}", error.what()));
    }
}

// The button is released after a failure too, so the player can try again.
void CloudSaveManagerOwnServer::ShowSyncError() {
    CloudSaveManager::ShowSyncError();
    SetActiveSyncButton();
}

void CloudSaveManagerOwnServer::SetActiveSyncButton() {
    // Acts once for each time the flag is set. While the player is signed out the flag is left
    // alone, so a later call can still release the button.
    if (!AllowEnableSyncButton || !GSManager::Instance().UserIsAuthenticated()) return;
    if (SettingWindowController* window = SettingWindowController::Instance()) window->SetActiveSyncButton(true);
    // Cleared even when no settings window is open.
    AllowEnableSyncButton = false;
}
