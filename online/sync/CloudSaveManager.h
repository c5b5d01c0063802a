#pragma once
// The cloud save's keeper: asks the server for the summary of the stored save and decides by fixed rules whether
// to upload the device's save, offer the stored one for restoring, or do nothing; keeps the device's switch in step
// with the server's "AutoSave"; runs the periodic synchronisation and tells the player of failures. The rules live
// here; the own server's class talks to "user.php".
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/time/DateTime.h"

class GameDataManager;

class CloudSaveManager {
public:
    using Callback = std::function<void()>;
    static constexpr std::string_view DISABLE_MESSAGE_LABEL = "LBLY0458";
    static constexpr std::string_view SETTINGS_SYNC_DATE_LABEL = "LBLY0459";
    static constexpr std::string_view DIALOG_SYNC_DATE_LABEL = "LBLW0442";
    static constexpr std::string_view SYNC_ERROR_REPORT = "CloudSaveManager.OnKeyValueStoreDidSynchronise _success = false";

    // What the summary says of the stored save.
    struct CloudSummary {
        engine::DateTime gameDateTime;
        std::int32_t lvl = 0;
        std::int32_t exp = 0;
    };

    static CloudSaveManager& Instance();
    static std::unique_ptr<CloudSaveManager> Construct();
    // The next use makes it again; ResetOnlineState calls it. Replies to the old one are dropped.
    static void ResetStatics();
    virtual ~CloudSaveManager() = default;

    // The rules over plain facts: `playerId` is the signed-in player's.
    static bool UploadWins(const GameDataManager& local, const std::string& playerId, const CloudSummary& cloud,
                           bool forceSave);
    static bool CloudWins(const GameDataManager& local, const std::string& playerId, const CloudSummary& cloud);

    // In slot order. DoSaveRequest says whether a request went out.
    virtual void DoSyncStatusRequest() = 0;
    virtual bool DoSaveRequest(bool forceSave, bool restoreFromCloud, Callback setAllDataToCloudCallBack) = 0;
    virtual void ProcessSyncByInterval() = 0;
    virtual void GetPlayerPrefs() = 0;
    virtual std::string GetSavedDateTime() const = 0;
    virtual void SetAllDataToCloud(bool setNewGameDate, Callback setAllDataToCloudCallBack) = 0;
    virtual void Disable(bool showMessage, bool syncSaveStatusToCloud);
    virtual void Enable(bool doSaveRequest);
    // At start (true, true); on enabling the cloud save (false, false).
    virtual void Init(bool checkLoginProcess, bool checkLaterLoginRequest);
    virtual void ShowSyncError();
    // The upload rule over the running game; true when it uploaded.
    virtual bool SaveToCloud(const CloudSummary& cloud, bool forceSave, Callback setAllDataToCloudCallBack);
    virtual void SetAllowEnableSyncButton() {}

    // The last cloud save's time for the settings window (false) or the sync dialog (true).
    std::string GetSyncDateStr(bool dialogFormat) const;
    // The restore rule over the running game: downloads and offers the cloud save when it wins.
    void RestoreFromCloud(const CloudSummary& cloud);

protected:
    virtual void OfferCloudSave() = 0;
    static void RefreshSyncToggle();
};
