/*
 * Talks to the game server through form posts. The builders turn the saved game, a single field,
 * an error, a purchase or task results into a form; the Send and Get methods join it with a
 * script's address and pass both to SendPostRequest. That starts the Upload coroutine, which waits
 * for the transport, logs a failure and hands the outcome to the processor. A form is filled when
 * the method is called, so later changes in the game do not reach a request already under way.
 */
#include "online/gs/GSManager.h"
#include "online/server/ServerApi.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/server/ServerTimeManager.h"
#include "core/settings/SettingManager.h"
#include "core/utils/CryptoStr.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/net/HttpTransport.h"
#include "engine/platform/Md5.h"
#include "engine/platform/SystemInfo.h"
#include "match3/meta/Match3DataManager.h"
#include "online/server/JsonObjectSettingsData.h"
#include "windows/hud/InfoPanelController.h"

namespace {

// The name of the field comes from the identity as well as its value, so it can differ between
// sign-in platforms. Returns the same form so that more fields can be chained on.
engine::HttpForm& AddIdentity(engine::HttpForm& form, const ServerApi::Identity& identity) {
    return form.Add(identity.nativeUserIdParmName, identity.nativeUserId);
}

// Without a second id the field is left out altogether, not sent empty.
engine::HttpForm& AddSecondIdentity(engine::HttpForm& form, const ServerApi::Identity& identity) {
    if (!identity.faceBookUserId.empty())
        form.Add(std::string(ServerApi::FACEBOOKID_PARM_NAME), identity.faceBookUserId);
    return form;
}

// Cuts toward zero, without rounding: 12.9 gives "12" and -12.9 gives "-12". The cast to an
// integer also keeps a decimal point or an exponent out of the text.
std::string Whole(double value) { return fmt::format("{0}", static_cast<long long>(std::trunc(value))); }

}  // namespace

ServerApi* ServerApi::Instance() { return SceneService<ServerApi>::Find(); }

std::string ServerApi::BuildRequestUrl(std::string_view phpFileName) { return Singleton::BuildRequestURL(phpFileName); }

// Needs a loaded game and throws without one, so that no empty save is ever posted;
// SendSavedDataAll catches it. The summary fields are sent beside the save itself, and all of them
// are read in this one call, so they describe the same moment.
engine::HttpForm ServerApi::BuildWWWFormSendAll(const Identity& identity) {
    GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData || !gameData->playerState) throw std::logic_error("no saved game to upload");
    const PlayerState& wallet = *gameData->playerState;
    engine::HttpForm form;
    form.Add(std::string(METHOD_PARM_NAME), std::string(SEND_SAVED_DATA_ALL_METHOD_NAME));
    AddIdentity(form, identity)
        .Add("Guid", SettingManager::RatingGuid())
        .Add("Level", wallet.Lvl())
        .Add("Xp", wallet.Experience())
        .Add("Currency1", Whole(wallet.MoneyRUB()))
        .Add("Currency2", Whole(wallet.MoneyGold()))
        .Add("LastSave", SettingManager::DateTime2Str(Singleton::CurrentDateTime(), true))
        .Add("ActualDate", gameData->GameDateTimeStr())
        .Add("AutoSave", bool2str(SettingManager::Instance().CloudSaveEnabled()))
        .Add("Settings", JsonObjectSettingsData::PackSettingsJson());
    // One field carries both saves: the prefix, the main save, the delimiter, then the match-3
    // save in Base64. The order is part of the format, since whoever reads it has to split it the
    // same way.
    form.Add("SavedData", std::string(GameDataManager::SAVED_INCLUDE_MATCH3_PREFIX) +
                              gameData->GetSaveString(true) +
                              std::string(GameDataManager::SAVED_INCLUDE_MATCH3_DELIMITER) +
                              Match3DataManager::ToBase64String())
        .Add("Compression", std::string(BOOL_TRUE_VALUE_STR));
    return AddSecondIdentity(form, identity);
}

// Shared by the summary and the whole save; the two requests differ only in the method name.
engine::HttpForm ServerApi::BuildWWWFormGetRequest(const Identity& identity, std::string_view methodName) {
    engine::HttpForm form;
    form.Add(std::string(METHOD_PARM_NAME), std::string(methodName));
    AddIdentity(form, identity);
    return AddSecondIdentity(form, identity);
}

// Names the field to fetch; the answer reaches the caller through the processor.
engine::HttpForm ServerApi::BuildWWWFormGetField(const Identity& identity, std::string_view fieldName) {
    engine::HttpForm form;
    form.Add(std::string(METHOD_PARM_NAME), std::string(GET_SAVED_DATA_FIELD_METHOD_NAME));
    AddIdentity(form, identity).Add(std::string(FIELD_PARM_NAME), std::string(fieldName));
    return AddSecondIdentity(form, identity);
}

