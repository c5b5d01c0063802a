#pragma once
// The game's client for its own server: every request a form POST to a script under the game server's base
// address, its answer handed to a processor on the main thread. Only a complete 2xx answer is ok (a server's error
// page is no success), and a request that hangs ends at the transport's time-out as a failure, so no processor waits
// for ever. Without a usable base address nothing is sent and the processor hears of a failure at once.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/HttpForm.h"
#include "engine/net/HttpResult.h"
#include "engine/routine/Behaviour.h"
#include "online/cloud/QuorCloud.h"

class ServerApi final : public engine::Behaviour {
public:
    static constexpr std::string_view SAVE_GAME_DATA_FILE_NAME = "user.php";
    static constexpr std::string_view ERROR_MESSAGE_FILE_NAME = "error.php";
    static constexpr std::string_view PTASK_ANALYTICS_FILE_NAME = "analytics.php";
    static constexpr std::string_view IAP_LOG_FILE_NAME = "iapLog.php";
    static constexpr std::string_view METHOD_PARM_NAME = "Method";
    static constexpr std::string_view SEND_SAVED_DATA_ALL_METHOD_NAME = "1";
    static constexpr std::string_view GET_SAVED_DATA_SUMMARY_METHOD_NAME = "2";
    static constexpr std::string_view GET_SAVED_DATA_ALL_METHOD_NAME = "3";
    static constexpr std::string_view GET_SAVED_DATA_FIELD_METHOD_NAME = "5";
    static constexpr std::string_view SEND_SAVED_DATA_FIELD_METHOD_NAME = "6";
    static constexpr std::string_view FIELD_PARM_NAME = "Field";
    static constexpr std::string_view AUTO_SAVE_DATA_FIELD_NAME = "AutoSave";
    static constexpr std::string_view FACEBOOKID_PARM_NAME = "Facebook";
    static constexpr std::string_view BOOL_TRUE_VALUE_STR = "1";
    static constexpr std::string_view BOOL_FALSE_VALUE_STR = "0";
    static constexpr std::string_view METHOD_NAME_PLAYER_TASK_ANALYTICS = "PlayerTask";

    // (ok, the answer); the processor reads the reply text from the answer.
    using Processor = std::function<void(bool ok, const engine::HttpResult& answer)>;

    // Who the player is to "user.php": the field name and value the game-services manager gives, and a second
    // identity added as "Facebook" only when not empty (the game never fills it).
    struct Identity {
        std::string nativeUserIdParmName;
        std::string nativeUserId;
        std::string faceBookUserId;
    };

    // A record of one granted purchase, filled by the store.
    struct IapLogData {
        std::string BeforeRub, BeforeGold, AfterRub, AfterGold, PurchId, ProductId, DeviceId, AppVersion,
            InstallDate, Level, Platform;
    };

    // The scene's one, by the scene-service look-up.
    static ServerApi* Instance();

    // The base address followed by the script name; "" while the base is unset or not an address requests may go to.
    static std::string BuildRequestUrl(std::string_view phpFileName);
    static std::string BuildSavedDataUrl() { return BuildRequestUrl(SAVE_GAME_DATA_FILE_NAME); }
    static std::string bool2str(bool value) { return std::string(value ? BOOL_TRUE_VALUE_STR : BOOL_FALSE_VALUE_STR); }
    static bool str2bool(std::string_view text) { return text == BOOL_TRUE_VALUE_STR; }

    // The forms, in the server's field order. The upload's saved data ends with an empty match-3 part until the
    // match-3 record exists.
    static engine::HttpForm BuildWWWFormSendAll(const Identity& identity);
    static engine::HttpForm BuildWWWFormGetRequest(const Identity& identity, std::string_view methodName);
    static engine::HttpForm BuildWWWFormGetField(const Identity& identity, std::string_view fieldName);
    static engine::HttpForm BuildWWWFormSendField(const Identity& identity, std::string_view fieldName,
                                                  std::string_view fieldValue);
    static engine::HttpForm BuildWWWFormErrorMessage(std::string_view method, std::string_view errorCode,
                                                     std::string_view message);
    static engine::HttpForm BuildWWWFormIapLog(const IapLogData& data);
    // The own cloud account's form: the request type, the e-mail as typed and the password's MD5 over its UTF-8
    // bytes in upper-case hexadecimal (never stored or logged).
    static engine::HttpForm BuildWWWFormCloud(QuorCloud::ServerRequestType type, std::string_view email,
                                              std::string_view password);
    // Task class names with their done flags; the signed-in player's identity field name and id, or none.
    using TaskDoneList = std::vector<std::pair<std::string, bool>>;
    static engine::HttpForm BuildWWWFormPTaskAnalytics(const TaskDoneList& taskData, int playerTaskAnalyticsType,
                                                       const Identity* signedIn);

    void SendPostRequest(std::string uri, engine::HttpForm form, Processor processor);
    void SendSavedDataAll(const Identity& identity, Processor processor);
    void GetSavedDataSummary(const Identity& identity, Processor processor);
    void GetSavedDataAll(const Identity& identity, Processor processor);
    void GetSavedDataField(const Identity& identity, std::string_view fieldName, Processor processor);
    void SendSavedDataField(const Identity& identity, std::string_view fieldName, std::string_view fieldValue,
                            Processor processor);
    // Reports without a processor: a failure is only logged.
    void SendErrorMessage(std::string_view method, std::string_view errorCode, std::string_view message);
    // A request of the own cloud account to `url`.
    void QuorCloudRequest(std::string url, engine::HttpForm form, Processor processor) {
        SendPostRequest(std::move(url), std::move(form), std::move(processor));
    }
    // The type is the player-task manager's (All 0, Week 1, Month 2).
    void SendPTaskAnalytics(const TaskDoneList& taskData, int playerTaskAnalyticsType);
    // `response` (may be empty) hears (true, 0) or (false, -1).
    void IapLog(const IapLogData& data, std::function<void(bool ok, int code)> response);

private:
    engine::Routine Upload(std::string uri, engine::HttpForm form, Processor processor);
};
