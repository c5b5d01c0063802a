/*
 * Sends the player's name, country and scores to the leaderboard script as forms and turns the
 * replies into saved settings, recorded positions and windows. Each request takes the same path: a
 * BuildForm function gathers the fields, Send() starts Upload() as a coroutine, and the processor
 * passed along hands the result to the matching answer method. The rename and the positions
 * request each set a flag before Send() and clear it in the processor, ahead of the answer method,
 * which may therefore start a further request. A positions reply saying that the player is not
 * found leads back into the rename path with the stored name and country.
 */
#include "online/rating/RatingManager.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <utility>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/preload/CommonPreloaderController.h"
#include "core/save/GameDataManager.h"
#include "core/settings/DeploymentSettings.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/settings/SettingManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/net/HttpTransport.h"
#include "engine/look/FlagArt.h"
#include "engine/platform/Md5.h"
#include "factory/FactoryStatsManager.h"
#include "online/rating/RatingCountry.h"
#include "online/rating/RatingNameEditWindow.h"
#include "online/rating/RatingReply.h"
#include "online/rating/RatingScore.h"
#include "online/rating/RatingStatsManager.h"
#include "online/rating/WindowContentRatingStats.h"
#include "online/review/FeedbackController.h"
#include "story/StoryStateEduTrigger_Rating.h"
#include "story/StoryStateTypes.h"
#include "ui/InfoActionDialogController.h"
#include "ui/WindowDefaultController.h"
#include "windows/UIManager.h"
#include "windows/hud/InfoPanelController.h"

namespace {

// Yesterday's profits and the level time, rounded to whole numbers without grouping.
std::string Whole(double value) {
    // NaN and the infinities become "0". The clamp keeps the value inside the range of long long,
    // outside which llround has no defined result, and 9.0e15 lies below 2^53, so whole numbers up
    // to the limit are exact in a double. Halves round away from zero: 1234.5 gives "1235".
    if (!std::isfinite(value)) return "0";
    return fmt::format("{0}", static_cast<long long>(std::llround(std::clamp(value, -9.0e15, 9.0e15))));
}

// One snapshot of the scores, taken once per form so that the fields and the signature agree. The
// profits are kept as text because the same characters go into the form and into the signed
// string. The defaults are what is sent while no game or statistics exist.
struct Scores {
    std::int32_t level = 0;
    std::int32_t efficiency = 0;
    std::string profitGold = "0";
    std::string profitRub = "0";
    std::string levelTime = "0";
    std::int32_t topOverall = 0;
};

// Each missing source leaves its defaults standing instead of failing the request. The overall
// score is worked out from the efficiency, so the efficiency has to be filled in before it.
Scores CurrentScores() {
    Scores scores;
    const GameDataManager* state = GameDataManager::Instance();
    if (state && state->playerState) scores.level = state->playerState->Lvl();
    scores.efficiency = RatingScore::CalcEfficiency();
    if (const FactoryStatsManager* stats = FactoryStatsManager::Instance()) {
        scores.profitGold = Whole(stats->ProfitGoldYesterday());
        scores.profitRub = Whole(stats->ProfitRubYesterday());
    }
    scores.levelTime = fmt::format("{0}", RatingScore::LvlTime());
    scores.topOverall = RatingScore::CalcRatingValueOverall(scores.efficiency);
    return scores;
}

// Returns the same form so that calls can be chained. TopOverall is left to the callers because
// the rename form puts InstallDate between LevelTime and TopOverall, while the positions form does
// not.
engine::HttpForm& AddScores(engine::HttpForm& form, const Scores& scores) {
    return form.Add("Level", scores.level)
        .Add("Efficiency", scores.efficiency)
        .Add("ProfitGold", scores.profitGold)
        .Add("ProfitRub", scores.profitRub)
        .Add("LevelTime", scores.levelTime);
}

// Pass the same Scores that went to AddScores(): a second snapshot could hold newer values, and
// the key would no longer match the fields beside it.
engine::HttpForm& AddSignature(engine::HttpForm& form, const Scores& scores) {
    return form.Add("AppVersionId", std::string(InfoPanelController::APP_VERSION))
        .Add("RequestKey", RatingManager::BuildRatingKey(scores.level, scores.profitGold, scores.profitRub,
                                                         scores.efficiency, scores.topOverall));
}

// Seconds since `last` are at least `interval`; true without a game or a remote configuration.
using IntervalSetting = const std::int32_t& (RemoteConfigManager::*)() const;

// The two member pointers pick the time stamp and the setting, so the rename and the positions
// request share one test. With an interval of 3600, a request 3599 seconds ago gives false and one
// exactly 3600 seconds ago gives true.
bool IntervalPassed(engine::DateTime GameDataManager::*last, IntervalSetting interval) {
    const GameDataManager* state = GameDataManager::Instance();
    const RemoteConfigManager* config = SceneService<RemoteConfigManager>::Find();
    if (!state || !config) return true;
    return (Singleton::CurrentDateTime() - state->*last).TotalSeconds() >= static_cast<double>((config->*interval)());
}

// In seconds; the refusal message divides it by 3600.
std::int32_t ChangeNameInterval() {
    const RemoteConfigManager* config = SceneService<RemoteConfigManager>::Find();
    return config ? config->RatingChangeNameInterval() : RemoteConfigManager::InitialRatingChangeNameInterval();
}

// An answer is a transfer without a network error and with status 200. With needBody an empty body
// counts as no answer. The version check passes false, so that an empty 200 reply reads as "not a
// valid version" and not as a load error.
bool Answered(const engine::HttpResult& answer, bool needBody) {
    return !answer.networkError && answer.status == RatingManager::IS_OK_PHP_RESPONSE &&
           (!needBody || !answer.body.empty());
}

// Mind the order: the RUB profit comes before the gold profit here, while BuildRatingKey() takes
// gold first. Without a statistics manager the positions are dropped.
void RecordPositions(const RatingReply::Positions& positions) {
    if (RatingStatsManager* stats = RatingStatsManager::Instance())
        stats->UpdateRatingPos(positions.profitRub, positions.profitGold, positions.efficiency, positions.overall);
}

}  // namespace

