// The server time: the request and its fields, judging an answer, the estimate on the device's absolute time, the
// reserve server, giving up, retrying, and a hung server.
#include "core/server/ServerTimeManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/log/CapturingSink.h"
#include "tests/core/server/ServerTimeTest.h"

namespace core::testing {
namespace {

using joinery::testing::AnswerWith;
using joinery::testing::DateTimeEcho;
using joinery::testing::DropConnection;
using joinery::testing::Held;
using joinery::testing::NotFound;

const engine::DateTime ServerNoon(2024, 2, 1, 10, 0, 0);

class ServerTimeManagerTest : public ServerTimeTest {
protected:
    // Frames of `seconds` each, without waiting for the network.
    void Frames(int count, float seconds = 0.5f) {
        for (int frame = 0; frame < count; ++frame) Step(seconds);
    }
    std::size_t Sent(const char* script) const { return server.Requests(script).size(); }
};

TEST_F(ServerTimeManagerTest, PostsTheDeviceTimeToTheGameServer) {
    clock->SetOffset(engine::TimeSpan::FromHours(3));
    server.Serve(MainScript, NotFound());
    manager.GetCurrentServerTime();
    ASSERT_TRUE(FramesUntil([&] { return Sent(MainScript) == 1; }));

    const std::vector<std::pair<std::string, std::string>> expected{{"DeviceDateTime", "2024-03-01 15:00:00"},
                                                                     {"DateTime", "1"}};
    EXPECT_EQ(server.Requests(MainScript)[0].method, "POST");
    EXPECT_EQ(server.Requests(MainScript)[0].fields, expected);
    EXPECT_EQ(ServerTimeManager::BuildRequestUrlMain("rating.php"), server.BaseUrl() + "main/rating.php");
    EXPECT_EQ(ServerTimeManager::BuildRequestUrlReserve("datetime.php"), server.BaseUrl() + "reserve/datetime.php");
}

TEST_F(ServerTimeManagerTest, AnAcceptedAnswerIsEstimatedOnTheDevicesAbsoluteTime) {
    server.Serve(MainScript, Held(DateTimeEcho("01.02.2024 10:00:00")));
    manager.GetCurrentServerTime();
    ASSERT_TRUE(FramesUntil([&] { return server.HeldCount() == 1; }));
    clock->AdvanceSeconds(3);
    server.ReleaseHeld();
    ASSERT_TRUE(FramesUntil([&] { return !manager.IsMainRequestRunned(); }));

    ASSERT_TRUE(manager.IsServerDateTimeInited());
    EXPECT_EQ(manager.ServerDateTime(), ServerNoon);
    EXPECT_EQ(Singleton::CurrentServerTime(), ServerNoon);
    clock->AdvanceSeconds(5);
    EXPECT_EQ(Singleton::CurrentServerTime(), ServerNoon.AddSeconds(5));
    EXPECT_EQ(Singleton::WelcomeBonusDT(), ServerNoon.AddSeconds(5));
    // A new time zone moves the device's reading, not the time that has passed.
    clock->SetOffset(engine::TimeSpan::FromHours(-5));
    EXPECT_EQ(Singleton::CurrentServerTime(), ServerNoon.AddSeconds(5));
    // The user setting the device clock does move it.
    clock->SetDeviceTime(clock->Now().AddSeconds(60));
    EXPECT_EQ(Singleton::CurrentServerTime(), ServerNoon.AddSeconds(65));

    Frames(200);
    EXPECT_EQ(Sent(MainScript), 1u);
    EXPECT_EQ(Sent(ReserveScript), 0u);
}

TEST_F(ServerTimeManagerTest, JudgesTheRoundTripAndTheFormOfAnAnswer) {
    struct Case {
        std::string reply;
        bool accepted;
    };
    const Case cases[] = {
        {Reply(3), true},
        {Reply(0), true},
        {Reply(30), true},
        {Reply(31), false},
        {Reply(-1), false},
        {"2024-03-01 12:00:00", false},
        {Reply(0) + "|", false},
        {Reply(0, "2024-02-01 10:00:00"), false},
        {"01.03.2024 12:00:00|01.02.2024 10:00:00", false},
        {"", false},
    };
    for (const Case& c : cases) {
        manager.GetCurrentServerTime();
        manager.ParseDateTimeStr(c.reply);
        EXPECT_EQ(manager.IsServerDateTimeInited(), c.accepted) << c.reply;
        if (c.accepted) {
            EXPECT_EQ(manager.ServerDateTime(), ServerNoon) << c.reply;
        }
    }

    config.SetFraudDiffServerTimeInverval(5.0f);
    manager.GetCurrentServerTime();
    manager.ParseDateTimeStr(Reply(6));
    EXPECT_FALSE(manager.IsServerDateTimeInited());
}

// Near the ends of the date range, the estimate or a span the game adds to it would leave the range.
TEST_F(ServerTimeManagerTest, ATimeNearTheEndsOfTheDateRangeIsRefused) {
    struct Case {
        const char* serverTime;
        bool accepted;
    };
    const Case cases[] = {
        {"31.12.9999 23:59:59", false}, {"01.01.9000 00:00:01", false}, {"01.01.9000 00:00:00", true},
        {"01.01.1000 00:00:00", true},  {"31.12.0999 23:59:59", false}, {"01.01.0001 00:00:00", false},
    };
    for (const Case& c : cases) {
        manager.GetCurrentServerTime();
        manager.ParseDateTimeStr(Reply(0, c.serverTime));
        EXPECT_EQ(manager.IsServerDateTimeInited(), c.accepted) << c.serverTime;
        clock->AdvanceSeconds(5);
        EXPECT_NO_THROW(Singleton::CurrentServerTime()) << c.serverTime;
    }
}

TEST_F(ServerTimeManagerTest, TheEstimateStaysInTheAcceptedYearsWhereverTheDeviceClockGoes) {
    manager.ParseDateTimeStr(Reply(0, "01.01.8999 00:00:00"));
    ASSERT_TRUE(manager.IsServerDateTimeInited());
    const engine::DateTime start = clock->Now();

    clock->SetDeviceTime(engine::DateTime(9999, 12, 31));
    EXPECT_EQ(Singleton::CurrentServerTime(), engine::DateTime(9000, 1, 1));
    clock->AdvanceSeconds(5);
    EXPECT_EQ(Singleton::CurrentServerTime(), engine::DateTime(9000, 1, 1));
    EXPECT_NO_THROW(Singleton::CurrentServerTime().AddYears(900));

    clock->SetDeviceTime(start.AddDays(1));
    EXPECT_EQ(Singleton::CurrentServerTime(), engine::DateTime(8999, 1, 2));

    manager.GetCurrentServerTime();
    manager.ParseDateTimeStr(Reply(0, "01.01.1001 00:00:00"));
    ASSERT_TRUE(manager.IsServerDateTimeInited());
    clock->SetDeviceTime(engine::DateTime(1, 1, 1));
    EXPECT_EQ(Singleton::CurrentServerTime(), engine::DateTime(1000, 1, 1));

    EXPECT_EQ(std::ranges::count_if(log.entries,
                                    [](const auto& entry) {
                                        return entry.message.find("ServerTimeManager.EstimatedServerTime()") !=
                                               std::string::npos;
                                    }),
              2);
}

TEST_F(ServerTimeManagerTest, AHeldTimeIgnoresLaterAnswersUntilItIsForgotten) {
    server.Serve(MainScript, Held(NotFound()));
    manager.ParseDateTimeStr(Reply(1));
    manager.ParseDateTimeStr(Reply(1, "05.05.2025 05:05:05"));
    EXPECT_EQ(manager.ServerDateTime(), ServerNoon);

    manager.RunServerTimeRequestMain();
    EXPECT_FALSE(manager.IsMainRequestRunned());

    manager.GetCurrentServerTime();
    EXPECT_FALSE(manager.IsServerDateTimeInited());
    EXPECT_EQ(manager.ServerDateTime(), engine::DateTime::MinValue());
    EXPECT_TRUE(manager.IsMainRequestRunned());
}

TEST_F(ServerTimeManagerTest, AnAnswerThatTookTooLongIsRejectedAndTheReserveAsked) {
    server.Serve(MainScript, Held(DateTimeEcho("01.02.2024 10:00:00")));
    server.Serve(ReserveScript, NotFound());
    manager.GetCurrentServerTime();
    ASSERT_TRUE(FramesUntil([&] { return server.HeldCount() == 1; }));
    clock->AdvanceSeconds(31);
    server.ReleaseHeld();
    ASSERT_TRUE(FramesUntil([&] { return Sent(ReserveScript) == 1 && !manager.IsReserveRequestRunned(); }));

    EXPECT_FALSE(manager.IsServerDateTimeInited());
    EXPECT_FALSE(manager.IsMainRequestRunned());
}

TEST_F(ServerTimeManagerTest, TheReserveServerAnswersWhenTheGameServerFails) {
    server.Serve(ReserveScript, DateTimeEcho("01.02.2024 10:00:00"));
    for (auto failure : {NotFound(), DropConnection(), AnswerWith(200, "maintenance")}) {
        server.Serve(MainScript, failure);
        manager.GetCurrentServerTime();
        const std::size_t reserveBefore = Sent(ReserveScript);
        ASSERT_TRUE(FramesUntil([&] { return manager.IsServerDateTimeInited(); }));
        EXPECT_EQ(Sent(ReserveScript), reserveBefore + 1);
        EXPECT_EQ(manager.ServerDateTime(), ServerNoon);
    }
}

TEST_F(ServerTimeManagerTest, TheReserveServerStartsFiveSecondsIntoASilentMainRequest) {
    server.Serve(MainScript, Held(NotFound()));
    server.Serve(ReserveScript, DateTimeEcho("01.02.2024 10:00:00"));
    manager.GetCurrentServerTime();
    Frames(10);
    EXPECT_FALSE(manager.IsReserveRequestRunned());
    Frames(1);
    EXPECT_TRUE(manager.IsReserveRequestRunned());

    ASSERT_TRUE(FramesUntil([&] { return manager.IsServerDateTimeInited(); }));
    EXPECT_EQ(manager.ServerDateTime(), ServerNoon);
    // The reserve's answer gives the main request up.
    EXPECT_FALSE(manager.IsMainRequestRunned());
    EXPECT_EQ(client->RunningCount(), 0u);
}

TEST_F(ServerTimeManagerTest, SilentServersAreGivenUpAfterTenSecondsAndAskedAgainAMinuteLater) {
    server.Serve(MainScript, Held(NotFound()));
    server.Serve(ReserveScript, Held(NotFound()));
    manager.GetCurrentServerTime();

    Frames(20);
    EXPECT_TRUE(manager.IsMainRequestRunned());
    Frames(1);
    EXPECT_FALSE(manager.IsMainRequestRunned());
    // Given up means cancelled: only the reserve transfer is still open.
    EXPECT_EQ(client->RunningCount(), 1u);

    Frames(9);
    EXPECT_TRUE(manager.IsReserveRequestRunned());
    Frames(1);
    EXPECT_FALSE(manager.IsReserveRequestRunned());
    EXPECT_EQ(client->RunningCount(), 0u);

    Frames(120);
    EXPECT_FALSE(manager.IsMainRequestRunned());
    Frames(1);
    EXPECT_TRUE(manager.IsMainRequestRunned());
    ASSERT_TRUE(FramesUntil([&] { return Sent(MainScript) == 2; }));
    server.ReleaseHeld();
}

TEST_F(ServerTimeManagerTest, ANewRequestCountsItsTimeFromZero) {
    server.Serve(MainScript, Held(NotFound()));
    server.Serve(ReserveScript, Held(NotFound()));
    manager.GetCurrentServerTime();
    Frames(8);
    manager.StopMainRequest();
    manager.RunServerTimeRequestMain();

    Frames(10);
    EXPECT_FALSE(manager.IsReserveRequestRunned());
    Frames(1);
    EXPECT_TRUE(manager.IsReserveRequestRunned());
    server.ReleaseHeld();
}

TEST_F(ServerTimeManagerTest, WaitsForTheSavedGameBeforeAskingOnItsOwn) {
    server.Serve(MainScript, NotFound());
    Singleton::Instance().gameDataManager.reset();
    Frames(130);
    EXPECT_FALSE(manager.IsMainRequestRunned());

    Singleton::Instance().gameDataManager = GameDataManager::Create();
    Frames(121);
    EXPECT_TRUE(manager.IsMainRequestRunned());
}

TEST_F(ServerTimeManagerTest, AHungServerRunsIntoTheTransportTimeOut) {
    client = std::make_shared<engine::HttpClient>(engine::HttpClientOptions{
        .connectTimeout = std::chrono::milliseconds(200), .totalTimeout = std::chrono::milliseconds(200)});
    engine::HttpTransport::Install(client);
    server.Serve(MainScript, Held(DateTimeEcho("01.02.2024 10:00:00")));
    server.Serve(ReserveScript, NotFound());
    manager.GetCurrentServerTime();

    // Frames of no length: only the transport's own time-out can end the main request.
    ASSERT_TRUE(FramesUntil([&] { return Sent(ReserveScript) == 1 && !manager.IsReserveRequestRunned(); }));
    EXPECT_FALSE(manager.IsMainRequestRunned());
    EXPECT_FALSE(manager.IsServerDateTimeInited());
    server.ReleaseHeld();
}

// The desktop's deployment names no server: the device clock is the server time at once, so the daily reward and
// the day's tasks still come; naming either server keeps the device clock out of it.
TEST_F(ServerTimeManagerTest, WithNoServerConfiguredTheDeviceClockStandsIn) {
    engine::CapturingSink log;
    config.SetServerNameURL("");
    config.SetTimeServerUrlReserve("");
    manager.GetCurrentServerTime();

    ASSERT_TRUE(manager.IsServerDateTimeInited());
    EXPECT_EQ(manager.ServerDateTime(), clock->Now());
    clock->AdvanceSeconds(30);
    EXPECT_EQ(Singleton::CurrentServerTime(), manager.ServerDateTime().AddSeconds(30));
    // A resume asks again; the line is said once.
    manager.GetCurrentServerTime();
    Frames(10);
    EXPECT_TRUE(manager.IsServerDateTimeInited());
    EXPECT_EQ(Sent(MainScript) + Sent(ReserveScript), 0u);
    EXPECT_EQ(std::ranges::count_if(log.entries,
                                    [](const auto& e) { return e.message.find("device clock stands in") !=
                                                               std::string::npos; }),
              1);
}

TEST_F(ServerTimeManagerTest, AConfiguredServerThatIsSilentLeavesNoTimeHeld) {
    for (const bool mainOnly : {true, false}) {
        SCOPED_TRACE(mainOnly ? "game server only" : "reserve server only");
        config.SetServerNameURL(mainOnly ? server.BaseUrl() + "main/" : "");
        config.SetTimeServerUrlReserve(mainOnly ? "" : server.BaseUrl() + "reserve/");
        server.Serve(MainScript, NotFound());
        server.Serve(ReserveScript, NotFound());
        manager.GetCurrentServerTime();
        Frames(30);
        EXPECT_FALSE(manager.IsServerDateTimeInited());
        manager.StopMainRequest();
        manager.StopReserveRequest();
    }
}

}  // namespace
}  // namespace core::testing