// The value goes as text, so turning a number or a date into text is the caller's job.
engine::HttpForm ServerApi::BuildWWWFormSendField(const Identity& identity, std::string_view fieldName,
                                                  std::string_view fieldValue) {
    engine::HttpForm form;
    form.Add(std::string(METHOD_PARM_NAME), std::string(SEND_SAVED_DATA_FIELD_METHOD_NAME));
    AddIdentity(form, identity)
        .Add(std::string(FIELD_PARM_NAME), std::string(fieldName))
        .Add("Value", std::string(fieldValue));
    return AddSecondIdentity(form, identity);
}

// Needs neither a sign-in nor a loaded game, so an error can be reported before either is there.
// The device id stands in for the player's.
engine::HttpForm ServerApi::BuildWWWFormErrorMessage(std::string_view method, std::string_view errorCode,
                                                     std::string_view message) {
    engine::HttpForm form;
    form.Add(std::string(METHOD_PARM_NAME), std::string(method))
        .Add("DeviceId", SettingManager::DeviceUniqueIdentifier())
        .Add("AppVersion", std::string(InfoPanelController::APP_VERSION))
        .Add("AndroidVersion", engine::SystemInfo::OperatingSystem())
        .Add("ErrorCode", std::string(errorCode))
        .Add("Message", std::string(message));
    return form;
}

// Everything comes from the caller's data and nothing from the present game, so the balances
// before and after are those the caller recorded. It is the one form here without a method field.
engine::HttpForm ServerApi::BuildWWWFormIapLog(const IapLogData& data) {
    engine::HttpForm form;
    form.Add("BeforeRub", data.BeforeRub)
        .Add("BeforeGold", data.BeforeGold)
        .Add("AfterRub", data.AfterRub)
        .Add("AfterGold", data.AfterGold)
        .Add("PurchId", data.PurchId)
        .Add("ProductId", data.ProductId)
        .Add("DeviceId", data.DeviceId)
        .Add("AppVersion", data.AppVersion)
        .Add("InstallDate", data.InstallDate)
        .Add("Level", data.Level)
        .Add("Platform", data.Platform);
    return form;
}

// Works without a sign-in, when Platform and UserId are left out, and without a loaded game, when
// level, experience and money go as zeros. This differs from BuildWWWFormSendAll, which throws
// without a game.
engine::HttpForm ServerApi::BuildWWWFormPTaskAnalytics(const TaskDoneList& taskData, int playerTaskAnalyticsType,
                                                       const Identity* signedIn) {
    // Days played count on the device's clock until a server time was accepted this run.
    const ServerTimeManager* serverTime = ServerTimeManager::Instance();
    const engine::DateTime now = serverTime && serverTime->IsServerDateTimeInited() ? Singleton::CurrentServerTime()
                                                                                     : Singleton::CurrentDateTime();
    const GameDataManager* gameData = GameDataManager::Instance();
    // Null both when there is no manager and when it holds no player state; the fields below test
    // only this pointer.
    const PlayerState* wallet = gameData ? gameData->playerState.get() : nullptr;
    engine::HttpForm form;
    form.Add(std::string(METHOD_PARM_NAME), std::string(METHOD_NAME_PLAYER_TASK_ANALYTICS))
        .Add("TaskType", playerTaskAnalyticsType)
        .Add("DeviceId", SettingManager::DeviceUniqueIdentifier())
        .Add("AppVersion", std::string(InfoPanelController::APP_VERSION))
        .Add("InstallDate", SettingManager::InstallDate())
        .Add("PlayDay", (now - SettingManager::InstallDateDT()).Days());
    if (signedIn)
        form.Add("Platform", signedIn->nativeUserIdParmName).Add("UserId", CryptoStr::CreateMD5Str(signedIn->nativeUserId));
    form.Add("Level", wallet ? wallet->Lvl() : 0)
        .Add("Xp", wallet ? wallet->Experience() : 0)
        .Add("Ag", Whole(wallet ? wallet->MoneyRUB() : 0.0))
        .Add("Au", Whole(wallet ? wallet->MoneyGold() : 0.0))
        .Add("Rb", 0);
    // Each task becomes a field of its own, named after the task, so the set of fields varies from
    // call to call.
    for (const auto& [task, done] : taskData) form.Add(task, bool2str(done));
    return form;
}

// The method field holds the number of the request type, where the other forms send a name.
// Reordering the enumeration would therefore change what is asked of the server.
engine::HttpForm ServerApi::BuildWWWFormCloud(QuorCloud::ServerRequestType type, std::string_view email,
                                              std::string_view password) {
    engine::HttpForm form;
    form.Add(std::string(METHOD_PARM_NAME), static_cast<int>(type))
        .Add("Email", std::string(email))
        .Add("Password", engine::Md5::HexUpper(password));
    return form;
}

