/*
 * Runs up to two overlapping time requests, main and reserve, and turns the first acceptable reply
 * into a held pair: the server time and the device moment at which it was taken. Update drives
 * retries and time-outs by adding up frame times, while the two coroutines send, wait and pass
 * replies to ParseDateTimeStr. Both paths to a held time, a reply and the device clock, end in
 * Accept. Once isServerDateTimeInited_ is set, no new request starts until the time is forgotten.
 */
#include "core/server/ServerTimeManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/server/ServerAddress.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/settings/SettingManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/net/HttpTransport.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "economy/reward/EveryDayRewardState.h"

namespace {

constexpr std::string_view ReplyDelimiter = "|";

engine::DateTime EarliestServerTime() { return engine::DateTime(1000, 1, 1); }
engine::DateTime LatestServerTime() { return engine::DateTime(9000, 1, 1); }

// The device time is stamped when the form is built. It is what the reply has to echo, so
// AcceptedServerTime can measure the round trip without keeping the sending time here.
engine::HttpForm RequestForm() {
    engine::HttpForm form;
    form.Add("DeviceDateTime", SettingManager::DateTime2Str(engine::Clock::Current().Now(), false));
    form.Add("DateTime", 1);
    return form;
}

// Any status but 404 counts as an answer, so an error page with status 500 goes on to
// ParseDateTimeStr and is judged by its text.
bool Answered(const engine::HttpResult& result) { return !result.networkError && result.status != 404; }

// ServerAddress has logged why the address is missing; the request fails without going out.
std::shared_ptr<engine::HttpOperation> Unsent() {
    // The operation is completed before it is returned, so the coroutine that awaits it finds a
    // failed result and takes the same path as after a network error.
    auto operation = std::make_shared<engine::HttpOperation>(std::weak_ptr<engine::HttpTransport>(), 0);
    operation->Complete(engine::HttpResult::Failed("no server address"));
    return operation;
}

// The server part of "<echoed request time>|<server time>" when the echo is between 0 and allowedSeconds old.
std::optional<engine::DateTime> AcceptedServerTime(std::string_view reply, double allowedSeconds) {
    const auto delimiter = reply.find(ReplyDelimiter);
    // Exactly one delimiter is required: "a|b" goes on, while "ab" and "a|b|c" are refused.
    if (delimiter == std::string_view::npos || reply.find(ReplyDelimiter, delimiter + 1) != std::string_view::npos)
        return std::nullopt;
    const engine::DateTime echoed =
        SettingManager::Str2DateTime(reply.substr(0, delimiter), SettingManager::DATETIME_FORMAT_SECONDS);
    const engine::DateTime server =
        SettingManager::Str2DateTime(reply.substr(delimiter + 1), ServerTimeManager::SERVER_DATETIME_FORMAT);
    if (echoed == engine::DateTime::MinValue() || server < EarliestServerTime() || server > LatestServerTime())
        return std::nullopt;
    // Both times come from the device clock, so its error cancels out: an echo of 12:00:00 read at
    // 12:00:03 gives 3 seconds, whatever the true time is. A negative value means that the clock
    // was set back in between.
    const double roundTrip = (engine::Clock::Current().Now() - echoed).TotalSeconds();
    if (roundTrip < 0.0 || roundTrip > allowedSeconds) return std::nullopt;
    return server;
}

const RemoteConfigManager& Config() {
    const RemoteConfigManager* config = RemoteConfigManager::Instance();
    // ParseDateTimeStr catches this, logs it and leaves no time held.
    if (!config) throw std::runtime_error("RemoteConfigManager не найден");
    return *config;
}

}  // namespace

ServerTimeManager* ServerTimeManager::Instance() { return SceneService<ServerTimeManager>::Find(); }

engine::TimeSpan ServerTimeManager::CalcSpentTime() const {
    return engine::Clock::Current().NowOffset() - syncDateTime_;
}

engine::DateTime ServerTimeManager::EstimatedServerTime() const {
    // Without a held time the sum is meaningless.
    if (!isServerDateTimeInited_) return serverDateTime_;
    // Both are within the date range, so their sum cannot overflow.
    const std::int64_t ticks = serverDateTime_.Ticks() + CalcSpentTime().Ticks();
    const std::int64_t kept = std::clamp(ticks, EarliestServerTime().Ticks(), LatestServerTime().Ticks());
    // The flag is mutable because this method is const. Accept clears it, so the next held time
    // can be reported again.
    if (kept != ticks && !estimateClampReported_) {
        estimateClampReported_ = true;
        DebugQuor::LogWarning(fmt::format(
            "ServerTimeManager.EstimatedServerTime() | the device clock moved {0:.0f} days since the server time was "
            "taken; the estimate is held at the edge of the years accepted",
            CalcSpentTime().TotalDays()));
    }
    return engine::DateTime(kept, serverDateTime_.Kind());
}

