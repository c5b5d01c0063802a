/*
 * Decides whether the device's game or the stored one wins, and sets the upload or the download
 * going. UploadWins and CloudWins compare plain facts: whose save it is, then the game date, the
 * level and the experience. SaveToCloud and RestoreFromCloud apply them to the running game and
 * pass the work to the virtual SetAllDataToCloud and OfferCloudSave, which a derived class
 * supplies. The rest turns the device's switch on and off, reports failures and words the last
 * save's date for display.
 */
#include "online/sync/CloudSaveManager.h"

#include <fmt/format.h>

#include <exception>
#include <memory>

#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/settings/SettingManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/time/DateTimeFormat.h"
#include "online/gs/GSManager.h"
#include "online/sync/CloudSaveManagerOwnServer.h"
#include "online/sync/ProfileSyncDialog.h"
#include "ui/InfoActionDialogController.h"
#include "windows/hud/InfoPanelController.h"
#include "windows/settings/SettingWindowController.h"

namespace {

std::unique_ptr<CloudSaveManager>& Slot() {
    static std::unique_ptr<CloudSaveManager> manager;
    return manager;
}

bool ForeignSave(const GameDataManager& local, const std::string& playerId) {
    // A game with no recorded player is not foreign, so it may go to whichever account is signed
    // in. Once an id is recorded, any other id makes it foreign, the empty one included.
    return !local.lastSavedDataPlayerId.empty() && local.lastSavedDataPlayerId != playerId;
}

}  // namespace

std::unique_ptr<CloudSaveManager> CloudSaveManager::Construct() {
    return std::make_unique<CloudSaveManagerOwnServer>();
}

CloudSaveManager& CloudSaveManager::Instance() {
    if (!Slot()) Slot() = Construct();
    return *Slot();
}

void CloudSaveManager::ResetStatics() { Slot().reset(); }

// The first difference decides, so a later date wins even with a lower level. With equal dates and
// level 12 on both sides, 300 experience here against 250 stored gives true. forceSave only
// settles a full tie; it does not push an older or foreign game over the stored one.
bool CloudSaveManager::UploadWins(const GameDataManager& local, const std::string& playerId,
                                  const CloudSummary& cloud, bool forceSave) {
    if (ForeignSave(local, playerId) || !local.playerState) return false;
    const std::int32_t lvl = local.playerState->Lvl();
    const std::int32_t exp = local.playerState->Experience();
    if (local.gameDateTime > cloud.gameDateTime) return true;
    if (local.gameDateTime != cloud.gameDateTime) return false;
    if (cloud.lvl != lvl) return cloud.lvl < lvl;
    if (cloud.exp != exp) return cloud.exp < exp;
    return forceSave;
}

bool CloudSaveManager::CloudWins(const GameDataManager& local, const std::string& playerId,
                                 const CloudSummary& cloud) {
    // Another player's game gives way whatever its date or level. UploadWins refuses the same
    // case, and the later comparisons are strict, so both rules cannot be true for the same facts;
    // on a full tie this one is false.
    if (ForeignSave(local, playerId)) return true;
    if (!local.playerState) return false;
    if (local.gameDateTime != cloud.gameDateTime) return local.gameDateTime < cloud.gameDateTime;
    const std::int32_t lvl = local.playerState->Lvl();
    if (lvl != cloud.lvl) return lvl < cloud.lvl;
    return local.playerState->Experience() < cloud.exp;
}

void CloudSaveManager::Init(bool checkLoginProcess, bool checkLaterLoginRequest) {
    GSManager::Instance().ValidateUserStatus(true, checkLoginProcess, checkLaterLoginRequest);
}

