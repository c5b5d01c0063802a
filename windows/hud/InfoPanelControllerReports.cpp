// InfoPanelController's reports to the makers' server: the three forms, one upload each, and the re-sending of
// the messages and path reports the server did not take.
#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/settings/SettingManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/net/HttpTransport.h"
#include "engine/platform/SystemInfo.h"
#include "engine/routine/Waits.h"
#include "engine/time/Clock.h"
#include "windows/hud/InfoPanelController.h"

namespace {

// Gives the report's text of a moment in the device's local time. All four moments of the salary
// form pass through here, so they share one zone and one format and can be compared by eye.
std::string LocalText(engine::DateTime moment) {
    return SettingManager::DateTime2Str(engine::Clock::Current().ToLocalTime(moment), false);
}

// Only an absent text becomes the placeholder; a text that is present but empty stays empty, so
// the two cases can be told apart in the report.
std::string OrNull(const std::optional<std::string>& text) {
    return text ? *text : std::string(InfoPanelController::NULL_TEXT);
}

}  // namespace

// Every named platform returns from inside the switch. A value outside the names falls through to
// the last line and goes out as its number, so a value of 42 would be sent as "42".
std::string InfoPanelController::StorePlatformName(TarvPlatform platform) {
    switch (platform) {
        case TarvPlatform::None: return "None";
        case TarvPlatform::Apple: return "Apple";
        case TarvPlatform::GooglePlay: return "GooglePlay";
        case TarvPlatform::Amazon: return "Amazon";
        case TarvPlatform::UDP: return "UDP";
    }
    return std::to_string(static_cast<int>(platform));
}

// Runs for each attempt, because the queue keeps only the message text. A message sent again
// therefore carries the level of that later moment, not the level at which it first failed.
engine::HttpForm InfoPanelController::MessageForm(const std::string& message) {
    const GameDataManager* gameData = GameDataManager::Instance();
    // With no game loaded the level is sent as 0, so a message can go out before the save is
    // there.
    const int level = gameData && gameData->playerState ? gameData->playerState->Lvl() : 0;
    engine::HttpForm form;
    form.Add("Message", message)
        .Add("DeviceId", SettingManager::DeviceUniqueIdentifier())
        .Add("AppVersion", std::string(APP_VERSION))
        .Add("Level", level)
        .Add("Platform", StorePlatformName(Singleton::Platform()));
    return form;
}

// The queued report holds just its four texts. The device, version and install values are read
// afresh whenever the form is built, on a re-send too.
engine::HttpForm InfoPanelController::PathErrorForm(const PathErrorReport& report) {
    engine::HttpForm form;
    form.Add("PathError", 1)
        .Add("OldPath", report.oldPath)
        .Add("NewPath", report.newPath)
        .Add("AndroidVersion", engine::SystemInfo::OperatingSystem())
        .Add("Comment", report.comment)
        .Add("DeviceId", SettingManager::DeviceUniqueIdentifier())
        .Add("AppVersion", std::string(APP_VERSION))
        .Add("InstallDate", SettingManager::InstallDate())
        .Add("ErrorCode", report.errorCode);
    return form;
}

engine::HttpForm InfoPanelController::SalaryLogForm(engine::DateTimeOffset current, engine::DateTimeOffset preCurrent,
                                                    engine::DateTime lastPay, engine::DateTime preLastPay) {
    // Just the offset of the current moment is sent, in hours with fractions: an offset of five
    // and a half hours is written as 5.5. The previous moment's offset is used only in its
    // conversion to UTC.
    const double offsetHours = current.Offset().TotalHours();
    engine::HttpForm form;
    form.Add("CurrentDateTime", LocalText(current.UtcDateTime()))
        .Add("PreCurrentDateTime", LocalText(preCurrent.UtcDateTime()))
        .Add("LastPayDateTime", LocalText(lastPay))
        .Add("PreLastPayDateTime", LocalText(preLastPay))
        .Add("Offset", fmt::format("{}", offsetHours))
        .Add("DeviceId", SettingManager::DeviceUniqueIdentifier())
        .Add("AppVersion", std::string(APP_VERSION))
        .Add("InstallDate", SettingManager::InstallDate());
    return form;
}

void InfoPanelController::SendMessage2Server(std::string message) {
    try {
        // The form must be complete before the next line moves the message away. Building it
        // inside the call would leave open which argument is evaluated first.
        engine::HttpForm form = MessageForm(message);
        Send(ReportKind::Message, MESSAGE_SCRIPT, std::move(form), std::move(message), {});
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("InfoPanelController.SendMessage2Server() | {0}", error.what()));
    }
}

void InfoPanelController::SendPathError(const std::optional<std::string>& oldPath,
                                        const std::optional<std::string>& newPath, std::string comment,
                                        const std::optional<std::string>& errorCode) {
    try {
        // The placeholders are filled in before the report is stored. When the report comes back
        // from the queue its texts are present, pass through unchanged, and still compare equal to
        // the first attempt.
        PathErrorReport report{OrNull(oldPath), OrNull(newPath), std::move(comment), OrNull(errorCode)};
        engine::HttpForm form = PathErrorForm(report);
        Send(ReportKind::PathError, PATH_ERROR_SCRIPT, std::move(form), {}, std::move(report));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("InfoPanelController.SendPathError() | {0}", error.what()));
    }
}