// The time is forgotten first because RunServerTimeRequestMain does nothing while one is held. A
// main request already under way is not restarted; its reply is judged for the new need.
void ServerTimeManager::GetCurrentServerTime() {
    isServerDateTimeInited_ = false;
    serverDateTime_ = engine::DateTime::MinValue();
    RunServerTimeRequestMain();
}

void ServerTimeManager::RunServerTimeRequestMain() {
    if (main_.running || isServerDateTimeInited_) return;
    if (!IsServerConfigured()) {
        UseDeviceClock();
        return;
    }
    Start(main_, &ServerTimeManager::MainRequest);
}

void ServerTimeManager::RunServerTimeRequestReserve() {
    if (reserve_.running || isServerDateTimeInited_) return;
    Start(reserve_, &ServerTimeManager::ReserveRequest);
}

void ServerTimeManager::StopMainRequest() { GiveUp(main_); }

void ServerTimeManager::StopReserveRequest() { GiveUp(reserve_); }

// serverDateTime_ keeps its last value here, so the flag, not that field, tells whether a time is
// held.
void ServerTimeManager::ResetIsInited() {
    isServerDateTimeInited_ = false;
    syncDateTime_ = engine::DateTimeOffset::MinValue();
}

void ServerTimeManager::ParseDateTimeStr(std::string_view reply) {
    // With two requests under way both may be answered; the first accepted time stands and the
    // later reply is ignored.
    if (isServerDateTimeInited_) return;
    try {
        const double allowedSeconds = Config().FraudDiffServerTimeInverval();
        const std::optional<engine::DateTime> server = AcceptedServerTime(reply, allowedSeconds);
        if (!server) {
            ResetIsInited();
            return;
        }
        Accept(*server);
    } catch (const std::exception& error) {
        ResetIsInited();
        DebugQuor::LogError(fmt::format("ServerTimeManager.ParseDateTimeStr() | {0}", error.what()));
    }
}

// One address is enough. An address that is set but refused by ServerAddress also counts as
// configured, so the requests then fail and are retried and the device clock is not used.
bool ServerTimeManager::IsServerConfigured() {
    const RemoteConfigManager* config = RemoteConfigManager::Instance();
    // Without the configuration nothing is known; the requests fail and retry as before.
    return !config || !config->ServerNameURL().empty() || !config->TimeServerUrlReserve().empty();
}

// The fields are set before the two calls at the end, so code reached from them finds the time
// already held. An exception from those calls goes to the caller, and both callers then drop the
// time again.
void ServerTimeManager::Accept(engine::DateTime server) {
    serverDateTime_ = server;
    syncDateTime_ = engine::Clock::Current().NowOffset();
    isServerDateTimeInited_ = true;
    estimateClampReported_ = false;
    EveryDayRewardState::ActivateIfLoaded(false);
    GameManager::WelcomeBackBonusActivate();
}

void ServerTimeManager::UseDeviceClock() {
    try {
        // Unlike the clamp flag, this one is not cleared by Accept, so the warning comes once in
        // the life of the object.
        if (!deviceClockReported_) {
            deviceClockReported_ = true;
            DebugQuor::LogWarning("ServerTimeManager | no server configured, the device clock stands in for the server time");
        }
        const engine::DateTime device = engine::Clock::Current().Now();
        // The clamp gives the device clock the same limits as a server's reply: a device set to
        // the year 9500 is held as 1 January 9000.
        Accept(std::clamp(device, EarliestServerTime(), LatestServerTime()));
    } catch (const std::exception& error) {
        ResetIsInited();
        DebugQuor::LogError(fmt::format("ServerTimeManager.UseDeviceClock() | {0}", error.what()));
    }
}

std::string ServerTimeManager::BuildRequestUrlMain(std::string_view scriptName) {
    const RemoteConfigManager* config = RemoteConfigManager::Instance();
    // An empty string, from a missing configuration or a refused base, makes Send fail the request
    // without sending it.
    return config ? ServerAddress::Join(config->ServerNameURL(), scriptName) : std::string();
}