// True means the upload was handed on, not that it succeeded. When the rule decides against
// uploading, the callback runs at once; without a running game it is not called.
bool CloudSaveManager::SaveToCloud(const CloudSummary& cloud, bool forceSave, Callback callback) {
    try {
        const GameDataManager* local = GameDataManager::Instance();
        if (!local) return false;
        if (UploadWins(*local, GSManager::Instance().PlayerId(), cloud, forceSave)) {
            // The game keeps the date that was just compared; a new one would make it look more
            // recent than it is.
            SetAllDataToCloud(false, std::move(callback));
            return true;
        }
        if (callback) callback();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("CloudSaveManager.SaveToCloud() | {0}", error.what()));
    }
    return false;
}

void CloudSaveManager::RestoreFromCloud(const CloudSummary& cloud) {
    try {
        const GameDataManager* local = GameDataManager::Instance();
        if (!local || !CloudWins(*local, GSManager::Instance().PlayerId(), cloud)) return;
        if (GSManager::Instance().CloudIsReady(false)) OfferCloudSave();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("CloudSaveManager.RestoreFromCloud() | {0}", error.what()));
    }
}

void CloudSaveManager::Enable(bool doSaveRequest) {
    SettingManager& settings = SettingManager::Instance();
    if (settings.CloudSaveEnabled()) return;
    GSManager::Instance().forceAutoLogin = true;
    settings.SetCloudSaveEnabled(true);
    Init(false, false);
    // OnSyncStatusReply passes false because it sends its own request right afterwards; true there
    // would ask for the summary twice.
    if (doSaveRequest) DoSaveRequest(true, true, nullptr);
}

void CloudSaveManager::Disable(bool showMessage, bool) {
    SettingManager& settings = SettingManager::Instance();
    if (settings.CloudSaveEnabled()) {
        settings.SetCloudSaveEnabled(false);
        // Only a change from on to off is announced, so a repeated call shows no second message.
        // The toggle below is refreshed either way.
        if (showMessage) InfoActionDialogController::ShowMessageStatic(DISABLE_MESSAGE_LABEL);
    }
    RefreshSyncToggle();
}

void CloudSaveManager::RefreshSyncToggle() {
    if (SettingWindowController* window = SettingWindowController::Instance()) window->InitSyncToggleView();
}

void CloudSaveManager::ShowSyncError() {
    try {
        if (ProfileSyncDialog* dialog = ProfileSyncDialog::Instance())
            dialog->Show(ProfileSyncDialog::DialogType::SyncError);
        const RemoteConfigManager* config = RemoteConfigManager::Instance();
        // The remote configuration may not exist yet; its built-in starting value then decides
        // whether the error is reported.
        if (config ? config->GSSendErrors() : RemoteConfigManager::InitialGSSendErrors())
            if (InfoPanelController* bar = InfoPanelController::Instance())
                bar->SendMessage2Server(std::string(SYNC_ERROR_REPORT));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("CloudSaveManager.ShowSyncError() | {0}", error.what()));
    }
}

std::string CloudSaveManager::GetSyncDateStr(bool dialogFormat) const {
    const std::string saved = GetSavedDateTime();
    std::string date;
    if (saved.empty()) {
        date = dialogFormat ? "--.--.---- --:--" : "--.--.---- --:--:--";
    } else {
        // A text that does not parse falls back to the smallest date instead of failing the window
        // that shows it.
        const engine::DateTime when = engine::DateTimeFormat::TryParseExact(saved, SettingManager::DATETIME_FORMAT_SECONDS)
                                          .value_or(engine::DateTime::MinValue());
        // "2024-03-05 14:07:09" becomes "05-03-2024 14:07" for the dialog and "05-03-2024
        // 14:07:09" for the settings window.
        date = engine::DateTimeFormat::Format(when, dialogFormat ? "dd-MM-yyyy HH:mm" : "dd-MM-yyyy HH:mm:ss");
    }
    if (dialogFormat) return fmt::format("{0} {1}", LangManager::Translate(DIALOG_SYNC_DATE_LABEL), date);
    // No space is added here, unlike for the dialog, so any gap has to come from the translated
    // label.
    return fmt::format("{0}{1}", LangManager::Translate(SETTINGS_SYNC_DATE_LABEL), date);
}