RatingManager* RatingManager::Instance() { return SceneService<RatingManager>::Find(); }

bool RatingManager::LeaderboardsOn() { return DeploymentSettings::Current().LeaderboardsOn(); }

// The text is not in parameter order: the efficiency follows the level directly, ahead of the
// profits. Level 12, efficiency 340, gold "5", RUB "7" and overall 88 give the salt followed by
// "_123405788". The profits must be the very strings sent in the form, since another spelling of
// the same number gives another key.
std::string RatingManager::BuildRatingKey(std::int32_t lvl, std::string_view ratingGoldStr,
                                          std::string_view ratingRubStr, std::int32_t efficiency,
                                          std::int32_t topOverall) {
    const std::string text = fmt::format("{0}_{1}{2}{3}{4}{5}", DeploymentSettings::Current().ratingKey, lvl,
                                         efficiency, ratingGoldStr, ratingRubStr, topOverall);
    return engine::Md5::HexLower(std::string_view(text));
}

std::string RatingManager::GetFlagSprite(std::int32_t country) {
    return RatingCountry::IsCountry(country) ? engine::FlagArt::SpriteName(country) : std::string();
}

// Works byte by byte. The cast to unsigned matters: where char is signed, the bytes of a non-ASCII
// UTF-8 letter would be negative, fall under 0x20 and be lost. As it is they pass through whole,
// because every removed character is ASCII. Spaces stay, so A.b, "C" becomes Ab C. A name made up
// of removed characters alone comes back empty.
std::string RatingManager::RemoveSpecSymbols(std::string_view name) {
    std::string clean;
    clean.reserve(name.size());
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || SPEC_SYMBOLS.find(c) != std::string_view::npos) continue;
        clean.push_back(c);
    }
    return clean;
}

// The time stamp is written by OnChangeNameAnswer() after a successful reply, so a failed rename
// does not start the interval.
bool RatingManager::ValidateChangeNameInterval() {
    return IntervalPassed(&GameDataManager::lastPlayerNameChangeRequest,
                          &RemoteConfigManager::RatingChangeNameInterval);
}

// Here too the stamp is set once positions have arrived, so a failed request may be repeated at
// once.
bool RatingManager::ValidateGetRatingValuesInterval() {
    return IntervalPassed(&GameDataManager::lastGetPlayerRatingValuesRequest,
                          &RemoteConfigManager::RatingGetPlayerValuesInterval);
}

std::string RatingManager::RequestUrl() { return Singleton::BuildRequestURL(PHP_FILE_NAME); }