std::string ServerTimeManager::BuildRequestUrlReserve(std::string_view scriptName) {
    const RemoteConfigManager* config = RemoteConfigManager::Instance();
    return config ? ServerAddress::Join(config->TimeServerUrlReserve(), scriptName) : std::string();
}

void ServerTimeManager::Update() {
    if (!Singleton::Instance().IsGameDataManagerNotNull() || isServerDateTimeInited_) return;
    const double frameSeconds = engine::Time::DeltaTime();

    // The pause between tries is counted only while both requests are idle, so it begins when the
    // last of them ends, not when it started.
    if (!main_.running && !reserve_.running) {
        retryCounter_ += frameSeconds;
        if (retryCounter_ > retryInterval) {
            RunServerTimeRequestMain();
            retryCounter_ = 0.0;
        }
    }
    // The order of the conditions matters: CountResponseTime must run on each frame of a running
    // main request, and a true result means the request was just given up. With the default values
    // the reserve joins once the main request has run past 5 seconds, and the main one is dropped
    // past 10.
    if (main_.running && !CountResponseTime(main_, frameSeconds) && !reserve_.running &&
        main_.responseCounter > reserveRequestInterval)
        RunServerTimeRequestReserve();
    // A reserve request started just above and still running has this frame counted as well.
    if (reserve_.running) CountResponseTime(reserve_, frameSeconds);
}

// Stopping both coroutines keeps them from resuming on an object that is gone.
void ServerTimeManager::OnDestroy() {
    GiveUp(main_);
    GiveUp(reserve_);
}

engine::Routine ServerTimeManager::MainRequest() {
    const auto operation = Send(main_, BuildRequestUrlMain(DATETIME_SCRIPT));
    co_await operation;

    const engine::HttpResult& result = operation->Result();
    if (Answered(result)) {
        ParseDateTimeStr(result.body);
        // A reply that was judged and refused sends the question to the reserve, just as no reply
        // does.
        if (isServerDateTimeInited_) {
            StopReserveRequest();
        } else {
            RunServerTimeRequestReserve();
        }
    } else if (!reserve_.running) {
        RunServerTimeRequestReserve();
    }
    EndRequest(main_);
}

engine::Routine ServerTimeManager::ReserveRequest() {
    const auto operation = Send(reserve_, BuildRequestUrlReserve(DATETIME_SCRIPT));
    co_await operation;

    const engine::HttpResult& result = operation->Result();
    if (Answered(result)) {
        ParseDateTimeStr(result.body);
        // An answer from the reserve ends the main request even when its time was refused; Update
        // then counts towards the next try.
        StopMainRequest();
    }
    EndRequest(reserve_);
}

void ServerTimeManager::Start(Request& request, engine::Routine (ServerTimeManager::*routine)()) {
    // Set before StartCoroutine, so that an EndRequest reached during that call is not overwritten
    // afterwards.
    request.running = true;
    request.responseCounter = 0.0;
    request.routine = StartCoroutine((this->*routine)());
    // Nothing runs on an inactive object.
    if (request.routine.IsDone()) request.running = false;
}

std::shared_ptr<engine::HttpOperation> ServerTimeManager::Send(Request& request, const std::string& url) {
    auto& transport = engine::HttpTransport::Current();
    // The operation is kept in the request so that GiveUp can cancel it. The coroutine holds its
    // own shared pointer, so the result it reads outlives the reset in EndRequest.
    request.operation = url.empty() ? Unsent() : transport.Send(engine::HttpRequest::PostForm(url, RequestForm()));
    return request.operation;
}

void ServerTimeManager::GiveUp(Request& request) {
    if (!request.running) return;
    // The coroutine is stopped before the cancel, so a result produced by cancelling is not taken
    // for a reply.
    StopCoroutine(request.routine);
    if (request.operation) request.operation->Cancel();
    EndRequest(request);
}

void ServerTimeManager::EndRequest(Request& request) {
    request.running = false;
    request.operation.reset();
}

bool ServerTimeManager::CountResponseTime(Request& request, double frameSeconds) {
    request.responseCounter += frameSeconds;
    // The limit itself is still allowed: at exactly 10 seconds the request goes on, and the first
    // frame beyond gives it up.
    if (request.responseCounter <= responseInterval) return false;
    GiveUp(request);
    request.responseCounter = 0.0;
    return true;
}
