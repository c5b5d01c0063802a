#pragma once
// The server's clock. Asks the makers' time service (first the game server, then a reserve server) for its date
// and time, accepts an answer only when it came back within the allowed round trip, and from then on estimates the
// server time as the accepted time plus the absolute device time that has passed since. Until it holds a time it
// retries on its own, frame by frame. A deployment with no server at all (the desktop's) holds the device clock
// instead, so what waits for a server time still happens there.
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/HttpOperation.h"
#include "engine/routine/Behaviour.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/time/DateTime.h"
#include "engine/time/DateTimeOffset.h"
#include "engine/time/TimeSpan.h"

class ServerTimeManager final : public engine::Behaviour {
public:
    static constexpr std::string_view DATETIME_SCRIPT = "datetime.php";
    // The server part of the answer.
    static constexpr std::string_view SERVER_DATETIME_FORMAT = "dd.MM.yyyy HH:mm:ss";

    // The scene's one, by the scene-service look-up (SceneService.h); nullptr, logged, when there is none.
    static ServerTimeManager* Instance();

    engine::DateTime ServerDateTime() const { return serverDateTime_; }
    bool IsServerDateTimeInited() const { return isServerDateTimeInited_; }
    bool IsMainRequestRunned() const { return main_.running; }
    bool IsReserveRequestRunned() const { return reserve_.running; }

    // The absolute device time since the accepted answer; a time-zone change does not move it.
    engine::TimeSpan CalcSpentTime() const;
    // The held time plus CalcSpentTime, kept within the accepted years (a device clock set centuries away is
    // logged once per held time); ServerDateTime while no time is held.
    engine::DateTime EstimatedServerTime() const;
    // Forgets the time and asks the game server anew (start, resume, new game, cloud restore).
    void GetCurrentServerTime();
    // Each starts its request unless one of its kind runs or a time is held.
    void RunServerTimeRequestMain();
    void RunServerTimeRequestReserve();
    // Each gives its running request up and cancels it, so a late answer is never judged.
    void StopMainRequest();
    void StopReserveRequest();
    void ResetIsInited();
    // Neither the game server nor the reserve time server has an address: no answer can ever come.
    static bool IsServerConfigured();
    // Judges an answer "<echoed request time>|<server time>" while no time is held. A server time outside the
    // years 1000 to 9000 is refused as malformed: that margin to the ends of engine::DateTime keeps the estimate and
    // the spans the game adds to it inside the range.
    void ParseDateTimeStr(std::string_view reply);

    // The game server's base address (remote setting serverNameURL) followed by the script name.
    static std::string BuildRequestUrlMain(std::string_view scriptName);
    // The reserve time server's base address (remote setting timeServerUrlReserve) followed by the script name.
    static std::string BuildRequestUrlReserve(std::string_view scriptName);

    // Seconds.
    double retryInterval = 60.0;
    double responseInterval = 10.0;
    double reserveRequestInterval = 5.0;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // One request to one server; the handles and flags of either kind live in one of these.
    struct Request {
        bool running = false;
        double responseCounter = 0.0;
        engine::RoutineHandle routine;
        std::shared_ptr<engine::HttpOperation> operation;
    };

    engine::Routine MainRequest();
    engine::Routine ReserveRequest();
    // The request's time-out counter starts from zero with every new request.
    void Start(Request& request, engine::Routine (ServerTimeManager::*routine)());
    static std::shared_ptr<engine::HttpOperation> Send(Request& request, const std::string& url);
    void GiveUp(Request& request);
    static void EndRequest(Request& request);
    // Adds the frame to the request's running time; true when that passed responseInterval (the request is then
    // given up and its counter starts again).
    bool CountResponseTime(Request& request, double frameSeconds);
    // Holds `server` as the time taken now and tells those who wait for one.
    void Accept(engine::DateTime server);
    void UseDeviceClock();

    engine::DateTime serverDateTime_ = engine::DateTime::MinValue();
    engine::DateTimeOffset syncDateTime_ = engine::DateTimeOffset::MinValue();
    bool isServerDateTimeInited_ = false;
    mutable bool estimateClampReported_ = false;
    bool deviceClockReported_ = false;
    double retryCounter_ = 0.0;
    Request main_;
    Request reserve_;
};