// Registers under a guid from NewRatingGuidTmp(), not the stored one. OnChangeNameAnswer() calls
// SaveRatingGuidTmp() when the server has answered; a request without an answer never gets that
// far.
engine::HttpForm RatingManager::BuildFormChangeName(std::string_view name, std::int32_t country) {
    const Scores scores = CurrentScores();
    engine::HttpForm form;
    form.Add("Method", std::string(PHP_METHOD_CHANGENAME))
        .Add("DeviceId", SettingManager::DeviceUniqueIdentifier())
        .Add("Guid", SettingManager::NewRatingGuidTmp())
        .Add("Name", std::string(name))
        .Add("Country", country);
    AddScores(form, scores).Add("InstallDate", SettingManager::InstallDate()).Add("TopOverall", scores.topOverall);
    return AddSignature(form, scores);
}

// Identifies the player by the stored guid and sends the current scores along, so the script
// receives them with each positions request as well.
engine::HttpForm RatingManager::BuildFormGetPlayerRatingValues() {
    const Scores scores = CurrentScores();
    engine::HttpForm form;
    form.Add("Method", std::string(PHP_METHOD_GETPLAYERRATINGVALUES)).Add("Guid", SettingManager::RatingGuid());
    AddScores(form, scores).Add("TopOverall", scores.topOverall);
    return AddSignature(form, scores);
}

// Carries neither scores nor a key, just the method and the version to be checked.
engine::HttpForm RatingManager::BuildFormValidateAppVersion() {
    engine::HttpForm form;
    form.Add("Method", std::string(PHP_METHOD_VALIDATE_APP_VERSION))
        .Add("AppVersionId", std::string(InfoPanelController::APP_VERSION));
    return form;
}

// The caller chooses the method value. Like the version check this form has no scores and no key,
// but it names the player by the stored guid.
engine::HttpForm RatingManager::BuildFormList(std::string_view method) {
    engine::HttpForm form;
    form.Add("Method", std::string(method))
        .Add("Guid", SettingManager::RatingGuid())
        .Add("AppVersionId", std::string(InfoPanelController::APP_VERSION));
    return form;
}

// While the leaderboards are off or there is no address, the processor runs at once, before Send()
// returns. Callers must therefore set their flag or show their preloader before the call: done
// afterwards, it would undo what the processor has just cleared.
void RatingManager::Send(engine::HttpForm form, Processor processor) {
    const std::string uri = LeaderboardsOn() ? RequestUrl() : std::string();
    if (uri.empty()) {
        processor(engine::HttpResult::Failed("the leaderboards are off"));
        return;
    }
    StartCoroutine(Upload(uri, std::move(form), std::move(processor)));
}

// The parameters are taken by value because the coroutine outlives the call that started it;
// references to the caller's objects would dangle after the first suspension. The local operation
// likewise stays in the coroutine's frame until the processor has finished with the answer.
engine::Routine RatingManager::Upload(std::string uri, engine::HttpForm form, Processor processor) {
    const auto operation = engine::HttpTransport::Current().Send(engine::HttpRequest::PostForm(uri, std::move(form)));
    co_await operation;
    const engine::HttpResult& answer = operation->Result();
    // A failure is logged and still handed on, because the processors clear the in-flight flags
    // and report to the player.
    if (!answer.Succeeded())
        DebugQuor::LogWarning(fmt::format("RatingManager | {0}: {1}", PHP_FILE_NAME,
                                          answer.networkError ? answer.error : fmt::format("HTTP {0}", answer.status)));
    // The try block of the method that started the request may long have been left by now, so an
    // exception from the processor is caught and logged here.
    try {
        processor(answer);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("RatingManager.Upload() | {0}", error.what()));
    }
}

// Also reached when OnGetPlayerRatingValuesAnswer() registers the player again, so there may be no
// listener or a closed editor.
void RatingManager::NotifyNameChange(const std::string& message, MessageType type) {
    if (nameChangeListener) nameChangeListener(message, type);
}

