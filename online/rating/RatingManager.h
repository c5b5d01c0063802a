#pragma once
// The client of the leaderboards' server script "rating.php" (a scene service of "Workshop"): it registers the
// player under a leaderboard name and a country and renames him later (method "1"), fetches his own positions
// (method "2") and checks that this version may use the leaderboards before their window opens (method "9"); the
// lists themselves are the rating downloaders'. Every request carries the scores of RatingScore.
//
// The leaderboards are off unless the deployment sets its signing salt (DeploymentSettings::ratingKey): then the
// rating button is hidden and nothing is sent. At most one request of each kind is in flight; its flag clears on
// every ending, the transport's time-out included.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/HttpForm.h"
#include "engine/net/HttpResult.h"
#include "engine/routine/Behaviour.h"
#include "engine/routine/Routine.h"

class RatingManager final : public engine::Behaviour {
public:
    static constexpr std::string_view PHP_FILE_NAME = "rating.php";
    static constexpr std::string_view PHP_METHOD_CHANGENAME = "1";
    static constexpr std::string_view PHP_METHOD_GETPLAYERRATINGVALUES = "2";
    static constexpr std::string_view PHP_METHOD_VALIDATE_APP_VERSION = "9";
    static constexpr std::string_view PHP_APPVERTIONS_IS_VALID_RESPONSE = "1";
    static constexpr long IS_OK_PHP_RESPONSE = 200;
    // Removed from a name before it is sent: ' " , . : ; @ | &.
    static constexpr std::string_view SPEC_SYMBOLS = "'\",.:;@|&";
    static constexpr std::size_t NAME_MAX_LEN = 25;
    static constexpr std::string_view LOAD_ERROR_LABEL = "LBLX0165";
    static constexpr std::string_view NO_ANSWER_LABEL = "LBLX0156";
    static constexpr std::string_view MALFORMED_LABEL = "LBLX0163";
    static constexpr std::string_view RENAME_INTERVAL_LABEL = "LBLX0164";
    static constexpr std::string_view OLD_VERSION_LABEL = "LBLW0160";
    static constexpr std::string_view UPDATE_GAME_LABEL = "LBLW0159";
    static constexpr std::string_view STORE_PAGE_LABEL = "LBLW0159";

    // The outcome of a rename, as the name editor shows it: Info is success.
    enum class MessageType : std::int32_t { Info = 0, Warning = 1, Error = 2 };
    using NameChangeListener = std::function<void(const std::string& message, MessageType type)>;
    using Action = std::function<void()>;

    // The scene's one, by the scene-service look-up.
    static RatingManager* Instance();
    static bool LeaderboardsOn();

    // The request signature: the MD5 of salt, "_", level, efficiency, gold profit, RUB profit and overall score, as
    // 32 lower-case hexadecimal digits.
    static std::string BuildRatingKey(std::int32_t lvl, std::string_view ratingGoldStr, std::string_view ratingRubStr,
                                      std::int32_t efficiency, std::int32_t topOverall);
    // The country's flag as a sprite name; empty for Unknown or a value outside 1 to 159.
    static std::string GetFlagSprite(std::int32_t country);
    // Without the nine special characters and control characters.
    static std::string RemoveSpecSymbols(std::string_view name);
    // The interval tests: true without a saved game or a remote configuration.
    static bool ValidateChangeNameInterval();
    static bool ValidateGetRatingValuesInterval();
    static std::string RequestUrl();

    // The forms, in the server's field order.
    static engine::HttpForm BuildFormChangeName(std::string_view name, std::int32_t country);
    static engine::HttpForm BuildFormGetPlayerRatingValues();
    static engine::HttpForm BuildFormValidateAppVersion();
    static engine::HttpForm BuildFormList(std::string_view method);

    // Register or rename. Without doRequest the rename interval must have passed. With an okAction, an answered
    // request runs it and its reply is not read; an unanswered one then runs failAction (a list's re-registration
    // shows its load error).
    void RunChangePlayerNameRequest(std::string name, std::int32_t country, bool doRequest, Action okAction,
                                    Action failAction = {});
    // Own positions, when registered, nothing else in flight and the interval passed.
    void RunGetPlayerRatingValues();
    // The same on the scene's manager, looked up only while the leaderboards are on.
    static void RefreshPlayerRatingValues();
    // The rating button: the version check, then the leaderboards.
    void ShowRatingsWindow();
    void ValidateAppVersion();
    // The name editor when no name is stored, else the leaderboard window.
    void DoShowRatingsWindow();
    void EditPlayerNameOnClick();

    bool IsChangePlayerNameRequestActive() const { return isChangePlayerNameRequestActive; }
    bool IsGetPlayerRatingValuesRequestActive() const { return isGetPlayerRatingValuesRequestActive; }

    // The name editor hears every rename outcome here; it ignores one while closed.
    NameChangeListener nameChangeListener;
    // Whether a successful registration opens the leaderboard window (the editor sets it when it opens).
    bool showRatingWindowAfter = false;

private:
    using Processor = std::function<void(const engine::HttpResult& answer)>;
    // Starts the request; `processor` hears every ending.
    void Send(engine::HttpForm form, Processor processor);
    engine::Routine Upload(std::string uri, engine::HttpForm form, Processor processor);
    void OnChangeNameAnswer(const engine::HttpResult& answer, const std::string& name, std::int32_t country,
                            const Action& okAction, const Action& failAction);
    void OnGetPlayerRatingValuesAnswer(const engine::HttpResult& answer);
    void OnValidateAppVersionAnswer(const engine::HttpResult& answer);
    void NotifyNameChange(const std::string& message, MessageType type);

    bool isChangePlayerNameRequestActive = false;
    bool isGetPlayerRatingValuesRequestActive = false;
};
