#pragma once
// The cloud save over the game's own server's "user.php". A cloud copy reaches the sync dialog only whole: a
// download that does not read, holds no save or decodes to no game state is a sync error and the running game is
// untouched. The last-sync time is the one the server confirmed.
#include <optional>
#include <string>

#include "engine/net/HttpResult.h"
#include "online/server/ServerResponses.h"
#include "online/sync/CloudSaveManager.h"

class CloudSaveManagerOwnServer final : public CloudSaveManager {
public:
    std::optional<JsonObjectSavedDataSummaryResponse> jsonObjectSavedDataSummaryResponse;
    std::optional<JsonObjectSavedDataAllResponse> jsonObjectSavedDataAllResponse;
    int syncCloudIntervalCounter = 0;
    // "yyyy-MM-dd HH:mm:ss": the save known to be on the server; memory only.
    std::string SavedDateTimeStr;
    bool AllowEnableSyncButton = false;

    CloudSaveManagerOwnServer();

    void DoSyncStatusRequest() override;
    bool DoSaveRequest(bool forceSave, bool restoreFromCloud, Callback setAllDataToCloudCallBack) override;
    void ProcessSyncByInterval() override;
    void GetPlayerPrefs() override;
    std::string GetSavedDateTime() const override { return SavedDateTimeStr; }
    void SetAllDataToCloud(bool setNewGameDate, Callback setAllDataToCloudCallBack) override;
    void Disable(bool showMessage, bool syncSaveStatusToCloud) override;
    void ShowSyncError() override;
    void SetAllowEnableSyncButton() override { AllowEnableSyncButton = true; }

    void DoSyncSummary(bool ok, const engine::HttpResult& answer, bool forceSave, bool restoreFromCloud,
                       const Callback& callback);
    void RunSyncFromCloudDialog(bool ok, const engine::HttpResult& answer);

protected:
    void OfferCloudSave() override;

private:
    // The whole save up; its confirmation records the player and the time, then runs the callback.
    void SendSavedDataAll(Callback callback);
    void OnUploadReply(bool ok, const engine::HttpResult& answer, const Callback& callback);
    void OnSyncStatusReply(bool ok, const engine::HttpResult& answer);
    void SetActiveSyncButton();
    // Wraps a reply handler so that one reaching a manager made again after a reset is dropped.
    template <class Handler>
    auto WhileAlive(Handler handler);

    int generation_;
};