void RatingManager::RunChangePlayerNameRequest(std::string name, std::int32_t country, bool doRequest,
                                               Action okAction, Action failAction) {
    try {
        // A call during a running rename is dropped without a word: neither action nor the
        // listener runs. An editor waiting for this call is released by the answer to the running
        // request or by its own time-out.
        if (isChangePlayerNameRequestActive) return;
        if (!doRequest && !ValidateChangeNameInterval()) {
            // The translated text is the format string, known only at run time; a malformed one
            // throws and ends in the catch below. The interval is shown in whole hours, 7200
            // seconds as 2. failAction does not run for this refusal.
            NotifyNameChange(fmt::format(fmt::runtime(LangManager::Translate(RENAME_INTERVAL_LABEL)),
                                         ChangeNameInterval() / 3600),
                             MessageType::Error);
            return;
        }
        // Set before Send(), which may run the processor, and so clear the flag, before it
        // returns.
        isChangePlayerNameRequestActive = true;
        Send(BuildFormChangeName(name, country),
             [this, name, country, okAction = std::move(okAction),
              failAction = std::move(failAction)](const engine::HttpResult& answer) {
                 isChangePlayerNameRequestActive = false;
                 OnChangeNameAnswer(answer, name, country, okAction, failAction);
             });
    } catch (const std::exception& error) {
        // Without this, an exception while the form is built would leave the flag set and block
        // later renames and positions requests.
        isChangePlayerNameRequestActive = false;
        DebugQuor::LogError(fmt::format("RatingManager.RunChangePlayerNameRequest() | {0}", error.what()));
    }
}

// The checks run from the coarsest to the finest: no answer, a reply that cannot be parsed, an
// error reply, then missing positions. Each reports its own message and returns, so the name, the
// country and the time stamp change only after all of them are passed.
void RatingManager::OnChangeNameAnswer(const engine::HttpResult& answer, const std::string& name,
                                       std::int32_t country, const Action& okAction, const Action& failAction) {
    if (!Answered(answer, true)) {
        if (failAction) failAction();
        // The status is added when it says something: 503 gives the label and " 503", while a 200
        // with an empty body gives the label alone.
        const std::string status =
            answer.status == IS_OK_PHP_RESPONSE ? std::string() : fmt::format(" {0}", answer.status);
        NotifyNameChange(LangManager::Translate(NO_ANSWER_LABEL) + status, MessageType::Error);
        return;
    }
    // Runs for every answered request before its reply is read, and ahead of okAction, so that the
    // caller's action finds the guid already saved.
    SettingManager::SaveRatingGuidTmp();
    if (okAction) {
        okAction();
        return;
    }
    const std::optional<RatingReply::Reply> reply = RatingReply::Parse(answer.body);
    if (!reply) {
        NotifyNameChange(LangManager::Translate(NO_ANSWER_LABEL) + " " + answer.body, MessageType::Error);
        return;
    }
    if (reply->IsError()) {
        NotifyNameChange(LangManager::Translate(RatingReply::ErrorLabel(reply->payload)), MessageType::Error);
        return;
    }
    const std::optional<RatingReply::Positions> positions = RatingReply::ParsePositions(reply->payload);
    if (!positions) {
        NotifyNameChange(LangManager::Translate(MALFORMED_LABEL) + " " + answer.body, MessageType::Error);
        return;
    }
    // An empty message with Info is the sign of success, on which the editor closes itself. It
    // comes before the leaderboard window is opened below, so the editor is gone by then.
    NotifyNameChange({}, MessageType::Info);
    SettingManager::SetRatingName(name);
    SettingManager::SetRatingCountry(country);
    if (GameDataManager* state = GameDataManager::Instance())
        state->lastPlayerNameChangeRequest = Singleton::CurrentDateTime();
    RecordPositions(*positions);
    // Cleared on use, so that a later rename does not open the window again. When the flag is not
    // set, the statistics view is refreshed in place.
    if (showRatingWindowAfter) {
        showRatingWindowAfter = false;
        if (UIManager* hub = UIManager::Instance())
            hub->ShowDefaultWindow(static_cast<int>(WindowDefaultController::DefaultWindowType::Ratings));
    } else {
        WindowContentRatingStats::UpdateViewStatic();
    }
}

void RatingManager::RunGetPlayerRatingValues() {
    try {
        // A running rename holds this request back too. An empty stored name means the player has
        // not registered, so there are no positions to ask for.
        if (!LeaderboardsOn() || isChangePlayerNameRequestActive || isGetPlayerRatingValuesRequestActive) return;
        if (SettingManager::RatingName().empty() || !ValidateGetRatingValuesInterval()) return;
        isGetPlayerRatingValuesRequestActive = true;
        Send(BuildFormGetPlayerRatingValues(), [this](const engine::HttpResult& answer) {
            isGetPlayerRatingValuesRequestActive = false;
            OnGetPlayerRatingValuesAnswer(answer);
        });
    } catch (const std::exception& error) {
        isGetPlayerRatingValuesRequestActive = false;
        DebugQuor::LogError(fmt::format("RatingManager.RunGetPlayerRatingValues() | {0}", error.what()));
    }
}

void RatingManager::RefreshPlayerRatingValues() {
    if (!LeaderboardsOn()) return;
    if (RatingManager* manager = Instance()) manager->RunGetPlayerRatingValues();
}

