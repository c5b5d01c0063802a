#pragma once
// The top HUD bar (experience and level, staff, head employees, workshop, machines, statistics) and the sender of the diagnostic
// reports to the makers' server. A message or path report the server did not take is kept and sent again every three
// seconds while the bar lives; a salary-log report is sent once.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/utils/GameEnums.h"
#include "engine/look/Theme.h"
#include "engine/net/HttpForm.h"
#include "engine/net/HttpResult.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/routine/Routine.h"
#include "engine/form/WindowDescription.h"
#include "engine/text/Text.h"
#include "engine/time/DateTime.h"
#include "engine/time/DateTimeOffset.h"
#include "engine/view/UIButton.h"

class InfoPanelController : public engine::Behaviour {
public:
    struct PathErrorReport {
        std::string oldPath;
        std::string newPath;
        std::string comment;
        std::string errorCode;
        friend bool operator==(const PathErrorReport&, const PathErrorReport&) = default;
    };

    static constexpr std::string_view Name = "InfoPanel";
    static constexpr std::string_view STRING_INT_FORMAT = "0";
    static constexpr std::string_view MESSAGE_SCRIPT = "message.php";
    static constexpr std::string_view PATH_ERROR_SCRIPT = "pathAndroid.php";
    static constexpr std::string_view SALARY_LOG_SCRIPT = "salaryLog.php";
    static constexpr std::string_view NULL_TEXT = "Null";
    static constexpr std::string_view STATS_BUTTON_LABEL = "STATS_BUTTON";
    static constexpr std::string_view STATUS_BUTTON_LABEL = "FACTORY_STATUS_BUTTON";
    static constexpr std::string_view HEAD_EMPL_BUTTON_LABEL = "HEAD_EMPL_BUTTON";
    // The version text the reports carry.
    static constexpr std::string_view APP_VERSION = "1.0.0";
    static constexpr float RESEND_INTERVAL = 3.0f;
    // Reports kept while offline; a long outage must not grow memory without end.
    static constexpr std::size_t MAX_QUEUED_REPORTS = 100;

    engine::Handle<engine::Text> emplInfoText;
    engine::Handle<engine::Text> lvlText;
    engine::Handle<engine::Text> expText;
    engine::Handle<engine::Text> workshopNameText;
    engine::Handle<engine::Text> machineCounterText;
    engine::Handle<engine::GameObject> expBar;
    // Opens the statistics window; the HUD binds it to the hub.
    engine::Handle<engine::UIButton> statsButton;
    // Opens the head-employee window.
    engine::Handle<engine::UIButton> headEmplButton;
    std::vector<std::string> messageList;
    std::vector<PathErrorReport> pathErrorList;

    // The bar of the loaded scene; a miss is logged and callers skip what they meant to show or send.
    static InfoPanelController* Instance();
    static engine::form::WindowDescription Describe(const engine::Theme& theme);
    static void Register();
    // Builds the bar on the canvas and binds its texts; nothing (logged) when it fails.
    static InfoPanelController* Build(const engine::Theme& theme, engine::GameObject& canvas);

    // The re-send routine, which first refreshes the panels once the scene's start is over.
    void Start() override;

    void SendMessage2Server(std::string message);
    // The store platform as the server reads it: "None", "Apple", "GooglePlay", "Amazon", "UDP".
    static std::string StorePlatformName(TarvPlatform platform);
    // An absent text is sent as "Null".
    void SendPathError(const std::optional<std::string>& oldPath, const std::optional<std::string>& newPath,
                       std::string comment, const std::optional<std::string>& errorCode);
    void SendSalaryLogError(engine::DateTimeOffset current, engine::DateTimeOffset preCurrent,
                            engine::DateTime lastPay, engine::DateTime preLastPay);

    // Experience, staff, workshop, machines, in that order.
    void InitPanels();
    void InitExpInfoPanel();
    void InitEmplInfoPanel();
    void InitWorkshopPanel();
    void InitMachineInfoPanel();
    void ShowPlayerStatusWindow();
    // The money counters are the money panel's own.
    void InitMoneyPanel() {}
    void PlayerStatusTextAnimationEnable(bool enable) { (void)enable; }

    // The forms as sent, in the server's field order.
    static engine::HttpForm MessageForm(const std::string& message);
    static engine::HttpForm PathErrorForm(const PathErrorReport& report);
    static engine::HttpForm SalaryLogForm(engine::DateTimeOffset current, engine::DateTimeOffset preCurrent,
                                          engine::DateTime lastPay, engine::DateTime preLastPay);

private:
    enum class ReportKind { Message, PathError, SalaryLog };

    // Posts the form and hands the outcome to Judge; nothing goes out without a server address.
    void Send(ReportKind kind, std::string_view script, engine::HttpForm form, std::string message,
              PathErrorReport report);
    engine::Routine Upload(ReportKind kind, std::string url, engine::HttpForm form, std::string message,
                           PathErrorReport report);
    void Judge(ReportKind kind, const engine::HttpResult& result, const std::string& message,
               const PathErrorReport& report);
    engine::Routine ResendRoutine();

    bool noServerLogged_ = false;
};