// With an empty address the processor is called at once, before this method returns, so a caller
// must have its state ready before the call. Otherwise the answer comes later, from the coroutine.
void ServerApi::SendPostRequest(std::string uri, engine::HttpForm form, Processor processor) {
    if (uri.empty()) {
        if (processor) processor(false, engine::HttpResult::Failed("no game server is set"));
        return;
    }
    StartCoroutine(Upload(std::move(uri), std::move(form), std::move(processor)));
}

// The parameters are taken by value because the coroutine outlives the call that started it;
// references to the caller's variables would dangle after the wait.
engine::Routine ServerApi::Upload(std::string uri, engine::HttpForm form, Processor processor) {
    const auto operation = engine::HttpTransport::Current().Send(engine::HttpRequest::PostForm(uri, std::move(form)));
    co_await operation;
    // Refers into the operation, which the coroutine holds until its end.
    const engine::HttpResult& answer = operation->Result();
    // Logged here for every request, including those sent without a processor. A network error
    // gives its own text, any other failure the status, such as "HTTP 500".
    if (!answer.Succeeded())
        DebugQuor::LogWarning(fmt::format("ServerApi | {0}: {1}", uri,
                                          answer.networkError ? answer.error : fmt::format("HTTP {0}", answer.status)));
    if (!processor) co_return;
    // What a processor throws ends here in the log and does not leave the coroutine.
    try {
        processor(answer.Succeeded(), answer);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ServerApi.SendPostRequest() | {0}", error.what()));
    }
}

// If the form cannot be built, for example with no game loaded, nothing is sent and the processor
// is not called; the log alone tells of it.
void ServerApi::SendSavedDataAll(const Identity& identity, Processor processor) {
    try {
        SendPostRequest(BuildSavedDataUrl(), BuildWWWFormSendAll(identity), std::move(processor));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ServerApi.SendSavedDataAll() | {0}", error.what()));
    }
}

// Nothing is caught here or in the three methods below, so an exception while the request is being
// prepared reaches the caller.
void ServerApi::GetSavedDataSummary(const Identity& identity, Processor processor) {
    SendPostRequest(BuildSavedDataUrl(), BuildWWWFormGetRequest(identity, GET_SAVED_DATA_SUMMARY_METHOD_NAME),
                    std::move(processor));
}

void ServerApi::GetSavedDataAll(const Identity& identity, Processor processor) {
    SendPostRequest(BuildSavedDataUrl(), BuildWWWFormGetRequest(identity, GET_SAVED_DATA_ALL_METHOD_NAME),
                    std::move(processor));
}

void ServerApi::GetSavedDataField(const Identity& identity, std::string_view fieldName, Processor processor) {
    SendPostRequest(BuildSavedDataUrl(), BuildWWWFormGetField(identity, fieldName), std::move(processor));
}

void ServerApi::SendSavedDataField(const Identity& identity, std::string_view fieldName, std::string_view fieldValue,
                                   Processor processor) {
    SendPostRequest(BuildSavedDataUrl(), BuildWWWFormSendField(identity, fieldName, fieldValue),
                    std::move(processor));
}

// Sent without a processor: nobody waits for the answer, and a failure shows only in the log.
// Exceptions stop here too, so reporting an error does not raise another one in the caller.
void ServerApi::SendErrorMessage(std::string_view method, std::string_view errorCode, std::string_view message) {
    try {
        SendPostRequest(BuildRequestUrl(ERROR_MESSAGE_FILE_NAME), BuildWWWFormErrorMessage(method, errorCode, message),
                        {});
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ServerApi.SendErrorMessage() | {0}", error.what()));
    }
}

void ServerApi::SendPTaskAnalytics(const TaskDoneList& taskData, int playerTaskAnalyticsType) {
    try {
        const std::optional<Identity> signedIn = GSManager::Instance().Identity();
        // The pointer refers to the local identity. That is enough, because the form is complete
        // before this method returns and the coroutine receives only the form.
        SendPostRequest(BuildRequestUrl(PTASK_ANALYTICS_FILE_NAME),
                        BuildWWWFormPTaskAnalytics(taskData, playerTaskAnalyticsType, signedIn ? &*signedIn : nullptr),
                        {});
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ServerApi.SendPTaskAnalytics() | {0}", error.what()));
    }
}

// The response gets 0 for success and -1 for any failure, an unset server address included; the
// HTTP status is not passed on. An empty response is allowed.
void ServerApi::IapLog(const IapLogData& data, std::function<void(bool ok, int code)> response) {
    try {
        DebugQuor::Log("[ServerApi] IapLog");
        // The script and the product; the ids in the form stay out of the log.
        DebugQuor::Log(fmt::format("IapLog uri = {0}; product = {1}", IAP_LOG_FILE_NAME, data.ProductId));
        SendPostRequest(BuildRequestUrl(IAP_LOG_FILE_NAME), BuildWWWFormIapLog(data),
                        [response = std::move(response)](bool ok, const engine::HttpResult&) {
                            if (response) response(ok, ok ? 0 : -1);
                        });
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ServerApi.IapLog() | {0}", error.what()));
    }
}