// The player did not ask for this request, so failures end silently. They also leave the time
// stamp alone, and the next call may try again.
void RatingManager::OnGetPlayerRatingValuesAnswer(const engine::HttpResult& answer) {
    if (!Answered(answer, true)) return;
    const std::optional<RatingReply::Reply> reply = RatingReply::Parse(answer.body);
    if (!reply) return;
    if (!reply->IsError()) {
        const std::optional<RatingReply::Positions> positions = RatingReply::ParsePositions(reply->payload);
        if (!positions) return;
        RecordPositions(*positions);
        WindowContentRatingStats::InitStatsStatic();
        if (GameDataManager* state = GameDataManager::Instance())
            state->lastGetPlayerRatingValuesRequest = Singleton::CurrentDateTime();
        return;
    }
    const std::string name = SettingManager::RatingName();
    const std::int32_t country = SettingManager::RatingCountry();
    // The server does not know the player, so he is registered again with the stored values.
    // doRequest is true to skip the rename interval, and the empty okAction makes
    // OnChangeNameAnswer() read the reply and record its positions. Country 0 is Unknown and is
    // not sent.
    if (reply->IsPlayerNotFound() && !name.empty() && country != 0)
        RunChangePlayerNameRequest(name, country, true, {});
}

void RatingManager::ShowRatingsWindow() {
    ValidateAppVersion();
    // The story trigger is finished by the press itself, whatever the version check answers.
    if (StoryStateEduTrigger::IsEduTriggerActive())
        StoryStateEduTrigger::DoFinish(StoryStateType::Of<StoryStateEduTrigger_Rating>(), true, false);
}

void RatingManager::ValidateAppVersion() {
    try {
        // Shown before Send(), whose processor hides it and may run at once; in the other order
        // the preloader would stay on the screen.
        if (CommonPreloaderController* preloader = CommonPreloaderController::Instance())
            preloader->Show({}, 0.0f, CommonPreloaderController::HIDE_TIME);
        Send(BuildFormValidateAppVersion(), [this](const engine::HttpResult& answer) {
            // Looked up again instead of captured, since the answer may arrive many frames later.
            // It is hidden before the answer opens a window or a dialog.
            if (CommonPreloaderController* preloader = CommonPreloaderController::Instance())
                preloader->Hide({}, true);
            OnValidateAppVersionAnswer(answer);
        });
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("RatingManager.ValidateAppVersion() | {0}", error.what()));
    }
}

// Three outcomes: no answer shows the load error, a body of exactly "1" opens the leaderboards,
// and any other body, an empty one included, counts as an outdated version.
void RatingManager::OnValidateAppVersionAnswer(const engine::HttpResult& answer) {
    if (!Answered(answer, false)) {
        InfoActionDialogController::ShowMessageStatic(LOAD_ERROR_LABEL);
        return;
    }
    if (answer.body == PHP_APPVERTIONS_IS_VALID_RESPONSE) {
        DoShowRatingsWindow();
        return;
    }
    // An outdated build is sent to the store page when the deployment names one; without it only OK is offered.
    InfoActionDialogController* dialog = InfoActionDialogController::Instance();
    if (FeedbackController::FeedbackURL().empty() || !dialog) {
        InfoActionDialogController::ShowMessageStatic(OLD_VERSION_LABEL);
        return;
    }
    InfoActionDialogController::Request request;
    request.message = LangManager::Translate(OLD_VERSION_LABEL);
    request.leftButtonTxt = LangManager::Translate(UPDATE_GAME_LABEL);
    request.leftButtonAction = [] { FeedbackController::OpenStorePage(); };
    dialog->ShowDialog(std::move(request));
}

void RatingManager::DoShowRatingsWindow() {
    // Show(true) makes the editor set showRatingWindowAfter, so a successful first registration
    // goes on to the leaderboards.
    if (SettingManager::RatingName().empty()) {
        if (RatingNameEditWindow* editor = RatingNameEditWindow::Instance()) editor->Show(true);
        return;
    }
    if (UIManager* hub = UIManager::Instance())
        hub->ShowDefaultWindow(static_cast<int>(WindowDefaultController::DefaultWindowType::Ratings));
}

void RatingManager::EditPlayerNameOnClick() {
    // With false the player stays where he is after the rename and the statistics view is
    // refreshed.
    if (RatingNameEditWindow* editor = RatingNameEditWindow::Instance()) editor->Show(false);
}