void InfoPanelController::SendSalaryLogError(engine::DateTimeOffset current, engine::DateTimeOffset preCurrent,
                                             engine::DateTime lastPay, engine::DateTime preLastPay) {
    try {
        // The empty message and report only fill the shared signature; the outcome of this kind
        // never reads them.
        Send(ReportKind::SalaryLog, SALARY_LOG_SCRIPT, SalaryLogForm(current, preCurrent, lastPay, preLastPay), {},
             {});
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("InfoPanelController.SendSalaryLogError() | {0}", error.what()));
    }
}

void InfoPanelController::Send(ReportKind kind, std::string_view script, engine::HttpForm form, std::string message,
                               PathErrorReport report) {
    std::string url = Singleton::BuildRequestURL(script);
    if (url.empty()) {
        // A build without a report server keeps nothing to send again.
        if (!noServerLogged_) DebugQuor::Log("InfoPanelController | no report server is set: reports are not sent");
        // Set once per bar, so the log gets one line and not one for each report.
        noServerLogged_ = true;
        return;
    }
    StartCoroutine(Upload(kind, std::move(url), std::move(form), std::move(message), std::move(report)));
}

// The parameters are taken by value because the routine outlives the call that starts it.
// References to the sender's locals would dangle once the upload is suspended.
engine::Routine InfoPanelController::Upload(ReportKind kind, std::string url, engine::HttpForm form,
                                            std::string message, PathErrorReport report) {
    const auto operation = engine::HttpTransport::Current().Send(engine::HttpRequest::PostForm(url, std::move(form)));
    co_await operation;
    try {
        Judge(kind, operation->Result(), message, report);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("InfoPanelController.Upload() | {0}", error.what()));
    }
}

// The one place that puts reports into the queues. It runs after the upload has ended, so a report
// still on its way is in no queue and the re-send loop can't send it a second time.
void InfoPanelController::Judge(ReportKind kind, const engine::HttpResult& result, const std::string& message,
                                const PathErrorReport& report) {
    // Only a success status is a report the server took; a server error is tried again like a lost network.
    const bool sent = result.Succeeded();
    const std::string why = result.networkError ? result.error : fmt::format("HTTP {0}", result.status);
    switch (kind) {
        case ReportKind::Message:
            if (sent) {
                DebugQuor::Log("Message Form upload complete!");
                // Removes each equal text. This matters when the same message was sent twice: if
                // the first upload failed and was queued, the success of the second clears it.
                std::erase(messageList, message);
            } else {
                DebugQuor::LogWarning(fmt::format("InfoPanelController message | {0}", why));
                // The duplicate check comes before the size check, so a message already waiting in
                // a full queue is not logged as dropped.
                if (std::ranges::find(messageList, message) != messageList.end()) return;
                // With 100 messages waiting, a further different one is dropped and the older ones
                // stay.
                if (messageList.size() >= MAX_QUEUED_REPORTS) {
                    DebugQuor::LogWarning("InfoPanelController | message queue full: the report is dropped");
                    return;
                }
                messageList.push_back(message);
            }
            return;
        case ReportKind::PathError:
            if (sent) {
                DebugQuor::Log("PathError Form upload complete!");
            } else {
                DebugQuor::LogWarning(fmt::format("InfoPanelController path error | {0}", why));
                // Equality covers all four texts, so two reports with the same paths but different
                // comments are both kept.
                if (std::ranges::find(pathErrorList, report) != pathErrorList.end()) return;
                if (pathErrorList.size() >= MAX_QUEUED_REPORTS) {
                    DebugQuor::LogWarning("InfoPanelController | path report queue full: the report is dropped");
                    return;
                }
                pathErrorList.push_back(report);
            }
            return;
        case ReportKind::SalaryLog:
            if (!sent) DebugQuor::LogWarning(fmt::format("InfoPanelController salary log | {0}", why));
            return;
    }
}

engine::Routine InfoPanelController::ResendRoutine() {
    // The game manager of the scene loads the saved game in its own start, which may come after this one.
    co_await engine::NextFrame();
    InitPanels();
    while (true) {
        try {
            // The queue is emptied into a temporary before anything is sent. Failed uploads push
            // into the member list, and doing that to the list being walked would invalidate the
            // loop. What fails again returns through Judge.
            for (PathErrorReport report : std::exchange(pathErrorList, {}))
                SendPathError(std::move(report.oldPath), std::move(report.newPath), std::move(report.comment),
                              std::move(report.errorCode));
            for (std::string message : std::exchange(messageList, {})) SendMessage2Server(std::move(message));
        } catch (const std::exception& error) {
            DebugQuor::LogError(fmt::format("InfoPanelController.ResendRoutine() | {0}", error.what()));
        }
        // Outside the try block, so a round that threw also waits before the next. The time counts
        // from the sending, not from the answers.
        co_await engine::WaitForSeconds(RESEND_INTERVAL);
    }
}
